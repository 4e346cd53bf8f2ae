// SPDX-License-Identifier: MIT

#include "Chromium.h"
#include "DialogTexts.h"
#include "PhonePhotos.h"
#include "QtDialogs.h"
#include "RawHttp.h"
#include "ScratchFolder.h"
#include "SiteFixture.h"
#include "StartUp.h"
#include "TestFiles.h"
#include "TestImages.h"
#include "TestOnXvfb.h"
#include "Web1.h"
#include "Wizard.h"
#include "WizardSession.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QMessageBox>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <csignal>
#include <cstdio>
#include <unistd.h>

using DialogTexts::copyQuestion;
using DialogTexts::SaveTitle;

// The page in the user's Web browser through the whole program: a stand-in `xdg-open`, first
// on PATH, records what the program asks the desktop to open, and Debian's Chromium, headless,
// shows the recorded preview, from the program's own Web server, beside the page that Finish
// then writes.
//
// The desktop's openers run only on a real display, so this test runs its own Xvfb with the
// xcb platform whatever the environment says. The program's end is played by a child process,
// this test's own program started again in a role.

namespace {

const char RoleVariable[] = "VANTREL_PREVIEW_ROLE";
const char LogVariable[] = "VANTREL_OPENED_LOG";

// The addresses handed to xdg-open so far, one a line.
QStringList opened()
{
    QFile log(qEnvironmentVariable(LogVariable));
    if (!log.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(log.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// What the browser made of a page, with the addresses of its images reduced to their file
// names, so that a preview and a written page can be compared.
QJsonObject seenWithoutFolders(QJsonObject seen)
{
    QJsonArray images;
    for (const QJsonValue &image : seen.value(QLatin1String("images")).toArray()) {
        QJsonObject one = image.toObject();
        one.insert(QLatin1String("url"),
                   QUrl(one.value(QLatin1String("url")).toString()).fileName());
        images.append(one);
    }
    seen.insert(QLatin1String("images"), images);
    const QString background = seen.value(QLatin1String("backgroundImage")).toString();
    if (background.startsWith(QLatin1String("url(\"")))
        seen.insert(QLatin1String("backgroundImage"),
                    QUrl(background.mid(5, background.size() - 7)).fileName());
    return seen;
}

// The child: the program with Qt's own dialogs, walked with the mouse from "Welcome" to
// "done", where Preview is pressed; once the browser was asked to show it, the program ends as
// the role says, or waits to be ended by a signal.
int child(const QByteArray &role, int argc, char **argv)
{
    QApplication app(argc, argv);
    QtDialogs dialogs;
    TForm1 *form = nullptr;
    QTimer waitForBrowser;
    QObject::connect(&waitForBrowser, &QTimer::timeout, [&] {
        if (opened().isEmpty())
            return;
        waitForBrowser.stop();
        std::printf("%s\n%s\n", qPrintable(opened().constFirst()),
                    qPrintable(ScratchFolder::path()));
        std::fflush(stdout);
        if (role == "close") {
            // On "done" the frame's close asks first; the user says Yes.
            QTimer::singleShot(0, form, [] {
                if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
                    box->button(QMessageBox::Yes)->click();
            });
            form->close();
        } else if (role == "exit")
            std::exit(4);
    });
    QTimer::singleShot(0, &app, [&] {
        form = runningMainWindow();
        if (!form)
            std::exit(2);
        for (int page = 0; page < 7; ++page)
            QTest::mouseClick(form->NextButton, Qt::LeftButton);
        if (form->Notebook1->activePage() != Pages::Done)
            std::exit(2);
        QTest::mouseClick(form->previewbutton, Qt::LeftButton);
        waitForBrowser.start(20);
    });
    const int code = StartUp::runProgram(app, dialogs);
    return code;
}

} // namespace

class tst_PreviewInBrowser : public QObject, private SiteFixture
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void previewShowsWhatFinishWrites_data();
    void previewShowsWhatFinishWrites();
    void viewPageOpensTheWrittenDocument();
    void noPreviewOutlivesTheProgram_data();
    void noPreviewOutlivesTheProgram();

private:
    // Walks from "Welcome" to "done" with a picture, and either custom colours or a
    // background image.
    void toDone(WizardSession &user, bool backgroundImage, const QString &picture);
};

void tst_PreviewInBrowser::initTestCase()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    if (Chromium::executable().isEmpty())
        QSKIP("chromium is not on PATH (the Makefile's test target installs it)");
}

void tst_PreviewInBrowser::init()
{
    QFile::remove(qEnvironmentVariable(LogVariable));
    makeFolders(QDir::tempPath() + QStringLiteral("/vp-XXXXXX"));
    if (QTest::currentTestFailed())
        return;
    QVERIFY(TestImages::write(path(QStringLiteral("src/pic.gif")), TestImages::gif(3, 2, Qt::red)));
    QVERIFY(TestImages::writeJpeg(path(QStringLiteral("src/tile.jpg")), 5, 4, Qt::blue));
}

void tst_PreviewInBrowser::cleanup()
{
    removeFolders();
}

void tst_PreviewInBrowser::toDone(WizardSession &user, bool backgroundImage, const QString &picture)
{
    TForm1 &form = user.form();
    QVERIFY(user.activate());
    USER(user, click(form.NextButton, 2));
    user.type(form.title, QStringLiteral("Caf\u00E9 <b>preview</b>"));
    user.type(form.headline, QStringLiteral("Gr\u00FC\u00DFe"));
    USER(user, click(form.NextButton));
    USER(user, choosePicture(picture));
    USER(user, click(form.NextButton));
    if (backgroundImage) {
        USER(user, chooseBackgroundImage(QStringLiteral("tile.jpg")));
    } else {
        USER(user, click(form.RGBbgcolor));
        USER(user, chooseColour(form.SpeedButton1, QColor(0xFF, 0x80, 0x00)));
    }
    USER(user, click(form.wanttextcolor));
    USER(user, chooseColour(form.SpeedButton2, QColor(0x0F, 0xA0, 0xFF)));
    USER(user, click(form.NextButton));
    USER(user, click(form.wantparagraph));
    WizardSession::typeText(form.paragraph, QStringLiteral("One <i>line</i>\nTwo"));
    USER(user, click(form.NextButton, 2));
    QCOMPARE(user.page(), Pages::Done);
}

void tst_PreviewInBrowser::previewShowsWhatFinishWrites_data()
{
    QTest::addColumn<bool>("backgroundImage");
    QTest::addColumn<bool>("quick"); // a phone's photo, made quick to load
    QTest::newRow("custom colours and a picture") << false << false;
    QTest::newRow("background image and a picture") << true << false;
    QTest::newRow("background image and a photo, quick to load") << true << true;
}

void tst_PreviewInBrowser::previewShowsWhatFinishWrites()
{
    QFETCH(bool, backgroundImage);
    QFETCH(bool, quick);
    const QString picture = quick ? QStringLiteral("photo.jpg") : QStringLiteral("pic.gif");
    if (quick)
        QCOMPARE(PhonePhotos::writePhoneJpeg(path("src/" + picture),
                                             PhonePhotos::scene(QSize(1500, 2000)), true),
                 QString());
    m_window = StartUp::createMainWindow(m_dialogs);
    TForm1 &form = *m_window;
    WizardSession user(form);
    toDone(user, backgroundImage, picture);
    if (QTest::currentTestFailed())
        return;
    if (quick)
        USER(user, click(form.wantquickpictures));
    // Making the photo shows its progress, with the program's real delay, only when a busy
    // machine takes that long: watched, not required.
    user.dialogs().watchProgress();

    // No question comes, and the wizard stays on "done" with nothing written beside the page.
    USER(user, click(form.previewbutton));
    QTRY_COMPARE_WITH_TIMEOUT(opened().size(), 1, 10000);
    // The program's own server on the loopback address, under a folder of random name.
    const QUrl address(opened().constFirst());
    QCOMPARE(address.scheme(), QStringLiteral("http"));
    QCOMPARE(address.host(), QStringLiteral("127.0.0.1"));
    QCOMPARE(address.fileName(), QStringLiteral("preview.htm"));
    const QString preview = ScratchFolder::path() + QStringLiteral("/preview.htm");
    QCOMPARE(user.page(), Pages::Done);
    QCOMPARE(user.nextCaption(), QStringLiteral("Fi&nish"));
    QVERIFY(form.htmlfilename.isEmpty());
    QCOMPARE(TestFiles::entries(path(QStringLiteral("site"))), QStringList());

    QString error;
    const QJsonObject previewSeen = Chromium::inspect(address, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    const QByteArray previewBytes = TestFiles::read(preview);

    const QString site = path(QStringLiteral("site"));
    user.dialogs().typeFileName(SaveTitle, site + QStringLiteral("/page"));
    if (backgroundImage)
        user.dialogs().question(copyQuestion(path(QStringLiteral("src/tile.jpg"))),
                                QMessageBox::Yes);
    user.dialogs().question(copyQuestion(path("src/" + picture)), QMessageBox::Yes);
    USER(user, click(form.NextButton));
    QCOMPARE(user.page(), Pages::End);
    const QString document = site + QStringLiteral("/page.htm");
    const QJsonObject written = Chromium::inspect(document, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));

    // The same bytes, and the same page in the browser: texts, colours and loaded images.
    QCOMPARE(previewBytes, TestFiles::read(document));
    QCOMPARE(seenWithoutFolders(previewSeen), seenWithoutFolders(written));
    QCOMPARE(previewSeen.value(QLatin1String("color")).toString(),
             QStringLiteral("rgb(15, 160, 255)"));
    const QJsonArray images = previewSeen.value(QLatin1String("images")).toArray();
    QCOMPARE(images.size(), 1);
    // A photo quick to load comes upright at the size its tag names.
    QCOMPARE(images.first().toObject().value(QLatin1String("width")).toInt(), quick ? 1200 : 3);
    if (quick)
        QCOMPARE(images.first().toObject().value(QLatin1String("height")).toInt(), 1600);
    if (backgroundImage)
        QCOMPARE(previewSeen.value(QLatin1String("backgroundSize")).toArray(), QJsonArray({5, 4}));
    else
        QCOMPARE(previewSeen.value(QLatin1String("background")).toString(),
                 QStringLiteral("rgb(255, 128, 0)"));
    QCOMPARE(opened().size(), 1);
}

void tst_PreviewInBrowser::viewPageOpensTheWrittenDocument()
{
    m_window = StartUp::createMainWindow(m_dialogs);
    TForm1 &form = *m_window;
    WizardSession user(form);
    QVERIFY(user.activate());
    USER(user, click(form.NextButton, 7));
    QCOMPARE(user.page(), Pages::Done);
    user.dialogs().typeFileName(SaveTitle, path(QStringLiteral("site/mine")));
    USER(user, click(form.NextButton));
    QCOMPARE(user.page(), Pages::End);
    QVERIFY(opened().isEmpty());

    // The keyboard reaches the buttons before Close.
    form.viewbutton->setFocus(Qt::TabFocusReason);
    USER(user, key(Qt::Key_Tab));
    QCOMPARE(QApplication::focusWidget(), form.publishbutton);
    USER(user, key(Qt::Key_Tab));
    QCOMPARE(QApplication::focusWidget(), form.NextButton);

    USER(user, click(form.viewbutton));
    const QString document = path(QStringLiteral("site/mine.htm"));
    QTRY_COMPARE_WITH_TIMEOUT(
        opened(), QStringList{QString::fromUtf8(QUrl::fromLocalFile(document).toEncoded())}, 10000);
    QCOMPARE(user.page(), Pages::End);
    QVERIFY(form.isVisible());
}

void tst_PreviewInBrowser::noPreviewOutlivesTheProgram_data()
{
    QTest::addColumn<QByteArray>("role");
    QTest::addColumn<int>("signal"); // 0: the program ends by itself
    QTest::addColumn<int>("exitCode");
    QTest::newRow("window closed") << QByteArray("close") << 0 << 0;
    QTest::newRow("exit()") << QByteArray("exit") << 0 << 4;
    QTest::newRow("SIGTERM") << QByteArray("wait") << int(SIGTERM) << 0;
    QTest::newRow("SIGINT") << QByteArray("wait") << int(SIGINT) << 0;
    QTest::newRow("SIGHUP") << QByteArray("wait") << int(SIGHUP) << 0;
}

void tst_PreviewInBrowser::noPreviewOutlivesTheProgram()
{
    QFETCH(QByteArray, role);
    QFETCH(int, signal);
    QFETCH(int, exitCode);
    QProcess program;
    // A temporary folder of its own, to see that the program leaves nothing there either.
    const QString temporary = path(QStringLiteral("tmp"));
    QVERIFY(QDir().mkpath(temporary));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QLatin1String(RoleVariable), QString::fromLatin1(role));
    environment.insert(QStringLiteral("TMPDIR"), temporary);
    // Without a runtime folder of the session, Qt would make one in the temporary folder.
    const QString runtime = path(QStringLiteral("runtime"));
    QVERIFY(QDir().mkpath(runtime));
    QVERIFY(QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    program.setProcessEnvironment(environment);
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program.setWorkingDirectory(path(QStringLiteral("site")));
    program.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY(program.waitForStarted());
    // Two lines: the address the browser was given, and the private folder.
    QTRY_VERIFY_WITH_TIMEOUT(
        program.peek(4096).count('\n') == 2 || program.state() == QProcess::NotRunning, 20000);
    const QUrl address(QString::fromUtf8(program.readLine()).trimmed());
    const QString preview =
        QString::fromUtf8(program.readLine()).trimmed() + QStringLiteral("/preview.htm");
    QVERIFY2(address.scheme() == QLatin1String("http"), "the program opened no preview");
    if (signal) {
        // While the program runs, its server gives the page to the browser, and nothing to a
        // request in another site's name or for another folder.
        QVERIFY(QFileInfo(preview).isFile());
        const RawHttp::Answer page = RawHttp::get(address);
        QCOMPARE(page.status, 200);
        QCOMPARE(page.body, TestFiles::read(preview));
        QCOMPARE(RawHttp::get(address, "GET", "attacker.example").status, 404);
        QCOMPARE(RawHttp::get(address.resolved(QUrl(QStringLiteral("/preview.htm")))).status, 404);
        ::kill(pid_t(program.processId()), signal);
    }
    // The program may have ended already.
    QVERIFY(program.state() == QProcess::NotRunning || program.waitForFinished(20000));
    if (signal) {
        QCOMPARE(program.exitStatus(), QProcess::CrashExit);
    } else {
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), exitCode);
    }
    QVERIFY2(!QFileInfo::exists(QFileInfo(preview).path()),
             qPrintable(preview + " outlived the program"));
    // Nothing answers at the preview's address any more.
    const RawHttp::Answer after = RawHttp::get(address);
    QVERIFY2(after.refused, qPrintable(address.toString() + " still answers"));
    QCOMPARE(TestFiles::entries(temporary), QStringList());
    QCOMPARE(TestFiles::entries(path(QStringLiteral("site"))), QStringList());
}

int main(int argc, char **argv)
{
    const QByteArray role = qgetenv(RoleVariable);
    if (!role.isEmpty())
        return child(role, argc, argv);

    // The stand-in opener, first on PATH for this program and for the children it starts.
    QTemporaryDir opener;
    if (!opener.isValid())
        return 1;
    const QString log = opener.filePath(QStringLiteral("opened.log"));
    const QString script = opener.filePath(QStringLiteral("xdg-open"));
    QFile file(script);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write("#!/bin/sh\nprintf '%s\\n' \"$1\" >> \"$" + QByteArray(LogVariable) + "\"\n") <
            0 ||
        !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                             QFileDevice::ExeOwner))
        return 1;
    file.close();
    qputenv(LogVariable, QFile::encodeName(log));
    qputenv("PATH", QFile::encodeName(opener.path()) + ':' + qgetenv("PATH"));

    // No session bus is started for this private display, on a desktop or off it.
    return execOnXvfb<tst_PreviewInBrowser>(argc, argv, SessionBus::None);
}

#include "tst_previewinbrowser.moc"
