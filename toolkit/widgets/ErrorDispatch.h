// SPDX-License-Identifier: MIT

#pragma once

#include "Program.h"

#include <QObject>
#include <QString>
#include <functional>

class Dialogs;
class QWidget;

// Every event handler of the program runs through one dispatcher. An error stops the handler
// where it is and is shown as its message followed by a full stop in an error notice captioned
// "HTML Vantrel"; the program goes on. No exception crosses into Qt's event loop.
class ErrorDispatch
{
public:
    ErrorDispatch(Dialogs &dialogs, QWidget *window) : m_dialogs(dialogs), m_window(window) {}

    static QString caption() { return Program::Name; }

    // Runs `handler`; returns false when it stopped on an error (already shown) or because the
    // user stopped it (EAbort, which shows nothing).
    bool run(const std::function<void()> &handler);

    // Connects `signal` to `handler` through the dispatcher; the signal's arguments are dropped.
    template <typename Sender, typename Signal>
    QMetaObject::Connection connect(Sender *sender, Signal signal, std::function<void()> handler)
    {
        return QObject::connect(sender, signal, sender,
                                [this, handler = std::move(handler)](auto &&...) { run(handler); });
    }

    Dialogs &dialogs() const { return m_dialogs; }

private:
    Dialogs &m_dialogs;
    QWidget *m_window;
};
