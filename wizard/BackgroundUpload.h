// SPDX-License-Identifier: MIT

#pragma once

#include "CopyProgressWatch.h"
#include "UploadQuestions.h"

#include <QElapsedTimer>
#include <QString>
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>

class Dialogs;
class QWidget;

// Runs an upload as the copies run, on a thread of its own while the window stays painted and
// takes no input. The upload's questions are brought to the user through the program's
// dialogs on the window's thread; its progress opens "Uploading <name>..." after the copies'
// delay, whose Cancel stops it.
class BackgroundUpload : public UploadQuestions
{
public:
    BackgroundUpload(Dialogs &dialogs, QWidget *window, std::chrono::milliseconds delay);
    ~BackgroundUpload() override;

    // Runs `upload` on the thread and returns when it ended, raising again what it raised.
    void run(const std::function<void(UploadQuestions &)> &upload);

    bool trustUnknownServer(const QString &host, int port, const QString &keyType,
                            const QString &fingerprint) override;
    bool sendPasswordUnencrypted() override;
    bool progress(const QString &name, qint64 done, qint64 total) override;

private:
    // Asks on the window's thread; a box closed from its frame is No.
    bool ask(const QString &question);

    Dialogs &m_dialogs;
    QWidget *m_window;
    std::chrono::milliseconds m_delay;

    // On the window's thread only.
    std::unique_ptr<CopyProgressWatch> m_watch;
    QString m_watched;
    // On the upload's thread only.
    QString m_lastName;
    QElapsedTimer m_sinceShown;
    std::atomic<bool> m_cancelled = false;
};
