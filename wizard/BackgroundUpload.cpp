// SPDX-License-Identifier: MIT

#include "BackgroundUpload.h"

#include "CopyProgressWatch.h"
#include "Dialogs.h"

#include <QCoreApplication>
#include <QWidget>
#include <memory>
#include <thread>

void BackgroundUpload::run(const std::function<void(UploadQuestions &)> &upload)
{
    std::exception_ptr failure;
    std::thread worker([&] {
        try {
            upload(*this);
        } catch (...) {
            failure = std::current_exception();
        }
        const std::lock_guard lock(m_mutex);
        m_finished = true;
        m_changed.notify_all();
    });

    try {
        follow();
    } catch (...) {
        // The thread must end before it goes: stop the upload and wait for it, still taking
        // a question it may be asking.
        m_cancelled = true;
        for (;;) {
            std::unique_lock lock(m_mutex);
            if (m_finished)
                break;
            lock.unlock();
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 20);
        }
        worker.join();
        throw;
    }
    worker.join();
    if (failure)
        std::rethrow_exception(failure);
}

void BackgroundUpload::follow()
{
    std::unique_ptr<CopyProgressWatch> watch;
    QString watched;
    for (;;) {
        QString name;
        qint64 done = 0;
        qint64 total = 0;
        {
            std::unique_lock lock(m_mutex);
            m_changed.wait_for(lock, std::chrono::milliseconds(20));
            if (m_finished)
                break;
            name = m_name;
            done = m_done;
            total = m_total;
        }
        // The questions come as queued calls; the user's input waits for the progress dialog.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        if (name.isEmpty())
            continue;
        if (name != watched) {
            watch.reset();
            watch = std::make_unique<CopyProgressWatch>(m_dialogs, m_window, name, m_delay,
                                                        QStringLiteral("Uploading "));
            watched = name;
        }
        if (!watch->update(done, total))
            m_cancelled = true;
    }
}

bool BackgroundUpload::ask(const QString &question)
{
    bool yes = false;
    QMetaObject::invokeMethod(
        m_window, [&] { yes = m_dialogs.confirm(m_window, question) == Answer::Yes; },
        Qt::BlockingQueuedConnection);
    return yes;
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
    const std::lock_guard lock(m_mutex);
    m_name = name;
    m_done = done;
    m_total = total;
    m_changed.notify_all();
    return !m_cancelled;
}
