// SPDX-License-Identifier: MIT

// Putting the page on the Web as a user does it, with the program's own dialogs and delays:
// Finish with two pictures, "Put on the Web...", the real dialog filled in by keyboard, the
// upload's question read for a moment and answered by mouse or keyboard while the progress
// would be due, the files on a real server on 127.0.0.1 (sshd, vsftpd, Apache) byte for byte,
// and "View it on the Web" opening the page's address; a Git repository's branch read by Git
// itself. A server that stops answering (SIGSTOP) is left by Cancel or by closing the window,
// at once; a connection that breaks mid-upload is told.

#include "Command.h"
#include "DavServer.h"
#include "DialogTexts.h"
#include "FakeOpener.h"
#include "FtpServer.h"
#include "GitHttpServer.h"
#include "QtDialogs.h"
#include "RememberedServer.h"
#include "ScopedEnvironment.h"
#include "SiteFixture.h"
#include "SshFixture.h"
#include "StartUp.h"
#include "TestAuthority.h"
#include "TestFiles.h"
#include "TestImages.h"
#include "Web1.h"
#include "WizardSession.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <atomic>
#include <functional>
#include <poll.h>
#include <sys/inotify.h>
#include <thread>
#include <unistd.h>

using DialogTexts::copyQuestion;
using DialogTexts::SaveTitle;

namespace {

// How long a person reads a question before answering it: longer than the progress delay.
constexpr std::chrono::milliseconds Reading(1200);

const QString QuitQuestion = QStringLiteral("Do you really want to Quit?");

// Git itself on the bare repository `bare`, which another user owns.
Command gitIn(const QString &bare, const QStringList &arguments)
{
    return Command::run(QStringLiteral("git"),
                        QStringList{QStringLiteral("-c"), QStringLiteral("safe.directory=*"),
                                    QStringLiteral("--git-dir=") + bare} +
                            arguments);
}

// Runs `act` once, on a thread of its own as a host fails on its own, the moment a file is made
// in `folder`; the watch ends at stop() or with the object.
class OnFirstFile
{
public:
    OnFirstFile(const QString &folder, std::function<void()> act)
        : m_notify(inotify_init1(IN_CLOEXEC | IN_NONBLOCK))
    {
        m_valid =
            m_notify >= 0 &&
            inotify_add_watch(m_notify, QFile::encodeName(folder).constData(), IN_CREATE) >= 0;
        if (!m_valid)
            return;
        m_watcher = std::thread([this, act] {
            pollfd wait{m_notify, POLLIN, 0};
            while (!m_over && !m_happened) {
                if (::poll(&wait, 1, 20) > 0) {
                    act();
                    m_happened = true;
                }
            }
        });
    }
    ~OnFirstFile()
    {
        stop();
        if (m_notify >= 0)
            ::close(m_notify);
    }
    OnFirstFile(const OnFirstFile &) = delete;
    OnFirstFile &operator=(const OnFirstFile &) = delete;

    bool isValid() const { return m_valid; }
    void stop()
    {
        m_over = true;
        if (m_watcher.joinable())
            m_watcher.join();
    }
    bool happened() const { return m_happened; }

private:
    int m_notify;
    bool m_valid = false;
    std::atomic<bool> m_over = false;
    std::atomic<bool> m_happened = false;
    std::thread m_watcher;
};

} // namespace

class tst_PublishFlow : public QObject, private SiteFixture
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void finishThenPutOnTheWeb_data();
    void finishThenPutOnTheWeb();
    void toGitBranchTwice();
    void toGitOverSsh();
    void cancelWhileServerStalls();
    void connectionBreaksMidUpload();
    void cancelWhileGitServerStalls();
    void closeWhileUploading_data();
    void closeWhileUploading();

private:
    // A new window with two pictures chosen, finished into "site": the wizard on "end".
    void finishWithPictures(WizardSession *&user);
    // The same with the copied pictures made large, the SSH server known.
    void finishWithBigPictures(WizardSession *&user);
    // "Put my page on the Web" filled in by keyboard; `beforeUpload` runs just before Enter.
    void typeServer(ModalDriver &driver, const QString &server, const QString &password,
                    const std::function<void()> &beforeUpload = {});
    // The notice after the upload, answered by a click on "View it on the Web".
    void viewOnTheWeb(ModalDriver &driver, const QString &notice);
    // A new bare repository at `bare`, its HEAD on main, owned by the servers' user; gives
    // `bare`.
    QString newBareRepository(const QString &bare) const;
    // A new bare repository `name` on the Git server; gives its folder.
    QString newRepository(const QString &name) const
    {
        return newBareRepository(m_git->repositories() + QLatin1Char('/') + name +
                                 QStringLiteral(".git"));
    }
    // The dialog filled in by keyboard for `repository`'s branch "pages" and an access token,
    // the server remembered on `remember`; for an empty `repository`, the password alone, the
    // rest as remembered.
    void typeRepository(ModalDriver &driver, const QString &repository, bool remember,
                        const std::function<void()> &beforeUpload = {});
    QString sshAddress() const;
    QString sshFolder() const { return m_root.filePath(QStringLiteral("user/www")); }
    // Whether `folder` holds exactly what "site" holds, byte for byte.
    bool holdsSite(const QString &folder) const;

    QTemporaryDir m_root;
    SshFixture m_ssh;
    std::unique_ptr<TestAuthority> m_authority;
    std::unique_ptr<FtpServer> m_ftps;
    std::unique_ptr<FtpServer> m_ftp;
    std::unique_ptr<DavServer> m_dav;
    std::unique_ptr<GitHttpServer> m_git;
    QByteArray m_home;
    // Stands in for the desktop's opener, so that no browser starts.
    std::unique_ptr<FakeOpener> m_opener;
    std::unique_ptr<WizardSession> m_user;
};

void tst_PublishFlow::initTestCase()
{
    QVERIFY(m_root.isValid());
    // The program finds known_hosts and the key in the home it is given.
    m_home = qgetenv("HOME");
    qputenv("HOME", QFile::encodeName(m_root.filePath(QStringLiteral("home"))));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_root.filePath(QStringLiteral("home/.config"))));
    QString error;
    QVERIFY2(m_ssh.start(m_root.path(), &error), qPrintable(error));
    TestUser::openToOthers(m_root.path());
    for (const char *dir : {"ca", "tls", "plain", "dav", "git"})
        QVERIFY(QDir().mkpath(m_root.filePath(QLatin1String(dir))));
    m_authority = std::make_unique<TestAuthority>(m_root.filePath(QStringLiteral("ca")));
    QVERIFY2(m_authority->create(&error), qPrintable(error));
    m_dav = std::make_unique<DavServer>(m_root.filePath(QStringLiteral("dav")));
    QVERIFY(QDir().mkpath(m_dav->site()));
    m_ssh.user().own(m_root.filePath(QStringLiteral("dav")));
    QVERIFY2(m_dav->start(m_ssh.user().name(), QStringLiteral("dav-Secret 1"),
                          m_authority->certificateFile(), m_authority->keyFile(), &error),
             qPrintable(error));
    m_git = std::make_unique<GitHttpServer>(m_root.filePath(QStringLiteral("git")));
    QVERIFY(QDir().mkpath(m_git->repositories()));
    m_ssh.user().own(m_root.filePath(QStringLiteral("git")));
    QVERIFY2(m_git->start(m_ssh.user().name(), QStringLiteral("token-Owner 1"),
                          QStringLiteral("token-Reader 2"), m_authority->certificateFile(),
                          m_authority->keyFile(), &error),
             qPrintable(error));
    // vsftpd checks the system's accounts, which takes root.
    if (TestUser::isRoot()) {
        m_ftps = std::make_unique<FtpServer>(m_root.filePath(QStringLiteral("tls")));
        QVERIFY2(m_ftps->start(m_authority->certificateFile(), m_authority->keyFile(), &error),
                 qPrintable(error));
        m_ftp = std::make_unique<FtpServer>(m_root.filePath(QStringLiteral("plain")));
        QVERIFY2(m_ftp->start(QString(), QString(), &error), qPrintable(error));
    }
}

void tst_PublishFlow::cleanupTestCase()
{
    qputenv("HOME", m_home);
}

void tst_PublishFlow::init()
{
    for (const QString &folder : {sshFolder(), m_dav->site()}) {
        QDir(folder).removeRecursively();
        QVERIFY(QDir().mkpath(folder));
        m_ssh.user().own(folder);
    }
    // The server is not known yet.
    QVERIFY(m_ssh.knowOnly(QString()));
    m_opener = std::make_unique<FakeOpener>();
    QVERIFY(m_opener->isValid());
}

void tst_PublishFlow::cleanup()
{
    m_ssh.server().resume();
    m_ssh.server().cutConnections();
    m_user.reset();
    m_opener.reset();
    removeFolders();
}

QString tst_PublishFlow::sshAddress() const
{
    // No scheme: SFTP.
    return QStringLiteral("127.0.0.1:%1").arg(m_ssh.server().port()) + sshFolder() + '/';
}

bool tst_PublishFlow::holdsSite(const QString &folder) const
{
    const QString site = path(QStringLiteral("site"));
    if (TestFiles::entries(folder) != TestFiles::entries(site) ||
        TestFiles::entries(site).size() != 3)
        return false;
    for (const QString &name : TestFiles::entries(site))
        if (TestFiles::read(folder + '/' + name) != TestFiles::read(site + '/' + name))
            return false;
    return true;
}

void tst_PublishFlow::finishWithPictures(WizardSession *&session)
{
    makeFolders(QDir::tempPath() + QStringLiteral("/vt-XXXXXX"));
    const QString src = path(QStringLiteral("src"));
    QVERIFY(
        TestImages::write(src + QStringLiteral("/pic.gif"), TestImages::gif(6, 3, Qt::darkRed)));
    QVERIFY(
        TestImages::write(src + QStringLiteral("/tile.gif"), TestImages::gif(2, 5, Qt::darkBlue)));

    {
        // Only the tests' own authority signs the TLS servers' certificates: the window trusts
        // it as a user's would, named by SSL_CERT_FILE when the window is made.
        ScopedEnvironment environment;
        environment.set("SSL_CERT_FILE", QFile::encodeName(m_authority->authorityFile()));
        m_window = StartUp::createMainWindow(m_dialogs);
    }
    TForm1 &form = *m_window;
    m_user = std::make_unique<WizardSession>(form);
    session = m_user.get();
    WizardSession &user = *m_user;
    QVERIFY(user.activate());
    USER(user, click(form.NextButton, 3));
    USER(user, choosePicture(QStringLiteral("pic.gif")));
    USER(user, click(form.NextButton));
    USER(user, chooseBackgroundImage(QStringLiteral("tile.gif")));
    USER(user, click(form.NextButton, 3));
    const QString site = path(QStringLiteral("site"));
    user.dialogs()
        .typeFileName(SaveTitle, site + QStringLiteral("/index"))
        .question(copyQuestion(src + QStringLiteral("/tile.gif")), QMessageBox::Yes)
        .question(copyQuestion(src + QStringLiteral("/pic.gif")), QMessageBox::Yes);
    USER(user, click(form.NextButton));
    QCOMPARE(user.page(), Pages::End);
    QVERIFY(form.publishbutton->isVisible());
    // The upload's progress comes and goes with the program's own delay.
    user.dialogs().watchProgress();
}

void tst_PublishFlow::typeServer(ModalDriver &driver, const QString &server,
                                 const QString &password, const std::function<void()> &beforeUpload)
{
    driver.dialog(QStringLiteral("Put my page on the Web"), [=, this](QWidget *dialog) {
        auto *remember = dialog->findChild<QCheckBox *>(QStringLiteral("rememberserver"));
        if (!remember || remember->isChecked())
            return QStringLiteral("no unticked box to remember the server");
        for (const auto &[name, text] :
             {std::pair{"serveraddress", server},
              {"username", m_ssh.user().name()},
              {"password", password},
              {"webaddress", QStringLiteral("https://example.org/~me/")}}) {
            auto *edit = dialog->findChild<QLineEdit *>(QLatin1String(name));
            if (!edit)
                return QStringLiteral("no box ") + QLatin1String(name);
            edit->setFocus();
            WizardSession::typeText(edit, text);
        }
        auto *box = dialog->findChild<QLineEdit *>(QStringLiteral("password"));
        if (box->echoMode() != QLineEdit::Password)
            return QStringLiteral("no password box showing dots");
        if (beforeUpload)
            beforeUpload();
        // Enter presses Upload, the default button.
        QTest::keyClick(box, Qt::Key_Return);
        return QString();
    });
}

void tst_PublishFlow::viewOnTheWeb(ModalDriver &driver, const QString &notice)
{
    driver.dialog(QStringLiteral("HTML Vantrel"), [=](QWidget *w) {
        auto *box = qobject_cast<QMessageBox *>(w);
        if (!box || box->text() != notice)
            return QStringLiteral("expected the notice ") + notice + QStringLiteral(", got ") +
                   describeModal(w);
        for (QAbstractButton *button : box->buttons()) {
            if (button->text() == QLatin1String("View it on the Web")) {
                QTest::mouseClick(button, Qt::LeftButton);
                return QString();
            }
        }
        return QStringLiteral("no button \"View it on the Web\"");
    });
}

void tst_PublishFlow::finishThenPutOnTheWeb_data()
{
    QTest::addColumn<QString>("scheme");
    QTest::addColumn<int>("key"); // the key that answers the question; 0 for a click on Yes
    QTest::newRow("sftp, unknown server trusted by a click") << QString() << 0;
    QTest::newRow("sftp, unknown server trusted by Alt+Y") << QString() << int(Qt::Key_Y);
    QTest::newRow("ftps") << QStringLiteral("ftps") << 0;
    QTest::newRow("ftp, unencrypted after Alt+Y") << QStringLiteral("ftp") << int(Qt::Key_Y);
    QTest::newRow("webdav") << QStringLiteral("https") << 0;
}

// The page and its pictures go up and the notice offers the page on the Web. The question of
// the upload is read for longer than the progress delay, and the progress never covers it.
void tst_PublishFlow::finishThenPutOnTheWeb()
{
    QFETCH(QString, scheme);
    QFETCH(int, key);
    const bool ftp = scheme.startsWith(QLatin1String("ftp"));
    if (ftp && !m_ftp)
        QSKIP("vsftpd checks the system's accounts and passwords, which takes root");
    WizardSession *user = nullptr;
    finishWithPictures(user);
    if (QTest::currentTestFailed())
        return;
    TForm1 &form = user->form();

    QString server = sshAddress();
    QString password;
    QString folder = sshFolder();
    QString question = QStringLiteral("The server 127.0.0.1 (port %1) is not known. Its ED25519 "
                                      "key fingerprint is %2. Do you trust it?")
                           .arg(QString::number(m_ssh.server().port()), m_ssh.fingerprint());
    if (ftp) {
        server = scheme + QStringLiteral("://127.0.0.1:%1/www/")
                              .arg(scheme == QLatin1String("ftp") ? m_ftp->port() : m_ftps->port());
        password = m_ssh.user().password();
        question = scheme == QLatin1String("ftp") ? DialogTexts::PlainPasswordQuestion : QString();
    } else if (scheme == QLatin1String("https")) {
        server = QStringLiteral("https://127.0.0.1:%1/").arg(m_dav->port());
        password = QStringLiteral("dav-Secret 1");
        folder = m_dav->site();
        question.clear();
    }
    typeServer(user->dialogs(), server, password);
    if (!question.isEmpty())
        user->dialogs().readQuestion(question, Reading, QMessageBox::Yes,
                                     key ? Qt::Key(key) : Qt::Key_unknown,
                                     key ? Qt::AltModifier : Qt::NoModifier);
    viewOnTheWeb(user->dialogs(), QStringLiteral("Your page was put on ") + server + '.');
    USER(*user, click(form.publishbutton));
    QCOMPARE(user->page(), Pages::End);

    QVERIFY2(holdsSite(folder), qPrintable(TestFiles::entries(folder).join(' ')));
    QTRY_COMPARE(m_opener->given(),
                 QStringList(QStringLiteral("https://example.org/~me/index.htm")));
    // The Yes is kept where ssh looks.
    if (scheme.isEmpty())
        QVERIFY(Command::run(QStringLiteral("ssh-keygen"),
                             {QStringLiteral("-F"),
                              QStringLiteral("[127.0.0.1]:%1").arg(m_ssh.server().port()),
                              QStringLiteral("-f"), m_ssh.knownHostsFile()})
                    .succeeded());
    // Not ticked: nothing was written in the configuration folder.
    QVERIFY(!QFileInfo::exists(m_root.filePath(QStringLiteral("home/.config"))));
}

QString tst_PublishFlow::newBareRepository(const QString &bare) const
{
    QDir(bare).removeRecursively();
    const Command init =
        Command::run(QStringLiteral("git"),
                     {QStringLiteral("init"), QStringLiteral("-q"), QStringLiteral("--bare"),
                      QStringLiteral("-b"), QStringLiteral("main"), bare});
    if (!init.succeeded())
        QTest::qFail(init.output.constData(), __FILE__, __LINE__);
    m_ssh.user().own(bare);
    return bare;
}

void tst_PublishFlow::typeRepository(ModalDriver &driver, const QString &repository, bool remember,
                                     const std::function<void()> &beforeUpload)
{
    driver.dialog(QStringLiteral("Put my page on the Web"), [=](QWidget *dialog) {
        auto *branch = dialog->findChild<QLineEdit *>(QStringLiteral("branch"));
        if (!branch)
            return QStringLiteral("no box branch");
        QList<std::pair<const char *, QString>> typed = {
            {"password", QStringLiteral("token-Owner 1")}};
        if (!repository.isEmpty())
            typed = {{"serveraddress", repository},
                     {"branch", QStringLiteral("pages")},
                     {"username", QStringLiteral("owner")},
                     {"password", QStringLiteral("token-Owner 1")},
                     {"webaddress", QStringLiteral("https://anna.pages.example/")}};
        else if (!branch->isVisible() || branch->text() != QLatin1String("pages"))
            return QStringLiteral("the remembered branch is not offered");
        for (const auto &[name, text] : typed) {
            auto *edit = dialog->findChild<QLineEdit *>(QLatin1String(name));
            if (!edit || !edit->isVisible())
                return QStringLiteral("no box ") + QLatin1String(name);
            edit->setFocus();
            WizardSession::typeText(edit, text);
        }
        if (remember)
            QTest::keyClick(dialog->findChild<QCheckBox *>(QStringLiteral("rememberserver")),
                            Qt::Key_Space);
        if (beforeUpload)
            beforeUpload();
        QTest::keyClick(dialog->findChild<QLineEdit *>(QStringLiteral("password")), Qt::Key_Return);
        return QString();
    });
}

// A Git repository over HTTPS, typed with its branch and an access token: the branch gets the
// page and its pictures and the notice names both. Remembered, the next run offers the
// branch again, and the same page once more is already there.
void tst_PublishFlow::toGitBranchTwice()
{
    WizardSession *user = nullptr;
    finishWithPictures(user);
    if (QTest::currentTestFailed())
        return;
    TForm1 &form = user->form();
    const QString bare = newRepository(QStringLiteral("pages"));
    const QString repository = m_git->address(QStringLiteral("pages")) + QStringLiteral(".git");
    const QString put =
        QStringLiteral("Your page was put on the branch pages of %1.").arg(repository);
    const QString already =
        QStringLiteral("Your page was already on the branch pages of %1, so nothing was changed.")
            .arg(repository);
    for (const QString &notice : {put, already}) {
        const bool first = notice == put;
        // The first time all is typed and remembered; the next time the password alone.
        typeRepository(user->dialogs(), first ? repository : QString(), first);
        viewOnTheWeb(user->dialogs(), notice);
        USER(*user, click(form.publishbutton));
    }
    QTRY_COMPARE(m_opener->given(),
                 QStringList(2, QStringLiteral("https://anna.pages.example/index.htm")));
    // Git itself reads the branch: the files byte for byte, one commit, by no one's address.
    const auto git = [&](const QStringList &arguments) { return gitIn(bare, arguments).output; };
    const QString site = path(QStringLiteral("site"));
    QStringList names = TestFiles::entries(site);
    QCOMPARE(QString::fromUtf8(git({QStringLiteral("ls-tree"), QStringLiteral("--name-only"),
                                    QStringLiteral("pages")}))
                 .split(QLatin1Char('\n'), Qt::SkipEmptyParts),
             names);
    for (const QString &name : names)
        QCOMPARE(git({QStringLiteral("cat-file"), QStringLiteral("blob"),
                      QStringLiteral("pages:") + name}),
                 TestFiles::read(site + QLatin1Char('/') + name));
    QCOMPARE(git({QStringLiteral("log"), QStringLiteral("--format=%an <%ae> %s"),
                  QStringLiteral("pages")}),
             QByteArray("HTML Vantrel <> Put on the Web by HTML Vantrel\n"));
    // What was remembered goes, its folder too, as before the test.
    RememberedServer::forget();
    QDir(m_root.filePath(QStringLiteral("home/.config"))).removeRecursively();
}

// A repository over SSH on a server not known yet: the question shows its key, Alt+Y trusts
// it (the progress never covers it), the page goes to the repository's default branch with
// the user's key, and the key is kept where ssh looks.
void tst_PublishFlow::toGitOverSsh()
{
    const QString folder = m_root.filePath(QStringLiteral("gitssh"));
    QVERIFY(QDir().mkpath(folder));
    SshServer server(folder);
    server.serveGit();
    QString error;
    QVERIFY2(server.start(m_ssh.user().name(),
                          QString::fromUtf8(TestFiles::read(m_ssh.clientKey() + ".pub")), &error),
             qPrintable(error));
    const QString bare = newBareRepository(m_root.filePath(QStringLiteral("user/site.git")));
    if (QTest::currentTestFailed())
        return;
    const Command fingerprint =
        Command::run(QStringLiteral("ssh-keygen"),
                     {QStringLiteral("-l"), QStringLiteral("-E"), QStringLiteral("sha256"),
                      QStringLiteral("-f"), server.publicKeyFile(QStringLiteral("ed25519"))});
    QVERIFY(fingerprint.succeeded());

    WizardSession *user = nullptr;
    finishWithPictures(user);
    if (QTest::currentTestFailed())
        return;
    const QString address = QStringLiteral("ssh://127.0.0.1:%1").arg(server.port()) + bare;
    typeServer(user->dialogs(), address, QString());
    user->dialogs().readQuestion(
        QStringLiteral("The server 127.0.0.1 (port %1) is not known. Its ED25519 key fingerprint "
                       "is %2. Do you trust it?")
            .arg(server.port())
            .arg(QString::fromUtf8(fingerprint.output.split(' ').value(1))),
        Reading, QMessageBox::Yes, Qt::Key_Y, Qt::AltModifier);
    viewOnTheWeb(user->dialogs(),
                 QStringLiteral("Your page was put on the branch main of %1.").arg(address));
    USER(*user, click(user->form().publishbutton));
    QTRY_COMPARE(m_opener->given(),
                 QStringList(QStringLiteral("https://example.org/~me/index.htm")));
    const QString site = path(QStringLiteral("site"));
    for (const QString &name : TestFiles::entries(site))
        QCOMPARE(gitIn(bare, {QStringLiteral("cat-file"), QStringLiteral("blob"),
                              QStringLiteral("main:") + name})
                     .output,
                 TestFiles::read(site + QLatin1Char('/') + name));
    QVERIFY(Command::run(QStringLiteral("ssh-keygen"),
                         {QStringLiteral("-F"), QStringLiteral("[127.0.0.1]:%1").arg(server.port()),
                          QStringLiteral("-f"), m_ssh.knownHostsFile()})
                .succeeded());
    server.stop();
}

// The Git server stops answering (SIGSTOP) as the page goes: the progress dialog comes with
// the program's delay, and its Cancel ends the publish at once, with nothing pushed.
void tst_PublishFlow::cancelWhileGitServerStalls()
{
    WizardSession *user = nullptr;
    finishWithPictures(user);
    if (QTest::currentTestFailed())
        return;
    const QString bare = newRepository(QStringLiteral("stalled"));
    QElapsedTimer sinceCancel;
    typeRepository(user->dialogs(),
                   m_git->address(QStringLiteral("stalled")) + QStringLiteral(".git"), false,
                   [this] { m_git->pause(); });
    user->dialogs().cancelProgress(QString(), {}, &sinceCancel);
    const bool answered = user->click(user->form().publishbutton);
    m_git->resume();
    QVERIFY2(answered, qPrintable(user->failure()));
    QVERIFY2(sinceCancel.elapsed() < 1500,
             qPrintable(QStringLiteral("%1 ms after the Cancel").arg(sinceCancel.elapsed())));
    QCOMPARE(user->page(), Pages::End);
    QVERIFY(!gitIn(bare, {QStringLiteral("rev-parse"), QStringLiteral("-q"),
                          QStringLiteral("--verify"), QStringLiteral("pages")})
                 .succeeded());
}

void tst_PublishFlow::finishWithBigPictures(WizardSession *&user)
{
    finishWithPictures(user);
    if (QTest::currentTestFailed())
        return;
    // Pictures large enough that the upload is still on its first file when the watcher acts on
    // the server, however late a busy machine runs the watcher: three small files go up in a
    // few milliseconds.
    for (const char *name : {"pic.gif", "tile.gif"})
        QVERIFY(QFile(path(QStringLiteral("site/") + QLatin1String(name))).resize(64 << 20));
    QVERIFY(m_ssh.knowOnly(m_ssh.server().knownHostsLine()));
}

// The server stops answering the moment the upload has made its first file there, on its own
// thread as a host hangs. Cancel in the progress dialog that comes then ends the upload at once:
// no notice, and the window takes input again.
void tst_PublishFlow::cancelWhileServerStalls()
{
    WizardSession *user = nullptr;
    finishWithBigPictures(user);
    if (QTest::currentTestFailed())
        return;
    OnFirstFile stall(sshFolder(), [this] { m_ssh.server().pause(); });
    QVERIFY(stall.isValid());
    QElapsedTimer sinceCancel;
    typeServer(user->dialogs(), sshAddress(), QString());
    user->dialogs().cancelProgress(QString(), {}, &sinceCancel);
    const bool answered = user->click(user->form().publishbutton);
    stall.stop();
    QVERIFY2(answered, qPrintable(user->failure()));
    QVERIFY(stall.happened());
    QVERIFY2(sinceCancel.elapsed() < 1500,
             qPrintable(QStringLiteral("%1 ms after the Cancel").arg(sinceCancel.elapsed())));
    QVERIFY(!QApplication::overrideCursor());
    QCOMPARE(user->page(), Pages::End);
}

// The connection breaks the moment the upload has made its first file on the server (the
// server's side of every connection ends, as when a host's link goes down): the error notice
// says so and that nothing was changed, the partial file is gone from the server, and the
// window takes input again.
void tst_PublishFlow::connectionBreaksMidUpload()
{
    WizardSession *user = nullptr;
    finishWithBigPictures(user);
    if (QTest::currentTestFailed())
        return;
    OnFirstFile cut(sshFolder(), [this] { m_ssh.server().cutConnections(); });
    QVERIFY(cut.isValid());
    typeServer(user->dialogs(), sshAddress(), QString());
    user->dialogs().notice(QStringLiteral(
        "The connection to the server broke off. Nothing on the server was changed: your old "
        "files are still there as they were. Put the page on the Web again once the connection "
        "works."));
    const bool answered = user->click(user->form().publishbutton);
    cut.stop();
    QVERIFY2(answered, qPrintable(user->failure()));
    QVERIFY(cut.happened());
    QCOMPARE(TestFiles::entries(sshFolder()), QStringList());
    QVERIFY(!QApplication::overrideCursor());
    QCOMPARE(user->page(), Pages::End);
}

void tst_PublishFlow::closeWhileUploading_data()
{
    QTest::addColumn<bool>("quit");
    QTest::newRow("quit") << true;
    QTest::newRow("go on") << false;
}

// The window closed while the upload waits for a server that does not answer: the quit
// question comes (and no progress over it); Yes stops the upload and closes the window at once,
// No lets the upload go on to its end once the server answers again.
void tst_PublishFlow::closeWhileUploading()
{
    QFETCH(bool, quit);
    WizardSession *user = nullptr;
    finishWithPictures(user);
    if (QTest::currentTestFailed())
        return;
    TForm1 &form = user->form();
    QVERIFY(m_ssh.knowOnly(m_ssh.server().knownHostsLine()));
    QString covered;
    typeServer(user->dialogs(), sshAddress(), QString(), [&] {
        m_ssh.server().pause();
        QTimer::singleShot(100, &form, [&] {
            // The window's frame closes it only while no dialog is in front of it.
            if (QWidget *modal = QApplication::activeModalWidget())
                covered = describeModal(modal);
            else
                form.close();
        });
    });
    QElapsedTimer sinceAnswer;
    user->dialogs().readQuestion(QuitQuestion, Reading, quit ? QMessageBox::Yes : QMessageBox::No,
                                 Qt::Key_unknown, Qt::NoModifier, &sinceAnswer);
    if (!quit) {
        user->dialogs().dialog(QStringLiteral("HTML Vantrel"), [&](QWidget *w) {
            auto *box = qobject_cast<QMessageBox *>(w);
            const QString expected = QStringLiteral("Your page was put on ") + sshAddress() + '.';
            if (!box || box->text() != expected)
                return QStringLiteral("expected the notice ") + expected;
            box->button(QMessageBox::Ok)->click();
            return QString();
        });
        QTimer::singleShot(Reading + std::chrono::milliseconds(1500), this,
                           [this] { m_ssh.server().resume(); });
    }
    USER(*user, click(form.publishbutton));
    QVERIFY2(covered.isEmpty(), qPrintable(covered));
    if (quit) {
        QTRY_VERIFY_WITH_TIMEOUT(!form.isVisible(), 2000);
        QVERIFY2(
            sinceAnswer.elapsed() < 1500,
            qPrintable(QStringLiteral("closed %1 ms after the Yes").arg(sinceAnswer.elapsed())));
    } else {
        QVERIFY(form.isVisible());
        QVERIFY(holdsSite(sshFolder()));
    }
    QVERIFY(!QApplication::overrideCursor());
}

QTEST_MAIN(tst_PublishFlow)
#include "tst_publishflow.moc"
