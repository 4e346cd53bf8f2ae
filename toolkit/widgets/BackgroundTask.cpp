// SPDX-License-Identifier: MIT

#include "BackgroundTask.h"

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <exception>
#include <thread>

namespace BackgroundTask {

namespace {

thread_local bool insideWork = false;

// Drops what the user sends to the window while the work runs, until a modal dialog takes
// over: that dialog keeps the window's input away by itself and must have its own.
class BusyWindow : public QObject
{
public:
    BusyWindow(const QWidget *window, const std::function<void()> &closeAsked)
        : m_window(window), m_closeAsked(closeAsked)
    {
        QApplication::setOverrideCursor(Qt::BusyCursor);
        qApp->installEventFilter(this);
    }
    ~BusyWindow() override
    {
        qApp->removeEventFilter(this);
        QApplication::restoreOverrideCursor();
    }

protected:
    bool eventFilter(QObject *target, QEvent *event) override
    {
        if (!m_window || QApplication::activeModalWidget())
            return false;
        const bool userInput = event->isInputEvent() || event->type() == QEvent::Shortcut ||
                               event->type() == QEvent::ShortcutOverride ||
                               event->type() == QEvent::Close;
        if (!userInput || !target->isWidgetType() ||
            static_cast<QWidget *>(target)->window() != m_window)
            return false;
        event->ignore();
        // Asked from the event loop, not from inside the close's delivery.
        if (event->type() == QEvent::Close && target == m_window && m_closeAsked)
            QTimer::singleShot(0, this, m_closeAsked);
        return true;
    }

private:
    const QWidget *m_window;
    std::function<void()> m_closeAsked;
};

} // namespace

void run(const QWidget *window, const std::function<void()> &work,
         const std::function<void()> &closeAsked)
{
    if (insideWork || !qobject_cast<QApplication *>(QCoreApplication::instance()) ||
        QThread::currentThread() != qApp->thread()) {
        work();
        return;
    }
    BusyWindow busy(window, closeAsked);
    QEventLoop loop;
    std::exception_ptr failure;
    std::thread worker([&] {
        insideWork = true;
        try {
            work();
        } catch (...) {
            failure = std::current_exception();
        }
        // Queued, so the loop ends even when the work was over before it began.
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    loop.exec();
    worker.join();
    if (failure)
        std::rethrow_exception(failure);
}

bool onUserInterfaceThread(const std::function<bool()> &call)
{
    if (!insideWork)
        return call();
    bool answer = false;
    std::exception_ptr failure;
    QMetaObject::invokeMethod(
        qApp,
        [&] {
            try {
                answer = call();
            } catch (...) {
                failure = std::current_exception();
            }
        },
        Qt::BlockingQueuedConnection);
    if (failure)
        std::rethrow_exception(failure);
    return answer;
}

} // namespace BackgroundTask
