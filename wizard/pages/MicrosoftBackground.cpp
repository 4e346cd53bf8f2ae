// SPDX-License-Identifier: MIT

#include "Web1.h"

#include "Contrast.h"
#include "MicrosoftPageContent.h"
#include "PageControls.h"
#include "TextLimit.h"
#include "WrappedCheckBox.h"

#include <tuple>

// The Internet Explorer style's background and margins. The colour panel's value follows its
// three boxes and its button fetches a colour from the window's one colour dialog.

using namespace PageControls;

void TForm1::buildMicrosoftBackgroundPage(QWidget *page)
{
    Label19 = label(page, "Label19", tr("Choose the background of your page:"),
                    {Margin, 8, FullWidth, 18});
    msstdbgcolor = radioButton(page, "msstdbgcolor", tr("I want the standard background color."),
                               tr("Check this to use the standard background color"), true,
                               {Margin, 30, FullWidth, CheckBoxHeight});
    mscustombgcolor =
        radioButton(page, "mscustombgcolor", tr("I want a custom background color..."),
                    tr("Check this to choose a custom background color"), false,
                    {Margin, 54, FullWidth, CheckBoxHeight});
    MSRGBPanel = panel(page, "MSRGBPanel", {Indent, 79, IndentedWidth, 33});
    msBackgroundColour = colourRow(
        MSRGBPanel,
        {"MSLabelR", "msrvalue", "MSLabelG", "msgvalue", "MSLabelB", "msbvalue", "MSSpeedButton"},
        tr("Microsoft background color"), tr("Choose microsoft background color"),
        tr("Click this to select a custom color"));
    std::tie(MSLabelR, msrvalue, MSLabelG, msgvalue, MSLabelB, msbvalue, MSSpeedButton) =
        msBackgroundColour.controls();

    // Too long for one line at the page's width, so its caption breaks in two.
    wantnomargins =
        new WrappedCheckBox(tr("I want my page to start right at the window's &edge"), page);
    wantnomargins->setObjectName(QStringLiteral("wantnomargins"));
    wantnomargins->setGeometry(Margin, 122, FullWidth, 2 * CheckBoxHeight);
    wantnomargins->setToolTip(tr("Check this to start your page right at the window's edge"));

    mscontrastwarning = wrappedLabel(page, "mscontrastwarning", {}, {Margin, 174, FullWidth, 40});
    mscontrastwarning->setTextFormat(Qt::PlainText);

    MSRGBPanel->hide();
    mscontrastwarning->hide();

    addTabOrder({msstdbgcolor, mscustombgcolor, msrvalue, msgvalue, msbvalue, wantnomargins});

    onChoose(mscustombgcolor, &TForm1::mscustombgcolorClick);
    onChoose(msstdbgcolor, &TForm1::msstdbgcolorClick);
    onClick(MSSpeedButton, &TForm1::MSSpeedButtonClick);
    onColourBoxChange(msBackgroundColour, [this](SpinEdit *box) { msrvalueChange(box); });
    // After the handlers, so the colour value is up to date when the warning looks at it.
    for (RadioButton *button : {msstdbgcolor, mscustombgcolor})
        m_dispatch.connect(button, &QAbstractButton::toggled, [this] { showMicrosoftContrast(); });
    onColourBoxChange(msBackgroundColour, [this](SpinEdit *) { showMicrosoftContrast(); });
    namePage(page, Label19->text());
}

// Runs when mscustombgcolor becomes selected. The panel shown gives the colour it shows.
void TForm1::mscustombgcolorClick(QObject *)
{
    MSRGBPanel->show();
    msrvalueChange(msrvalue);
}

void TForm1::msstdbgcolorClick(QObject *)
{
    MSRGBPanel->hide();
}

void TForm1::MSSpeedButtonClick(QObject *)
{
    chooseColour(msBackgroundColour, mscolor);
}

void TForm1::msrvalueChange(QObject *)
{
    mscolor = msBackgroundColour.value();
}

// This style's page sets no text colour: the reader's browser writes it black.
void TForm1::showMicrosoftContrast()
{
    const QString warning = mscustombgcolor->chosen()
                                ? Contrast::warning(QStringLiteral("000000"),
                                                    pageColour(mscolor, QStringLiteral("FFFFFF")))
                                : QString();
    mscontrastwarning->setCaption(warning);
    mscontrastwarning->setVisible(!warning.isEmpty());
}

void TForm1::microsoftBackgroundContent(MicrosoftPageContent &c) const
{
    c.customBackground = mscustombgcolor->chosen();
    c.backgroundColour = TextLimit::cut(mscolor);
    c.noMargins = wantnomargins->ticked();
}

void TForm1::showMicrosoftBackgroundContent(const MicrosoftPageContent &c)
{
    if (c.customBackground) {
        msBackgroundColour.setValue(c.backgroundColour);
        mscustombgcolor->choose();
    } else {
        msstdbgcolor->choose();
    }
    wantnomargins->setTicked(c.noMargins);
}
