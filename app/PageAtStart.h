// SPDX-License-Identifier: MIT

#pragma once

#include "OpenedPage.h"

#include <QObject>
#include <QString>
#include <future>

class TForm1;

// The page named on the command line, opened into the main window once the window is on the
// screen. It is read on a thread of its own from the start, while the window is built; the
// window paints first, in its starting state, and right after that first paint the page's
// values go into its controls, with the notices opening it gives (a refusal, missing pictures)
// shown over the window. Until then nothing the user does reaches the window: a click or key
// that comes first brings the page in at once and is dropped, with the rest of what came
// before the page was in, since it was aimed at a state the window no longer shows. A close
// before then ends the program without the page.
class PageAtStart : public QObject
{
public:
    PageAtStart(TForm1 &window, const QString &page);
    ~PageAtStart() override;

protected:
    bool eventFilter(QObject *target, QEvent *event) override;

private:
    // Puts the page into the window, once.
    void take();
    // Lets everything through from now on.
    void finish();
    // The page as read, waiting for the reading with the window's events still taken.
    OpenedPage read();

    TForm1 &m_window;
    QString m_page;
    std::future<OpenedPage> m_reading;
    enum class Stage
    {
        Waiting, // for the first paint
        Taking,  // the page goes in; the window's input is still dropped
        Done
    };
    Stage m_stage = Stage::Waiting;
    bool m_queued = false;
};
