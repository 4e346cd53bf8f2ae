// SPDX-License-Identifier: MIT

#include "DialogTexts.h"
#include "FileLayer.h"
#include "PhonePhotos.h"
#include "PreviewFixture.h"
#include "RawHttp.h"
#include "ScratchFolder.h"
#include "TestFiles.h"
#include "WebPicture.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <sys/inotify.h>
#include <unistd.h>

using DialogTexts::copyQuestion;
using DialogTexts::SaveTitle;

// The page in the user's browser: Preview on "done" writes the page as Finish would into the
// program's private folder and opens it from the program's own Web server; View page on "end" opens
// the written document; the path on "end" can be selected and copied. The desktop's opener is stood
// in for by a script first on PATH that records what it is asked to open.

class tst_Preview : public QObject, private PreviewFixture
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void previewIsWhatFinishWrites();
    void eachPressWritesAfresh();
    void quickPicturesInThePreview();
    void noBrowser_data();
    void noBrowser();
    void longTemporaryFolder();
    void pageNeverMissingBetweenPreviews();
    void previewOfTheOtherStyle();
    void viewPageOpensTheDocument();
    void pathSelectedAndCopied();

private:
    // With both images chosen through their dialogs, on "done".
    void chooseImages(const QString &picture, const QString &background);
};

void tst_Preview::init()
{
    openOnDone();
}

void tst_Preview::cleanup()
{
    closeAll();
}

void tst_Preview::chooseImages(const QString &picture, const QString &background)
{
    QVERIFY(TestFiles::write(m_dir->filePath(picture), "picture " + picture.toUtf8()));
    QVERIFY(TestFiles::write(m_dir->filePath(background), "tile " + background.toUtf8()));
    m_dialogs->expectFile(QStringLiteral("Locate Picture"), m_dir->filePath(picture));
    m_form->wantpicture->setTicked(true);
    m_dialogs->expectFile(QStringLiteral("Locate Background Image"), m_dir->filePath(background));
    m_form->bgimage->choose();
    m_form->wanttextcolor->setTicked(true);
    m_form->rvalue2->setValue(200);
}

void tst_Preview::previewIsWhatFinishWrites()
{
    chooseImages(QStringLiteral("pic.gif"), QStringLiteral("tile.jpg"));
    const QStringList before = TestFiles::entries(m_dir->path());

    // No question is asked, nothing is written beside the sources or into the document's
    // buffer, and the wizard stays where it was.
    QTest::mouseClick(m_form->previewbutton, Qt::LeftButton);
    VERIFY_DIALOGS(*m_dialogs);
    QTRY_COMPARE(opened().size(), 1);
    const QString folder = ScratchFolder::path();
    const QString preview = folder + QStringLiteral("/preview.htm");
    const QUrl address = opened().first();
    QCOMPARE(previewFile(address), preview);
    QCOMPARE(TestFiles::entries(folder), (QStringList{"pic.gif", "preview.htm", "tile.jpg"}));
    // The browser gets the page and both images from the address, the copies from the folder.
    const RawHttp::Answer page = RawHttp::get(address);
    QCOMPARE(page.status, 200);
    QCOMPARE(page.headers.value("content-type"), QByteArray("text/html; charset=utf-8"));
    QCOMPARE(page.body, TestFiles::read(preview));
    QCOMPARE(RawHttp::get(address.resolved(QUrl(QStringLiteral("pic.gif")))).body,
             QByteArray("picture pic.gif"));
    QCOMPARE(RawHttp::get(address.resolved(QUrl(QStringLiteral("tile.jpg"))))
                 .headers.value("content-type"),
             QByteArray("image/jpeg"));
    QVERIFY(!QFileInfo(folder + QStringLiteral("/pic.gif")).isSymLink());
    QCOMPARE(TestFiles::read(folder + QStringLiteral("/pic.gif")), QByteArray("picture pic.gif"));
    QCOMPARE(TestFiles::read(folder + QStringLiteral("/tile.jpg")), QByteArray("tile tile.jpg"));
    QCOMPARE(TestFiles::entries(m_dir->path()), before);
    QCOMPARE(m_form->Memo1.count(), 0);
    QVERIFY(m_form->htmlfilename.isEmpty());
    QCOMPARE(m_form->Notebook1->activePage(), Pages::Done);
    QCOMPARE(m_form->NextButton->text(), QStringLiteral("Fi&nish"));
    QVERIFY(m_form->BackButton->isVisibleTo(m_form));

    QVERIFY(QDir().mkdir(m_dir->filePath(QStringLiteral("site"))));
    const QString document = m_dir->filePath(QStringLiteral("site/page.htm"));
    m_dialogs->expectFile(SaveTitle, document);
    m_dialogs->expectConfirm(copyQuestion(m_dir->filePath(QStringLiteral("tile.jpg"))),
                             Answer::Yes);
    m_dialogs->expectConfirm(copyQuestion(m_dir->filePath(QStringLiteral("pic.gif"))), Answer::Yes);
    m_form->NextButton->click();
    VERIFY_DIALOGS(*m_dialogs);
    QCOMPARE(m_form->Notebook1->activePage(), Pages::End);
    const QByteArray written = TestFiles::read(document);
    QVERIFY(written.contains("<BODY BACKGROUND=\"tile.jpg\" TEXT=\"#C80000\">"));
    QVERIFY(written.contains("<img src=\"pic.gif\">"));
    QCOMPARE(TestFiles::read(preview), written);
}

// With pictures quick to load the preview shows them as Finish will write them, made in its
// own folder: the sources stay as they are, and the page names the picture's size.
void tst_Preview::quickPicturesInThePreview()
{
    const QString photo = m_dir->filePath(QStringLiteral("photo.jpg"));
    QCOMPARE(PhonePhotos::writePhoneJpeg(photo, PhonePhotos::scene(QSize(1800, 2400)), true),
             QString());
    const QString tile = m_dir->filePath(QStringLiteral("tile.png"));
    QVERIFY(PhonePhotos::scene(QSize(2400, 600)).save(tile, "png"));
    const QByteArray before = TestFiles::read(photo);
    m_dialogs->expectFile(QStringLiteral("Locate Picture"), photo);
    m_form->wantpicture->setTicked(true);
    m_dialogs->expectFile(QStringLiteral("Locate Background Image"), tile);
    m_form->bgimage->choose();
    m_form->wantquickpictures->setTicked(true);

    m_form->previewbutton->click();
    VERIFY_DIALOGS(*m_dialogs);
    QTRY_COMPARE(opened().size(), 1);
    const QString folder = ScratchFolder::path();
    QCOMPARE(TestFiles::entries(folder), (QStringList{"photo.jpg", "preview.htm", "tile.png"}));
    QVERIFY(TestFiles::read(folder + QStringLiteral("/preview.htm"))
                .contains("<img src=\"photo.jpg\" WIDTH=1200 HEIGHT=1600>"));
    QCOMPARE(WebPicture::shownSize(folder + QStringLiteral("/photo.jpg")), QSize(1200, 1600));
    QCOMPARE(PhonePhotos::revealingTags(folder + QStringLiteral("/photo.jpg")), QStringList());
    QCOMPARE(WebPicture::shownSize(folder + QStringLiteral("/tile.png")), QSize(1920, 480));
    QCOMPARE(TestFiles::read(photo), before);
}

void tst_Preview::eachPressWritesAfresh()
{
    chooseImages(QStringLiteral("first.gif"), QStringLiteral("tile.jpg"));
    m_form->previewbutton->click();
    const QString folder = ScratchFolder::path();
    QCOMPARE(TestFiles::entries(folder), (QStringList{"first.gif", "preview.htm", "tile.jpg"}));

    // Another picture, no background image, another title: nothing of the first is left.
    QVERIFY(TestFiles::write(m_dir->filePath(QStringLiteral("second.gif")), "second"));
    m_dialogs->expectFile(QStringLiteral("Locate Picture"),
                          m_dir->filePath(QStringLiteral("second.gif")));
    m_form->piclocation->clear();
    m_form->wantpicture->setTicked(false);
    m_form->wantpicture->setTicked(true);
    m_form->stdbgcolor->choose();
    m_form->title->setText(QStringLiteral("Second"));
    m_form->previewbutton->click();
    VERIFY_DIALOGS(*m_dialogs);
    QTRY_COMPARE(opened().size(), 2);
    // The same address, which a browser still showing the first only has to reload.
    QCOMPARE(opened().at(1), opened().at(0));
    QCOMPARE(TestFiles::entries(folder), (QStringList{"preview.htm", "second.gif"}));
    QCOMPARE(RawHttp::get(opened().at(1).resolved(QUrl(QStringLiteral("first.gif")))).status, 404);
    QCOMPARE(RawHttp::get(opened().at(1).resolved(QUrl(QStringLiteral("second.gif")))).body,
             QByteArray("second"));
    const QByteArray page = TestFiles::read(folder + QStringLiteral("/preview.htm"));
    QVERIFY(page.contains("<TITLE>Second</TITLE>"));
    QVERIFY(page.contains("<img src=\"second.gif\">"));
    QVERIFY(!page.contains("BACKGROUND"));
}

void tst_Preview::noBrowser_data()
{
    QTest::addColumn<bool>("finishFirst");
    QTest::addColumn<bool>("realOpener"); // xdg-open itself, or a stand-in that exits with 3
    QTest::newRow("Preview, opener fails") << false << false;
    QTest::newRow("View page, opener fails") << true << false;
    QTest::newRow("Preview, xdg-open without a browser") << false << true;
    QTest::newRow("View page, xdg-open without a browser") << true << true;
}

void tst_Preview::noBrowser()
{
    QFETCH(bool, finishFirst);
    QFETCH(bool, realOpener);
    // The real opener on no desktop, with no display and a browser that is not there; the
    // stand-in fails as the real one does when nothing can show the page.
    ScopedEnvironment environment;
    std::unique_ptr<FakeOpener> failing;
    if (realOpener) {
        m_opener.reset();
        if (QStandardPaths::findExecutable(QStringLiteral("xdg-open")).isEmpty())
            QSKIP("xdg-open is not installed (the package xdg-utils)");
        for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_CURRENT_DESKTOP",
                                 "XDG_SESSION_DESKTOP", "DESKTOP_SESSION", "KDE_FULL_SESSION",
                                 "GNOME_DESKTOP_SESSION_ID", "DBUS_SESSION_BUS_ADDRESS"})
            environment.unset(name);
        environment.set("BROWSER", QFile::encodeName(m_dir->filePath(QStringLiteral("none"))));
    } else {
        failing = std::make_unique<FakeOpener>(3);
        QVERIFY(failing->isValid());
    }

    // The preview is named by its address, which stays the same from one press to the next.
    QString shown;
    if (!finishFirst) {
        FakeOpener first;
        QVERIFY(first.isValid());
        m_form->previewbutton->click();
        QTRY_COMPARE(first.opened().size(), 1);
        shown = first.opened().constFirst().toString();
    }
    QPushButton *button = m_form->previewbutton;
    if (finishFirst) {
        shown = m_dir->filePath(QStringLiteral("page.htm"));
        m_dialogs->expectFile(SaveTitle, shown);
        m_form->NextButton->click();
        button = m_form->viewbutton;
    }
    m_dialogs->expectError(
        QStringLiteral("No Web browser could be started to show %1.").arg(shown));
    QTest::mouseClick(button, Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(m_dialogs->pending(), 0, 20000);
    VERIFY_DIALOGS(*m_dialogs);
    if (finishFirst)
        QVERIFY(QFileInfo(shown).isFile());
    else
        QCOMPARE(RawHttp::get(QUrl(shown)).status, 200);
    if (failing)
        QCOMPARE(failing->opened(),
                 QList<QUrl>{finishFirst ? QUrl::fromLocalFile(shown) : QUrl(shown)});
}

void tst_Preview::longTemporaryFolder()
{
    // The limit on paths is for the user's files; the preview's own path, here in a runtime
    // folder of 63 characters, may be longer.
    chooseImages(QStringLiteral("pic.gif"), QStringLiteral("tile.jpg"));
    QTest::mouseClick(m_form->previewbutton, Qt::LeftButton);
    VERIFY_DIALOGS(*m_dialogs);
    QTRY_COMPARE(opened().size(), 1);
    const QString preview = previewFile(opened().first());
    QVERIFY2(preview.startsWith(qEnvironmentVariable("XDG_RUNTIME_DIR") + QLatin1Char('/')),
             qPrintable(preview));
    QVERIFY(preview.size() > FileLayer::MaxPathLength);
    QVERIFY(TestFiles::read(preview).contains("<img src=\"pic.gif\">"));
    QCOMPARE(TestFiles::read(QFileInfo(preview).dir().filePath(QStringLiteral("pic.gif"))),
             QByteArray("picture pic.gif"));
    QCOMPARE(RawHttp::get(opened().first()).body, TestFiles::read(preview));
}

void tst_Preview::pageNeverMissingBetweenPreviews()
{
    m_form->previewbutton->click();
    const QString folder = ScratchFolder::path();
    QTRY_COMPARE(opened().size(), 1);

    // Whatever the second press does in the folder, the page's name is never taken away.
    const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    QVERIFY(watch >= 0);
    QVERIFY(inotify_add_watch(watch, QFile::encodeName(folder).constData(),
                              IN_DELETE | IN_MOVED_FROM) >= 0);
    m_form->title->setText(QStringLiteral("Second"));
    m_form->previewbutton->click();
    VERIFY_DIALOGS(*m_dialogs);
    QStringList gone;
    alignas(inotify_event) char events[8192];
    ssize_t size = 0;
    while ((size = ::read(watch, events, sizeof events)) > 0) {
        for (char *at = events; at < events + size;) {
            const auto *event = reinterpret_cast<const inotify_event *>(at);
            if (event->len > 0)
                gone << QFile::decodeName(event->name);
            at += sizeof(inotify_event) + event->len;
        }
    }
    ::close(watch);
    QVERIFY2(!gone.contains(QStringLiteral("preview.htm")), qPrintable(gone.join(u' ')));
    QVERIFY(TestFiles::read(folder + QStringLiteral("/preview.htm")).contains("Second"));
    QCOMPARE(TestFiles::entries(folder), QStringList{"preview.htm"});
}

// The other style's page is previewed as its Finish writes it, with the same button.
void tst_Preview::previewOfTheOtherStyle()
{
    m_form->microsoft->choose();
    m_form->mstitle->setText(QStringLiteral("Caf\u00E9"));
    m_form->msfont->setCurrentIndex(2);
    QVERIFY(m_form->previewbutton->isVisible());
    QTest::mouseClick(m_form->previewbutton, Qt::LeftButton);
    VERIFY_DIALOGS(*m_dialogs);
    const QString folder = ScratchFolder::path();
    QTRY_COMPARE(opened().size(), 1);
    QCOMPARE(previewFile(opened().first()), folder + QStringLiteral("/preview.htm"));
    QCOMPARE(TestFiles::entries(folder), QStringList{"preview.htm"});
    QCOMPARE(m_form->Memo1.count(), 0);

    const QString document = m_dir->filePath(QStringLiteral("page.htm"));
    m_dialogs->expectFile(SaveTitle, document);
    m_form->NextButton->click();
    VERIFY_DIALOGS(*m_dialogs);
    QCOMPARE(m_form->Notebook1->activePage(), Pages::End);
    const QByteArray written = TestFiles::read(document);
    QVERIFY(written.contains("<FONT FACE=\"Courier New\">"));
    QCOMPARE(TestFiles::read(folder + QStringLiteral("/preview.htm")), written);
}

void tst_Preview::viewPageOpensTheDocument()
{
    TForm1 &form = *m_form;
    // Until a document is written there is nothing to view.
    QVERIFY(form.viewbutton->isHidden());
    const QString document = m_dir->filePath(QStringLiteral("page.htm"));
    m_dialogs->expectFile(SaveTitle, document);
    form.NextButton->click();
    QCOMPARE(form.Notebook1->activePage(), Pages::End);
    QVERIFY(form.viewbutton->isVisible());
    QVERIFY(opened().isEmpty());

    QTest::mouseClick(form.viewbutton, Qt::LeftButton);
    QTRY_COMPARE(opened(), QList<QUrl>{QUrl::fromLocalFile(document)});
    QCOMPARE(form.Notebook1->activePage(), Pages::End);
    QVERIFY(form.isVisible());
    VERIFY_DIALOGS(*m_dialogs);
}

void tst_Preview::pathSelectedAndCopied()
{
    TForm1 &form = *m_form;
    const QString path = QStringLiteral("/home/someone/a-long-folder-name/") +
                         QString(30, QLatin1Char('w')) + QStringLiteral(".htm");
    form.showWhatWasWritten(path);
    form.Notebook1->setActivePage(Pages::End);
    QVERIFY(QTest::qWaitForWindowActive(&form));
    Label *label = form.filelocation;
    QGuiApplication::clipboard()->clear();

    // A drag from before the first character to past the last selects it all, over every line
    // the path is broken into; Ctrl+C copies it.
    QTest::mousePress(label, Qt::LeftButton, {}, QPoint(0, 2));
    QMouseEvent move(QEvent::MouseMove, QPointF(label->width() - 1, label->height() - 1),
                     label->mapToGlobal(QPointF(label->width() - 1, label->height() - 1)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(label, &move);
    QTest::mouseRelease(label, Qt::LeftButton, {}, QPoint(label->width() - 1, label->height() - 1));
    QCOMPARE(QApplication::focusWidget(), label);
    QTest::keyClick(label, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), path);

    // A short drag on the first line takes its beginning only.
    QGuiApplication::clipboard()->clear();
    QTest::mousePress(label, Qt::LeftButton, {}, QPoint(0, 2));
    QMouseEvent part(QEvent::MouseMove, QPointF(40, 2), label->mapToGlobal(QPointF(40, 2)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(label, &part);
    QTest::keyClick(label, Qt::Key_C, Qt::ControlModifier);
    const QString copied = QGuiApplication::clipboard()->text();
    QVERIFY2(!copied.isEmpty() && path.startsWith(copied) && copied.size() < 10,
             qPrintable(copied));

    // A new path drops the selection; a double click takes it all.
    form.showWhatWasWritten(QStringLiteral("/tmp/other.htm"));
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(label, Qt::Key_C, Qt::ControlModifier);
    QVERIFY(QGuiApplication::clipboard()->text().isEmpty());
    QTest::mouseDClick(label, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::keyClick(label, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("/tmp/other.htm"));
    VERIFY_DIALOGS(*m_dialogs);
}

// The preview's folder lies in a private runtime folder of 63 characters, so that every
// preview's own path is longer than the limit of the user's paths.
int main(int argc, char **argv)
{
    QTemporaryDir runtime;
    if (!runtime.isValid())
        return 1;
    const QString base = runtime.path() + QLatin1Char('/') +
                         QString(qMax(1, 62 - int(runtime.path().size())), QChar(u'r'));
    if (!QDir().mkdir(base) ||
        !QFile::setPermissions(base, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                         QFileDevice::ExeOwner))
        return 1;
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(base));
    QApplication app(argc, argv);
    tst_Preview test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_preview.moc"
