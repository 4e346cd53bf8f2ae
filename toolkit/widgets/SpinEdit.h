// SPDX-License-Identifier: MIT

#pragma once

#include <QAbstractSpinBox>

// A spin box with the rules the wizard expects of its component library:
// the arrows and the Up and Down keys add or subtract the step, held within the range; only
// digits, "+", "-", the locale's decimal separator and control keys other than Enter are
// taken, and any other key, Enter included, beeps and is dropped; the value is the text read
// as a whole number held within the range, a text that is not a whole number counting as the
// minimum (SpinNumber); when the box loses the focus it shows that value; a value set by
// program is shown clamped. Others read the text shown.
//
// Assistive tools read the value, the range and the step through Qt's own accessible spin box,
// which asks for these properties; each change of the value is announced to them.
class SpinEdit : public QAbstractSpinBox
{
    Q_OBJECT
    Q_PROPERTY(int value READ value WRITE setValue NOTIFY valueChanged USER true)
    Q_PROPERTY(int minimum READ minimum CONSTANT)
    Q_PROPERTY(int maximum READ maximum CONSTANT)
    Q_PROPERTY(int stepSize READ step CONSTANT)
public:
    SpinEdit(int minimum, int maximum, int step, int value, QWidget *parent = nullptr);

    int minimum() const { return m_minimum; }
    int maximum() const { return m_maximum; }
    int step() const { return m_step; }

    int value() const;
    void setValue(int value);
    QString text() const;

    void stepBy(int steps) override;
    QValidator::State validate(QString &input, int &pos) const override;

signals:
    // The value the text reads as changed, by typing, a step or by program.
    void valueChanged(int value);

protected:
    StepEnabled stepEnabled() const override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    bool takesKey(const QKeyEvent *event) const;
    int clamped(qint64 value) const;
    void textChanged();

    int m_minimum;
    int m_maximum;
    int m_step;
    int m_announced; // the value last told, compared with each new text's
};
