// SPDX-License-Identifier: MIT

#include "QtDialogs.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>

namespace {
// A window that counts its paints, standing for the main window under the dialog.
class PaintCounter : public QWidget
{
public:
    int paints = 0;

protected:
    void paintEvent(QPaintEvent *) override { ++paints; }
};

// Updates the progress as a copy does, after every small step, for `ms` milliseconds; gives
// whether every update answered "go on".
bool work(Progress &progress, int ms)
{
    QElapsedTimer timer;
    timer.start();
    bool goOn = true;
    for (qint64 done = 0; timer.elapsed() < ms; done = std::min<qint64>(1000, done + 1))
        goOn = progress.update(done, 1000) && goOn;
    return goOn;
}
} // namespace

// Qt's progress dialog for a long copy: modal with its text and a Cancel button, the window
// under it repainting while the work runs on this thread, and every way of cancelling.
class tst_ModalProgress : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { QVERIFY(QApplication::topLevelWidgets().isEmpty()); }

    void showsItsTextAndKeepsTheWindowPainted()
    {
        PaintCounter window;
        window.resize(200, 100);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        QtDialogs dialogs;
        std::unique_ptr<Progress> progress =
            dialogs.showProgress(&window, QStringLiteral("Copying big.gif..."));
        auto *box = qobject_cast<QProgressDialog *>(QApplication::activeModalWidget());
        QVERIFY(box);
        QVERIFY(box->isVisible());
        QCOMPARE(box->windowModality(), Qt::ApplicationModal);
        QCOMPARE(box->parentWidget(), &window);
        QCOMPARE(box->labelText(), QStringLiteral("Copying big.gif..."));
        const QList<QPushButton *> buttons = box->findChildren<QPushButton *>();
        QCOMPARE(buttons.size(), 1);
        QCOMPARE(buttons.first()->text(), QStringLiteral("Cancel"));

        // The window asks to be repainted while the work runs; it is.
        const int before = window.paints;
        window.update();
        QVERIFY(work(*progress, 300));
        QVERIFY(window.paints > before);
        QVERIFY(box->findChild<QProgressBar *>()->value() > 0);

        progress.reset();
        QVERIFY(!QApplication::activeModalWidget());
    }

    void everyWayOfCancelling_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Cancel button") << "button";
        QTest::newRow("Escape") << "escape";
        QTest::newRow("closed from the frame") << "close";
    }
    void everyWayOfCancelling()
    {
        QFETCH(QString, how);
        QtDialogs dialogs;
        std::unique_ptr<Progress> progress =
            dialogs.showProgress(nullptr, QStringLiteral("Copying x.gif..."));
        auto *box = qobject_cast<QProgressDialog *>(QApplication::activeModalWidget());
        QVERIFY(box);
        QVERIFY(progress->update(10, 100));

        if (how == QLatin1String("button"))
            QTest::mouseClick(box->findChild<QPushButton *>(), Qt::LeftButton);
        else if (how == QLatin1String("escape"))
            QTest::keyClick(box, Qt::Key_Escape);
        else
            box->close();
        // The next update tells the work to stop, and so does every one after it.
        QVERIFY(!progress->update(20, 100));
        QVERIFY(!progress->update(30, 100));
    }
};

QTEST_MAIN(tst_ModalProgress)
#include "tst_modalprogress.moc"
