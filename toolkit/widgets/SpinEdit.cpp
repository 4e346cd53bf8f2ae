// SPDX-License-Identifier: MIT

#include "SpinEdit.h"

#include "SpinNumber.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>

namespace {
bool isAllowed(QChar c)
{
    if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
        return true;
    if (c == QLatin1Char('+') || c == QLatin1Char('-'))
        return true;
    return QLocale().decimalPoint().contains(c);
}

bool allAllowed(const QString &text)
{
    for (const QChar c : text) {
        if (!isAllowed(c))
            return false;
    }
    return true;
}

} // namespace

SpinEdit::SpinEdit(int minimum, int maximum, int step, int value, QWidget *parent)
    : QAbstractSpinBox(parent), m_minimum(minimum), m_maximum(qMax(minimum, maximum)), m_step(step),
      m_announced(minimum)
{
    setValue(value);
    m_announced = this->value();
    connect(lineEdit(), &QLineEdit::textChanged, this, &SpinEdit::textChanged);
}

void SpinEdit::textChanged()
{
    const int now = value();
    if (now == m_announced)
        return;
    m_announced = now;
    emit valueChanged(now);
#if QT_CONFIG(accessibility)
    QAccessibleValueChangeEvent event(this, now);
    QAccessible::updateAccessibility(&event);
#endif
}

int SpinEdit::clamped(qint64 value) const
{
    return int(qBound(qint64(m_minimum), value, qint64(m_maximum)));
}

int SpinEdit::value() const
{
    return SpinNumber::readAs(text(), m_minimum, m_maximum);
}

void SpinEdit::setValue(int value)
{
    lineEdit()->setText(QString::number(clamped(value)));
}

QString SpinEdit::text() const
{
    return lineEdit()->text();
}

void SpinEdit::stepBy(int steps)
{
    setValue(clamped(qint64(value()) + qint64(steps) * m_step));
    selectAll();
}

QValidator::State SpinEdit::validate(QString &input, int &) const
{
    return allAllowed(input) ? QValidator::Acceptable : QValidator::Invalid;
}

QAbstractSpinBox::StepEnabled SpinEdit::stepEnabled() const
{
    // Always both: a step at a bound is held there.
    return StepUpEnabled | StepDownEnabled;
}

bool SpinEdit::takesKey(const QKeyEvent *event) const
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        return false;
    // Shortcuts such as Ctrl+C and Ctrl+V are control keys; a paste is held to the allowed
    // characters by validate().
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return true;
    const QString typed = event->text();
    if (typed.isEmpty())
        return true;
    for (const QChar c : typed) {
        if (c.isPrint() && !isAllowed(c))
            return false;
    }
    return true;
}

void SpinEdit::keyPressEvent(QKeyEvent *event)
{
    // Only the arrows step the box; Page Up and Page Down do nothing here.
    if (event->key() == Qt::Key_PageUp || event->key() == Qt::Key_PageDown) {
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down) {
        stepBy(event->key() == Qt::Key_Up ? 1 : -1);
        event->accept();
        return;
    }
    if (!takesKey(event)) {
        QApplication::beep();
        event->accept();
        return;
    }
    QAbstractSpinBox::keyPressEvent(event);
}

void SpinEdit::focusOutEvent(QFocusEvent *event)
{
    // What the box shows once it is left is what is read from it: an emptied box, a sign alone
    // or a decimal number would otherwise stay on screen as a number nobody gets.
    const QString shown = QString::number(value());
    if (text() != shown)
        lineEdit()->setText(shown);
    QAbstractSpinBox::focusOutEvent(event);
}
