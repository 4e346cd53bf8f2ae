// SPDX-License-Identifier: MIT

#include "BackgroundUpload.h"

#include "BackgroundTask.h"
#include "Dialogs.h"
#include "Errors.h"

#include <QCoreApplication>
#include <QThread>
#include <QWidget>

namespace {

// How often the window's thread looks at the upload's progress and the dialog's Cancel.
constexpr int LookEveryMs = 50;

} // namespace

BackgroundUpload::BackgroundUpload(Dialogs &dialogs, QWidget *window,
                                   std::chrono::milliseconds delay)
    : m_dialogs(dialogs), m_window(window), m_delay(delay)
{
    m_tick.setInterval(LookEveryMs);
    QObject::connect(&m_tick, &QTimer::timeout, &m_tick, [this] { showProgress(); });
}

BackgroundUpload::~BackgroundUpload() = default;

void BackgroundUpload::run(const std::function<void(UploadInteraction &)> &upload,
                           const std::function<bool()> &confirmQuit)
{
    m_confirmQuit = confirmQuit;
    m_tick.start();
    const auto ended = [this] {
        m_tick.stop();
        m_progress.reset();
        if (m_quit)
            QMetaObject::invokeMethod(m_window, &QWidget::close, Qt::QueuedConnection);
    };
    try {
        BackgroundTask::run(
            m_window, [&] { upload(*this); }, [this] { askToQuit(); });
    } catch (...) {
        ended();
        if (m_cancelled)
            throw EAbort();
        throw;
    }
    ended();
    if (m_cancelled)
        throw EAbort();
}

void BackgroundUpload::showProgress()
{
    if (m_asking || m_inProgress || m_cancelled)
        return;
    QString name;
    qint64 done = 0;
    qint64 total = 0;
    {
        const std::lock_guard lock(m_mutex);
        name = m_name;
        done = m_done;
        total = m_total;
    }
    if (name.isEmpty())
        return;
    // Each file has its own delay and dialog.
    if (name != m_shown) {
        m_progress.reset();
        m_shown = name;
        m_sinceShown.start();
    }
    m_inProgress = true;
    if (!m_progress && std::chrono::milliseconds(m_sinceShown.elapsed()) >= m_delay)
        //: The progress dialog of an upload; %1 is the name of the file going up.
        m_progress = m_dialogs.showProgress(
            m_window, QCoreApplication::translate("BackgroundUpload", "Uploading %1...").arg(name));
    const bool goOn = !m_progress || m_progress->update(done, total);
    m_inProgress = false;
    if (!goOn) {
        m_cancelled = true;
        m_progress.reset();
    }
}

bool BackgroundUpload::whileHeldBack(const std::function<bool()> &question)
{
    // A progress dialog opened over the question would take its input away. One that is open
    // already goes; when the question came from inside that dialog's own event handling, it
    // stays, under the question, which opens on top of it and takes the input.
    if (!m_inProgress)
        m_progress.reset();
    m_asking = true;
    bool answer = false;
    try {
        answer = question();
    } catch (...) {
        m_asking = false;
        throw;
    }
    m_asking = false;
    m_sinceShown.start();
    return answer;
}

bool BackgroundUpload::ask(const QString &question)
{
    return BackgroundTask::onUserInterfaceThread([&] {
        // After a Cancel nothing is asked: the upload is ending.
        if (m_cancelled)
            return false;
        return whileHeldBack([&] { return m_dialogs.confirm(m_window, question) == Answer::Yes; });
    });
}

void BackgroundUpload::askToQuit()
{
    if (!m_confirmQuit || m_asking || m_quit)
        return;
    if (whileHeldBack(m_confirmQuit)) {
        m_quit = true;
        m_cancelled = true;
        if (!m_inProgress)
            m_progress.reset();
    }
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
    if (!name.isEmpty()) {
        const std::lock_guard lock(m_mutex);
        m_name = name;
        m_done = done;
        m_total = total;
    }
    // Where no thread could be had, the upload runs here and the timer cannot tick meanwhile.
    if (QThread::currentThread() == m_tick.thread())
        showProgress();
    return !m_cancelled;
}
