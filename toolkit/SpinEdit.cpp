#include "SpinEdit.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>

#include <limits>
#include <optional>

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

// The text read as a whole number with an optional sign; a number too large for 64 bits
// reads as the largest one of its sign, which is out of every range anyway.
std::optional<qint64> wholeNumber(const QString &text)
{
    qsizetype i = 0;
    bool negative = false;
    if (i < text.size() && (text.at(i) == QLatin1Char('+') || text.at(i) == QLatin1Char('-'))) {
        negative = text.at(i) == QLatin1Char('-');
        ++i;
    }
    if (i == text.size())
        return std::nullopt;
    qint64 value = 0;
    constexpr qint64 ceiling = std::numeric_limits<qint64>::max() / 10 - 10;
    for (; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
        if (value < ceiling)
            value = value * 10 + (c.unicode() - u'0');
    }
    return negative ? -value : value;
}
} // namespace

SpinEdit::SpinEdit(int minimum, int maximum, int step, int value, QWidget *parent)
    : QAbstractSpinBox(parent), m_minimum(minimum), m_maximum(qMax(minimum, maximum)), m_step(step)
{
    setValue(value);
}

int SpinEdit::clamped(qint64 value) const
{
    return int(qBound(qint64(m_minimum), value, qint64(m_maximum)));
}

int SpinEdit::value() const
{
    const std::optional<qint64> number = wholeNumber(text());
    return number ? clamped(*number) : m_minimum;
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
    const std::optional<qint64> number = wholeNumber(text());
    if (number && (*number < m_minimum || *number > m_maximum))
        setValue(clamped(*number));
    QAbstractSpinBox::focusOutEvent(event);
}
