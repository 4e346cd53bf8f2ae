// SPDX-License-Identifier: MIT

#include "Web1.h"

#include "FileLayer.h"
#include "MicrosoftPageContent.h"
#include "TextLimit.h"

// What the Internet Explorer style's page is made of, read from its controls at Finish.

MicrosoftPageContent TForm1::microsoftPageContent() const
{
    // Every text is held to the text limit, as the other style's are.
    using TextLimit::cut;
    MicrosoftPageContent c;
    c.title = cut(mstitle->text());
    c.wantHeadline = mswantheadline->ticked();
    c.headline = cut(msheadline->text());
    c.font = cut(msfont->currentText());

    c.wantMarquee = wantmarquee->ticked();
    c.marqueeText = cut(marqueetext->text());
    if (marqueeright->chosen())
        c.direction = MicrosoftPageContent::Direction::Right;
    else if (marqueealternate->chosen())
        c.direction = MicrosoftPageContent::Direction::Alternate;
    else
        c.direction = MicrosoftPageContent::Direction::Left;

    c.customBackground = mscustombgcolor->chosen();
    c.backgroundColour = cut(mscolor);
    c.noMargins = wantnomargins->ticked();

    c.wantParagraph = wantmsparagraph->ticked();
    c.paragraph = msparagraph->lines().all();

    c.wantEmail = wantemail->ticked();
    c.email = cut(email->text());
    c.date = FileLayer::today();
    return c;
}
