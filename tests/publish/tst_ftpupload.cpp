// SPDX-License-Identifier: MIT

// Uploads over FTPS and FTP to vsftpd, started by the test on free ports of 127.0.0.1 with a
// certificate of the test's own authority, which the upload trusts in place of the system's
// store. vsftpd logs users in through the system's accounts, so these tests run as root.

#include "FtpServer.h"
#include "SmallFolder.h"
#include "TestAuthority.h"
#include "TestUser.h"
#include "UploadFixture.h"

#include <QFile>
#include <QTest>

class tst_FtpUpload : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void ftps();
    void plainAfterQuestion_data();
    void plainAfterQuestion();
    void untrusted();
    void spaceFull();
    void refused_data();
    void refused();
    void lineBreakInName_data();
    void lineBreakInName();
    void stallDuringRenames();

private:
    // To www/ + `folder` in the user's home, with the user's password unless another is given.
    Uploader uploader(const QString &scheme, quint16 port, const QString &caFile,
                      TestQuestions &questions, const QString &folder = QString(),
                      const QString &password = QString(), int limitSeconds = 10);

    QTemporaryDir m_root;
    QString m_site;
    std::unique_ptr<TestUser> m_user;
    std::unique_ptr<TestAuthority> m_authority;
    std::unique_ptr<FtpServer> m_ftps;
    std::unique_ptr<FtpServer> m_ftp;
};

void tst_FtpUpload::initTestCase()
{
    if (!TestUser::isRoot())
        QSKIP("vsftpd checks the system's accounts and passwords, which takes root");
    QVERIFY(m_root.isValid());
    TestUser::openToOthers(m_root.path());
    for (const char *dir : {"tls", "plain", "ca", "user", "local"})
        QVERIFY(QDir().mkpath(m_root.filePath(QLatin1String(dir))));
    m_user = std::make_unique<TestUser>(m_root.filePath(QStringLiteral("user")));
    QVERIFY2(m_user->isValid(), qPrintable(m_user->error()));
    m_authority = std::make_unique<TestAuthority>(m_root.filePath(QStringLiteral("ca")));
    QString error;
    QVERIFY2(m_authority->create(&error), qPrintable(error));
    m_ftps = std::make_unique<FtpServer>(m_root.filePath(QStringLiteral("tls")));
    QVERIFY2(m_ftps->start(m_authority->certificateFile(), m_authority->keyFile(), &error),
             qPrintable(error));
    m_ftp = std::make_unique<FtpServer>(m_root.filePath(QStringLiteral("plain")));
    QVERIFY2(m_ftp->start(QString(), QString(), &error), qPrintable(error));
}

void tst_FtpUpload::init()
{
    m_site = m_root.filePath(QStringLiteral("user/www"));
    QDir(m_site).removeRecursively();
    QVERIFY(QDir().mkpath(m_site));
    m_user->own(m_site);
}

Uploader tst_FtpUpload::uploader(const QString &scheme, quint16 port, const QString &caFile,
                                 TestQuestions &questions, const QString &folder,
                                 const QString &password, int limitSeconds)
{
    UploadOptions options;
    options.caFile = caFile;
    options.connectTimeoutSeconds = limitSeconds;
    options.stallSeconds = limitSeconds;
    // The login starts in the user's home, where the address's folder lies.
    const QString address = scheme + QStringLiteral("://127.0.0.1:%1/www/").arg(port) + folder;
    return Uploader(ServerAddress::parse(address), m_user->name(),
                    Secret(password.isEmpty() ? m_user->password() : password), options, questions);
}

// FTPS: a first upload and a replacing one, each leaving exactly the page and its pictures.
void tst_FtpUpload::ftps()
{
    uploadAndReplace(
        [&](TestQuestions &questions) {
            return uploader(QStringLiteral("ftps"), m_ftps->port(), m_authority->authorityFile(),
                            questions);
        },
        m_root.filePath(QStringLiteral("local")), m_site);
}

void tst_FtpUpload::plainAfterQuestion_data()
{
    QTest::addColumn<bool>("yes");
    QTest::newRow("yes") << true;
    QTest::newRow("no") << false;
}

// Plain FTP sends the password in the clear: asked first, and nothing is sent on No.
void tst_FtpUpload::plainAfterQuestion()
{
    QFETCH(bool, yes);
    TestQuestions questions;
    questions.clear = yes;
    const LocalSite site(m_root.filePath(QStringLiteral("local/site")));
    Uploader up = uploader(QStringLiteral("ftp"), m_ftp->port(), QString(), questions);
    QCOMPARE(uploadError(up, site), yes ? QString() : QStringLiteral("aborted"));
    QCOMPARE(questions.asked, QStringList(QStringLiteral("clear")));
    QCOMPARE(site.isOn(m_site), yes);
    QVERIFY(yes || questions.names.isEmpty());
}

// A certificate the system's store does not vouch for stops the upload before the login.
void tst_FtpUpload::untrusted()
{
    TestQuestions questions;
    const LocalSite site(m_root.filePath(QStringLiteral("local/site")));
    Uploader up = uploader(QStringLiteral("ftps"), m_ftps->port(), QString(), questions);
    const QString error = uploadError(up, site);
    QVERIFY2(error.startsWith(QStringLiteral("The server 127.0.0.1 could not prove that it "
                                             "really is 127.0.0.1 (")),
             qPrintable(error));
    QVERIFY2(error.endsWith(QStringLiteral("). The upload was stopped and your password was not "
                                           "sent")),
             qPrintable(error));
    QCOMPARE(TestFiles::entries(m_site), QStringList());
}

// A folder with too little room: vsftpd ends the file as a broken connection would, but
// answers again at once, which is told as a full space or a break; nothing is left there.
void tst_FtpUpload::spaceFull()
{
    const QString small = m_site + QStringLiteral("/small");
    const SmallFolder room(small, m_user->name());
    QVERIFY2(room.isMounted(), qPrintable(room.error()));
    const LocalSite site(m_root.filePath(QStringLiteral("local/big")), 2, 200 * 1024);
    TestQuestions questions;
    Uploader up = uploader(QStringLiteral("ftps"), m_ftps->port(), m_authority->authorityFile(),
                           questions, QStringLiteral("small/"));
    QCOMPARE(uploadError(up, site),
             UploadError::stoppedTaking(QStringLiteral("photo one.jpg")).message());
    QCOMPARE(TestFiles::entries(small), QStringList());
}

void tst_FtpUpload::refused_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("error");
    QTest::addColumn<bool>("plainServer");
    QTest::newRow("wrong password") << QString() << false << QStringLiteral("wrong")
                                    << UploadError::wrongLogin().message() << false;
    QTest::newRow("missing folder")
        << QStringLiteral("gone/") << false << QString()
        << UploadError::folderMissing(QStringLiteral("/www/gone/")).message() << false;
    QTest::newRow("read-only folder")
        << QString() << true << QString()
        << UploadError::folderNotWritable(QStringLiteral("/www/")).message() << false;
    QTest::newRow("ftps to a server without TLS")
        << QString() << false << QString()
        << UploadError::noEncryption(QStringLiteral("127.0.0.1"),
                                     QStringLiteral("Requested SSL level failed"))
               .message()
        << true;
}

// Each refusal in its own words, the old page left as it was.
void tst_FtpUpload::refused()
{
    QFETCH(QString, folder);
    QFETCH(bool, readOnly);
    QFETCH(QString, password);
    QFETCH(QString, error);
    QFETCH(bool, plainServer);
    TestQuestions questions;
    const LocalSite old(m_root.filePath(QStringLiteral("local/old")), 1);
    Uploader first =
        uploader(QStringLiteral("ftps"), m_ftps->port(), m_authority->authorityFile(), questions);
    QCOMPARE(uploadError(first, old), QString());
    if (readOnly)
        QVERIFY(QFile::setPermissions(m_site, QFile::ReadOwner | QFile::ExeOwner |
                                                  QFile::ReadOther | QFile::ExeOther));
    const LocalSite site(m_root.filePath(QStringLiteral("local/new")), 2);
    Uploader up = uploader(QStringLiteral("ftps"), (plainServer ? m_ftp : m_ftps)->port(),
                           m_authority->authorityFile(), questions, folder, password);
    QCOMPARE(uploadError(up, site), error);
    QVERIFY(old.isOn(m_site));
}

void tst_FtpUpload::lineBreakInName_data()
{
    QTest::addColumn<bool>("tls");
    QTest::newRow("FTPS") << true;
    QTest::newRow("FTP") << false;
}

// A page from elsewhere may name its picture "a.jpg\r\nDELE victim.txt": the name is refused
// before anything is asked or sent, so the server runs no command the name carries.
void tst_FtpUpload::lineBreakInName()
{
    QFETCH(bool, tls);
    QVERIFY(TestFiles::write(m_site + QStringLiteral("/victim.txt"), "still here"));
    m_user->own(m_site + QStringLiteral("/victim.txt"));
    LocalSite site(m_root.filePath(QStringLiteral("local/site")));
    site.pictures[1].name = QStringLiteral("a.jpg\r\nDELE victim.txt");
    TestQuestions questions;
    questions.clear = true;
    Uploader up = tls ? uploader(QStringLiteral("ftps"), m_ftps->port(),
                                 m_authority->authorityFile(), questions)
                      : uploader(QStringLiteral("ftp"), m_ftp->port(), QString(), questions);
    QCOMPARE(uploadError(up, site),
             QStringLiteral("The name a.jpg\u240d\u240aDELE victim.txt holds a line break or "
                            "another control character, which an FTP server could take for a "
                            "command, so nothing was sent. Give the file another name, or use an "
                            "address that starts with sftp://"));
    QCOMPARE(questions.asked, QStringList());
    QCOMPARE(questions.names, QStringList());
    QCOMPARE(TestFiles::entries(m_site), QStringList(QStringLiteral("victim.txt")));
    QCOMPARE(TestFiles::read(m_site + QStringLiteral("/victim.txt")), QByteArray("still here"));
}

// vsftpd stops answering once the first file has its name: the next command gets no answer
// within the limit, and the break says which file is new and which are not.
void tst_FtpUpload::stallDuringRenames()
{
    const LocalSite site(m_root.filePath(QStringLiteral("local/site")));
    TestQuestions questions;
    Uploader up = uploader(QStringLiteral("ftps"), m_ftps->port(), m_authority->authorityFile(),
                           questions, QString(), QString(), 2);
    qint64 tookMs = -1;
    const QString error = uploadThenStall(
        up, questions, site, m_site + QStringLiteral("/photo one.jpg"), [this] { m_ftps->pause(); },
        false, &tookMs);
    m_ftps->resume();
    QVERIFY(tookMs >= 0);
    QCOMPARE(error, brokeAfterFirstFile());
}

QTEST_GUILESS_MAIN(tst_FtpUpload)
#include "tst_ftpupload.moc"
