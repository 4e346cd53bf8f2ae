// SPDX-License-Identifier: MIT

#include "Web1.h"

#include "PageControls.h"
#include "WrappedCheckBox.h"

#include <tuple>

// The four pages of the Internet Explorer style: title, headline and font; a scrolling text;
// background and margins; a paragraph. They are laid out as the other style's pages are: an
// option box at the margin, what it governs indented below it and hidden while it is off.

using namespace PageControls;

// Adds four pages to the notebook and fills each with its controls, whose pointers stay in the
// form for the option handlers. connectMicrosoftOptions uses those pointers, so it can only run
// after this. The handlers run on later clicks, so each builder sets the starting visibility
// itself, and that has to agree with the starting ticks. Texts and choices live in the controls,
// and hiding a control leaves them unchanged.
void TForm1::buildMicrosoftPages()
{
    // Notebook1 must exist by now. The widget addPage returns becomes the parent of what the
    // builder makes.
    buildMicrosoftPage(Notebook1->addPage(Pages::Microsoft));
    buildMicrosoft1Page(Notebook1->addPage(Pages::Microsoft1));
    buildMicrosoft2Page(Notebook1->addPage(Pages::Microsoft2));
    buildLastMicrosoftPage(Notebook1->addPage(Pages::LastMicrosoft));
}

// The headline option starts ticked, so nothing is hidden here. If its default became false,
// msheadline would have to be hidden at the end, as the other pages do.
void TForm1::buildMicrosoftPage(QWidget *page)
{
    label14 = label(page, "label14", QStringLiteral("I want my title to be:"),
                    {Margin, 8, FullWidth, 18});
    mstitle = textBox(page, "mstitle", QStringLiteral("Microsoft title"),
                      QStringLiteral("My very own Home Page"),
                      QStringLiteral("Enter the title of your page here"),
                      {Margin, 28, FullWidth, TextBoxHeight});

    // The "&" makes the next letter the keyboard shortcut. Letters on one page should differ, or
    // the shortcut becomes ambiguous.
    mswantheadline = checkBox(page, "mswantheadline", QStringLiteral("I want a &headline..."), {},
                              true, {Margin, 60, FullWidth, CheckBoxHeight});
    msheadline = textBox(page, "msheadline", QStringLiteral("Microsoft headline"),
                         QStringLiteral("My Headline"), QStringLiteral("Enter your headline here"),
                         {Indent, 86, IndentedWidth, TextBoxHeight});

    msfontlabel = label(page, "msfontlabel", QStringLiteral("I want my page written in the font:"),
                        {Margin, 120, FullWidth, 18});
    msfont = new QComboBox(page);
    msfont->setObjectName(QStringLiteral("msfont"));
    msfont->setGeometry(Margin, 140, 180, ButtonHeight);
    // Without free typing, the font can only be one of the names listed below.
    msfont->setEditable(false);
    msfont->addItems({QStringLiteral("Arial"), QStringLiteral("Times New Roman"),
                      QStringLiteral("Courier New"), QStringLiteral("Verdana"),
                      QStringLiteral("Georgia"), QStringLiteral("Comic Sans MS")});
    // Index 0 is Arial, so putting another name first in the list changes the default font.
    msfont->setCurrentIndex(0);
    msfont->setToolTip(QStringLiteral("Choose the font of your page"));
    msfont->setAccessibleName(QStringLiteral("Microsoft font"));

    addTabOrder({mstitle, mswantheadline, msheadline, msfont});
}

// The three direction buttons and the text depend on wantmarquee. wantmarqueeClick changes only
// their visibility, so the chosen direction survives switching the option off and on.
void TForm1::buildMicrosoft1Page(QWidget *page)
{
    Label18 =
        wrappedLabel(page, "Label18",
                     QStringLiteral("Internet Explorer can move a line of text across your page."),
                     {Margin, 8, FullWidth, 42});
    wantmarquee = checkBox(page, "wantmarquee", QStringLiteral("I want a &scrolling text..."), {},
                           false, {Margin, 58, FullWidth, CheckBoxHeight});
    marqueetext = textBox(page, "marqueetext", QStringLiteral("Microsoft scrolling text"),
                          QStringLiteral("Welcome to my Home Page!"),
                          QStringLiteral("Enter the text that scrolls across your page"),
                          {Indent, 84, IndentedWidth, TextBoxHeight});
    // The only direction chosen at the start, so one is already set when the option is first
    // ticked.
    marqueeleft = radioButton(page, "marqueeleft", QStringLiteral("It scrolls from right to &left"),
                              {}, true, {Indent, 114, IndentedWidth, CheckBoxHeight});
    marqueeright =
        radioButton(page, "marqueeright", QStringLiteral("It scrolls from left to &right"), {},
                    false, {Indent, 139, IndentedWidth, CheckBoxHeight});
    marqueealternate =
        radioButton(page, "marqueealternate", QStringLiteral("It goes back and &forth"), {}, false,
                    {Indent, 164, IndentedWidth, CheckBoxHeight});

    // The same four controls as in wantmarqueeClick. A control added to this option belongs in
    // both lists, or it would show while the option is off.
    setShown({marqueetext, marqueeleft, marqueeright, marqueealternate}, false);

    addTabOrder({wantmarquee, marqueetext, marqueeleft, marqueeright, marqueealternate});
}

// The colour panel belongs to mscustombgcolor alone, while wantnomargins applies to either
// background and stays visible.
void TForm1::buildMicrosoft2Page(QWidget *page)
{
    Label19 = label(page, "Label19", QStringLiteral("Choose the background of your page:"),
                    {Margin, 8, FullWidth, 18});
    msstdbgcolor =
        radioButton(page, "msstdbgcolor", QStringLiteral("I want the standard background color."),
                    {}, true, {Margin, 30, FullWidth, CheckBoxHeight});
    mscustombgcolor =
        radioButton(page, "mscustombgcolor", QStringLiteral("I want a custom background color..."),
                    {}, false, {Margin, 54, FullWidth, CheckBoxHeight});
    MSRGBPanel = panel(page, "MSRGBPanel", {Indent, 79, IndentedWidth, 33});
    // The row is kept as a whole because msrvalueChange reads the colour from it and chooseColour
    // writes a picked colour into it.
    msBackgroundColour = colourRow(
        MSRGBPanel,
        {"MSLabelR", "msrvalue", "MSLabelG", "msgvalue", "MSLabelB", "msbvalue", "MSSpeedButton"},
        QStringLiteral("Microsoft background color"),
        QStringLiteral("Click this to select a custom color"));
    // Must follow the order of the names above: a label and a box for red, green and blue, then
    // the button. Exchanging two boxes would compile and mix up the colours.
    std::tie(MSLabelR, msrvalue, MSLabelG, msgvalue, MSLabelB, msbvalue, MSSpeedButton) =
        msBackgroundColour.controls();

    // Too long for one line at the page's width, so its caption breaks in two.
    wantnomargins = new WrappedCheckBox(
        QStringLiteral("I want my page to start right at the window's &edge"), page);
    wantnomargins->setObjectName(QStringLiteral("wantnomargins"));
    // Twice the usual height, for the second line of the caption. A control added below must start
    // under 122 + 2 * CheckBoxHeight.
    wantnomargins->setGeometry(Margin, 122, FullWidth, 2 * CheckBoxHeight);

    // Hidden because the standard background starts chosen. mscustombgcolorClick shows the panel
    // and takes over the colour in its boxes.
    MSRGBPanel->hide();

    addTabOrder({msstdbgcolor, mscustombgcolor, msrvalue, msgvalue, msbvalue, wantnomargins});
}

// The paragraph box is made here directly, so its name, place, tip and accessible name are set one
// by one.
void TForm1::buildLastMicrosoftPage(QWidget *page)
{
    Label17 = wrappedLabel(page, "Label17",
                           QStringLiteral("Almost done! You can add a paragraph to your page."),
                           {Margin, 8, FullWidth, 42});
    wantmsparagraph =
        checkBox(page, "wantmsparagraph", QStringLiteral("I want to include a &paragraph..."), {},
                 false, {Margin, 58, FullWidth, CheckBoxHeight});
    msparagraph = new Memo(page);
    msparagraph->setObjectName(QStringLiteral("msparagraph"));
    msparagraph->setGeometry(Indent, 84, IndentedWidth, 180);
    msparagraph->setToolTip(QStringLiteral("Type your paragraph here"));
    msparagraph->setAccessibleName(QStringLiteral("Microsoft paragraph"));
    // Matches the unticked option. wantmsparagraphClick only toggles visibility, so typed text is
    // still there when the option is ticked again.
    msparagraph->hide();

    addTabOrder({wantmsparagraph, msparagraph});
}
