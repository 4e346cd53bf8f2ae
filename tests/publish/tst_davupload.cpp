// SPDX-License-Identifier: MIT

// Uploads over WebDAV to Apache's mod_dav over HTTPS, started by the test on a free port of
// 127.0.0.1 with a certificate of the test's own authority, which the upload trusts in place of
// the system's store.

#include "DavServer.h"
#include "ScopedEnvironment.h"
#include "SmallFolder.h"
#include "TestAuthority.h"
#include "TestUser.h"
#include "UploadFixture.h"

#include <QFile>
#include <QTest>

class tst_DavUpload : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void uploadAndReplace();
    void authoritiesFromTheEnvironment_data();
    void authoritiesFromTheEnvironment();
    void refused_data();
    void refused();
    void spaceFull();
    void stallDuringRenames();

private:
    // A server that does not answer is given up after `limitSeconds`.
    Uploader uploader(const QString &folder, const QString &password, TestQuestions &questions,
                      int limitSeconds = 10);

    // Declared first and so destroyed last: the objects below use folders inside it.
    QTemporaryDir m_root;
    std::unique_ptr<TestUser> m_user;
    std::unique_ptr<TestAuthority> m_authority;
    std::unique_ptr<DavServer> m_server;
    QString m_password = QStringLiteral("dav-Secret 1");
};

// A failed check here makes Qt Test skip the test functions, so they can use the pointers set here
// without testing for null.
void tst_DavUpload::initTestCase()
{
    QVERIFY(m_root.isValid());
    TestUser::openToOthers(m_root.path());
    for (const char *dir : {"dav", "ca", "user", "local"})
        QVERIFY(QDir().mkpath(m_root.filePath(QLatin1String(dir))));
    m_user = std::make_unique<TestUser>(m_root.filePath(QStringLiteral("user")));
    QVERIFY2(m_user->isValid(), qPrintable(m_user->error()));
    m_authority = std::make_unique<TestAuthority>(m_root.filePath(QStringLiteral("ca")));
    QString error;
    QVERIFY2(m_authority->create(&error), qPrintable(error));
    m_server = std::make_unique<DavServer>(m_root.filePath(QStringLiteral("dav")));
    QDir().mkpath(m_server->site());
    m_user->own(m_root.filePath(QStringLiteral("dav")));
    QVERIFY2(m_server->start(m_user->name(), m_password, m_authority->certificateFile(),
                             m_authority->keyFile(), &error),
             qPrintable(error));
}

void tst_DavUpload::init()
{
    const QString site = m_server->site();
    QDir(site).removeRecursively();
    QVERIFY(QDir().mkpath(site));
    // The test process has just made the folder anew, so its ownership has to be handed over again
    // each time.
    m_user->own(site);
}

Uploader tst_DavUpload::uploader(const QString &folder, const QString &password,
                                 TestQuestions &questions, int limitSeconds)
{
    UploadOptions options;
    options.caFile = m_authority->authorityFile();
    options.connectTimeoutSeconds = limitSeconds;
    options.stallSeconds = limitSeconds;
    const QString address = QStringLiteral("https://127.0.0.1:%1").arg(m_server->port()) + folder;
    return Uploader(ServerAddress::parse(address), m_user->name(), Secret(password), options,
                    questions);
}

// The leading :: reaches the fixture's function; the bare name would find this slot, which takes
// no arguments.
void tst_DavUpload::uploadAndReplace()
{
    ::uploadAndReplace(
        [&](TestQuestions &questions) {
            return uploader(QStringLiteral("/"), m_password, questions);
        },
        m_root.filePath(QStringLiteral("local")), m_server->site());
}

void tst_DavUpload::authoritiesFromTheEnvironment_data()
{
    // SSL_CERT_FILE's value; "ca" for the test authority's file, empty for none.
    QTest::addColumn<QString>("variable");
    QTest::addColumn<bool>("trusted");
    QTest::newRow("the test authority's file") << QStringLiteral("ca") << true;
    QTest::newRow("no variable: the system's store") << QString() << false;
    QTest::newRow("a file that is not there") << QStringLiteral("/nonexistent/ca.pem") << false;
}

// The user's options trust the authorities of the file SSL_CERT_FILE names in place of the
// system's store, which knows nothing of the test's authority; a server that is not trusted
// gets no password and no file.
void tst_DavUpload::authoritiesFromTheEnvironment()
{
    QFETCH(QString, variable);
    QFETCH(bool, trusted);
    if (variable == QLatin1String("ca"))
        variable = m_authority->authorityFile();
    UploadOptions options;
    {
        ScopedEnvironment environment;
        if (variable.isEmpty())
            environment.unset("SSL_CERT_FILE");
        else
            environment.set("SSL_CERT_FILE", QFile::encodeName(variable));
        options = UploadOptions::forUser();
    }
    QCOMPARE(options.caFile, variable);
    options.connectTimeoutSeconds = options.stallSeconds = 10;
    TestQuestions questions;
    Uploader up(ServerAddress::parse(QStringLiteral("https://127.0.0.1:%1/").arg(m_server->port())),
                m_user->name(), Secret(m_password), options, questions);
    const LocalSite site(m_root.filePath(QStringLiteral("local/site")));
    const QString error = uploadError(up, site);
    if (trusted) {
        QCOMPARE(error, QString());
        QVERIFY(site.isOn(m_server->site()));
    } else {
        const QString refused = UploadError::notTrusted(QStringLiteral("127.0.0.1"), {}).message();
        QVERIFY2(error.startsWith(refused.left(refused.indexOf(QLatin1Char('(')))),
                 qPrintable(error));
        QCOMPARE(TestFiles::entries(m_server->site()), QStringList());
    }
}

void tst_DavUpload::refused_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("error");
    QTest::newRow("wrong password")
        << QStringLiteral("/") << QStringLiteral("wrong") << UploadError::wrongLogin().message();
    // The empty password stands for the right one, which refused() puts in, so only the folder is
    // wrong here.
    QTest::newRow("missing folder")
        << QStringLiteral("/gone/") << QString()
        << UploadError::folderMissing(QStringLiteral("/gone/")).message();
}

void tst_DavUpload::refused()
{
    QFETCH(QString, folder);
    QFETCH(QString, password);
    QFETCH(QString, error);
    TestQuestions questions;
    const LocalSite old(m_root.filePath(QStringLiteral("local/old")), 1);
    Uploader first = uploader(QStringLiteral("/"), m_password, questions);
    QCOMPARE(uploadError(first, old), QString());
    // Generation 2 differs from the generation 1 already on the server, so the last check can tell
    // whether old files were replaced.
    const LocalSite site(m_root.filePath(QStringLiteral("local/new")), 2);
    Uploader up = uploader(folder, password.isEmpty() ? m_password : password, questions);
    QCOMPARE(uploadError(up, site), error);
    QVERIFY(old.isOn(m_server->site()));
}

// A folder with too little room: the server says so, and nothing is left there.
void tst_DavUpload::spaceFull()
{
    if (!TestUser::isRoot())
        QSKIP("Only root may mount the small file system that fills up");
    const QString small = m_server->site() + QStringLiteral("/small");
    const SmallFolder room(small, m_user->name());
    QVERIFY2(room.isMounted(), qPrintable(room.error()));
    const LocalSite site(m_root.filePath(QStringLiteral("local/big")), 2, 200 * 1024);
    TestQuestions questions;
    Uploader up = uploader(QStringLiteral("/small/"), m_password, questions);
    QCOMPARE(uploadError(up, site), UploadError::spaceFull().message());
    QCOMPARE(TestFiles::entries(small), QStringList());
}

// Apache stops answering once the first file has its name: the next request gets no answer
// within the limit, and the break says which file is new and which are not.
void tst_DavUpload::stallDuringRenames()
{
    const LocalSite site(m_root.filePath(QStringLiteral("local/site")));
    TestQuestions questions;
    Uploader up = uploader(QStringLiteral("/"), m_password, questions, 2);
    qint64 tookMs = -1;
    const QString error = uploadThenStall(
        up, questions, site, m_server->site() + QStringLiteral("/photo one.jpg"),
        [this] { m_server->pause(); }, false, &tookMs);
    m_server->resume();
    QVERIFY(tookMs >= 0);
    QCOMPARE(error, brokeAfterFirstFile());
}

QTEST_GUILESS_MAIN(tst_DavUpload)
#include "tst_davupload.moc"
