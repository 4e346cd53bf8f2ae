// SPDX-License-Identifier: MIT

#include "FileProgressWatch.h"
#include "QtDialogs.h"
#include "ScriptedDialogs.h"

#include <QCoreApplication>
#include <QTest>
#include <functional>
#include <utility>

// When a picture copy shows its progress: not before it has run for the delay, then at once,
// with the file's name, and from then on every update goes to the dialog.
class tst_FileProgressWatch : public QObject
{
    Q_OBJECT

private slots:
    void showsOnlyOnceTheCopyHasRunForTheDelay()
    {
        ScriptedDialogs dialogs;
        FileProgressWatch watch(dialogs, nullptr, QStringLiteral("big.gif"),
                                std::chrono::milliseconds(500));
        // A copy that ends within the delay shows nothing.
        QVERIFY(watch.update(8192, 100000));
        QVERIFY(watch.update(16384, 100000));
        QCOMPARE(dialogs.log(), QStringList());

        QTest::qSleep(520);
        dialogs.expectProgress(QStringLiteral("Copying big.gif..."), 2);
        QVERIFY(watch.update(24576, 100000));
        QVERIFY(!watch.update(32768, 100000));
        VERIFY_DIALOGS(dialogs);
        QCOMPARE(dialogs.progressUpdates(), (QStringList{"24576/100000", "32768/100000"}));
    }

    void showsOnTimeBetweenTwoUpdates()
    {
        // A copy on another thread may take long over one slice: once the event loop sees the
        // delay over, the dialog opens without waiting for the next update.
        ScriptedDialogs dialogs;
        FileProgressWatch watch(dialogs, nullptr, QStringLiteral("slow.gif"),
                                std::chrono::milliseconds(0));
        QCOMPARE(dialogs.log(), QStringList());
        dialogs.expectProgress(QStringLiteral("Copying slow.gif..."));
        QCoreApplication::processEvents();
        VERIFY_DIALOGS(dialogs);
        QCOMPARE(dialogs.progressUpdates(), QStringList());
        QVERIFY(watch.update(10, 100));
        QCOMPARE(dialogs.progressUpdates(), QStringList{"10/100"});
    }

    void updateWhileTheDialogOpensOpensNoSecond()
    {
        // Qt's dialog takes events while it opens; an update of the copy delivered among them
        // must neither open a second dialog nor be lost for the copy.
        struct OpeningDialogs : ScriptedDialogs
        {
            std::function<void()> whileOpening;
            std::unique_ptr<Progress> showProgress(QWidget *parent, const QString &text) override
            {
                if (whileOpening)
                    std::exchange(whileOpening, {})();
                return ScriptedDialogs::showProgress(parent, text);
            }
        } dialogs;
        FileProgressWatch watch(dialogs, nullptr, QStringLiteral("big.gif"),
                                std::chrono::milliseconds(0));
        bool nestedAnswer = false;
        dialogs.whileOpening = [&] { nestedAnswer = watch.update(10, 100); };
        dialogs.expectProgress(QStringLiteral("Copying big.gif..."));
        QVERIFY(watch.update(20, 100));
        QVERIFY(nestedAnswer);
        VERIFY_DIALOGS(dialogs);
        QCOMPARE(dialogs.log(), QStringList{"progress: Copying big.gif..."});
        QCOMPARE(dialogs.progressUpdates(), QStringList{"20/100"});
    }

    void theProgramWaitsHalfASecond()
    {
        QCOMPARE(QtDialogs().progressDelay(), std::chrono::milliseconds(500));
    }
};

QTEST_MAIN(tst_FileProgressWatch)
#include "tst_fileprogresswatch.moc"
