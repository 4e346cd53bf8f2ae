// SPDX-License-Identifier: MIT

#pragma once

#include <QCheckBox>
#include <functional>

class ErrorDispatch;

// A check box whose handler runs whenever its tick changes, by the user or by the program,
// and not when it is set to the tick it has. setTicked() calls the handler directly, so a
// handler that sets its own box runs again, nested, and an error in the nested run stops the
// outer one too.
class CheckBox : public QCheckBox
{
    Q_OBJECT
public:
    explicit CheckBox(const QString &caption, QWidget *parent = nullptr);

    // The handler runs through `dispatch` when the user (or Qt's setChecked) changes the tick.
    void setHandler(ErrorDispatch &dispatch, std::function<void()> handler);

    bool ticked() const { return isChecked(); }
    void setTicked(bool ticked);

private:
    std::function<void()> m_handler;
};
