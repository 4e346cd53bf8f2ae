// SPDX-License-Identifier: MIT

#include "BackgroundUpload.h"

#include "BackgroundTask.h"
#include "Dialogs.h"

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

bool BackgroundUpload::trustUnknownServer(const QString &host, const QString &fingerprint)
{
    return ask(QStringLiteral("The server ") + host +
               QStringLiteral(" is not known. Its key fingerprint is ") + fingerprint +
               QStringLiteral(". Do you trust it?"));
}

bool BackgroundUpload::sendPasswordUnencrypted()
{
    return ask(QStringLiteral("This server address sends your password unencrypted. Do you want "
                              "to continue?"));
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
            m_watch = std::make_unique<CopyProgressWatch>(m_dialogs, m_window, name, m_delay,
                                                          QStringLiteral("Uploading "));
            m_watched = name;
        }
        if (!m_watch->update(done, total))
            m_cancelled = true;
        return !m_cancelled;
    });
}
