// SPDX-License-Identifier: MIT

#pragma once

#include <QRadioButton>
#include <functional>

class ErrorDispatch;

// A radio button of a page's group (its siblings). Its handler runs only when it is turned
// on; turning it on turns the other buttons of its page off without running their handlers;
// a click on the button already chosen runs nothing.
class RadioButton : public QRadioButton
{
    Q_OBJECT
public:
    explicit RadioButton(const QString &caption, QWidget *parent = nullptr);

    void setHandler(ErrorDispatch &dispatch, std::function<void()> handler);

    bool chosen() const { return isChecked(); }
    // Turns the button on as a click does; calls the handler directly when it was off.
    void choose();
    // Turns the button on without its handler, for a caller that does the handler's work
    // itself, without the questions or dialogs a click brings.
    void chooseQuietly();

private:
    std::function<void()> m_handler;
};
