// SPDX-License-Identifier: MIT

#include "Web1.h"

#include "Focus.h"
#include "MicrosoftPageContent.h"
#include "PageControls.h"
#include "Questions.h"
#include "TextLimit.h"

// The Internet Explorer style's scrolling text.

using namespace PageControls;

// Lets the user add a line of moving text and choose one of three directions for it. The text box
// and the three radio buttons are shown and hidden together by wantmarqueeClick, which follows the
// wantmarquee tick. The content methods carry the tick, the text and the direction to and from
// MicrosoftPageContent, turning the chosen button into a Direction and back.
void TForm1::buildMicrosoftScrollPage(QWidget *page)
{
    Label18 = wrappedLabel(page, "Label18",
                           tr("Internet Explorer can move a line of text across your page."),
                           {Margin, 8, FullWidth, 42});
    wantmarquee = checkBox(page, "wantmarquee", tr("I want a &scrolling text..."),
                           tr("Check this to have a scrolling text"), false,
                           {Margin, 58, FullWidth, CheckBoxHeight});
    marqueetext = textBox(
        page, "marqueetext", tr("Microsoft scrolling text"),
        //: The box's starting text, which the written page shows unless the user changes it.
        tr("Welcome to my Home Page!"), tr("Enter the text that scrolls across your page"),
        {Indent, 84, IndentedWidth, TextBoxHeight});
    marqueeleft = radioButton(page, "marqueeleft", tr("It scrolls from right to &left"),
                              tr("Check this to scroll the text from right to left"), true,
                              {Indent, 114, IndentedWidth, CheckBoxHeight});
    marqueeright = radioButton(page, "marqueeright", tr("It scrolls from left to &right"),
                               tr("Check this to scroll the text from left to right"), false,
                               {Indent, 139, IndentedWidth, CheckBoxHeight});
    marqueealternate = radioButton(page, "marqueealternate", tr("It goes back and &forth"),
                                   tr("Check this to move the text back and forth"), false,
                                   {Indent, 164, IndentedWidth, CheckBoxHeight});

    // wantmarquee starts unticked and its handler is connected only further down, so the starting
    // state has to be set by hand.
    setShown({marqueetext, marqueeleft, marqueeright, marqueealternate}, false);

    addTabOrder({wantmarquee, marqueetext, marqueeleft, marqueeright, marqueealternate});

    onTick(wantmarquee, &TForm1::wantmarqueeClick);
    namePage(page, Label18->text());
}

void TForm1::wantmarqueeClick(QObject *)
{
    PageControls::setShown({marqueetext, marqueeleft, marqueeright, marqueealternate},
                           wantmarquee->ticked());
    if (wantmarquee->ticked()) {
        Focus::give(marqueetext);
        // With all the text selected, the first key typed replaces the starting text.
        marqueetext->selectAll();
    }
}

bool TForm1::microsoftScrollQuestions()
{
    // The box starts with a text in it, so the question comes only after the user has emptied it
    // and left the option ticked.
    return Questions::givenOrGoOn(
        *this, wantmarquee, marqueetext->text(),
        tr("You have not entered a scrolling text. Do you want to continue?"));
}

void TForm1::microsoftScrollContent(MicrosoftPageContent &c) const
{
    c.wantMarquee = wantmarquee->ticked();
    c.marqueeText = TextLimit::cut(marqueetext->text());
    // Left is what remains when neither of the other two is chosen. A further Direction would need
    // its own test here, or it would be stored as Left, and its own case in
    // showMicrosoftScrollContent.
    if (marqueeright->chosen())
        c.direction = MicrosoftPageContent::Direction::Right;
    else if (marqueealternate->chosen())
        c.direction = MicrosoftPageContent::Direction::Alternate;
    else
        c.direction = MicrosoftPageContent::Direction::Left;
}

void TForm1::showMicrosoftScrollContent(const MicrosoftPageContent &c)
{
    // For a page without scrolling text, the box and the direction keep what they had, so ticking
    // the option later still offers them.
    if (c.wantMarquee) {
        marqueetext->setText(c.marqueeText);
        switch (c.direction) {
        case MicrosoftPageContent::Direction::Left:
            marqueeleft->choose();
            break;
        case MicrosoftPageContent::Direction::Right:
            marqueeright->choose();
            break;
        case MicrosoftPageContent::Direction::Alternate:
            marqueealternate->choose();
            break;
        }
    }
    // Comes after setText, because setting the text of a line edit clears its selection, and the
    // handler a new tick runs selects the text.
    wantmarquee->setTicked(c.wantMarquee);
}
