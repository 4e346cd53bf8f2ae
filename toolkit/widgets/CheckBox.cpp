// SPDX-License-Identifier: MIT

#include "CheckBox.h"

#include "ErrorDispatch.h"

CheckBox::CheckBox(const QString &caption, QWidget *parent) : QCheckBox(caption, parent) {}

void CheckBox::setHandler(ErrorDispatch &dispatch, std::function<void()> handler)
{
    const bool first = !m_handler;
    m_handler = std::move(handler);
    if (first) {
        dispatch.connect(this, &QCheckBox::toggled, [this] {
            if (m_handler)
                m_handler();
        });
    }
}

void CheckBox::setTicked(bool ticked)
{
    if (ticked == isChecked())
        return;
    {
        // The handler is called directly below, not through Qt's signal, so that an error
        // in it reaches the handler that set the box.
        const QSignalBlocker blocker(this);
        setChecked(ticked);
    }
    if (m_handler)
        m_handler();
}
