// SPDX-License-Identifier: MIT

#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <algorithm>

// The longest stretch the window's event loop goes without a turn, as a user feels it: a timer
// due every millisecond notes each turn; the stretch from the last turn to a given moment (the
// end of a click's handler, say) counts too, through note().
class LoopGaps
{
public:
    LoopGaps()
    {
        m_turns.setTimerType(Qt::PreciseTimer);
        QObject::connect(&m_turns, &QTimer::timeout, [this] {
            note();
            m_sinceTurn.start();
        });
    }

    void start()
    {
        m_turns.start(1);
        m_sinceTurn.start();
    }
    void stop() { m_turns.stop(); }
    // Counts the stretch since the last turn, which goes on until the next.
    void note() { m_longestMs = std::max(m_longestMs, double(m_sinceTurn.nsecsElapsed()) / 1e6); }
    double longestMs() const { return m_longestMs; }

private:
    QTimer m_turns;
    QElapsedTimer m_sinceTurn;
    double m_longestMs = 0;
};
