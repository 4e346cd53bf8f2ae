#include "Web1.h"

#include "Focus.h"
#include "PageControls.h"

#include <initializer_list>

// The Internet Explorer style's option handlers, which follow the other style's rules: an
// option box shows what it governs and hides it again keeping its text, the colour panel's
// value follows its three boxes and its button fetches a colour from the window's one colour
// dialog.

using PageControls::colourValue;

void TForm1::mswantheadlineClick(QObject *)
{
    msheadline->setVisible(mswantheadline->ticked());
    if (mswantheadline->ticked())
        Focus::give(msheadline);
}

void TForm1::wantmarqueeClick(QObject *)
{
    const std::initializer_list<QWidget *> governed = {marqueetext, marqueeleft, marqueeright,
                                                       marqueealternate};
    for (QWidget *control : governed)
        control->setVisible(wantmarquee->ticked());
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
    if (!ColorDialog1.execute(dialogs(), this))
        return;
    const QColor chosen = ColorDialog1.color();
    msrvalue->setValue(chosen.red());
    msgvalue->setValue(chosen.green());
    msbvalue->setValue(chosen.blue());
    mscolor = colourValue(chosen.red(), chosen.green(), chosen.blue());
}

void TForm1::msrvalueChange(QObject *)
{
    mscolor = colourValue(msrvalue->value(), msgvalue->value(), msbvalue->value());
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
    for (SpinEdit *box : {msrvalue, msgvalue, msbvalue}) {
        // The box's own editor reports every change of the number shown: typing, stepping and
        // the clamp when the box loses the focus.
        auto *editor = box->findChild<QLineEdit *>(QString(), Qt::FindDirectChildrenOnly);
        Q_ASSERT(editor);
        m_dispatch.connect(editor, &QLineEdit::textChanged, [this, box] { msrvalueChange(box); });
    }
}
