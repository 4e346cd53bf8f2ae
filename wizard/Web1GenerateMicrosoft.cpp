#include "Web1.h"

#include "FileLayer.h"
#include "MicrosoftPageContent.h"
#include "TextLimit.h"

// What the Internet Explorer style's page is made of, read from its controls at Finish.

namespace {

// The paragraph lines that go into a page: lines 0 to 100.
constexpr int ParagraphLines = 101;

} // namespace

MicrosoftPageContent TForm1::microsoftPageContent() const
{
    // Every text is held to the text limit, as the other style's are.
    const auto cut = [](const QString &text) { return TextLimit::cut(text); };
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
    const Lines paragraph = msparagraph->lines();
    for (int k = 0; k < ParagraphLines; ++k)
        c.paragraph.append(paragraph.line(k));

    c.wantEmail = wantemail->ticked();
    c.email = cut(email->text());
    c.date = FileLayer::today();
    return c;
}
