// SPDX-License-Identifier: MIT

#pragma once

#include "UploadQuestions.h"

#include <QString>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>

class Dialogs;
class QWidget;

// Runs an upload on a thread of its own while the window stays painted. The upload's questions
// are brought to the user through the program's dialogs on the window's thread; its progress
// opens "Uploading <name>..." after the copies' delay, whose Cancel stops it. Input to the
// window waits until the upload ends, so nothing else starts meanwhile.
class BackgroundUpload : public UploadQuestions
{
public:
    BackgroundUpload(Dialogs &dialogs, QWidget *window, std::chrono::milliseconds delay)
        : m_dialogs(dialogs), m_window(window), m_delay(delay)
    {
    }

    // Runs `upload` on the thread and returns when it ended, rethrowing what it threw.
    void run(const std::function<void(UploadQuestions &)> &upload);

    bool trustUnknownServer(const QString &host, const QString &fingerprint) override;
    bool sendPasswordUnencrypted() override;
    bool progress(const QString &name, qint64 done, qint64 total) override;

private:
    // Keeps the window painted, brings the questions in and follows the progress until the
    // upload ends.
    void follow();
    // Asks on the window's thread, waiting for the answer; a box closed from its frame is No.
    bool ask(const QString &question);

    Dialogs &m_dialogs;
    QWidget *m_window;
    std::chrono::milliseconds m_delay;

    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_finished = false;
    QString m_name;
    qint64 m_done = 0;
    qint64 m_total = 0;
    std::atomic<bool> m_cancelled = false;
};
