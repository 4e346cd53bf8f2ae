// SPDX-License-Identifier: MIT

// "Put on the Web..." on "end": the dialog's answers, the upload of the written page and its
// two pictures to a real sshd on 127.0.0.1, its questions and progress through the program's
// dialogs, the end notice and its "View it on the Web", and what is remembered.

#include "FakeOpener.h"
#include "FinishFixture.h"
#include "RememberedServer.h"
#include "ServerProcess.h"
#include "SshFixture.h"
#include "TestFiles.h"
#include "TestUser.h"
#include "UploadError.h"
#include "Web1.h"

#include <QApplication>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using DialogTexts::copyQuestion;

class tst_Publish : public QObject, private FinishFixture
{
    Q_OBJECT
public:
    tst_Publish() : FinishFixture(Style::Netscape) {}

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void uploadAndView_data();
    void uploadAndView();
    void refusedCopyStaysHome_data();
    void refusedCopyStaysHome();
    void remembered();
    void failureStaysOnEnd();
    void cancelInProgress();
    void plainFtpAsksFirst_data();
    void plainFtpAsksFirst();
    void loginInAddress_data();
    void loginInAddress();

private:
    // A new window whose uploads find the test server's known_hosts and the keys in
    // `sshFolder`; gives whether it is on screen.
    bool openUploadingWith(const QString &sshFolder);
    // Finish with both pictures copied beside the document, unless a copy question is answered
    // otherwise: the wizard on "end".
    void finishWithPictures(Answer background = Answer::Yes, Answer picture = Answer::Yes);
    QString address() const;
    PublishForm typed(bool remember = false, const QString &web = QString()) const;
    QString question() const;

    QTemporaryDir m_root;
    SshFixture m_ssh;
    QString m_site;
    // No test starts the desktop's own opener.
    std::unique_ptr<FakeOpener> m_opener;
};

void tst_Publish::initTestCase()
{
    QVERIFY(m_root.isValid());
    QVERIFY(QDir().mkpath(m_root.filePath(QStringLiteral("config"))));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_root.filePath(QStringLiteral("config"))));
    QString error;
    QVERIFY2(m_ssh.start(m_root.path(), &error), qPrintable(error));
}

void tst_Publish::init()
{
    m_site = m_root.filePath(QStringLiteral("user/www"));
    QDir(m_site).removeRecursively();
    QVERIFY(QDir().mkpath(m_site));
    m_ssh.user().own(m_site);
    QDir(m_root.filePath(QStringLiteral("config"))).removeRecursively();
    QVERIFY(QDir().mkpath(m_root.filePath(QStringLiteral("config"))));
    m_opener = std::make_unique<FakeOpener>();
    QVERIFY(m_opener->isValid());
    QVERIFY(openUploadingWith(m_ssh.sshFolder()));
}

bool tst_Publish::openUploadingWith(const QString &sshFolder)
{
    PublishSetup publish;
    publish.options = UploadOptions();
    publish.options.sshFolder = sshFolder;
    publish.options.knownHostsFile = m_ssh.knownHostsFile();
    publish.options.connectTimeoutSeconds = 10;
    publish.options.stallSeconds = 10;
    if (!openWizard(publish))
        return false;
    // No progress dialog unless a test asks for one, however busy the machine.
    m_dialogs->setProgressDelay(std::chrono::hours(1));
    return true;
}

void tst_Publish::cleanup()
{
    closeWizard();
    m_opener.reset();
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

QString tst_Publish::address() const
{
    return QStringLiteral("sftp://127.0.0.1:%1").arg(m_ssh.server().port()) + m_site;
}

PublishForm tst_Publish::typed(bool remember, const QString &web) const
{
    return {address(), m_ssh.user().name(), QString(), web, remember};
}

QString tst_Publish::question() const
{
    return QStringLiteral("The server 127.0.0.1 (port %1) is not known. Its ED25519 key "
                          "fingerprint is %2. Do you trust it?")
        .arg(QString::number(m_ssh.server().port()), m_ssh.fingerprint());
}

// The settings file and its folder, readable by the user alone.
static void checkPrivate(const QString &settingsFile)
{
    QCOMPARE(QFileInfo(QFileInfo(settingsFile).path()).permissions() & 0x7777,
             QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadUser |
                 QFile::WriteUser | QFile::ExeUser);
    QCOMPARE(QFileInfo(settingsFile).permissions() & 0x7777,
             QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
}

void tst_Publish::finishWithPictures(Answer background, Answer picture)
{
    const QString images = m_dir->filePath(QStringLiteral("images"));
    QVERIFY(QDir().mkpath(images));
    QVERIFY(TestFiles::write(images + QStringLiteral("/back.png"), TestFiles::pattern(5000, 1)));
    QVERIFY(TestFiles::write(images + QStringLiteral("/photo.jpg"), TestFiles::pattern(70000, 2)));
    m_dialogs->expectFile(QStringLiteral("Locate Background Image"),
                          images + QStringLiteral("/back.png"));
    m_form->bgimage->choose();
    m_form->piclocation->setText(images + QStringLiteral("/photo.jpg"));
    m_form->wantpicture->setTicked(true);
    // As the picture's dialog leaves it when it chose the file.
    m_form->locatepic.setFileName(images + QStringLiteral("/photo.jpg"));
    placeOnDone();
    QVERIFY(QDir().mkpath(m_dir->filePath(QStringLiteral("site"))));
    m_dialogs->expectFile(DialogTexts::SaveTitle,
                          m_dir->filePath(QStringLiteral("site/index.htm")));
    m_dialogs->expectConfirm(copyQuestion(m_form->imagelocation->text()), background);
    m_dialogs->expectConfirm(copyQuestion(m_form->piclocation->text()), picture);
    finish();
    VERIFY_DIALOGS(*m_dialogs);
    QCOMPARE(m_form->Notebook1->activePage(), Pages::End);
    QVERIFY(m_form->publishbutton->isVisible());
}

// The page and both pictures go up byte for byte after the unknown server is trusted; the end
// notice offers the page on the Web, which opens the Web folder's address and the document's
// name, through the desktop's opener; one that fails is told. Nothing is remembered.
void tst_Publish::uploadAndView_data()
{
    QTest::addColumn<int>("openerExit");
    QTest::newRow("browser opens") << 0;
    QTest::newRow("no browser starts") << 3;
}

void tst_Publish::uploadAndView()
{
    QFETCH(int, openerExit);
    if (openerExit) {
        m_opener.reset();
        m_opener = std::make_unique<FakeOpener>(openerExit);
        QVERIFY(m_opener->isValid());
    }
    finishWithPictures();
    QVERIFY(m_ssh.knowOnly(QString()));
    m_dialogs->expectPublish(typed(false, QStringLiteral("example.org/my site")));
    m_dialogs->expectConfirm(question(), Answer::Yes);
    m_dialogs->expectInform(QStringLiteral("Your page was put on ") + address() + QLatin1Char('.'),
                            QStringLiteral("View it on the Web"), true);
    if (openerExit)
        m_dialogs->expectError(QStringLiteral(
            "No Web browser could be started to show https://example.org/my site/index.htm."));
    QTest::mouseClick(m_form->publishbutton, Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(m_dialogs->pending(), 0, 20000);
    VERIFY_DIALOGS(*m_dialogs);

    const QString local = m_dir->filePath(QStringLiteral("site/"));
    QCOMPARE(TestFiles::entries(m_site), TestFiles::entries(local));
    QCOMPARE(TestFiles::entries(m_site),
             (QStringList{QStringLiteral("back.png"), QStringLiteral("index.htm"),
                          QStringLiteral("photo.jpg")}));
    for (const QString &name : TestFiles::entries(m_site))
        QCOMPARE(TestFiles::read(m_site + QLatin1Char('/') + name), TestFiles::read(local + name));
    QTRY_COMPARE(m_opener->given(),
                 QStringList(QStringLiteral("https://example.org/my%20site/index.htm")));
    QCOMPARE(TestFiles::entries(m_root.filePath(QStringLiteral("config"))), QStringList());
    QCOMPARE(m_dialogs->offeredForms().value(0).server, QString());
}

void tst_Publish::refusedCopyStaysHome_data()
{
    QTest::addColumn<Answer>("background");
    QTest::addColumn<Answer>("picture");
    QTest::addColumn<QStringList>("sent");
    QTest::newRow("picture refused")
        << Answer::Yes << Answer::No
        << QStringList{QStringLiteral("back.png"), QStringLiteral("index.htm")};
    QTest::newRow("background refused")
        << Answer::No << Answer::Yes
        << QStringList{QStringLiteral("index.htm"), QStringLiteral("photo.jpg")};
}

// A picture the user would not have copied beside the page is not named by it, and never goes
// up from where it lies: only what the written page names is sent.
void tst_Publish::refusedCopyStaysHome()
{
    QFETCH(Answer, background);
    QFETCH(Answer, picture);
    QFETCH(QStringList, sent);
    finishWithPictures(background, picture);
    QVERIFY(m_ssh.knowOnly(m_ssh.server().knownHostsLine()));
    m_dialogs->expectPublish(typed());
    m_dialogs->expectInform(QStringLiteral("Your page was put on ") + address() + QLatin1Char('.'),
                            QString(), false);
    m_form->publishbutton->click();
    VERIFY_DIALOGS(*m_dialogs);
    QCOMPARE(TestFiles::entries(m_site), sent);
    const QString local = m_dir->filePath(QStringLiteral("site/"));
    QCOMPARE(TestFiles::entries(local), sent);
}

// Ticked, the server, user and Web address are kept (never the password) and offered next
// time; unticked then, they are forgotten.
void tst_Publish::remembered()
{
    finishWithPictures();
    QVERIFY(m_ssh.knowOnly(m_ssh.server().knownHostsLine()));
    PublishForm form = typed(true, QStringLiteral("https://example.org/"));
    form.password = QStringLiteral("secret-word");
    m_dialogs->expectPublish(form);
    m_dialogs->expectInform(QStringLiteral("Your page was put on ") + address() + QLatin1Char('.'),
                            QStringLiteral("View it on the Web"), false);
    m_form->publishbutton->click();
    VERIFY_DIALOGS(*m_dialogs);
    const QByteArray kept = TestFiles::read(RememberedServer::settingsFile());
    QVERIFY2(kept.contains(m_ssh.user().name().toUtf8()), kept.constData());
    QVERIFY(!kept.contains("secret-word"));
    checkPrivate(RememberedServer::settingsFile());

    form.remember = false;
    m_dialogs->expectPublish(form);
    m_dialogs->expectInform(QStringLiteral("Your page was put on ") + address() + QLatin1Char('.'),
                            QStringLiteral("View it on the Web"), false);
    m_form->publishbutton->click();
    VERIFY_DIALOGS(*m_dialogs);
    const PublishForm offered = m_dialogs->offeredForms().value(1);
    QCOMPARE(offered.server, address());
    QCOMPARE(offered.user, m_ssh.user().name());
    QCOMPARE(offered.webAddress, QStringLiteral("https://example.org/"));
    QVERIFY(offered.password.isEmpty());
    QVERIFY(offered.remember);
    QVERIFY(!QFile::exists(RememberedServer::settingsFile()));
}

// A refused upload is told in the notice and leaves the wizard on "end" with its buttons.
void tst_Publish::failureStaysOnEnd()
{
    finishWithPictures();
    QVERIFY(m_ssh.knowOnly(m_ssh.server().knownHostsLine()));
    PublishForm form = typed();
    form.server += QStringLiteral("/missing");
    m_dialogs->expectPublish(form);
    m_dialogs->expectError(UploadError::folderMissingFromRoot(QStringLiteral("127.0.0.1"),
                                                              m_site + QStringLiteral("/missing/"))
                               .message() +
                           QLatin1Char('.'));
    m_form->publishbutton->click();
    VERIFY_DIALOGS(*m_dialogs);
    QCOMPARE(m_form->Notebook1->activePage(), Pages::End);
    QVERIFY(m_form->publishbutton->isVisible());
    QVERIFY(m_form->viewbutton->isVisible());
    QVERIFY(m_form->NextButton->isVisible());
}

// Cancel in "Uploading <name>..." ends the upload without a notice; the server holds nothing.
void tst_Publish::cancelInProgress()
{
    finishWithPictures();
    QVERIFY(m_ssh.knowOnly(m_ssh.server().knownHostsLine()));
    m_dialogs->setProgressDelay(std::chrono::milliseconds(0));
    m_dialogs->expectPublish(typed());
    m_dialogs->expectProgress(QStringLiteral("Uploading back.png..."), 1);
    m_form->publishbutton->click();
    VERIFY_DIALOGS(*m_dialogs);
    QCOMPARE(TestFiles::entries(m_site), QStringList());
}

void tst_Publish::plainFtpAsksFirst_data()
{
    QTest::addColumn<Answer>("answer");
    QTest::newRow("yes") << Answer::Yes;
    QTest::newRow("no") << Answer::No;
    QTest::newRow("closed") << Answer::Closed;
}

// Plain FTP is asked about before anything is sent: only Yes goes on (here to a port where
// nothing answers); No and a closed box end it without a notice.
void tst_Publish::plainFtpAsksFirst()
{
    QFETCH(Answer, answer);
    finishWithPictures();
    m_dialogs->expectPublish(
        {QStringLiteral("ftp://127.0.0.1:%1/www/").arg(ServerProcess::freePort()),
         QStringLiteral("me"), QStringLiteral("pw"), QString(), false});
    m_dialogs->expectConfirm(DialogTexts::PlainPasswordQuestion, answer);
    if (answer == Answer::Yes)
        m_dialogs->expectError(UploadError::cannotReach(QStringLiteral("127.0.0.1")).message() +
                               QLatin1Char('.'));
    m_form->publishbutton->click();
    VERIFY_DIALOGS(*m_dialogs);
}

void tst_Publish::loginInAddress_data()
{
    QTest::addColumn<QString>("userBox");
    QTest::addColumn<QString>("passwordBox");
    QTest::addColumn<QString>("error");
    QTest::newRow("boxes empty") << QString() << QString() << QString();
    QTest::newRow("other user in its box")
        << QStringLiteral("someone") << QString() << QStringLiteral("twoUserNames");
    QTest::newRow("other password in its box")
        << QString() << QStringLiteral("other") << UploadError::twoPasswords().message();
}

// A user name and password typed into the address log in (no key is there to offer), and
// neither the notice nor the remembered address shows the password; one that contradicts its
// box is refused before anything is sent or kept.
void tst_Publish::loginInAddress()
{
    QFETCH(QString, userBox);
    QFETCH(QString, passwordBox);
    QFETCH(QString, error);
    if (!TestUser::isRoot())
        QSKIP("Only a server run as root checks passwords, and only root may run one so");
    const QString noKeys = m_root.filePath(QStringLiteral("nokeys"));
    QVERIFY(QDir().mkpath(noKeys));
    closeWizard();
    QVERIFY(openUploadingWith(noKeys));
    finishWithPictures();
    QVERIFY(m_ssh.knowOnly(m_ssh.server().knownHostsLine()));
    const QString user = m_ssh.user().name();
    const QString password = m_ssh.user().password();
    const QString withLogin = QStringLiteral("sftp://%1:%2@127.0.0.1:%3")
                                  .arg(user, QString::fromLatin1(QUrl::toPercentEncoding(password)),
                                       QString::number(m_ssh.server().port())) +
                              m_site;
    m_dialogs->expectPublish({withLogin, userBox, passwordBox, QString(), true});
    if (error == QLatin1String("twoUserNames"))
        error = UploadError::twoUserNames(user, userBox).message();
    if (error.isEmpty())
        m_dialogs->expectInform(QStringLiteral("Your page was put on ") + address() +
                                    QLatin1Char('.'),
                                QString(), false);
    else
        m_dialogs->expectError(error + QLatin1Char('.'));
    m_form->publishbutton->click();
    VERIFY_DIALOGS(*m_dialogs);
    if (!error.isEmpty()) {
        QCOMPARE(TestFiles::entries(m_site), QStringList());
        QVERIFY(!QFile::exists(RememberedServer::settingsFile()));
        return;
    }
    QCOMPARE(TestFiles::entries(m_site).size(), 3);
    const QByteArray kept = TestFiles::read(RememberedServer::settingsFile());
    QVERIFY2(!kept.contains(password.toUtf8()) && !kept.contains(QUrl::toPercentEncoding(password)),
             kept.constData());
    QCOMPARE(RememberedServer::load()->server, address());
    QCOMPARE(RememberedServer::load()->user, user);
    checkPrivate(RememberedServer::settingsFile());
}

QTEST_MAIN(tst_Publish)
#include "tst_publish.moc"
