// SPDX-License-Identifier: MIT

#include "BackgroundUpload.h"

#include "BackgroundTask.h"
#include "Dialogs.h"

#include <QCoreApplication>

namespace {

// libcurl tells the progress far more often than a dialog can show it.
constexpr qint64 ShownEveryMs = 20;

} // namespace

BackgroundUpload::BackgroundUpload(Dialogs &dialogs, QWidget *window,
                                   std::chrono::milliseconds delay)
    : m_dialogs(dialogs), m_window(window), m_delay(delay)
{
}

BackgroundUpload::~BackgroundUpload() = default;

void BackgroundUpload::run(const std::function<void(UploadQuestions &)> &upload)
{
    BackgroundTask::run(m_window, [&] { upload(*this); });
    m_watch.reset();
}

bool BackgroundUpload::ask(const QString &question)
{
    return BackgroundTask::onUserInterfaceThread(
        [&] { return m_dialogs.confirm(m_window, question) == Answer::Yes; });
}

bool BackgroundUpload::trustUnknownServer(const QString &host, int port, const QString &keyType,
                                          const QString &fingerprint)
{
    //: %1 is the server's name, %2 its port, %3 the kind of its key (as "ED25519"), %4 the
    //: key's fingerprint.
    return ask(QCoreApplication::translate("BackgroundUpload",
                                           "The server %1 (port %2) is not known. Its %3 key "
                                           "fingerprint is %4. Do you trust it?")
                   .arg(host, QString::number(port), keyType, fingerprint));
}

bool BackgroundUpload::sendPasswordUnencrypted()
{
    return ask(QCoreApplication::translate("BackgroundUpload",
                                           "This server address sends your password unencrypted. "
                                           "Do you want to continue?"));
}

bool BackgroundUpload::progress(const QString &name, qint64 done, qint64 total)
{
    if (m_cancelled)
        return false;
    if (name == m_lastName && m_sinceShown.isValid() && m_sinceShown.elapsed() < ShownEveryMs)
        return true;
    m_lastName = name;
    m_sinceShown.start();
    return BackgroundTask::onUserInterfaceThread([&] {
        // Each file has its watch, made and kept on the window's thread with its timer.
        if (name != m_watched) {
            m_watch.reset();
            m_watch = std::make_unique<CopyProgressWatch>(
                m_dialogs, m_window, name, m_delay,
                //: The progress dialog of an upload; %1 is the name of the file going up.
                QCoreApplication::translate("BackgroundUpload", "Uploading %1..."));
            m_watched = name;
        }
        if (!m_watch->update(done, total))
            m_cancelled = true;
        return !m_cancelled;
    });
}
