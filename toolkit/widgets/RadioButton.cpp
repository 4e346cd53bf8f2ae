// SPDX-License-Identifier: MIT

#include "RadioButton.h"

#include "ErrorDispatch.h"

namespace {
// Of a group of radio buttons only the chosen one is a Tab stop; the arrow keys reach the
// others.
void updateTabStop(QRadioButton *button)
{
    button->setFocusPolicy(button->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
}
} // namespace

RadioButton::RadioButton(const QString &caption, QWidget *parent) : QRadioButton(caption, parent)
{
    setAutoExclusive(true);
    updateTabStop(this);
    connect(this, &QRadioButton::toggled, this, [this] { updateTabStop(this); });
}

void RadioButton::setHandler(ErrorDispatch &dispatch, std::function<void()> handler)
{
    const bool first = !m_handler;
    m_handler = std::move(handler);
    if (first) {
        QObject::connect(this, &QRadioButton::toggled, this, [this, &dispatch](bool on) {
            if (on && m_handler)
                dispatch.run(m_handler);
        });
    }
}

void RadioButton::choose()
{
    if (isChecked())
        return;
    chooseQuietly();
    if (m_handler)
        m_handler();
}

void RadioButton::chooseQuietly()
{
    {
        // Qt turns the siblings off; their handlers run only when they are turned on.
        const QSignalBlocker blocker(this);
        setChecked(true);
    }
    updateTabStop(this);
}
