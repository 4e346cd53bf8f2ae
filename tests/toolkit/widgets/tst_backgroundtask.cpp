// SPDX-License-Identifier: MIT

#include "BackgroundTask.h"
#include "Errors.h"

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

// Waits on the work's thread until `ready` holds; false when it never does, so that a test
// whose event loop stood still fails instead of hanging.
bool waitFor(const std::atomic<bool> &ready)
{
    for (int k = 0; k < 10000 && !ready; ++k)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return ready;
}

// A window with one button, shown, as the main window is during a Finish.
struct Window
{
    Window()
    {
        window.resize(200, 100);
        button.setGeometry(10, 10, 80, 25);
        window.show();
    }
    QWidget window;
    QPushButton button{QStringLiteral("Go"), &window};
};

} // namespace

// Slow file work off the user-interface thread: the event loop goes on meanwhile, errors come
// back, the window takes no input until a modal dialog does, and work inside work runs in place.
class tst_BackgroundTask : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { QVERIFY(QApplication::topLevelWidgets().isEmpty()); }

    void eventLoopTurnsWhileTheWorkRuns()
    {
        Window w;
        std::atomic<bool> timerFired = false;
        QThread *workThread = nullptr;
        bool sawTheTimer = false;
        QTimer::singleShot(0, [&] { timerFired = true; });
        BackgroundTask::run(&w.window, [&] {
            workThread = QThread::currentThread();
            sawTheTimer = waitFor(timerFired);
        });
        QVERIFY(sawTheTimer);
        QVERIFY(workThread != qApp->thread());
    }

    void errorOfTheWorkComesBack()
    {
        Window w;
        try {
            BackgroundTask::run(&w.window, [] { throw EReadError(); });
            QFAIL("the error was lost");
        } catch (const EReadError &error) {
            QCOMPARE(error.message(), QStringLiteral("Stream read error"));
        }
        // An error raised by the call handed to the user-interface thread reaches the work.
        QString inWork;
        BackgroundTask::run(&w.window, [&] {
            try {
                BackgroundTask::onUserInterfaceThread([]() -> bool { throw EAbort(); });
            } catch (const EAbort &error) {
                inWork = error.message();
            }
        });
        QCOMPARE(inWork, QStringLiteral("Operation aborted"));
    }

    void callHandedToTheUserInterfaceThread()
    {
        Window w;
        QThread *ranOn = nullptr;
        bool answer = false;
        BackgroundTask::run(&w.window, [&] {
            answer = BackgroundTask::onUserInterfaceThread([&] {
                ranOn = QThread::currentThread();
                return true;
            });
        });
        QCOMPARE(ranOn, qApp->thread());
        QVERIFY(answer);
        // Outside any work the call is simply made.
        QVERIFY(!BackgroundTask::onUserInterfaceThread([] { return false; }));
    }

    void workInsideWorkRunsInPlace()
    {
        Window w;
        QThread *outer = nullptr;
        QThread *inner = nullptr;
        BackgroundTask::run(&w.window, [&] {
            outer = QThread::currentThread();
            BackgroundTask::run(&w.window, [&] { inner = QThread::currentThread(); });
        });
        QCOMPARE(inner, outer);
    }

    void windowTakesNoInputWhileBusy()
    {
        Window w;
        QSignalSpy clicks(&w.button, &QPushButton::clicked);
        bool closed = true;
        BackgroundTask::run(&w.window, [&] {
            BackgroundTask::onUserInterfaceThread([&] {
                QTest::mouseClick(&w.button, Qt::LeftButton);
                QTest::keyClick(&w.button, Qt::Key_Space);
                closed = w.window.close();
                return true;
            });
        });
        QCOMPARE(clicks.count(), 0);
        QVERIFY(!closed);
        QVERIFY(w.window.isVisible());
        // Afterwards the window is itself again.
        QTest::mouseClick(&w.button, Qt::LeftButton);
        QCOMPARE(clicks.count(), 1);
    }

    void modalDialogTakesItsInput()
    {
        Window w;
        QDialog dialog(&w.window);
        dialog.setWindowModality(Qt::ApplicationModal);
        QPushButton cancel(QStringLiteral("Cancel"), &dialog);
        QSignalSpy clicks(&cancel, &QPushButton::clicked);
        BackgroundTask::run(&w.window, [&] {
            BackgroundTask::onUserInterfaceThread([&] {
                dialog.show();
                QTest::mouseClick(&cancel, Qt::LeftButton);
                dialog.hide();
                return true;
            });
        });
        QCOMPARE(clicks.count(), 1);
    }
};

QTEST_MAIN(tst_BackgroundTask)
#include "tst_backgroundtask.moc"
