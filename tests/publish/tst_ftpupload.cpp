// SPDX-License-Identifier: MIT

// Uploads over FTPS and FTP to vsftpd, started by the test on free ports of 127.0.0.1 with a
// certificate of the test's own authority, which the upload trusts in place of the system's
// store. vsftpd logs users in through the system's accounts, so these tests run as root.

#include "FtpServer.h"
#include "TestUser.h"
#include "TestAuthority.h"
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

private:
    Uploader uploader(const QString &scheme, quint16 port, const QString &caFile,
                      TestQuestions &questions);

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
                                 TestQuestions &questions)
{
    UploadOptions options;
    options.caFile = caFile;
    options.connectTimeoutSeconds = 10;
    options.stallSeconds = 10;
    // The login starts in the user's home, where the address's folder lies.
    const QString address = scheme + QStringLiteral("://127.0.0.1:%1/www/").arg(port);
    return Uploader(ServerAddress::parse(address), m_user->name(), Secret(m_user->password()),
                    options, questions);
}

// FTPS: a first upload and a replacing one, each leaving exactly the page and its pictures.
void tst_FtpUpload::ftps()
{
    TestQuestions questions;
    const LocalSite first(m_root.filePath(QStringLiteral("local/first")), 1);
    Uploader one =
        uploader(QStringLiteral("ftps"), m_ftps->port(), m_authority->authorityFile(), questions);
    QCOMPARE(uploadError(one, first), QString());
    QVERIFY(first.isOn(m_site));
    const LocalSite second(m_root.filePath(QStringLiteral("local/second")), 2);
    Uploader two =
        uploader(QStringLiteral("ftps"), m_ftps->port(), m_authority->authorityFile(), questions);
    QCOMPARE(uploadError(two, second), QString());
    QVERIFY(second.isOn(m_site));
    QVERIFY(questions.asked.isEmpty());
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

QTEST_GUILESS_MAIN(tst_FtpUpload)
#include "tst_ftpupload.moc"
