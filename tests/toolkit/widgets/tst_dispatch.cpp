// SPDX-License-Identifier: MIT

#include "ColorDialog.h"
#include "ErrorDispatch.h"
#include "Errors.h"
#include "FileDialog.h"
#include "ScriptedDialogs.h"

#include <QDir>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <new>
#include <stdexcept>

// Checks what stands between the widgets and the dialogs: ErrorDispatch, which runs handlers and
// turns their errors into notices, and the file and colour dialogs, which remember their last
// answer. ScriptedDialogs plays the user: answers are queued first, the code under test then uses
// them up in order, and what was offered is read back afterwards. The last test checks the script
// itself, since others rely on it to report anything unexpected.
class tst_Dispatch : public QObject
{
    Q_OBJECT

private slots:
    void errorsAreShownAndTheProgramGoesOn_data()
    {
        // `kind` picks the exception thrown by the switch in the test. The notice adds a full stop
        // to the error's own text, as "bad thing" shows.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("shown");
        QTest::newRow("write error") << 0 << "Stream write error.";
        QTest::newRow("create error") << 1 << "Cannot create file /tmp/a b.htm.";
        QTest::newRow("text too large") << 2 << "Text greater than 32K.";
        QTest::newRow("out of memory") << 3 << "Out of memory.";
        QTest::newRow("other exception") << 4 << "bad thing.";
    }
    void errorsAreShownAndTheProgramGoesOn()
    {
        QFETCH(int, kind);
        QFETCH(QString, shown);

        ScriptedDialogs dialogs;
        dialogs.expectError(shown, QStringLiteral("HTML Vantrel"));
        QPushButton button;
        ErrorDispatch dispatch(dialogs, &button);
        QStringList log;
        dispatch.connect(&button, &QPushButton::clicked, [&] {
            log.append(QStringLiteral("begin"));
            // "begin" has just been logged, so the size is 1 in the first run alone; in the second
            // it is 2 and nothing is thrown.
            if (log.size() == 1) {
                switch (kind) {
                case 0:
                    throw EWriteError();
                case 1:
                    throw EFCreateError(QStringLiteral("/tmp/a b.htm"));
                case 2:
                    throw EOutOfResources::textTooLarge();
                case 3:
                    throw std::bad_alloc();
                default:
                    throw std::runtime_error("bad thing");
                }
            }
            log.append(QStringLiteral("end"));
        });

        // click() calls the handler directly, so it has ended when the log is compared. No
        // exception may get out of it, as Qt does not support throwing through a signal.
        button.click();
        QCOMPARE(log, QStringList{"begin"});
        VERIFY_DIALOGS(dialogs);

        // The next press runs the handler to its end.
        button.click();
        QCOMPARE(log, (QStringList{"begin", "begin", "end"}));
        VERIFY_DIALOGS(dialogs);
    }

    void runTellsWhetherTheHandlerFinished()
    {
        ScriptedDialogs dialogs;
        // One notice for three runs: the empty one ends normally and EAbort is silent.
        dialogs.expectError(QStringLiteral("Stream read error."));
        ErrorDispatch dispatch(dialogs, nullptr);
        QVERIFY(dispatch.run([] {}));
        QVERIFY(!dispatch.run([] { throw EReadError(); }));
        // Stopped by the user: it ends the handler, and no notice follows.
        QVERIFY(!dispatch.run([] { throw EAbort(); }));
        VERIFY_DIALOGS(dialogs);
    }

    void nameFilters_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QStringList>("nameFilters");
        // Captions and patterns alternate between the bars, and semicolons become spaces. *.*
        // turns into *, because as a Qt wildcard *.* matches only names with a dot.
        QTest::newRow("pictures")
            << "All Images|*.gif;*.jpg|GIF Images|*.gif|JPG Images|*.jpg|All files|*.*"
            << QStringList{"All Images (*.gif *.jpg)", "GIF Images (*.gif)", "JPG Images (*.jpg)",
                           "All files (*)"};
        QTest::newRow("text") << "Text files|*.txt|All files|*.*"
                              << QStringList{"Text files (*.txt)", "All files (*)"};
        QTest::newRow("empty") << "" << QStringList();
    }
    void nameFilters()
    {
        QFETCH(QString, filter);
        QFETCH(QStringList, nameFilters);
        const FileDialog dialog(FileDialog::Kind::Open, QStringLiteral("Locate Picture"), filter,
                                QStringLiteral("gif"));
        QCOMPARE(dialog.nameFilters(), nameFilters);
    }

    void defaultExtension_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("result");
        QTest::newRow("no extension") << "/home/ann/notes"
                                      << "/home/ann/notes.txt";
        QTest::newRow("own extension") << "/home/ann/notes.text"
                                       << "/home/ann/notes.text";
        // Only the last part of the path counts: the dot in a.b starts no extension, so .txt is
        // added.
        QTest::newRow("dot only in the directory") << "/home/a.b/notes"
                                                   << "/home/a.b/notes.txt";
        QTest::newRow("bare name") << "notes"
                                   << "notes.txt";
    }
    void defaultExtension()
    {
        QFETCH(QString, name);
        QFETCH(QString, result);
        // The open dialogs add it themselves; the save dialog leaves it to Qt.
        const FileDialog dialog(FileDialog::Kind::Open, QStringLiteral("Load Text From File"),
                                QStringLiteral("Text files|*.txt|All files|*.*"),
                                QStringLiteral("txt"));
        QCOMPARE(dialog.withDefaultExtension(name), result);
    }

    void fileDialogKeepsTheNameAndMovesTheCurrentDirectory()
    {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("pics")));
        // The current directory belongs to the whole process, so it is noted here and put back at
        // the end, before `dir` removes the folder it has moved into.
        const QString saved = QDir::currentPath();
        QVERIFY(QDir::setCurrent(dir.path()));

        ScriptedDialogs dialogs;
        // A relative name with a detour: it is taken from the current directory and comes back
        // absolute and cleaned, as pics/a.gif in the temporary folder.
        dialogs.expectFile(QStringLiteral("Locate Picture"), QStringLiteral("pics/../pics/a.gif"));
        dialogs.expectFileCancel(QStringLiteral("Locate Picture"));
        FileDialog dialog(FileDialog::Kind::Open, QStringLiteral("Locate Picture"),
                          QStringLiteral("GIF Images|*.gif"), QStringLiteral("gif"));

        QVERIFY(dialog.execute(dialogs, nullptr));
        const QString chosen = QDir(dir.path()).filePath(QStringLiteral("pics/a.gif"));
        QCOMPARE(dialog.fileName(), chosen);
        QCOMPARE(QDir::currentPath(), QDir(dir.path()).filePath(QStringLiteral("pics")));

        QVERIFY(!dialog.execute(dialogs, nullptr));
        QCOMPARE(dialog.fileName(), chosen);
        // The first call offers no name, the second the one chosen before.
        QCOMPARE(dialogs.offeredFileNames(), (QStringList{QString(), chosen}));
        VERIFY_DIALOGS(dialogs);
        QDir::setCurrent(saved);
    }

    void colorDialogKeepsTheColourChosen()
    {
        ScriptedDialogs dialogs;
        dialogs.expectColor(QColor(255, 128, 0));
        dialogs.expectColorCancel();
        dialogs.expectColor(QColor(1, 2, 3));
        ColorDialog dialog;

        QVERIFY(dialog.execute(dialogs, nullptr));
        QVERIFY(!dialog.execute(dialogs, nullptr));
        QCOMPARE(dialog.color(), QColor(255, 128, 0));
        QVERIFY(dialog.execute(dialogs, nullptr));
        QCOMPARE(dialog.color(), QColor(1, 2, 3));
        // Black is offered until a colour is chosen. The third call offers 255, 128, 0 again,
        // because the cancel before it changed nothing.
        QCOMPARE(dialogs.offeredColors(),
                 (QList<QColor>{Qt::black, QColor(255, 128, 0), QColor(255, 128, 0)}));
        VERIFY_DIALOGS(dialogs);
    }

    void scriptReportsWhatItDidNotExpect()
    {
        ScriptedDialogs dialogs;
        dialogs.expectConfirm(QStringLiteral("Copy?"), Answer::Yes);
        // Left unused on purpose: a dialog announced and not shown is a problem too.
        dialogs.expectError(QStringLiteral("never shown"));
        // A question not in the script is answered No and noted as a problem. It does not use up
        // the step for "Copy?", which still gets its Yes.
        QCOMPARE(dialogs.confirm(nullptr, QStringLiteral("Quit?")), Answer::No);
        QCOMPARE(dialogs.confirm(nullptr, QStringLiteral("Copy?")), Answer::Yes);
        const QString problems = dialogs.problems();
        QVERIFY2(problems.contains(QLatin1String("Quit?")), qPrintable(problems));
        QVERIFY2(problems.contains(QLatin1String("never shown")), qPrintable(problems));
        QCOMPARE(dialogs.log(), (QStringList{"confirm: Quit?", "confirm: Copy?"}));
        dialogs.reset();
        QVERIFY(dialogs.problems().isEmpty());
    }
};

QTEST_MAIN(tst_Dispatch)
#include "tst_dispatch.moc"
