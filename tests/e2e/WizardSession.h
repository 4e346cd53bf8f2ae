// SPDX-License-Identifier: MIT

#pragma once

#include "ModalDriver.h"

#include <QString>
#include <qnamespace.h>

class QColor;
class QLineEdit;
class QWidget;
class TForm1;

// A person at the main window: mouse clicks and keys go to the real controls, and every
// dialog that an action opens is answered by the driver from the steps queued in dialogs().
//
//     WizardSession user(form);
//     user.dialogs().typeFileName("Save HTML As", "page");
//     QVERIFY2(user.click(form.NextButton), qPrintable(user.failure()));
class WizardSession
{
public:
    explicit WizardSession(TForm1 &form);

    TForm1 &form() const { return m_form; }
    ModalDriver &dialogs() { return m_driver; }
    QString failure() const { return m_driver.failure(); }

    // Shows the window, if it is not shown, and makes it the active window, so that the keys
    // reach it as they do on a desktop.
    bool activate();

    // A left click in the middle of the control; `times` clicks, each once what the one
    // before opened is answered, stop at the first that fails.
    bool click(QWidget *control);
    bool click(QWidget *control, int times);
    // A key pressed with the focus where it is (or on the window when no control has it).
    bool key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // Clicks into the box, selects what it holds and types `text` over it, one key per
    // character, as a keyboard or an input method delivers it.
    void type(QLineEdit *box, const QString &text);
    // Types into the control that has the focus without clicking first.
    static void typeText(QWidget *control, const QString &text);

    // Ticks the picture's box and types `name` into the "Locate Picture" dialog it opens.
    bool choosePicture(const QString &name);
    // Picks the background image and types `name` into the "Locate Background Image" dialog.
    bool chooseBackgroundImage(const QString &name,
                               ModalDriver::Accept accept = ModalDriver::Accept::Enter);
    // Clicks a colour button and picks `colour` in the colour dialog it opens.
    bool chooseColour(QWidget *button, const QColor &colour);

    // The page shown and the caption of the Next button.
    QString page() const;
    QString nextCaption() const;

private:
    TForm1 &m_form;
    ModalDriver m_driver;
};

#define USER(session, action) QVERIFY2((session).action, qPrintable((session).failure()))
