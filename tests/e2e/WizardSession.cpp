// SPDX-License-Identifier: MIT

#include "WizardSession.h"

#include "Web1.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

namespace {
// Longer than a button's animated click.
constexpr int ButtonSettleMs = 250;
} // namespace

WizardSession::WizardSession(TForm1 &form) : m_form(form) {}

bool WizardSession::activate()
{
    if (!m_form.isVisible())
        m_form.show();
    m_form.activateWindow();
    m_form.raise();
    return QTest::qWaitForWindowActive(&m_form);
}

bool WizardSession::click(QWidget *control)
{
    return m_driver.run([control] { QTest::mouseClick(control, Qt::LeftButton); });
}

bool WizardSession::click(QWidget *control, int times)
{
    for (int clicked = 0; clicked < times; ++clicked)
        if (!click(control))
            return false;
    return true;
}

bool WizardSession::choosePicture(const QString &name)
{
    m_driver.typeFileName(QStringLiteral("Locate Picture"), name);
    return click(m_form.wantpicture);
}

bool WizardSession::chooseBackgroundImage(const QString &name, ModalDriver::Accept accept)
{
    m_driver.typeFileName(QStringLiteral("Locate Background Image"), name, accept);
    return click(m_form.bgimage);
}

bool WizardSession::chooseColour(QWidget *button, const QColor &colour)
{
    m_driver.chooseColour(colour);
    return click(button);
}

bool WizardSession::key(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    // A button pressed by its letter clicks a moment after the key, once it has shown itself
    // pressed; the run waits for that click and what it opens.
    return m_driver.run(
        [this, key, modifiers] {
            QWidget *target = QApplication::focusWidget();
            QTest::keyClick(target ? target : &m_form, key, modifiers);
        },
        std::chrono::seconds(20), std::chrono::milliseconds(ButtonSettleMs));
}

void WizardSession::type(QLineEdit *box, const QString &text)
{
    QTest::mouseClick(box, Qt::LeftButton);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty())
        QTest::keyClick(box, Qt::Key_Delete);
    typeText(box, text);
}

void WizardSession::typeText(QWidget *control, const QString &text)
{
    // One key event per character: a character beyond the first plane comes as one event with
    // both halves of its surrogate pair, as a keyboard or an input method sends it.
    for (const char32_t c : text.toUcs4()) {
        const QString character = QString::fromUcs4(&c, 1);
        if (c == U'\n') {
            QTest::keyClick(control, Qt::Key_Return);
        } else if (c < 0x80 && c != U'\t') {
            QTest::keyClick(control, char(c));
        } else {
            const Qt::Key key = c == U'\t' ? Qt::Key_Tab : Qt::Key_unknown;
            QTest::sendKeyEvent(QTest::Press, control, key, character, Qt::NoModifier);
            QTest::sendKeyEvent(QTest::Release, control, key, character, Qt::NoModifier);
        }
    }
}

QString WizardSession::page() const
{
    return m_form.Notebook1->activePage();
}

QString WizardSession::nextCaption() const
{
    return m_form.NextButton->text();
}
