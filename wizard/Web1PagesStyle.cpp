// SPDX-License-Identifier: MIT

#include "Web1.h"

#include "Fonts.h"
#include "PageControls.h"

#include <tuple>

// The background and text colour page and the paragraph page.

using namespace PageControls;

// Builds the colour page and the paragraph page and stores their controls in the form. The
// background and text colours each get a panel with a colour row, and rvalueChange tells the rows
// apart by asking whether the background row holds the box that changed. Both rows must therefore
// exist before their boxes are connected in connectOptionExtras. What belongs to an option that
// starts off is hidden at the end of each builder.
void TForm1::buildNetscape3Page(QWidget *page)
{
    stdbgcolor =
        radioButton(page, "stdbgcolor", QStringLiteral("I want the standard background color."),
                    QStringLiteral("Check this to use the standard background color"), true,
                    {Margin, 4, FullWidth, CheckBoxHeight});
    RGBbgcolor =
        radioButton(page, "RGBbgcolor", QStringLiteral("I want a custom background color..."),
                    QStringLiteral("Check this to choose a custom background color"), false,
                    {Margin, 28, FullWidth, CheckBoxHeight});
    // Keeps its place while hidden: it ends at 53 + 33 = 86, just above the image option at 91, so
    // nothing moves when it appears.
    RGBPanel = panel(page, "RGBPanel", {Indent, 53, IndentedWidth, 33});
    backgroundColour = colourRow(
        RGBPanel, {"Label20", "rvalue", "Label21", "gvalue", "Label22", "bvalue", "SpeedButton1"},
        QStringLiteral("Background color"), QStringLiteral("Click this to select a custom color"));
    // Same order as the names above, label and box for each colour and then the button; exchanged
    // boxes would compile but swap colours.
    std::tie(Label20, rvalue, Label21, gvalue, Label22, bvalue, SpeedButton1) =
        backgroundColour.controls();

    bgimage = radioButton(page, "bgimage", QStringLiteral("I want a background image..."),
                          QStringLiteral("Check this to choose a background image"), false,
                          {Margin, 91, FullWidth, CheckBoxHeight});
    // Starts empty and is filled by RGBbgcolorClick from the file dialog, which also clears it
    // whenever the choice changes.
    imagelocation = textBox(page, "imagelocation", QStringLiteral("Background image location"), {},
                            {}, {Indent, 116, IndentedWidth, 21});
    imagelocation->setFont(Fonts::arial(13));

    // A check box and not a fourth radio button, since the text colour can be combined with any
    // background.
    wanttextcolor =
        checkBox(page, "wanttextcolor", QStringLiteral("I want a different color text..."),
                 QStringLiteral("Check this to choose a custom text color"), false,
                 {Margin, 146, FullWidth, CheckBoxHeight});
    Panel3 = panel(page, "Panel3", {Indent, 171, IndentedWidth, 33});
    textColour = colourRow(
        Panel3, {"Label38", "rvalue2", "Label39", "gvalue2", "Label40", "bvalue2", "SpeedButton2"},
        QStringLiteral("Text color"), QStringLiteral("Click this to select a custom text color"));
    std::tie(Label38, rvalue2, Label39, gvalue2, Label40, bvalue2, SpeedButton2) =
        textColour.controls();

    contrastwarning = wrappedLabel(page, "contrastwarning", {}, {Margin, 212, FullWidth, 40});
    // Shows the text as it is, so that characters such as "<" are not read as markup.
    contrastwarning->setTextFormat(Qt::PlainText);

    // The standard background is chosen and wanttextcolor is unticked, so neither panel nor the
    // image path applies yet.
    setShown({RGBPanel, imagelocation, Panel3, contrastwarning}, false);

    // Green comes first in each panel.
    addTabOrder({gvalue, rvalue, bvalue, RGBbgcolor, stdbgcolor, bgimage, imagelocation,
                 wanttextcolor, gvalue2, rvalue2, bvalue2});
}

// The text box is filled by typing or by loadparagraphClick, which loads a chosen file into it.
void TForm1::buildNetscape4Page(QWidget *page)
{
    wantparagraph =
        checkBox(page, "wantparagraph", QStringLiteral("I want to include a paragraph..."),
                 QStringLiteral("Check this to include a paragraph"), false,
                 {Margin, 4, FullWidth, CheckBoxHeight});
    loadparagraph = pushButton(page, "loadparagraph", QStringLiteral("Load..."),
                               QStringLiteral("Click this to import text from a file"),
                               {Indent, 29, 81, ButtonHeight});
    paragraph = new Memo(page);
    paragraph->setObjectName(QStringLiteral("paragraph"));
    paragraph->setGeometry(Indent, 58, IndentedWidth, 138);
    paragraph->setToolTip(QStringLiteral("Enter the paragraph here"));
    paragraph->setAccessibleName(QStringLiteral("Paragraph"));
    wantline4 = checkBox(page, "wantline4", QStringLiteral("I want a line below my paragraph"),
                         QStringLiteral("Check this to include a line below the paragraph"), true,
                         {Indent, 200, IndentedWidth, CheckBoxHeight});
    paragraphRule = widthRow(page, "Label35", "linewidth4", "Label36",
                             QStringLiteral("Paragraph rule width"), WidthRowIndent, 226);
    std::tie(Label35, linewidth4, Label36) = paragraphRule.controls();

    // wantparagraph starts unticked. These are the controls wantparagraphClick shows again, with
    // the width row following wantline4.
    setShown({loadparagraph, paragraph, wantline4}, false);
    paragraphRule.hide();

    // The text box comes before the Load button although it lies below it; wantparagraphClick
    // gives it the focus too.
    addTabOrder({wantparagraph, paragraph, loadparagraph, wantline4, linewidth4});
}
