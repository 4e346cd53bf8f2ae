// SPDX-License-Identifier: MIT

#include "CopyFileTo.h"
#include "DialogTexts.h"
#include "FinishFixture.h"
#include "NetscapePageWriter.h"
#include "PageLines.h"
#include "PhonePhotos.h"
#include "TestFiles.h"
#include "WebPicture.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <QTimer>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

using DialogTexts::copyQuestion;
using DialogTexts::replaceQuestion;
using DialogTexts::SaveTitle;

// Finish on "done" with the Netscape style: the copy questions, the document every option
// gives, and what a failed copy or save leaves behind.

class tst_Generate : public QObject, private FinishFixture
{
    Q_OBJECT

public:
    // The style is given once here and init() doesn't choose another, so the expected pages below
    // are built from defaultLines(Style::Netscape).
    tst_Generate() : FinishFixture(Style::Netscape) {}

private slots:
    // Qt Test calls init() and cleanup() around each data row, not just around each test function,
    // so each row has a newly opened wizard.
    void init();
    void cleanup();

    void everyControlReachesThePage();
    void colourPanelsGiveThePageTheirColours();
    void bothImagesCopiedAndNamedByTheirDialogs();
    void missingPictureStaysOnDoneThenSucceeds();
    void saveFailureKeepsWizardOnDone_data();
    void saveFailureKeepsWizardOnDone();
    void imageOfTheSameNameIsReplacedOnlyOnYes_data();
    void imageOfTheSameNameIsReplacedOnlyOnYes();
    void longCopyShowsProgressAndCanBeCancelled_data();
    void longCopyShowsProgressAndCanBeCancelled();
    void eventLoopTurnsBeforeTheDocumentIsWritten();
    void picturesQuickToLoad_data();
    void picturesQuickToLoad();

private:
    void chooseBackgroundImage(const QString &location, const QString &dialogName);
    void choosePicture(const QString &location, const QString &dialogName);
    QString mountTmpfs(const QString &name, bool readOnly);

    // Mount points made by mountTmpfs() for the running test. They lie inside m_dir, and cleanup()
    // unmounts and forgets them.
    QStringList m_mounts;
};

void tst_Generate::init()
{
    QVERIFY(openWizard());
    placeOnDone();
}

void tst_Generate::cleanup()
{
    // This comes before closeWizard() because a directory can't be removed while something is
    // mounted on it. MNT_DETACH takes the mount out of the tree at once, even if a file on it is
    // still open. Since cleanup() also runs after a failed or skipped test, no mount is left
    // behind by an early return.
    for (const QString &mountPoint : std::as_const(m_mounts))
        umount2(QFile::encodeName(mountPoint).constData(), MNT_DETACH);
    m_mounts.clear();
    closeWizard();
    // A dialog or window that a test left open would show up here.
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

// Chooses the background image through its dialog, then sets what the page must hold: the
// location as if edited by hand, and the name the dialog last returned.
void tst_Generate::chooseBackgroundImage(const QString &location, const QString &dialogName)
{
    // The expectation is queued first because choose() opens the dialog and needs its answer there
    // and then.
    m_dialogs->expectFile("Locate Background Image", dialogName);
    m_form->bgimage->choose();
    QVERIFY(m_form->bgimage->chosen());
    // The two values have separate uses, as bothImagesCopiedAndNamedByTheirDialogs() shows by
    // making them differ: the location is the file that gets copied, and the dialog's file name is
    // what the page refers to.
    m_form->imagelocation->setText(location);
    m_form->locatebgimage.setFileName(dialogName);
}

// With a location already typed, ticking the box runs no dialog.
void tst_Generate::choosePicture(const QString &location, const QString &dialogName)
{
    // The location must be set before the box is ticked, since no dialog is expected here.
    m_form->piclocation->setText(location);
    m_form->wantpicture->setTicked(true);
    m_form->locatepic.setFileName(dialogName);
}

// Mounts a small file system of its own under the test directory and returns its path, or an empty
// string when that fails, so that the caller can skip the test. Mounting needs privileges an
// ordinary user usually lacks, so failing here is not a test failure.
QString tst_Generate::mountTmpfs(const QString &name, bool readOnly)
{
    const QString path = m_dir->filePath(name);
    if (!QDir().mkpath(path))
        return {};
    const QByteArray target = QFile::encodeName(path);
    // The limit of 64k lets a test fill the disk with a few writes.
    if (mount("tmpfs", target.constData(), "tmpfs", 0, "size=64k") != 0) {
        qWarning("cannot mount a tmpfs on %s: %s", target.constData(), std::strerror(errno));
        return {};
    }
    // Noted before the read-only step, so that cleanup() unmounts it even when that step fails and
    // an empty path is returned.
    m_mounts.append(path);
    // MS_REMOUNT changes the flags of the mount already there, which is why source, type and data
    // can be null.
    if (readOnly && mount(nullptr, target.constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr)) {
        qWarning("cannot make %s read-only: %s", target.constData(), std::strerror(errno));
        return {};
    }
    return path;
}

// Every option on, each with a value of its own, so that no control is read for another.
void tst_Generate::everyControlReachesThePage()
{
    TForm1 &form = *m_form;
    const QString pic = m_dir->filePath("pic.gif");
    QVERIFY(TestFiles::write(pic, "GIF89a picture"));
    // Options are set on their own pages, as the user sets them.
    auto on = [&form](const QString &page) { form.Notebook1->setActivePage(page); };

    on(Pages::Netscape);
    form.title->setText("T");
    form.headline->setText("H");
    form.headlinecentered->setTicked(false);
    form.linewidth1->setValue(33);
    on(Pages::Netscape2);
    form.wantsubheadline->setTicked(true);
    form.subheadline->setText("S");
    form.linewidth2->setValue(44);
    choosePicture(pic, pic);
    form.linewidth3->setValue(55);
    on(Pages::Netscape3);
    form.RGBbgcolor->choose();
    form.color1 = "102030";
    form.wanttextcolor->setTicked(true);
    form.colortext = "A0B0C0";
    on(Pages::Netscape4);
    form.wantparagraph->setTicked(true);
    const QStringList paragraph = longParagraph();
    form.paragraph->setPlainText(paragraph.join('\n'));
    form.linewidth4->setValue(66);
    on(Pages::LastNetscape);
    form.wantlinks->setTicked(true);
    form.linktitles[0] = "t1";
    form.linkurls[0] = "u1";
    form.linktitles[1] = "t2";
    form.linkurls[1] = "u2";
    // A width typed with its sign, still in the box at Finish, is written as its number.
    form.linewidth5->setFocus();
    form.linewidth5->selectAll();
    QTest::keyClicks(form.linewidth5, "+7");
    QCOMPARE(form.linewidth5->text(), QStringLiteral("+7"));
    on(Pages::Done);
    form.wantemail->setTicked(true);
    form.email->setText("e@x");
    form.wantphones->setTicked(true);
    placeOnDone();

    const QString path = m_dir->filePath("all.htm");
    // The picture lies in the document's folder already: nothing to copy, nothing asked.
    m_dialogs->expectFile(SaveTitle, path);
    finish();
    VERIFY_DIALOGS(*m_dialogs);

    QStringList expected = PageLines::phoneHead(QStringLiteral("T"), PageLines::listItemsApart());
    expected << QStringList{"<BODY BGCOLOR=\"#102030\" TEXT=\"#A0B0C0\">",
                            "",
                            "",
                            "<H1>H</H1>",
                            "",
                            "<HR WIDTH=33%>",
                            "",
                            "",
                            "<H2>S</H2>",
                            "",
                            "<HR WIDTH=44%>",
                            "",
                            "<CENTER>",
                            "<img src=\"pic.gif\">",
                            "</CENTER>",
                            "<HR WIDTH=55%>",
                            ""};
    expected << writtenParagraph(paragraph);
    expected << "<HR WIDTH=66%>"
             << ""
             << "<H3>Here are some links:</H3>"
             << "<UL>"
             << "<LI><A HREF=\"" + NetscapePageWriter::makerHomePage() + "\">Dorvel's Homepage</a>"
             << "<LI><A HREF=\"u1\">t1</A>"
             << "<LI><A HREF=\"u2\">t2</A>"
             << "</UL>"
             << "<HR WIDTH=7%>"
             << "You can reach me by e-mail at: <A HREF=\"mailto:e@x\">e@x</A>"
             << "";
    expected << defaultLines(Style::Netscape).mid(12);
    QCOMPARE(form.Memo1.all(), expected);
    QCOMPARE(TestFiles::read(path), documentBytes(expected));
}

// A colour panel that is shown gives the page the colour its boxes show, black before any
// colour is chosen or typed; the browser's own white never stands in for it.
void tst_Generate::colourPanelsGiveThePageTheirColours()
{
    TForm1 &form = *m_form;
    form.RGBbgcolor->choose();
    form.wanttextcolor->setTicked(true);
    // Both colours are black here although no value was set, which is the state the rest of the
    // test relies on.
    QCOMPARE(form.color1, QStringLiteral("000000"));
    QCOMPARE(form.colortext, QStringLiteral("000000"));

    const QString path = m_dir->filePath("black.htm");
    m_dialogs->expectFile(SaveTitle, path);
    finish();
    VERIFY_DIALOGS(*m_dialogs);
    QStringList expected = defaultLines(Style::Netscape);
    expected[3] = "<BODY BGCOLOR=\"#000000\" TEXT=\"#000000\">";
    QCOMPARE(form.Memo1.all(), expected);
}

void tst_Generate::bothImagesCopiedAndNamedByTheirDialogs()
{
    TForm1 &form = *m_form;
    // Source and document get separate folders, because a picture already lying beside the
    // document is not copied and no question is asked about it.
    QVERIFY(QDir(m_dir->path()).mkpath("src"));
    QVERIFY(QDir(m_dir->path()).mkpath("out"));
    const QString bg = m_dir->filePath("src/edited-bg.gif");
    const QString pic = m_dir->filePath("src/edited-pic.jpg");
    QVERIFY(TestFiles::write(bg, "GIF89a background"));
    // The length is given because the data holds a zero byte, where a plain C string would end. A
    // copy that stopped at the zero would differ from its source below.
    QVERIFY(TestFiles::write(pic, QByteArray("\xff\xd8 picture\0bytes", 17)));
    chooseBackgroundImage(bg, m_dir->filePath("src/chosen-bg.gif"));
    choosePicture(pic, m_dir->filePath("src/chosen-pic.jpg"));

    const QString path = m_dir->filePath("out/page.htm");
    // The order of these calls is the order the dialogs must come in: first the document's name,
    // which settles the target folder, then the background image, then the picture.
    m_dialogs->expectFile(SaveTitle, path);
    m_dialogs->expectConfirm(copyQuestion(bg), Answer::Yes);
    m_dialogs->expectConfirm(copyQuestion(pic), Answer::Yes);
    finish();
    VERIFY_DIALOGS(*m_dialogs);

    // The copies take their names from the locations, edited-bg.gif and edited-pic.jpg, while the
    // page below must name chosen-bg.gif and chosen-pic.jpg from the dialogs.
    QCOMPARE(TestFiles::read(m_dir->filePath("out/edited-bg.gif")), TestFiles::read(bg));
    QCOMPARE(TestFiles::read(m_dir->filePath("out/edited-pic.jpg")), TestFiles::read(pic));
    const QStringList lines = form.Memo1.all();
    QVERIFY(lines.contains("<BODY BACKGROUND=\"chosen-bg.gif\">"));
    QVERIFY(lines.contains("<img src=\"chosen-pic.jpg\">"));
    QCOMPARE(TestFiles::read(path), documentBytes(lines));
    QCOMPARE(form.Notebook1->activePage(), Pages::End);
}

void tst_Generate::missingPictureStaysOnDoneThenSucceeds()
{
    TForm1 &form = *m_form;
    QVERIFY(QDir(m_dir->path()).mkpath("src"));
    QVERIFY(QDir(m_dir->path()).mkpath("out"));
    // The background image is written to disk but the picture is not, so the first copy works and
    // the second fails, with the document still unwritten.
    const QString bg = m_dir->filePath("src/bg.gif");
    const QString pic = m_dir->filePath("src/pic.gif");
    QVERIFY(TestFiles::write(bg, "GIF89a background"));
    chooseBackgroundImage(bg, bg);
    // The picture was chosen, then deleted.
    choosePicture(pic, pic);
    // The & and the angle brackets are expected on the page just as typed; the title line is
    // compared further down.
    form.title->setText("Mine & <yours>");
    form.linktitles[0] = "Home";
    form.linkurls[0] = "https://example.org/";
    form.email->setText("me@example.org");
    // Collects what the user entered on the various pages as one list. It reads the form anew at
    // each call, so the call before Finish and the one after can be compared.
    auto snapshot = [&form] {
        return QStringList{form.title->text(),
                           form.headline->text(),
                           QString::number(form.wantheadline->ticked()),
                           QString::number(form.bgimage->chosen()),
                           form.imagelocation->text(),
                           form.locatebgimage.fileName(),
                           QString::number(form.wantpicture->ticked()),
                           form.piclocation->text(),
                           form.locatepic.fileName(),
                           form.linktitles[0],
                           form.linkurls[0],
                           form.email->text()};
    };
    const QStringList before = snapshot();

    const QString path = m_dir->filePath("out/page.htm");
    m_dialogs->expectFile(SaveTitle, path);
    m_dialogs->expectConfirm(copyQuestion(bg), Answer::Yes);
    m_dialogs->expectConfirm(copyQuestion(pic), Answer::Yes);
    m_dialogs->expectError("Cannot open file " + pic + ".");
    finish();
    VERIFY_DIALOGS(*m_dialogs);

    verifyOnDone();
    // The chosen name is kept although nothing was saved, and the next save dialog offers it.
    QCOMPARE(form.htmlfilename, path);
    QCOMPARE(snapshot(), before);
    // The background image copied before the error stays; no document, no temporary file.
    QCOMPARE(TestFiles::entries(m_dir->filePath("out")), QStringList{"bg.gif"});
    QCOMPARE(TestFiles::read(m_dir->filePath("out/bg.gif")), TestFiles::read(bg));

    // Mended, Finish again: the save dialog offers the name chosen before, and the document
    // holds this generation's lines only.
    QVERIFY(TestFiles::write(pic, "GIF89a picture"));
    // Clears the first round's records, so that the list of offered names checked below holds just
    // the second dialog's.
    m_dialogs->reset();
    m_dialogs->expectFile(SaveTitle, path);
    // The first round left a copy of bg.gif in the folder with the same bytes, and no replace
    // question is expected for it. One is expected where the contents differ, as in
    // imageOfTheSameNameIsReplacedOnlyOnYes().
    m_dialogs->expectConfirm(copyQuestion(bg), Answer::Yes);
    m_dialogs->expectConfirm(copyQuestion(pic), Answer::Yes);
    finish();
    VERIFY_DIALOGS(*m_dialogs);
    QCOMPARE(m_dialogs->offeredFileNames(), QStringList{path});

    const QStringList lines = form.Memo1.all();
    // The failed round must not leave lines in the buffer, or a second <HTML> would be found.
    QCOMPARE(lines.count("<HTML>"), 1);
    QCOMPARE(lines.first(), QStringLiteral("<HTML>"));
    QCOMPARE(lines.at(2), QStringLiteral("<HEAD><TITLE>Mine & <yours></TITLE></HEAD>"));
    QVERIFY(lines.contains("<img src=\"pic.gif\">"));
    QCOMPARE(TestFiles::read(path), documentBytes(lines));
    QCOMPARE(TestFiles::entries(m_dir->filePath("out")),
             (QStringList{"bg.gif", "page.htm", "pic.gif"}));
    QCOMPARE(form.Notebook1->activePage(), Pages::End);
    QCOMPARE(form.filelocation->caption(), path);
}

void tst_Generate::saveFailureKeepsWizardOnDone_data()
{
    // The kind chooses how the save is made to fail and which files must be left in the folder
    // afterwards.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("error"); // "%1" stands for the document's path

    QTest::newRow("full disk, over an old document") << "full"
                                                     << "Stream write error.";
    QTest::newRow("read-only directory") << "readonly"
                                         << "Cannot create file %1.";
    QTest::newRow("path names a directory") << "directory"
                                            << "Cannot create file %1.";
}

void tst_Generate::saveFailureKeepsWizardOnDone()
{
    QFETCH(QString, kind);
    QFETCH(QString, error);
    TForm1 &form = *m_form;

    QString directory;
    QString path;
    // The earlier document for the two tmpfs rows. It must still be there byte for byte after the
    // failed save.
    const QByteArray old = "<HTML>\r\nthe document written before\r\n</HTML>\r\n";
    QStringList left;
    if (kind == QLatin1String("directory")) {
        // A background image copied next to it before the save fails stays copied.
        directory = m_dir->filePath("out");
        path = directory + "/page.htm";
        // Makes the folder and, inside it, a directory with the document's own name, so no file
        // can be created at that path.
        QVERIFY(QDir().mkpath(path));
        const QString bg = m_dir->filePath("bg.gif");
        QVERIFY(TestFiles::write(bg, "GIF89a background"));
        chooseBackgroundImage(bg, bg);
        m_dialogs->expectFile(SaveTitle, path);
        m_dialogs->expectConfirm(copyQuestion(bg), Answer::Yes);
        // What the document's folder must hold afterwards. A temporary file left behind would make
        // the list longer.
        left = QStringList{"bg.gif", "page.htm"};
    } else {
        // Mounted writable in both rows, because the old document has to be put there before the
        // disk is filled or made read-only.
        directory = mountTmpfs("disk", false);
        if (directory.isEmpty())
            QSKIP("this machine refuses to mount a tmpfs (see the warning above)");
        path = directory + "/page.htm";
        QVERIFY(TestFiles::write(path, old));
        if (kind == QLatin1String("full")) {
            // Fill every block that is left.
            const int fd = ::open(QFile::encodeName(directory + "/filler").constData(),
                                  O_WRONLY | O_CREAT, 0644);
            QVERIFY(fd >= 0);
            // A partial write still returns more than 0, so the loop goes on until a write gets
            // nothing in. At 64k the disk holds at most 16 blocks of 4096 bytes, so that comes
            // soon.
            const QByteArray block(4096, 'x');
            while (::write(fd, block.constData(), block.size()) > 0) {
            }
            ::close(fd);
            left = QStringList{"filler", "page.htm"};
        } else {
            // Only now, with the old document in place, is the disk made read-only. If that is
            // refused, the row is skipped and cleanup() still unmounts the disk.
            const QByteArray target = QFile::encodeName(directory);
            if (mount(nullptr, target.constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr))
                QSKIP("this machine refuses to remount a tmpfs read-only");
            left = QStringList{"page.htm"};
        }
        m_dialogs->expectFile(SaveTitle, path);
    }
    // The full disk's message has no place for a path, and arg() would print a warning for a text
    // without %1.
    m_dialogs->expectError(error.contains("%1") ? error.arg(path) : error);
    finish();
    VERIFY_DIALOGS(*m_dialogs);

    verifyOnDone();
    QCOMPARE(form.htmlfilename, path);
    QCOMPARE(TestFiles::entries(directory), left);
    if (kind == QLatin1String("directory")) {
        QVERIFY(QFileInfo(path).isDir());
        QCOMPARE(TestFiles::read(directory + "/bg.gif"), QByteArray("GIF89a background"));
    } else {
        QCOMPARE(TestFiles::read(path), old);
    }
}

// A background image a/x.gif and a picture b/x.gif meet at out/x.gif.
void tst_Generate::imageOfTheSameNameIsReplacedOnlyOnYes_data()
{
    // The answer goes to the replace question alone; both copy questions before it are answered
    // Yes.
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<bool>("replaced");
    QTest::newRow("Yes") << Answer::Yes << true;
    QTest::newRow("No") << Answer::No << false;
    QTest::newRow("closed from the frame counts as No") << Answer::Closed << false;
}

void tst_Generate::imageOfTheSameNameIsReplacedOnlyOnYes()
{
    QFETCH(Answer, answer);
    QFETCH(bool, replaced);
    TForm1 &form = *m_form;
    for (const char *folder : {"a", "b", "out"})
        QVERIFY(QDir(m_dir->path()).mkpath(folder));
    const QString bg = m_dir->filePath("a/x.gif");
    const QString pic = m_dir->filePath("b/x.gif");
    // The contents differ so that the file found at out/x.gif afterwards tells which of the two
    // images it is.
    QVERIFY(TestFiles::write(bg, "GIF89a background"));
    QVERIFY(TestFiles::write(pic, "GIF89a picture"));
    chooseBackgroundImage(bg, bg);
    choosePicture(pic, pic);

    const QString path = m_dir->filePath("out/page.htm");
    m_dialogs->expectFile(SaveTitle, path);
    m_dialogs->expectConfirm(copyQuestion(bg), Answer::Yes);
    m_dialogs->expectConfirm(copyQuestion(pic), Answer::Yes);
    // This question comes last because out/x.gif doesn't exist until the background image has been
    // copied there.
    m_dialogs->expectConfirm(replaceQuestion(m_dir->filePath("out/x.gif")), answer);
    finish();
    VERIFY_DIALOGS(*m_dialogs);

    // Refusing the replacement is not an error: the document is still written and the wizard goes
    // on to its closing page.
    QCOMPARE(form.Notebook1->activePage(), Pages::End);
    QCOMPARE(TestFiles::read(m_dir->filePath("out/x.gif")), TestFiles::read(replaced ? pic : bg));
    const QStringList lines = form.Memo1.all();
    QVERIFY(lines.contains("<BODY BACKGROUND=\"x.gif\">"));
    // After No the file x.gif is the background image, so a picture line naming it would show the
    // wrong image. The line must then be missing, while the background keeps its own.
    QCOMPARE(lines.contains("<img src=\"x.gif\">"), replaced);
    QCOMPARE(TestFiles::read(path), documentBytes(lines));
}

void tst_Generate::longCopyShowsProgressAndCanBeCancelled_data()
{
    QTest::addColumn<QString>("image"); // "picture" or "background"
    QTest::addColumn<bool>("existing"); // a file of that name already in the document's folder
    // With 3, the copy shows three updates and stops at the third; with 0 it runs to its end.
    QTest::addColumn<int>("cancelAt");  // the progress update that presses Cancel, 0 for none

    QTest::newRow("picture cancelled") << "picture" << false << 3;
    QTest::newRow("picture cancelled over an existing file") << "picture" << true << 3;
    QTest::newRow("background cancelled, no picture question") << "background" << false << 1;
    QTest::newRow("picture copied to its end") << "picture" << false << 0;
}

void tst_Generate::longCopyShowsProgressAndCanBeCancelled()
{
    QFETCH(QString, image);
    QFETCH(bool, existing);
    QFETCH(int, cancelAt);
    TForm1 &form = *m_form;
    // Every copy counts as long here; the time it takes to get there is not the point.
    m_dialogs->setProgressDelay(std::chrono::milliseconds(0));
    QVERIFY(QDir(m_dir->path()).mkpath("src"));
    QVERIFY(QDir(m_dir->path()).mkpath("out"));
    const QString bg = m_dir->filePath("src/bg.gif");
    const QString pic = m_dir->filePath("src/big.gif");
    // Four slices and a little, so that Cancel comes with slices still to copy.
    const qint64 size = 4 * CopySlice + 100;
    // Both images get the same bytes but different names, so either can be the long copy without a
    // name clash between them.
    QByteArray bytes(size, 'p');
    QVERIFY(TestFiles::write(bg, bytes));
    QVERIFY(TestFiles::write(pic, bytes));
    const QString name = image == QLatin1String("picture") ? "big.gif" : "bg.gif";
    const QByteArray old = "an older file of that name";
    if (existing)
        QVERIFY(TestFiles::write(m_dir->filePath("out/" + name), old));
    if (image == QLatin1String("background"))
        chooseBackgroundImage(bg, bg);
    // The picture is chosen in the background row too. No question about it is queued there, which
    // is how the row checks that a Cancel ends the whole Finish and not just the one copy.
    choosePicture(pic, pic);

    const QString path = m_dir->filePath("out/page.htm");
    m_dialogs->expectFile(SaveTitle, path);
    if (image == QLatin1String("background")) {
        m_dialogs->expectConfirm(copyQuestion(bg), Answer::Yes);
    } else {
        m_dialogs->expectConfirm(copyQuestion(pic), Answer::Yes);
        if (existing)
            m_dialogs->expectConfirm(replaceQuestion(m_dir->filePath("out/big.gif")), Answer::Yes);
    }
    // The notice names the file without its folder, for example "Copying big.gif...".
    m_dialogs->expectProgress("Copying " + name + "...", cancelAt);
    finish();
    // No notice follows a Cancel, and nothing is asked after it.
    VERIFY_DIALOGS(*m_dialogs);

    if (cancelAt == 0) {
        QCOMPARE(form.Notebook1->activePage(), Pages::End);
        QVERIFY(TestFiles::read(m_dir->filePath("out/big.gif")) == bytes);
        // Both %1 are filled with the size, so the last update must read as all bytes done out of
        // all bytes.
        QCOMPARE(m_dialogs->progressUpdates().last(), QStringLiteral("%1/%1").arg(size));
        return;
    }
    // No update may follow the one that pressed Cancel, so their number equals cancelAt.
    QCOMPARE(m_dialogs->progressUpdates().size(), cancelAt);
    // Like an error: no document, the wizard on "done" with Finish, Back and Close.
    verifyOnDone();
    QCOMPARE(form.htmlfilename, path);
    // The part already copied must be gone: the folder is empty, or holds just the older file.
    QCOMPARE(TestFiles::entries(m_dir->filePath("out")),
             existing ? QStringList{name} : QStringList());
    // The user had agreed to replace this file, yet a cancelled copy must leave its old contents
    // whole.
    if (existing)
        QCOMPARE(TestFiles::read(m_dir->filePath("out/" + name)), old);
}

void tst_Generate::eventLoopTurnsBeforeTheDocumentIsWritten()
{
    // A picture with a different file of its name beside the document: the comparison, the
    // copy and the document's flush all run while the event loop goes on, so the window keeps
    // painting and answering.
    QVERIFY(QDir(m_dir->path()).mkpath("src"));
    QVERIFY(QDir(m_dir->path()).mkpath("out"));
    const QString pic = m_dir->filePath("src/me.gif");
    // One and a half slices, so the copy can't be done in a single slice.
    QVERIFY(TestFiles::write(pic, TestFiles::pattern(3 * CopySlice / 2)));
    // The contents must differ from the picture's, or the replace question expected below would
    // have no cause.
    QVERIFY(TestFiles::write(m_dir->filePath("out/me.gif"), "another picture"));
    choosePicture(pic, pic);
    const QString path = m_dir->filePath("out/page.htm");
    m_dialogs->expectFile(SaveTitle, path);
    m_dialogs->expectConfirm(copyQuestion(pic), Answer::Yes);
    m_dialogs->expectConfirm(replaceQuestion(m_dir->filePath("out/me.gif")), Answer::Yes);

    int turnsBeforeTheDocument = 0;
    QTimer turns;
    connect(&turns, &QTimer::timeout, this, [&] {
        // Turns after the document has appeared don't count, as they would say nothing about the
        // work done before it.
        if (!QFileInfo::exists(path))
            ++turnsBeforeTheDocument;
    });
    // A timer of 0 ms fires whenever the event loop gets round to it, so its timeouts show that
    // the loop is running. It fires while finish() works only if finish() lets the loop turn.
    turns.start(0);
    finish();
    // Stopped before the checks, so the count stays fixed from here on.
    turns.stop();
    VERIFY_DIALOGS(*m_dialogs);
    QCOMPARE(m_form->Notebook1->activePage(), Pages::End);
    // How many turns there are depends on the machine, so the test asks for no more than one.
    QVERIFY(turnsBeforeTheDocument > 0);
}

void tst_Generate::picturesQuickToLoad_data()
{
    QTest::addColumn<bool>("quick");
    QTest::addColumn<bool>("progress"); // every piece of work shows its progress dialog at once
    QTest::addColumn<int>("cancelAt");  // the progress update that presses Cancel, 0 for none
    QTest::newRow("ticked") << true << false << 0;
    QTest::newRow("ticked, made and written under one progress dialog") << true << true << 0;
    QTest::newRow("unticked, byte for byte as ever") << false << false << 0;
    QTest::newRow("ticked, cancelled while the photo is read") << true << true << 2;
}

// A phone's photo through Finish: ticked, it lies beside the page small, upright and without
// its tags, and the page names its size; unticked, the copy and the page are as they always
// were. A Cancel while the photo is made leaves nothing.
void tst_Generate::picturesQuickToLoad()
{
    QFETCH(bool, quick);
    QFETCH(bool, progress);
    QFETCH(int, cancelAt);
    TForm1 &form = *m_form;
    QVERIFY(QDir(m_dir->path()).mkpath("src"));
    QVERIFY(QDir(m_dir->path()).mkpath("out"));
    const QString photo = m_dir->filePath("src/IMG_0042.JPG");
    QCOMPARE(PhonePhotos::writePhoneJpeg(photo, PhonePhotos::scene(QSize(1500, 2000)), true),
             QString());
    const QByteArray before = TestFiles::read(photo);
    choosePicture(photo, photo);
    form.wantpiccentered->setTicked(false);
    form.wantline3->setTicked(false);
    QVERIFY(form.wantquickpictures->isVisibleTo(form.Notebook1));
    form.wantquickpictures->setTicked(quick);

    const QString path = m_dir->filePath("out/page.htm");
    m_dialogs->expectFile(SaveTitle, path);
    m_dialogs->expectConfirm(copyQuestion(photo), Answer::Yes);
    if (progress) {
        m_dialogs->setProgressDelay(std::chrono::milliseconds(0));
        m_dialogs->expectProgress("Copying IMG_0042.JPG...", cancelAt);
    } else {
        // No progress dialog however long a busy machine takes to make the photo; the real
        // delay is kept by the end-to-end test of the photo.
        m_dialogs->setProgressDelay(std::chrono::hours(1));
    }
    finish();
    VERIFY_DIALOGS(*m_dialogs);
    QCOMPARE(TestFiles::read(photo), before);
    if (cancelAt) {
        verifyOnDone();
        QCOMPARE(TestFiles::entries(m_dir->filePath("out")), QStringList());
        return;
    }
    const QString copy = m_dir->filePath("out/IMG_0042.JPG");
    const QString tag =
        quick ? "<img src=\"IMG_0042.JPG\" WIDTH=1200 HEIGHT=1600>" : "<img src=\"IMG_0042.JPG\">";
    QVERIFY2(form.Memo1.all().contains(tag), qPrintable(form.Memo1.all().join(u'\n')));
    QCOMPARE(form.Memo1.all().contains(QStringLiteral("<!Its pictures were made quick to load>")),
             quick);
    QCOMPARE(TestFiles::read(path), documentBytes(form.Memo1.all()));
    if (quick) {
        QCOMPARE(WebPicture::shownSize(copy), QSize(1200, 1600));
        QCOMPARE(PhonePhotos::revealingTags(copy), QStringList());
    } else {
        QCOMPARE(TestFiles::read(copy), before);
    }
}

QTEST_MAIN(tst_Generate)
#include "tst_generate.moc"
