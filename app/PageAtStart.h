// SPDX-License-Identifier: MIT

#pragma once

#include <QEvent>
#include <QObject>
#include <QString>

class TForm1;

// The page named on the command line, opened into the main window once the window is on the
// screen: the window paints first, in its starting state, and right after that first paint the
// page is read, off the window's thread as the open button reads it, and its values go into
// the controls, with the notices opening it gives (a refusal, missing pictures) shown over the
// window. Until then nothing the user does to the window reaches it: a click or key that comes
// first brings the page in at once and is dropped, with the rest of what came before the page was
// in, since it was aimed at a state the window no longer shows. A close before then ends the
// program without the page. Reading the page any sooner, even on a thread of its own, delays
// the first paint (bench/README.md).
class PageAtStart : public QObject
{
public:
    PageAtStart(TForm1 &window, const QString &page);

protected:
    bool eventFilter(QObject *target, QEvent *event) override;

private:
    // Whether an event of the type is the user doing something to the window.
    static bool acts(QEvent::Type type);
    // Puts the page into the window, once.
    void take();
    // Lets everything through from now on.
    void finish();

    TForm1 &m_window;
    QString m_page;
    enum class Stage
    {
        Waiting, // for the first paint
        Taking,  // the page goes in; the window's input is still dropped
        Done
    };
    Stage m_stage = Stage::Waiting;
};
