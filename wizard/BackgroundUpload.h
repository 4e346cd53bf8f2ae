// SPDX-License-Identifier: MIT

#pragma once

#include "UploadInteraction.h"

#include <QElapsedTimer>
#include <QString>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>

class Dialogs;
class Progress;
class QWidget;

// Runs an upload as the copies run, on a thread of its own while the window stays painted and
// takes no input. The upload's questions are brought to the user through the program's
// dialogs on the window's thread; its progress opens "Uploading <name>..." once a file has gone
// up for the copies' delay, and that dialog's Cancel stops it. No progress dialog opens while a
// question is open, so that every question takes the mouse and the keys; the delay starts again
// once it is answered.
class BackgroundUpload : public UploadInteraction
{
public:
    BackgroundUpload(Dialogs &dialogs, QWidget *window, std::chrono::milliseconds delay);
    ~BackgroundUpload() override;

    // Runs `upload` on the thread and returns when it ended, raising again what it raised;
    // after a Cancel it raises EAbort, whatever the upload did meanwhile, so that no success
    // is ever told. A close of the window while it runs asks `confirmQuit` (none: the close is
    // refused); its true cancels the upload and closes the window once the upload has ended.
    void run(const std::function<void(UploadInteraction &)> &upload,
             const std::function<bool()> &confirmQuit = {});

    bool trustUnknownServer(const QString &host, int port, const QString &keyType,
                            const QString &fingerprint) override;
    bool sendPasswordUnencrypted() override;
    // Only notes how far the upload is, for the window's thread to show, and gives at once
    // whether the user cancelled.
    bool progress(const QString &name, qint64 done, qint64 total) override;

private:
    // Asks on the window's thread; a box closed from its frame is No.
    bool ask(const QString &question);
    // On the window's thread: runs `question` with the progress dialog held back.
    bool whileHeldBack(const std::function<bool()> &question);
    // On the window's thread, every few hundredths of a second: opens, updates and closes the
    // progress dialog, and takes its Cancel.
    void showProgress();
    void askToQuit();

    Dialogs &m_dialogs;
    QWidget *m_window;
    std::chrono::milliseconds m_delay;
    std::function<bool()> m_confirmQuit;
    std::atomic<bool> m_cancelled = false;

    // Written by the upload's thread, read by the window's.
    std::mutex m_mutex;
    QString m_name;
    qint64 m_done = 0;
    qint64 m_total = 0;

    // On the window's thread only.
    QTimer m_tick;
    std::unique_ptr<Progress> m_progress;
    QString m_shown;
    QElapsedTimer m_sinceShown;
    // A question is open: no progress dialog opens over it.
    bool m_asking = false;
    // Inside the progress dialog's own calls, whose event handling may bring a question.
    bool m_inProgress = false;
    bool m_quit = false;
};
