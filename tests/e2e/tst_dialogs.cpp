// SPDX-License-Identifier: MIT

#include "ColorDialog.h"
#include "CurrentTemporaryDirectory.h"
#include "FileDialog.h"
#include "ModalDriver.h"
#include "QtDialogs.h"
#include "TestFiles.h"
#include "Web1.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <QWidget>
#include <algorithm>

// The program's own dialogs (QtDialogs) as a person answers them, through the driver that the
// other end-to-end tests use; and the driver's promise never to hang on a dialog that differs
// from what a test expects.
class tst_Dialogs : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void confirmAnswers_data();
    void confirmAnswers();
    void errorNotice();
    void saveDialogAddsExtensionAndAsksBeforeReplacing();
    void openDialogOffersTheImageFiltersAndKeepsTheName();
    void colourChooserOpensOnTheLastColour();
    void typedNameInTheWizardsDialogs_data();
    void typedNameInTheWizardsDialogs();
    void longPathRefusedWhileTheDialogIsOpen_data();
    void longPathRefusedWhileTheDialogIsOpen();

    void driverFailsWithoutHanging_data();
    void driverFailsWithoutHanging();

private:
    // Shared by all the tests and handed to each dialog as the way to show itself.
    QtDialogs m_dialogs;
    // The parent of the dialogs, owned by this class: init() creates it and cleanup() deletes it.
    QWidget *m_window = nullptr;
    // Held by pointer so that each test, and each row of a test, gets an empty directory of its
    // own. It is also the current directory, so the relative names in the tests lie in it.
    std::unique_ptr<CurrentTemporaryDirectory> m_dir;
};

// Qt Test calls this before each data row too, so the files one row creates, such as notes and
// notes.txt, cannot change the result of the next.
void tst_Dialogs::init()
{
    m_dir = std::make_unique<CurrentTemporaryDirectory>();
    QVERIFY(m_dir->isValid());
    m_window = new QWidget;
    m_window->resize(300, 200);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
}

void tst_Dialogs::cleanup()
{
    delete m_window;
    // Set back to null so that the member does not keep the address of a deleted window between
    // tests.
    m_window = nullptr;
    m_dir.reset();
}

// One "input" column serves both clicks and keys, and "how" tells which enum it is cast back to.
// The last row's 0 is not read. Escape and the frame's close button are separate rows because they
// give different answers, No and Closed.
void tst_Dialogs::confirmAnswers_data()
{
    QTest::addColumn<int>("how");   // 0 a click, 1 a key, 2 closed from the frame
    QTest::addColumn<int>("input"); // the button clicked or the key pressed
    QTest::addColumn<int>("answer");
    QTest::newRow("click Yes") << 0 << int(QMessageBox::Yes) << int(Answer::Yes);
    QTest::newRow("click No") << 0 << int(QMessageBox::No) << int(Answer::No);
    QTest::newRow("Enter is Yes") << 1 << int(Qt::Key_Return) << int(Answer::Yes);
    QTest::newRow("Escape is No") << 1 << int(Qt::Key_Escape) << int(Answer::No);
    QTest::newRow("letter N") << 1 << int(Qt::Key_N) << int(Answer::No);
    QTest::newRow("closed from the frame") << 2 << 0 << int(Answer::Closed);
}

void tst_Dialogs::confirmAnswers()
{
    QFETCH(int, how);
    QFETCH(int, input);
    QFETCH(int, answer);
    const QString text = QStringLiteral("Do you really want to Quit?");
    ModalDriver driver;
    if (how == 0)
        driver.question(text, QMessageBox::StandardButton(input));
    else if (how == 1)
        driver.questionKey(text, Qt::Key(input));
    else
        driver.closeQuestion(text);
    Answer got = Answer(-1);
    // confirm() blocks until its box is closed, so the call has to run inside the driver, with the
    // answer queued beforehand.
    RUN_MODAL(driver, got = m_dialogs.confirm(m_window, text));
    QCOMPARE(int(got), answer);
}

// There is no result to compare: the test passes when a notice with just this text comes and the
// driver can close it.
void tst_Dialogs::errorNotice()
{
    ModalDriver driver;
    driver.notice(QStringLiteral("There is a limit of 10 links."));
    RUN_MODAL(driver, m_dialogs.error(m_window, QStringLiteral("HTML Vantrel"),
                                      QStringLiteral("There is a limit of 10 links.")));
}

void tst_Dialogs::saveDialogAddsExtensionAndAsksBeforeReplacing()
{
    // The filter is a list of name and pattern pairs parted by bars. It reaches Qt as "HTML files
    // (*.htm)" and "All files (*)"; the pattern *.* becomes * so that names without a dot match
    // too.
    FileDialog save(FileDialog::Kind::Save, QStringLiteral("Save HTML As"),
                    QStringLiteral("HTML files|*.htm|All files|*.*"), QStringLiteral("htm"));
    const QString expected = QDir(m_dir->path()).filePath(QStringLiteral("page.htm"));

    ModalDriver driver;
    // Typed without an extension, so the expected page.htm proves that the dialog adds its default
    // one.
    driver.typeFileName(QStringLiteral("Save HTML As"), QStringLiteral("page"));
    bool ok = false;
    RUN_MODAL(driver, ok = save.execute(m_dialogs, m_window));
    QVERIFY(ok);
    QCOMPARE(save.fileName(), expected);
    // The driver notes what a dialog offers when it comes up, before it answers, so these are the
    // dialog's starting values and not the result of the typing.
    QCOMPARE(driver.offers().first().directory, m_dir->path());
    QCOMPARE(driver.offers().first().nameFilters,
             QStringList({QStringLiteral("HTML files (*.htm)"), QStringLiteral("All files (*)")}));

    // The file now exists: Qt's own question comes, No leaves the dialog open with the name,
    // Yes confirms it. The dialog offers the name chosen before.
    QFile existing(expected);
    // Only the file's existence matters for the question, so it stays empty.
    QVERIFY(existing.open(QIODevice::WriteOnly));
    existing.close();
    const QString replace = QStringLiteral("page.htm already exists.\nDo you want to replace it?");
    // All four steps belong to one call of execute(). The third gives no new name and presses the
    // button, so the name still in the dialog is accepted again, and the same question comes a
    // second time.
    driver.typeFileName(QStringLiteral("Save HTML As"), QStringLiteral("page"))
        .messageBox(QStringLiteral("Save HTML As"), replace, QMessageBox::No)
        .typeFileName(QStringLiteral("Save HTML As"), QString(), ModalDriver::Accept::Button)
        .messageBox(QStringLiteral("Save HTML As"), replace, QMessageBox::Yes);
    // The first run left this true; without the reset a second run that failed to set it would go
    // unnoticed.
    ok = false;
    RUN_MODAL(driver, ok = save.execute(m_dialogs, m_window));
    QVERIFY(ok);
    QCOMPARE(save.fileName(), expected);
    // The list of offers goes on across runs of the same driver: entry 0 is from the first run,
    // entry 1 is the second run's dialog as it opened, with the extension already added.
    QCOMPARE(driver.offers().at(1).fileName, QStringLiteral("page.htm"));
}

void tst_Dialogs::openDialogOffersTheImageFiltersAndKeepsTheName()
{
    QVERIFY(QDir().mkdir(QStringLiteral("Pictures")));
    QFile picture(QStringLiteral("Pictures/Photo.GIF"));
    QVERIFY(picture.open(QIODevice::WriteOnly));
    picture.write("GIF89a");
    picture.close();

    // Four pairs give the four filters counted below. Several patterns in one pair are parted by a
    // semicolon here and by a space in Qt's form, as in "All Images (*.gif *.jpg)".
    FileDialog open(FileDialog::Kind::Open, QStringLiteral("Locate Picture"),
                    QStringLiteral("All Images|*.gif;*.jpg|GIF Images|*.gif|JPG Images|*.jpg|"
                                   "All files|*.*"),
                    QStringLiteral("gif"));
    ModalDriver driver;
    driver.typeFileName(QStringLiteral("Locate Picture"), QStringLiteral("Pictures/Photo.GIF"));
    bool ok = false;
    RUN_MODAL(driver, ok = open.execute(m_dialogs, m_window));
    QVERIFY(ok);
    const QString path = QDir(m_dir->path()).filePath(QStringLiteral("Pictures/Photo.GIF"));
    QCOMPARE(open.fileName(), path);
    // Accepting a file makes its folder the current directory, so a relative name used after this
    // point is looked up in Pictures.
    QCOMPARE(QDir::currentPath(), QDir(m_dir->path()).filePath(QStringLiteral("Pictures")));
    const ModalDriver::Offer &offer = driver.offers().first();
    QCOMPARE(offer.nameFilters.size(), 4);
    QCOMPARE(offer.selectedFilter, QStringLiteral("All Images (*.gif *.jpg)"));

    // A name that names nothing is refused by the dialog itself, which stays open; cancel then
    // keeps the name chosen before, and the next run offers it.
    driver.typeFileName(QStringLiteral("Locate Picture"), QStringLiteral("nothing.gif"))
        .messageBox(QStringLiteral("Locate Picture"),
                    QStringLiteral("nothing.gif\nFile not found.\nPlease verify the correct file "
                                   "name was given."),
                    QMessageBox::Ok)
        .cancelFile(QStringLiteral("Locate Picture"));
    RUN_MODAL(driver, ok = open.execute(m_dialogs, m_window));
    // The first run left this true, so false can come only from the cancelled dialog.
    QVERIFY(!ok);
    QCOMPARE(open.fileName(), path);
    // The dialog shows the bare name, while fileName() keeps the full path.
    QCOMPARE(driver.offers().at(1).fileName, QStringLiteral("Photo.GIF"));
}

void tst_Dialogs::colourChooserOpensOnTheLastColour()
{
    ColorDialog chooser;
    ModalDriver driver;
    driver.chooseColour(QColor(0x0F, 0xA0, 0xFF));
    bool ok = false;
    RUN_MODAL(driver, ok = chooser.execute(m_dialogs, m_window));
    QVERIFY(ok);
    // Before a colour has been chosen, the dialog opens on black.
    QCOMPARE(driver.offers().first().colour, QColor(Qt::black));
    QCOMPARE(chooser.color(), QColor(0x0F, 0xA0, 0xFF));

    driver.cancelColour();
    RUN_MODAL(driver, ok = chooser.execute(m_dialogs, m_window));
    QVERIFY(!ok);
    // The second run opens on the colour accepted in the first, and cancelling it leaves that
    // colour in place.
    QCOMPARE(driver.offers().at(1).colour, QColor(0x0F, 0xA0, 0xFF));
    QCOMPARE(chooser.color(), QColor(0x0F, 0xA0, 0xFF));
}

namespace {

// The wizard's own file dialogs, by the names the wizard gives them.
FileDialog &wizardDialog(TForm1 &form, const QString &name)
{
    // A reference to the form's own dialog is needed, because the tests run it and later read the
    // chosen name from the same object.
    if (name == QLatin1String("locatepic"))
        return form.locatepic;
    if (name == QLatin1String("locatebgimage"))
        return form.locatebgimage;
    if (name == QLatin1String("locatetext"))
        return form.locatetext;
    if (name == QLatin1String("htmlopen"))
        return form.htmlopen;
    // The rows ask for this one as "htmlsave"; it is also what a name not listed above gets.
    return form.htmlsave;
}

bool makeFiles(const QStringList &names)
{
    // Stops at the first file that cannot be written and then gives false; an empty list gives
    // true.
    return std::all_of(names.cbegin(), names.cend(),
                       [](const QString &name) { return TestFiles::write(name, {}); });
}

} // namespace

// Each row names a dialog, the title the driver waits for, the files to create, the name typed and
// the name expected, the last relative to the temporary directory.
void tst_Dialogs::typedNameInTheWizardsDialogs_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("chosen");

    const QString text = QStringLiteral("Load Text From File");
    QTest::newRow("open: a name that exists as typed")
        << "locatetext" << text << QStringList{"README"} << "README"
        << "README";
    // The exact name wins over the one with the default extension when both are there.
    QTest::newRow("open: both exist, the name as typed")
        << "locatetext" << text << QStringList{"notes", "notes.txt"} << "notes"
        << "notes";
    QTest::newRow("open: a name that exists only with the extension")
        << "locatetext" << text << QStringList{"notes.txt"} << "notes"
        << "notes.txt";
    QTest::newRow("open: a folder and a name")
        << "locatetext" << text << QStringList{"docs/README"} << "docs/README"
        << "docs/README";
    QTest::newRow("picture: a name without extension")
        << "locatepic"
        << "Locate Picture" << QStringList{"me"} << "me"
        << "me";
    QTest::newRow("background: the extension added")
        << "locatebgimage"
        << "Locate Background Image" << QStringList{"sky.gif"} << "sky"
        << "sky.gif";
    QTest::newRow("page: the extension added")
        << "htmlopen"
        << "Open HTML Page" << QStringList{"index.htm"} << "index"
        << "index.htm";
    QTest::newRow("page: another extension as typed")
        << "htmlopen"
        << "Open HTML Page" << QStringList{"index.html"} << "index.html"
        << "index.html";
    // The file page does not keep the extension off, unlike in an open dialog. No question about
    // replacing is expected, since page.htm itself does not exist.
    QTest::newRow("save: the extension added, also to a name that exists")
        << "htmlsave"
        << "Save HTML As" << QStringList{"page"} << "page"
        << "page.htm";
}

// A typed name in an open dialog is taken as typed when it names a file; the default extension
// is added only when it does not. The save dialog always adds it to a name without one.
void tst_Dialogs::typedNameInTheWizardsDialogs()
{
    QFETCH(QString, dialog);
    QFETCH(QString, title);
    QFETCH(QStringList, files);
    QFETCH(QString, typed);
    QFETCH(QString, chosen);
    // Made for each row, because the row with docs/README needs the folder before its file can be
    // written.
    QVERIFY(QDir().mkdir(QStringLiteral("docs")));
    QVERIFY(makeFiles(files));
    const QString expected = QDir(m_dir->path()).filePath(chosen);

    // A new form for each row, so that no name chosen in an earlier row is offered.
    TForm1 form(m_dialogs);
    ModalDriver driver;
    driver.typeFileName(title, typed);
    bool ok = false;
    RUN_MODAL(driver, ok = wizardDialog(form, dialog).execute(m_dialogs, m_window));
    QVERIFY(ok);
    QCOMPARE(wizardDialog(form, dialog).fileName(), expected);
}

// The extension is a column of its own because the test builds its names to an exact length and
// has to count it.
void tst_Dialogs::longPathRefusedWhileTheDialogIsOpen_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("extension");

    QTest::newRow("Locate Picture") << "locatepic"
                                    << "Locate Picture"
                                    << "gif";
    QTest::newRow("Locate Background Image") << "locatebgimage"
                                             << "Locate Background Image"
                                             << "gif";
    QTest::newRow("Load Text From File") << "locatetext"
                                         << "Load Text From File"
                                         << "txt";
    QTest::newRow("Save HTML As") << "htmlsave"
                                  << "Save HTML As"
                                  << "htm";
    QTest::newRow("Open HTML Page") << "htmlopen"
                                    << "Open HTML Page"
                                    << "htm";
}

// A path of 80 characters is refused with a notice while the dialog stays open, and the next
// name, of 79 characters, is the one the dialog gives.
void tst_Dialogs::longPathRefusedWhileTheDialogIsOpen()
{
    QFETCH(QString, dialog);
    QFETCH(QString, title);
    QFETCH(QString, extension);
    const QString directory = m_dir->path() + QLatin1Char('/');
    // The whole path counts: directory with its slash, stem, dot and extension. With a directory
    // of 20 characters and "gif", the stem is 79 - 20 - 1 - 3 = 55, and one letter more gives 80.
    const qsizetype stem = 79 - directory.size() - 1 - extension.size();
    // A long temporary path could leave no room for a stem; the test then stops here and builds no
    // name from a negative length.
    QVERIFY(stem > 1);
    // The two names use different letters, so they differ in more than length and a message shows
    // at once which one it means.
    const QString fits = QString(stem, QLatin1Char('f')) + QLatin1Char('.') + extension;
    const QString tooLong = QString(stem + 1, QLatin1Char('l')) + QLatin1Char('.') + extension;
    QCOMPARE((directory + fits).size(), 79);
    // Open dialogs take files that exist; the save dialog takes a new name.
    if (dialog != QLatin1String("htmlsave"))
        QVERIFY(makeFiles({fits, tooLong}));

    TForm1 form(m_dialogs);
    ModalDriver driver;
    // The three steps happen within one call of execute(): the notice comes while the file dialog
    // is still open, and the shorter name goes into that same dialog.
    driver.typeFileName(title, tooLong)
        .notice(QStringLiteral("The path ") + directory + tooLong +
                QStringLiteral(" is longer than 79 characters. Please choose a shorter one."))
        .typeFileName(title, fits);
    bool ok = false;
    RUN_MODAL(driver, ok = wizardDialog(form, dialog).execute(m_dialogs, m_window));
    QVERIFY(ok);
    QCOMPARE(wizardDialog(form, dialog).fileName(), directory + fits);
    // One entry for each of the three answered steps, so the dialog was neither closed early nor
    // asked again.
    QCOMPARE(driver.offers().size(), 3);
}

void tst_Dialogs::driverFailsWithoutHanging_data()
{
    QTest::addColumn<int>("scenario");
    // Only the start of the driver's message; the rest may carry details that the test does not
    // fix.
    QTest::addColumn<QString>("failure");
    QTest::newRow("dialog never comes") << 0 << QStringLiteral("did not come: question");
    QTest::newRow("unexpected dialog") << 1 << QStringLiteral("unexpected message box");
    QTest::newRow("other text") << 2 << QStringLiteral("expected message box");
    QTest::newRow("dialog stays open") << 3 << QStringLiteral("timed out waiting for");
}

void tst_Dialogs::driverFailsWithoutHanging()
{
    QFETCH(int, scenario);
    QFETCH(QString, failure);
    const QString text = QStringLiteral("Do you really want to Quit?");
    ModalDriver driver;
    std::function<void()> action;
    switch (scenario) {
    // The action opens nothing, so the queued question is left over when it ends.
    case 0:
        driver.question(text, QMessageBox::Yes);
        action = [] {};
        break;
    // Nothing is queued, yet a box opens. confirm() blocks inside the action, so the run can end
    // only if the driver closes the box itself.
    case 1:
        action = [&] { m_dialogs.confirm(m_window, text); };
        break;
    // A box does come, but its text is not the one queued.
    case 2:
        driver.question(QStringLiteral("Another question?"), QMessageBox::Yes);
        action = [&] { m_dialogs.confirm(m_window, text); };
        break;
    case 3:
        // The typed name is a directory: the dialog goes into it and stays open.
        QVERIFY(QDir().mkdir(QStringLiteral("folder")));
        // The question queued second cannot come while the file dialog is still open, so the
        // driver waits until its time is up.
        driver.typeFileName(QStringLiteral("Save HTML As"), QStringLiteral("folder"))
            .question(text, QMessageBox::Yes);
        action = [&] {
            FileDialog save(FileDialog::Kind::Save, QStringLiteral("Save HTML As"),
                            QStringLiteral("HTML files|*.htm"), QStringLiteral("htm"));
            save.execute(m_dialogs, m_window);
        };
        break;
    }
    QElapsedTimer clock;
    clock.start();
    // Called directly and not through RUN_MODAL, because here a failed run is the expected result.
    QVERIFY(!driver.run(action, std::chrono::milliseconds(1500)));
    QVERIFY2(driver.failure().startsWith(failure), qPrintable(driver.failure()));
    // A dialog left open would block the rows that follow.
    QVERIFY(!QApplication::activeModalWidget());
    // The run may take 1.5 seconds; the wide bound allows for a slow machine and still tells a
    // timeout from a hang.
    QVERIFY(clock.elapsed() < 10000);
}

QTEST_MAIN(tst_Dialogs)
#include "tst_dialogs.moc"
