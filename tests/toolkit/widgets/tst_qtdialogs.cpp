// SPDX-License-Identifier: MIT

#include "ColorDialog.h"
#include "FileDialog.h"
#include "QtDialogs.h"
#include "ScriptedDialogs.h"

#include <QApplication>
#include <QColorDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {
// Runs `action` on the modal dialog as soon as its event loop shows it.
void whenModal(std::function<void(QWidget *)> action)
{
    // A modal dialog blocks its caller, so the test calls this first and then opens the dialog,
    // whose own event loop fires the timer. The dialog is polled for every 10 ms, since it does
    // not exist yet at this point.
    auto *timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, action] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        // Stopped before the action, so that events handled inside the action cannot start it a
        // second time. Deletion is deferred because the timer's connection owns the lambda now
        // running.
        timer->stop();
        timer->deleteLater();
        action(modal);
        // A failed check inside `action` returns early; close the dialog so the test ends.
        QTimer::singleShot(2000, modal, [modal] {
            // The dialog is the context object of this call, so nothing runs if it has been
            // destroyed within the two seconds.
            if (modal->isVisible())
                modal->close();
        });
    });
    timer->start();
}
} // namespace

// Drives the real Qt dialogs. Each test passes whenModal() a lambda that records what the dialog
// shows and then answers it, and next makes the blocking call. The checks on the recorded values
// come after that call has returned. A failed check inside a lambda leaves only the lambda, not
// the test, which is why most values are copied out and compared later.
class tst_QtDialogs : public QObject
{
    Q_OBJECT

private slots:
    void confirmHasThreeOutcomes_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<Answer>("answer");
        QTest::newRow("Enter: the default") << "enter" << Answer::Yes;
        QTest::newRow("Yes button") << "yes" << Answer::Yes;
        QTest::newRow("No button") << "no" << Answer::No;
        // Escape counts as No, while closing from the frame gives an answer of its own, so
        // confirm() has to tell the two apart.
        QTest::newRow("Escape") << "escape" << Answer::No;
        QTest::newRow("closed from the frame") << "close" << Answer::Closed;
    }
    void confirmHasThreeOutcomes()
    {
        QFETCH(QString, how);
        QFETCH(Answer, answer);

        QString title;
        QString text;
        bool question = false;
        // Capturing by reference works because confirm() returns only after the dialog is done,
        // while these locals still exist.
        whenModal([&](QWidget *modal) {
            auto *box = qobject_cast<QMessageBox *>(modal);
            QVERIFY(box);
            title = box->windowTitle();
            text = box->text();
            question = box->icon() == QMessageBox::Question;
            if (how == QLatin1String("enter"))
                QTest::keyClick(box, Qt::Key_Return);
            else if (how == QLatin1String("escape"))
                QTest::keyClick(box, Qt::Key_Escape);
            else if (how == QLatin1String("close"))
                box->close();
            else
                box->button(how == QLatin1String("yes") ? QMessageBox::Yes : QMessageBox::No)
                    ->click();
        });
        QtDialogs dialogs;
        QCOMPARE(dialogs.confirm(nullptr, QStringLiteral("Do you want to continue?")), answer);
        QCOMPARE(title, QStringLiteral("Confirm"));
        QCOMPARE(text, QStringLiteral("Do you want to continue?"));
        QVERIFY(question);
    }

    void errorNotice()
    {
        QString title;
        QString text;
        bool critical = false;
        whenModal([&](QWidget *modal) {
            auto *box = qobject_cast<QMessageBox *>(modal);
            QVERIFY(box);
            title = box->windowTitle();
            text = box->text();
            // Both the icon and the presence of an OK button are folded into one flag; button()
            // gives null if the box has no such button.
            critical = box->icon() == QMessageBox::Critical && box->button(QMessageBox::Ok);
            QTest::keyClick(box, Qt::Key_Return);
        });
        QtDialogs().error(nullptr, QStringLiteral("HTML Vantrel"),
                          QStringLiteral("Stream write error."));
        QCOMPARE(title, QStringLiteral("HTML Vantrel"));
        QCOMPARE(text, QStringLiteral("Stream write error."));
        QVERIFY(critical);
    }

    void saveDialogAddsTheDefaultExtension()
    {
        QTemporaryDir dir;
        const QString saved = QDir::currentPath();
        // The dialog is given no directory, so it should open in the current one. Moving to the
        // temporary directory makes that place known and keeps the save out of the working
        // directory.
        QVERIFY(QDir::setCurrent(dir.path()));
        FileDialog htmlsave(FileDialog::Kind::Save, QStringLiteral("Save HTML As"),
                            QStringLiteral("HTML files|*.htm|All files|*.*"),
                            QStringLiteral("htm"));

        QString title;
        QStringList filters;
        QString selectedFilter;
        QString directory;
        whenModal([&](QWidget *modal) {
            auto *box = qobject_cast<QFileDialog *>(modal);
            QVERIFY(box);
            title = box->windowTitle();
            filters = box->nameFilters();
            selectedFilter = box->selectedNameFilter();
            directory = box->directory().absolutePath();
            QCOMPARE(box->acceptMode(), QFileDialog::AcceptSave);
            QVERIFY(!box->testOption(QFileDialog::DontConfirmOverwrite));
            // This is the object name of the line edit in Qt's own file dialog. A native platform
            // dialog has no such child, and the check would fail.
            auto *name = box->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            QVERIFY(name);
            name->setText(QStringLiteral("page"));
            // accept() is protected in QFileDialog but public in QDialog. The call is virtual, so
            // the file dialog's own version still runs.
            static_cast<QDialog *>(box)->accept();
        });
        const std::optional<QString> chosen = QtDialogs().runFileDialog(nullptr, htmlsave);
        // Restored before the checks, since a failed one returns at once and would leave later
        // tests in a directory that is about to be removed.
        QDir::setCurrent(saved);

        QCOMPARE(title, QStringLiteral("Save HTML As"));
        // The filter string holds captions and patterns in turn, split by bars. "HTML files|*.htm"
        // becomes "HTML files (*.htm)", and "*.*" becomes "*", which also matches names without a
        // dot.
        QCOMPARE(filters, (QStringList{"HTML files (*.htm)", "All files (*)"}));
        QCOMPARE(selectedFilter, QStringLiteral("HTML files (*.htm)"));
        QCOMPARE(directory, QDir(dir.path()).absolutePath());
        QVERIFY(chosen);
        // The typed name "page" has no extension, so "htm" is added and the result is an absolute
        // path.
        QCOMPARE(*chosen, QDir(dir.path()).absoluteFilePath(QStringLiteral("page.htm")));
    }

    void openDialogOffersTheKeptName_data()
    {
        QTest::addColumn<bool>("accept");
        QTest::newRow("OK") << true;
        QTest::newRow("cancel") << false;
    }
    void openDialogOffersTheKeptName()
    {
        QFETCH(bool, accept);
        QTemporaryDir dir;
        const QString picture = QDir(dir.path()).absoluteFilePath(QStringLiteral("a.gif"));
        QFile file(picture);
        // The file must exist, though it may be empty: the dialog accepts only existing files, and
        // the OK row would not close it otherwise.
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        FileDialog locatepic(FileDialog::Kind::Open, QStringLiteral("Locate Picture"),
                             QStringLiteral("GIF Images|*.gif|All files|*.*"),
                             QStringLiteral("gif"));
        locatepic.setFileName(picture);

        QString offered;
        whenModal([&](QWidget *modal) {
            auto *box = qobject_cast<QFileDialog *>(modal);
            QVERIFY(box);
            QCOMPARE(box->fileMode(), QFileDialog::ExistingFile);
            offered = box->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->text();
            if (accept)
                static_cast<QDialog *>(box)->accept();
            else
                box->reject();
        });
        const std::optional<QString> chosen = QtDialogs().runFileDialog(nullptr, locatepic);
        // A full path was set, but the name field shows only its last part.
        QCOMPARE(offered, QStringLiteral("a.gif"));
        QCOMPARE(chosen.has_value(), accept);
        if (accept)
            QCOMPARE(*chosen, picture);
    }

    void colorChooserOpensOnTheDialogsColour_data()
    {
        QTest::addColumn<bool>("accept");
        QTest::newRow("OK") << true;
        QTest::newRow("cancel") << false;
    }
    void colorChooserOpensOnTheDialogsColour()
    {
        QFETCH(bool, accept);
        // The chooser's colour is the one its last run gave: a scripted run sets it.
        ColorDialog dialog;
        ScriptedDialogs chosenBefore;
        // This colour differs from the one picked in the real dialog below, so the opening colour
        // and the chosen colour cannot be confused.
        chosenBefore.expectColor(QColor(255, 128, 0));
        QVERIFY(dialog.execute(chosenBefore, nullptr));
        VERIFY_DIALOGS(chosenBefore);
        QColor opened;
        whenModal([&](QWidget *modal) {
            auto *box = qobject_cast<QColorDialog *>(modal);
            QVERIFY(box);
            // Read before the new colour is set, so it is the colour the dialog opened with.
            opened = box->currentColor();
            box->setCurrentColor(QColor(10, 20, 30));
            if (accept)
                static_cast<QDialog *>(box)->accept();
            else
                box->reject();
        });
        const std::optional<QColor> chosen = QtDialogs().runColorDialog(nullptr, dialog);
        QCOMPARE(opened, QColor(255, 128, 0));
        // Cancelling gives no value, even though the colour in the dialog had already been
        // changed.
        QCOMPARE(chosen.has_value(), accept);
        if (accept)
            QCOMPARE(*chosen, QColor(10, 20, 30));
    }
};

QTEST_MAIN(tst_QtDialogs)
#include "tst_qtdialogs.moc"
