// SPDX-License-Identifier: MIT

#include "Web1.h"

#include "Contrast.h"
#include "FileLayer.h"
#include "Fonts.h"
#include "NetscapePageContent.h"
#include "PageControls.h"
#include "TextLimit.h"

#include <tuple>

// The background and text colour page of the Netscape Navigator style, with its warning for a
// text colour that reads poorly on the background.

using namespace PageControls;

void TForm1::buildColoursPage(QWidget *page)
{
    stdbgcolor = radioButton(page, "stdbgcolor", tr("I want the standard background color."),
                             tr("Check this to use the standard background color"), true,
                             {Margin, 4, FullWidth, CheckBoxHeight});
    RGBbgcolor = radioButton(page, "RGBbgcolor", tr("I want a custom background color..."),
                             tr("Check this to choose a custom background color"), false,
                             {Margin, 28, FullWidth, CheckBoxHeight});
    RGBPanel = panel(page, "RGBPanel", {Indent, 53, IndentedWidth, 33});
    backgroundColour = colourRow(
        RGBPanel, {"Label20", "rvalue", "Label21", "gvalue", "Label22", "bvalue", "SpeedButton1"},
        tr("Background color"), tr("Choose background color"),
        tr("Click this to select a custom color"));
    std::tie(Label20, rvalue, Label21, gvalue, Label22, bvalue, SpeedButton1) =
        backgroundColour.controls();

    bgimage = radioButton(page, "bgimage", tr("I want a background image..."),
                          tr("Check this to choose a background image"), false,
                          {Margin, 91, FullWidth, CheckBoxHeight});
    imagelocation = textBox(page, "imagelocation", tr("Background image location"), {}, {},
                            {Indent, 116, IndentedWidth, 21});
    imagelocation->setFont(Fonts::arial(13));

    wanttextcolor = checkBox(page, "wanttextcolor", tr("I want a different color text..."),
                             tr("Check this to choose a custom text color"), false,
                             {Margin, 146, FullWidth, CheckBoxHeight});
    Panel3 = panel(page, "Panel3", {Indent, 171, IndentedWidth, 33});
    textColour = colourRow(
        Panel3, {"Label38", "rvalue2", "Label39", "gvalue2", "Label40", "bvalue2", "SpeedButton2"},
        tr("Text color"), tr("Choose text color"), tr("Click this to select a custom text color"));
    std::tie(Label38, rvalue2, Label39, gvalue2, Label40, bvalue2, SpeedButton2) =
        textColour.controls();

    contrastwarning = wrappedLabel(page, "contrastwarning", {}, {Margin, 212, FullWidth, 40});
    contrastwarning->setTextFormat(Qt::PlainText);

    setShown({RGBPanel, imagelocation, Panel3, contrastwarning}, false);

    // Green comes first in each panel.
    addTabOrder({gvalue, rvalue, bvalue, RGBbgcolor, stdbgcolor, bgimage, imagelocation,
                 wanttextcolor, gvalue2, rvalue2, bvalue2});

    // Both kinds of custom background share one handler.
    onChoose(RGBbgcolor, &TForm1::RGBbgcolorClick);
    onChoose(bgimage, &TForm1::RGBbgcolorClick);
    onChoose(stdbgcolor, &TForm1::stdbgcolorClick);
    onTick(wanttextcolor, &TForm1::wanttextcolorClick);
    onClick(SpeedButton1, &TForm1::SpeedButton1Click);
    onClick(SpeedButton2, &TForm1::SpeedButton2Click);
    for (const PageControls::ColourRow *row : {&backgroundColour, &textColour})
        onColourBoxChange(*row, [this](SpinEdit *box) { rvalueChange(box); });
    // After the handlers, so the colour values are up to date when the warning looks at them.
    connectContrastWarning();
    namePage(page, stdbgcolor->text());
}

// Runs when RGBbgcolor or bgimage becomes selected.
void TForm1::RGBbgcolorClick(QObject *)
{
    imagelocation->clear();
    RGBPanel->setVisible(RGBbgcolor->chosen());
    // The page gets the colour the panel shows, black before anything is chosen.
    if (RGBbgcolor->chosen())
        rvalueChange(rvalue);
    if (bgimage->chosen()) {
        imagelocation->show();
        if (locatebgimage.execute(dialogs(), this))
            imagelocation->setText(FileLayer::expand(locatebgimage.fileName()));
        else
            stdbgcolor->choose();
    }
    if (!bgimage->chosen()) {
        imagelocation->hide();
        imagelocation->clear();
    }
}

// The standard background needs neither the colour panel nor an image path; hiding and
// emptying them keeps what the page shows in step with the choice.
void TForm1::stdbgcolorClick(QObject *)
{
    RGBPanel->hide();
    imagelocation->hide();
    imagelocation->clear();
}

void TForm1::SpeedButton1Click(QObject *)
{
    chooseColour(backgroundColour, color1);
}

void TForm1::SpeedButton2Click(QObject *)
{
    chooseColour(textColour, colortext);
}

// A number typed into (or stepped in) a colour spin box becomes the colour the page gets, so
// the colour value always matches the three boxes the user sees.
void TForm1::rvalueChange(QObject *Sender)
{
    if (backgroundColour.holds(Sender))
        color1 = backgroundColour.value();
    else
        colortext = textColour.value();
}

void TForm1::wanttextcolorClick(QObject *)
{
    // The colour value stays as it is while the panel is hidden; shown, the panel's boxes give
    // it, black before anything is chosen.
    Panel3->setVisible(wanttextcolor->ticked());
    if (wanttextcolor->ticked())
        rvalueChange(rvalue2);
}

void TForm1::showContrast()
{
    const QString black = QStringLiteral("000000");
    const QString white = QStringLiteral("FFFFFF");
    // The reader sees the text on the image, whose colours are not known here.
    QString warning;
    if (!bgimage->chosen()) {
        const QString text = wanttextcolor->ticked() ? pageColour(colortext, black) : black;
        const QString background = RGBbgcolor->chosen() ? pageColour(color1, white) : white;
        warning = Contrast::warning(text, background);
    }
    contrastwarning->setCaption(warning);
    contrastwarning->setVisible(!warning.isEmpty());
}

void TForm1::connectContrastWarning()
{
    // A colour from a row's button reaches its boxes, so the boxes' changes cover it.
    for (QAbstractButton *button :
         std::initializer_list<QAbstractButton *>{stdbgcolor, RGBbgcolor, bgimage, wanttextcolor})
        m_dispatch.connect(button, &QAbstractButton::toggled, [this] { showContrast(); });
    for (const PageControls::ColourRow *row : {&backgroundColour, &textColour})
        onColourBoxChange(*row, [this](SpinEdit *) { showContrast(); });
    showContrast();
}

void TForm1::coloursContent(NetscapePageContent &c) const
{
    using TextLimit::cut;
    if (RGBbgcolor->chosen())
        c.background = NetscapePageContent::Background::Colour;
    else if (bgimage->chosen())
        c.background = NetscapePageContent::Background::Image;
    else
        c.background = NetscapePageContent::Background::Standard;
    c.backgroundColour = cut(color1);
    c.imageLocation = cut(imagelocation->text());
    c.backgroundFileName = cut(locatebgimage.fileName());
    c.wantTextColour = wanttextcolor->ticked();
    c.textColour = cut(colortext);
}

void TForm1::showColoursContent(const NetscapePageContent &c)
{
    switch (c.background) {
    case NetscapePageContent::Background::Standard:
        stdbgcolor->choose();
        break;
    case NetscapePageContent::Background::Colour:
        // The boxes give the colour value, as when the user sets them.
        backgroundColour.setValue(c.backgroundColour);
        RGBbgcolor->choose();
        break;
    case NetscapePageContent::Background::Image:
        // The image is the one the page names: the choice is made without its dialog, and the
        // rest of what the handler does is done here.
        bgimage->chooseQuietly();
        RGBPanel->hide();
        imagelocation->setText(c.imageLocation);
        imagelocation->show();
        locatebgimage.setFileName(c.backgroundFileName);
        break;
    }
    if (c.wantTextColour)
        textColour.setValue(c.textColour);
    wanttextcolor->setTicked(c.wantTextColour);
    showContrast();
}
