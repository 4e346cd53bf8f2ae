// SPDX-License-Identifier: MIT

#include "Web1.h"

#include "Focus.h"
#include "PageControls.h"

// The Internet Explorer style's option handlers, which follow the other style's rules: an
// option box shows what it governs and hides it again keeping its text, the colour panel's
// value follows its three boxes and its button fetches a colour from the window's one colour
// dialog.

void TForm1::mswantheadlineClick(QObject *)
{
    msheadline->setVisible(mswantheadline->ticked());
    if (mswantheadline->ticked())
        Focus::give(msheadline);
}

void TForm1::wantmarqueeClick(QObject *)
{
    PageControls::setShown({marqueetext, marqueeleft, marqueeright, marqueealternate},
                           wantmarquee->ticked());
    if (wantmarquee->ticked()) {
        Focus::give(marqueetext);
        marqueetext->selectAll();
    }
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

void TForm1::wantmsparagraphClick(QObject *)
{
    msparagraph->setVisible(wantmsparagraph->ticked());
    if (wantmsparagraph->ticked())
        Focus::give(msparagraph);
}

void TForm1::connectMicrosoftOptions()
{
    const std::initializer_list<std::pair<CheckBox *, void (TForm1::*)(QObject *)>> options = {
        {mswantheadline, &TForm1::mswantheadlineClick},
        {wantmarquee, &TForm1::wantmarqueeClick},
        {wantmsparagraph, &TForm1::wantmsparagraphClick},
    };
    for (const auto &[box, handler] : options)
        box->setHandler(m_dispatch, [this, box, handler] { (this->*handler)(box); });

    mscustombgcolor->setHandler(m_dispatch, [this] { mscustombgcolorClick(mscustombgcolor); });
    msstdbgcolor->setHandler(m_dispatch, [this] { msstdbgcolorClick(msstdbgcolor); });
    m_dispatch.connect(MSSpeedButton, &QAbstractButton::clicked,
                       [this] { MSSpeedButtonClick(MSSpeedButton); });
    onColourBoxChange(msBackgroundColour, [this](SpinEdit *box) { msrvalueChange(box); });
}
