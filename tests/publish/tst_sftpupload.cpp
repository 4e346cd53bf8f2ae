// SPDX-License-Identifier: MIT

// Uploads over SFTP to OpenSSH's sshd, started by the test on a free port of 127.0.0.1: the
// files arrive whole, replace older ones, and a failure or a break leaves the old page in place
// with no temporary file behind. The client's home is the test's own folder.

#include "Command.h"
#include "CuttingRelay.h"
#include "RemoteFolder.h"
#include "ScopedEnvironment.h"
#include "SmallFolder.h"
#include "SshFixture.h"
#include "UploadFixture.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <atomic>

#include <sys/stat.h>
#include <sys/sysmacros.h>

class tst_SftpUpload : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void upload_data();
    void upload();
    void unknownServer_data();
    void unknownServer();
    void trustedInNewHome();
    void keyPeopleCompare_data();
    void keyPeopleCompare();
    void knownKeyKinds_data();
    void knownKeyKinds();
    void userKeyKinds_data();
    void userKeyKinds();
    void otherKindKnown();
    void changedKey_data();
    void changedKey();
    void hashedKnownHosts();
    void refusedStep();
    void homeFolder();
    void refused_data();
    void refused();
    void notOrdinary_data();
    void notOrdinary();
    void cutMidUpload();
    void stallMidUpload_data();
    void stallMidUpload();
    void replaceInOneStep();
    void cutWhileAside_data();
    void cutWhileAside();
    void cancelWhileAside();
    void cancel();
    void stallDuringRenames_data();
    void stallDuringRenames();
    void serverNotAnswering();
    void unknownName();
    void spaceFull();

private:
    void addLoginRows();
    // An uploader as the row's login says: by key, or by password with no key to offer. It
    // connects to `port` where given (a relay's), else to the server's own; a server that does
    // not answer is given up after `limitSeconds`.
    Uploader uploader(const QString &folder, const QString &password, TestQuestions &questions,
                      quint16 port = 0, int limitSeconds = 10);
    // The page and its pictures of generation 1, on the server as a first upload leaves them.
    LocalSite putOldSite();
    // An uploader by key to the server on `port`, with the keys of `sshFolder`.
    Uploader keyUploader(quint16 port, const QString &sshFolder, TestQuestions &questions) const;
    // Starts another sshd in a folder of the test's own, `name`, with host keys of `kinds`,
    // letting the fixture's user in by the fixture's key; the error, empty when it started.
    QString startServer(SshServer &server, const QStringList &kinds) const;
    QString serverFolder(const QString &name) const;
    // Hashes the names in the fixture's known_hosts, as ssh-keygen -H does.
    bool hashKnownHosts() const;
    // Whether OpenSSH's own sftp, checking strictly against `knownHosts` alone, logs in.
    QString opensshRefuses(const QString &knownHosts, quint16 port = 0) const;
    QString sshConfig() const { return m_root.filePath(QStringLiteral("home/.ssh/config")); }

    QTemporaryDir m_root;
    QString m_site;
    SshFixture m_ssh;
};

void tst_SftpUpload::initTestCase()
{
    QVERIFY(m_root.isValid());
    QVERIFY(QDir().mkpath(m_root.filePath(QStringLiteral("nokeys"))));
    QString error;
    QVERIFY2(m_ssh.start(m_root.path(), &error), qPrintable(error));
}

void tst_SftpUpload::init()
{
    m_site = m_root.filePath(QStringLiteral("user/www"));
    QDir(m_site).removeRecursively();
    QVERIFY(QDir().mkpath(m_site));
    m_ssh.user().own(m_site);
    QVERIFY(m_ssh.knowOnly(m_ssh.server().knownHostsLine()));
    QFile::remove(sshConfig());
}

void tst_SftpUpload::cleanup()
{
    m_ssh.server().resume();
    QFile::setPermissions(m_site, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    m_ssh.server().cutConnections();
}

LocalSite tst_SftpUpload::putOldSite()
{
    const LocalSite old(m_root.filePath(QStringLiteral("local/old")), 1);
    TestQuestions questions;
    Uploader first = uploader(m_site, QString(), questions);
    const QString error = uploadError(first, old);
    if (!error.isEmpty())
        QTest::qFail(qPrintable(error), __FILE__, __LINE__);
    return old;
}

Uploader tst_SftpUpload::uploader(const QString &folder, const QString &password,
                                  TestQuestions &questions, quint16 port, int limitSeconds)
{
    UploadOptions options;
    options.knownHostsFile = m_ssh.knownHostsFile();
    options.sshConfigFiles = {sshConfig()};
    options.sshFolder =
        password.isEmpty() ? m_ssh.sshFolder() : m_root.filePath(QStringLiteral("nokeys"));
    options.connectTimeoutSeconds = limitSeconds;
    options.stallSeconds = limitSeconds;
    const QString address =
        QStringLiteral("sftp://127.0.0.1:%1").arg(port ? port : m_ssh.server().port()) + folder;
    return Uploader(ServerAddress::parse(address), m_ssh.user().name(), Secret(password), options,
                    questions);
}

Uploader tst_SftpUpload::keyUploader(quint16 port, const QString &sshFolder,
                                     TestQuestions &questions) const
{
    UploadOptions options;
    options.knownHostsFile = m_ssh.knownHostsFile();
    options.sshFolder = sshFolder;
    return Uploader(ServerAddress::parse(QStringLiteral("sftp://127.0.0.1:%1").arg(port) + m_site),
                    m_ssh.user().name(), Secret(), options, questions);
}

QString tst_SftpUpload::serverFolder(const QString &name) const
{
    const QString folder = m_root.filePath(name);
    QDir().mkpath(folder);
    return folder;
}

QString tst_SftpUpload::startServer(SshServer &server, const QStringList &kinds) const
{
    server.setHostKeyKinds(kinds);
    QString error;
    if (server.start(m_ssh.user().name(),
                     QString::fromUtf8(TestFiles::read(m_ssh.clientKey() + ".pub")), &error))
        return {};
    return error.isEmpty() ? QStringLiteral("sshd did not start") : error;
}

bool tst_SftpUpload::hashKnownHosts() const
{
    return Command::run(QStringLiteral("ssh-keygen"),
                        {QStringLiteral("-H"), QStringLiteral("-f"), m_ssh.knownHostsFile()})
        .succeeded();
}

void tst_SftpUpload::addLoginRows()
{
    QTest::addColumn<bool>("byPassword");
    QTest::newRow("key") << false;
    QTest::newRow("password") << true;
}

void tst_SftpUpload::upload_data()
{
    addLoginRows();
}

// A first upload and a second one over it, each leaving exactly the page and its pictures.
void tst_SftpUpload::upload()
{
    QFETCH(bool, byPassword);
    if (byPassword && !TestUser::isRoot())
        QSKIP("Only a server run as root checks passwords, and only root may run one so");
    const QString password = byPassword ? m_ssh.user().password() : QString();
    uploadAndReplace(
        [&](TestQuestions &questions) { return uploader(m_site, password, questions); },
        m_root.filePath(QStringLiteral("local")), m_site);
}

QString tst_SftpUpload::opensshRefuses(const QString &knownHosts, quint16 port) const
{
    const QString batch = m_root.filePath(QStringLiteral("batch"));
    TestFiles::write(batch, "pwd\n");
    const Command sftp = Command::run(
        QStringLiteral("sftp"),
        {QStringLiteral("-F"), QStringLiteral("/dev/null"), QStringLiteral("-o"),
         QStringLiteral("UserKnownHostsFile=") + knownHosts, QStringLiteral("-o"),
         QStringLiteral("GlobalKnownHostsFile=/dev/null"), QStringLiteral("-o"),
         QStringLiteral("StrictHostKeyChecking=yes"), QStringLiteral("-o"),
         QStringLiteral("BatchMode=yes"), QStringLiteral("-o"),
         QStringLiteral("IdentitiesOnly=yes"), QStringLiteral("-i"), m_ssh.clientKey(),
         QStringLiteral("-P"), QString::number(port ? port : m_ssh.server().port()),
         QStringLiteral("-b"), batch, m_ssh.user().name() + QStringLiteral("@127.0.0.1")});
    return sftp.succeeded() ? QString() : QString::fromUtf8(sftp.output);
}

void tst_SftpUpload::unknownServer_data()
{
    QTest::addColumn<bool>("trust");
    QTest::addColumn<QByteArray>("config");
    QTest::addColumn<bool>("hashed");
    QTest::addColumn<int>("thinkMs");
    QTest::newRow("no") << false << QByteArray() << false << 0;
    QTest::newRow("yes, no config") << true << QByteArray() << false << 0;
    QTest::newRow("yes, hashed") << true
                                 << QByteArray(
                                        "# mine\nHashKnownHosts=yes\nHost *\n  HashKnownHosts no\n")
                                 << true << 0;
    QTest::newRow("yes, hashed for this host")
        << true
        << QByteArray("Host example.org\n  HashKnownHosts no\nHost 127.0.0.* !10.*\n"
                      "  HashKnownHosts yes\n")
        << true << 0;
    QTest::newRow("yes, hashed for others only")
        << true << QByteArray("Host * !127.0.0.1\n  HashKnownHosts yes\n") << false << 0;
    QTest::newRow("yes, included") << true << QByteArray("Include config.d/*.conf\n") << true << 0;
    // Longer than the connection's limits, which count the server's time only.
    QTest::newRow("yes after a long look") << true << QByteArray() << false << 3000;
}

// A server missing from known_hosts is asked about with its key's kind, its port and the
// fingerprint ssh-keygen shows. A Yes appends the one line OpenSSH would write, which its own
// tools then accept, and the next upload asks nothing; a No leaves the file as it was. The
// user's lines stay as they were, the last one given its end.
void tst_SftpUpload::unknownServer()
{
    QFETCH(bool, trust);
    QFETCH(QByteArray, config);
    QFETCH(bool, hashed);
    QFETCH(int, thinkMs);
    const QByteArray knownBefore =
        "# my hosts\n[127.0.0.1]:1 " + TestFiles::read(m_ssh.clientKey() + ".pub").trimmed();
    QVERIFY(TestFiles::write(m_ssh.knownHostsFile(), knownBefore));
    if (!config.isEmpty())
        QVERIFY(TestFiles::write(sshConfig(), config));
    QVERIFY(QDir().mkpath(m_root.filePath(QStringLiteral("home/.ssh/config.d"))));
    QVERIFY(TestFiles::write(m_root.filePath(QStringLiteral("home/.ssh/config.d/a.conf")),
                             "HashKnownHosts yes\n"));
    const QString port = QString::number(m_ssh.server().port());

    TestQuestions questions;
    questions.trust = trust;
    questions.thinkMs = thinkMs;
    const LocalSite site(m_root.filePath(QStringLiteral("local/site")));
    Uploader up = uploader(m_site, QString(), questions, 0, thinkMs > 0 ? 1 : 10);
    QCOMPARE(uploadError(up, site), trust ? QString() : QStringLiteral("aborted"));
    QCOMPARE(questions.asked,
             QStringList(QStringLiteral("The server 127.0.0.1 (port %1) is not known. Its ED25519 "
                                        "key fingerprint is %2. Do you trust it?")
                             .arg(port, m_ssh.fingerprint())));
    QCOMPARE(site.isOn(m_site), trust);
    const QByteArray known = TestFiles::read(m_ssh.knownHostsFile());
    if (!trust) {
        QCOMPARE(TestFiles::entries(m_site), QStringList());
        QCOMPARE(known, knownBefore);
        return;
    }
    QVERIFY(known.startsWith(knownBefore + '\n'));
    const QByteArray added = known.mid(knownBefore.size() + 1);
    QCOMPARE(added.count('\n'), 1);
    QVERIFY(added.endsWith('\n'));
    const QList<QByteArray> fields = added.trimmed().split(' ');
    const QList<QByteArray> hostKey = m_ssh.server().knownHostsLine().toUtf8().split(' ');
    QCOMPARE(fields.size(), 3);
    QCOMPARE(fields.mid(1), hostKey.mid(1, 2));
    if (hashed)
        QVERIFY2(fields[0].startsWith("|1|") && !fields[0].contains("127.0.0.1"), added);
    else
        QCOMPARE(fields[0], "[127.0.0.1]:" + port.toUtf8());
    const Command found = Command::run(QStringLiteral("ssh-keygen"),
                                       {QStringLiteral("-F"), QStringLiteral("[127.0.0.1]:") + port,
                                        QStringLiteral("-f"), m_ssh.knownHostsFile()});
    QVERIFY2(found.succeeded() && found.output.contains(fields[2]), found.output.constData());
    QCOMPARE(opensshRefuses(m_ssh.knownHostsFile()), QString());

    TestQuestions again;
    const LocalSite second(m_root.filePath(QStringLiteral("local/second")), 2);
    Uploader next = uploader(m_site, QString(), again);
    QCOMPARE(uploadError(next, second), QString());
    QVERIFY(again.asked.isEmpty());
    QCOMPARE(TestFiles::read(m_ssh.knownHostsFile()), known);
}

// A home without ~/.ssh, as a new user's: the folder is made for the user alone and the file
// readable by the user alone, where ssh finds it.
void tst_SftpUpload::trustedInNewHome()
{
    const QString home = m_root.filePath(QStringLiteral("newhome"));
    QDir(home).removeRecursively();
    QVERIFY(QDir().mkpath(home));
    ScopedEnvironment environment;
    environment.set("HOME", QFile::encodeName(home));
    UploadOptions options = UploadOptions::forUser();
    QCOMPARE(options.knownHostsFile, home + QStringLiteral("/.ssh/known_hosts"));
    options.sshFolder = m_ssh.sshFolder();
    options.connectTimeoutSeconds = options.stallSeconds = 10;
    TestQuestions questions;
    questions.trust = true;
    const LocalSite site(m_root.filePath(QStringLiteral("local/site")));
    Uploader up(ServerAddress::parse(
                    QStringLiteral("sftp://127.0.0.1:%1").arg(m_ssh.server().port()) + m_site),
                m_ssh.user().name(), Secret(), options, questions);
    QCOMPARE(uploadError(up, site), QString());
    QCOMPARE(questions.asked.size(), 1);
    QCOMPARE(QFileInfo(home + QStringLiteral("/.ssh")).permissions() & 0x7777,
             QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadUser |
                 QFile::WriteUser | QFile::ExeUser);
    QCOMPARE(QFileInfo(options.knownHostsFile).permissions() & 0x7777,
             QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
    QCOMPARE(TestFiles::read(options.knownHostsFile).count('\n'), 1);
    QCOMPARE(opensshRefuses(options.knownHostsFile), QString());
}

void tst_SftpUpload::keyPeopleCompare_data()
{
    QTest::addColumn<QStringList>("kinds");
    QTest::addColumn<QString>("asked");
    QTest::newRow("ED25519 among others") << QStringList{"ecdsa", "rsa", "ed25519"} << "ed25519";
    QTest::newRow("no ED25519") << QStringList{"ecdsa", "rsa"} << "ecdsa";
    QTest::newRow("RSA alone") << QStringList{"rsa"} << "rsa";
}

// A server with several keys is asked for its ED25519 one, the one ssh shows and Web hosts
// publish; one without it shows another. known_hosts begins, as Debian's ssh leaves it, with
// a hashed RSA entry of another server.
void tst_SftpUpload::keyPeopleCompare()
{
    QFETCH(QStringList, kinds);
    QFETCH(QString, asked);
    SshServer server(serverFolder(QStringLiteral("server-") + kinds.join('-')));
    const QString error = startServer(server, kinds);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    const QString rsa = server.publicKeyFile(QStringLiteral("rsa"));
    QVERIFY(m_ssh.knowOnly(QStringLiteral("other.example.org ") +
                           QString::fromUtf8(TestFiles::read(rsa)).section(' ', 0, 1)));
    QVERIFY(hashKnownHosts());
    const Command fingerprint =
        Command::run(QStringLiteral("ssh-keygen"),
                     {QStringLiteral("-l"), QStringLiteral("-E"), QStringLiteral("sha256"),
                      QStringLiteral("-f"), server.publicKeyFile(asked)});
    const QString expected = QString::fromUtf8(fingerprint.output.split(' ').value(1));

    for (int upload = 1; upload <= 2; ++upload) {
        TestQuestions questions;
        questions.trust = true;
        const LocalSite site(m_root.filePath(QStringLiteral("local/%1").arg(upload)), upload);
        Uploader up = keyUploader(server.port(), m_ssh.sshFolder(), questions);
        QCOMPARE(uploadError(up, site), QString());
        QVERIFY(site.isOn(m_site));
        if (upload == 1)
            QCOMPARE(
                questions.asked,
                QStringList(QStringLiteral("The server 127.0.0.1 (port %1) is not known. Its "
                                           "%2 key fingerprint is %3. Do you trust it?")
                                .arg(QString::number(server.port()), asked.toUpper(), expected)));
        else
            QCOMPARE(questions.asked, QStringList());
    }
    QVERIFY2(opensshRefuses(m_ssh.knownHostsFile(), server.port()).isEmpty(),
             TestFiles::read(m_ssh.knownHostsFile()).constData());
    server.stop();
}

void tst_SftpUpload::knownKeyKinds_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("hashed");
    for (const char *kind : {"ed25519", "ecdsa", "rsa"})
        for (const bool hashed : {false, true})
            QTest::addRow("%s, %s", kind, hashed ? "hashed" : "plain") << kind << hashed;
}

// A server with keys of every kind that known_hosts knows by one of them alone, as ssh knows
// it: the server is asked for that kind and trusted without a question, an RSA key signing
// with SHA-2 as OpenSSH's servers ask.
void tst_SftpUpload::knownKeyKinds()
{
    QFETCH(QString, kind);
    QFETCH(bool, hashed);
    SshServer server(serverFolder(QStringLiteral("server-every-kind")));
    const QString error = startServer(
        server, {QStringLiteral("ed25519"), QStringLiteral("ecdsa"), QStringLiteral("rsa")});
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY(m_ssh.knowOnly(QStringLiteral("[127.0.0.1]:%1 ").arg(server.port()) +
                           QString::fromUtf8(TestFiles::read(server.publicKeyFile(kind)))
                               .section(QLatin1Char(' '), 0, 1)));
    if (hashed)
        QVERIFY(hashKnownHosts());
    const QByteArray knownBefore = TestFiles::read(m_ssh.knownHostsFile());
    TestQuestions questions;
    const LocalSite site(m_root.filePath(QStringLiteral("local/site")));
    Uploader up = keyUploader(server.port(), m_ssh.sshFolder(), questions);
    QCOMPARE(uploadError(up, site), QString());
    QCOMPARE(questions.asked, QStringList());
    QVERIFY(site.isOn(m_site));
    QCOMPARE(TestFiles::read(m_ssh.knownHostsFile()), knownBefore);
    server.stop();
}

void tst_SftpUpload::userKeyKinds_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("ED25519") << QStringLiteral("ed25519");
    QTest::newRow("ECDSA") << QStringLiteral("ecdsa");
    QTest::newRow("RSA") << QStringLiteral("rsa");
}

// The user logs in by a key of each kind ssh makes, the only one in the user's folder.
void tst_SftpUpload::userKeyKinds()
{
    QFETCH(QString, kind);
    const QString keys = m_root.filePath(QStringLiteral("keys-") + kind);
    QDir(keys).removeRecursively();
    QVERIFY(QDir().mkpath(keys));
    const QString key = keys + QStringLiteral("/id_") + kind;
    const Command keygen = Command::run(
        QStringLiteral("ssh-keygen"), {QStringLiteral("-q"), QStringLiteral("-t"), kind,
                                       QStringLiteral("-N"), QString(), QStringLiteral("-f"), key});
    QVERIFY2(keygen.succeeded(), keygen.output.constData());
    QVERIFY(m_ssh.server().authorize(QString::fromUtf8(TestFiles::read(key + ".pub"))));
    TestQuestions questions;
    const LocalSite site(m_root.filePath(QStringLiteral("local/site")));
    Uploader up = keyUploader(m_ssh.server().port(), keys, questions);
    QCOMPARE(uploadError(up, site), QString());
    QVERIFY(site.isOn(m_site));
}

// A server known only by a key of a kind it no longer has is refused as a changed key,
// unasked, as ssh refuses it ("Offending ECDSA key"), and known_hosts is left as it was.
void tst_SftpUpload::otherKindKnown()
{
    SshServer server(serverFolder(QStringLiteral("server-ed25519")));
    const QString error = startServer(server, {QStringLiteral("ed25519")});
    QVERIFY2(error.isEmpty(), qPrintable(error));
    SshServer other(serverFolder(QStringLiteral("server-ecdsa")));
    const QString otherError = startServer(other, {QStringLiteral("ecdsa")});
    QVERIFY2(otherError.isEmpty(), qPrintable(otherError));
    other.stop();
    QVERIFY(m_ssh.knowOnly(
        QStringLiteral("[127.0.0.1]:%1 ").arg(server.port()) +
        QString::fromUtf8(TestFiles::read(other.publicKeyFile(QStringLiteral("ecdsa"))))
            .section(QLatin1Char(' '), 0, 1)));
    const QString openssh = opensshRefuses(m_ssh.knownHostsFile(), server.port());
    QVERIFY2(openssh.contains(QStringLiteral("has changed")), qPrintable(openssh));
    const QByteArray knownBefore = TestFiles::read(m_ssh.knownHostsFile());

    TestQuestions questions;
    questions.trust = true;
    const LocalSite site(m_root.filePath(QStringLiteral("local/site")));
    Uploader up = keyUploader(server.port(), m_ssh.sshFolder(), questions);
    QCOMPARE(uploadError(up, site), QStringLiteral("The server 127.0.0.1 presented a different "
                                                   "key than before. The upload was stopped"));
    QVERIFY(questions.asked.isEmpty());
    QCOMPARE(TestFiles::entries(m_site), QStringList());
    QCOMPARE(TestFiles::read(m_ssh.knownHostsFile()), knownBefore);
    server.stop();
}

void tst_SftpUpload::changedKey_data()
{
    QTest::addColumn<bool>("hashed");
    QTest::newRow("plain") << false;
    QTest::newRow("hashed") << true;
}

// A key other than the one known is refused without a question, before anything is sent,
// and known_hosts is left as it was.
void tst_SftpUpload::changedKey()
{
    QFETCH(bool, hashed);
    QVERIFY(m_ssh.knowOnly(m_ssh.server().otherKeyLine()));
    if (hashed)
        QVERIFY(hashKnownHosts());
    const QByteArray knownBefore = TestFiles::read(m_ssh.knownHostsFile());
    TestQuestions questions;
    questions.trust = true;
    const LocalSite site(m_root.filePath(QStringLiteral("local/site")));
    Uploader up = uploader(m_site, QString(), questions);
    QCOMPARE(uploadError(up, site), QStringLiteral("The server 127.0.0.1 presented a different "
                                                   "key than before. The upload was stopped"));
    QVERIFY(questions.asked.isEmpty());
    QCOMPARE(TestFiles::entries(m_site), QStringList());
    QCOMPARE(TestFiles::read(m_ssh.knownHostsFile()), knownBefore);
}

// Debian's ssh writes known_hosts with hashed names, which name the port too.
void tst_SftpUpload::hashedKnownHosts()
{
    const Command hash =
        Command::run(QStringLiteral("ssh-keygen"),
                     {QStringLiteral("-H"), QStringLiteral("-f"), m_ssh.knownHostsFile()});
    QVERIFY2(hash.succeeded(), hash.output.constData());
    QVERIFY(TestFiles::read(m_ssh.knownHostsFile()).startsWith("|1|"));
    TestQuestions questions;
    const LocalSite site(m_root.filePath(QStringLiteral("local/site")));
    Uploader up = uploader(m_site, QString(), questions);
    QCOMPARE(uploadError(up, site), QString());
    QVERIFY(questions.asked.isEmpty());
    QVERIFY(site.isOn(m_site));
}

// A rename the server refuses is told in the program's words, the server's reason after them.
void tst_SftpUpload::refusedStep()
{
    TestQuestions questions;
    UploadOptions options;
    options.knownHostsFile = m_ssh.knownHostsFile();
    options.sshFolder = m_ssh.sshFolder();
    const ServerAddress address = ServerAddress::parse(
        QStringLiteral("sftp://127.0.0.1:%1").arg(m_ssh.server().port()) + m_site);
    const Secret none;
    const auto folder = RemoteFolder::open(address, m_ssh.user().name(), none, options, questions);
    const QStringList ours =
        UploadError::stepRefused(m_site + QLatin1Char('/'), QStringLiteral("@"))
            .message()
            .split(QStringLiteral("@"));
    try {
        folder->replace(QStringLiteral("missing.tmp"), QStringLiteral("index.html"));
        QFAIL("a rename of a missing file worked");
    } catch (const UploadError &error) {
        QVERIFY2(error.message().startsWith(ours[0]) && error.message().endsWith(ours[1]) &&
                     error.message().size() > ours[0].size() + ours[1].size(),
                 qPrintable(error.message()));
    }
}

// "/~/" starts in the user's home on the server.
void tst_SftpUpload::homeFolder()
{
    if (!TestUser::isRoot())
        QSKIP("Only the test's own user, made as root, has its home in the test's folder");
    TestQuestions questions;
    const LocalSite site(m_root.filePath(QStringLiteral("local/site")));
    Uploader up = uploader(QStringLiteral("/~/www/"), QString(), questions);
    QCOMPARE(uploadError(up, site), QString());
    QVERIFY(site.isOn(m_site));
}

void tst_SftpUpload::refused_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<bool>("wrongPassword");
    QTest::addColumn<QString>("error");
    QTest::newRow("wrong password")
        << QString() << false << true << UploadError::wrongLogin().message();
    QTest::newRow("missing folder")
        << QStringLiteral("/gone/") << false << false << QStringLiteral("folderMissing");
    QTest::newRow("read-only folder")
        << QString() << true << false << QStringLiteral("folderNotWritable");
}

// Each refusal is told in its own words, and the old page stays as it was.
void tst_SftpUpload::refused()
{
    QFETCH(QString, folder);
    QFETCH(bool, readOnly);
    QFETCH(bool, wrongPassword);
    QFETCH(QString, error);
    if (wrongPassword && !TestUser::isRoot())
        QSKIP("Only a server run as root checks passwords, and only root may run one so");
    const LocalSite old = putOldSite();
    TestQuestions questions;
    if (readOnly)
        QVERIFY(QFile::setPermissions(m_site, QFile::ReadOwner | QFile::ExeOwner));
    const QString target = m_site + folder;
    if (error == QLatin1String("folderMissing"))
        error = UploadError::folderMissingFromRoot(QStringLiteral("127.0.0.1"), target).message();
    if (error == QLatin1String("folderNotWritable"))
        error = UploadError::folderNotWritable(target + QLatin1Char('/')).message();

    const LocalSite site(m_root.filePath(QStringLiteral("local/new")), 2);
    Uploader up =
        uploader(target, wrongPassword ? QStringLiteral("not-the-password") : QString(), questions);
    QCOMPARE(uploadError(up, site), error);
    QVERIFY(old.isOn(m_site));
}

void tst_SftpUpload::notOrdinary_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("kind");
    QTest::newRow("picture links to the user's key") << QStringLiteral("photo one.jpg") << "link";
    QTest::newRow("page is a link") << QStringLiteral("index.html") << "link";
    QTest::newRow("picture is a pipe") << QStringLiteral("back.png") << "fifo";
    QTest::newRow("picture is a device") << QStringLiteral("back.png") << "device";
}

// A file beside the page that is not an ordinary one is refused by its path before anything is
// sent: a link, whatever it leads to, and a pipe or a device without waiting on it.
void tst_SftpUpload::notOrdinary()
{
    QFETCH(QString, file);
    QFETCH(QString, kind);
    const LocalSite old = putOldSite();
    // A folder of the row's own: what the row leaves there must not take a later row's writes.
    const LocalSite site(m_root.filePath(QStringLiteral("local/") + QTest::currentDataTag()), 2);
    const QString path = site.localPathOf(file);
    QVERIFY(QFile::remove(path));
    QString error;
    if (kind == QLatin1String("link")) {
        QVERIFY(QFile::link(m_ssh.clientKey(), path));
        error = path + QStringLiteral(" is a link to ") + m_ssh.clientKey() +
                QStringLiteral(". Only ordinary files are put on the Web, so nothing was sent");
    } else {
        const QByteArray name = QFile::encodeName(path);
        if (kind == QLatin1String("fifo"))
            QCOMPARE(::mkfifo(name.constData(), 0644), 0);
        else if (!TestUser::isRoot())
            QSKIP("Only root may make a device");
        else
            QCOMPARE(::mknod(name.constData(), S_IFCHR | 0644, makedev(1, 3)), 0);
        error = path + QStringLiteral(" is not an ordinary file but a folder, a device or the "
                                      "like. Only ordinary files are put on the Web, so nothing "
                                      "was sent");
    }
    TestQuestions questions;
    Uploader up = uploader(m_site, QString(), questions);
    QCOMPARE(uploadError(up, site), error);
    QCOMPARE(questions.names, QStringList());
    QVERIFY(old.isOn(m_site));
}

// The connection cut while a big picture goes up: the old page and pictures stay, and the
// partial file is removed through a new connection.
void tst_SftpUpload::cutMidUpload()
{
    const LocalSite old = putOldSite();
    TestQuestions questions;

    const LocalSite site(m_root.filePath(QStringLiteral("local/big")), 2, 16 * 1024 * 1024);
    bool cut = false;
    questions.onProgress = [&](const QString &, qint64 done, qint64) {
        if (!cut && done > 1024 * 1024) {
            cut = true;
            m_ssh.server().cutConnections();
        }
        return true;
    };
    Uploader up = uploader(m_site, QString(), questions);
    const QString error = uploadError(up, site);
    QVERIFY(cut);
    QCOMPARE(error, UploadError::connectionBroke({}, site.names()).message());
    QVERIFY(old.isOn(m_site));
}

// Where the server replaces a file in one step, every name of the old page is there at each
// moment the server answers, and nothing is ever moved aside.
void tst_SftpUpload::replaceInOneStep()
{
    const LocalSite old = putOldSite();
    CuttingRelay relay(m_ssh.server().port());
    QString error;
    QVERIFY2(relay.start(&error), qPrintable(error));
    QVERIFY(m_ssh.knowOnly(m_ssh.server().knownHostsLine(relay.port())));
    const QString folder = m_site;
    const QStringList names = old.names();
    std::atomic<int> answers = 0;
    std::atomic<bool> missing = false;
    relay.cutWhen(
        [&, folder, names] {
            ++answers;
            const QStringList entries = TestFiles::entries(folder);
            for (const QString &name : names)
                if (!entries.contains(name) || !entries.filter(QStringLiteral(".old")).isEmpty())
                    missing = true;
            return false;
        },
        false);
    const LocalSite site(m_root.filePath(QStringLiteral("local/new")), 2);
    TestQuestions questions;
    Uploader up = uploader(m_site, QString(), questions, relay.port());
    QCOMPARE(uploadError(up, site), QString());
    QVERIFY(site.isOn(m_site));
    QVERIFY(answers > 10);
    QVERIFY(!missing);
}

void tst_SftpUpload::stallMidUpload_data()
{
    QTest::addColumn<bool>("cancel");
    QTest::newRow("no answer") << false;
    QTest::newRow("cancel") << true;
}

// The server stops answering while a big picture goes up, with writes on their way: nothing
// moves once they fill what the connection holds, the break is told after the limit of a
// transfer that stands still, and a Cancel while it waits ends the upload at once. The old
// files stay as they were.
void tst_SftpUpload::stallMidUpload()
{
    QFETCH(bool, cancel);
    const LocalSite old = putOldSite();
    const LocalSite site(m_root.filePath(QStringLiteral("local/big")), 2, 16 * 1024 * 1024);
    TestQuestions questions;
    QElapsedTimer sinceStall;
    questions.onProgress = [&](const QString &, qint64 done, qint64) {
        if (!sinceStall.isValid() && done > 1024 * 1024) {
            m_ssh.server().pause();
            sinceStall.start();
        }
        return !(cancel && sinceStall.isValid());
    };
    constexpr int LimitSeconds = 2;
    Uploader up = uploader(m_site, QString(), questions, 0, cancel ? 30 : LimitSeconds);
    const QString error = uploadError(up, site);
    const qint64 tookMs = sinceStall.isValid() ? sinceStall.elapsed() : -1;
    m_ssh.server().resume();
    QVERIFY(tookMs >= 0);
    if (cancel) {
        QCOMPARE(error, QStringLiteral("aborted"));
        QVERIFY2(tookMs < 1500, qPrintable(QStringLiteral("%1 ms after the Cancel").arg(tookMs)));
    } else {
        QCOMPARE(error, UploadError::connectionBroke({}, site.names()).message());
        // The stall limit, then once more the connect limit for the clearing up.
        QVERIFY2(tookMs >= LimitSeconds * 1000 && tookMs < 3 * LimitSeconds * 1000,
                 qPrintable(QStringLiteral("told %1 ms after the stall").arg(tookMs)));
    }
    for (const QString &name : old.names())
        QCOMPARE(TestFiles::read(m_site + QLatin1Char('/') + name), old.bytesOf(name));
}

void tst_SftpUpload::cutWhileAside_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("inPlace");
    QTest::addColumn<bool>("serverGone");
    QTest::newRow("page, put back") << QStringLiteral("index.html") << false << false;
    QTest::newRow("first picture, put back") << QStringLiteral("photo one.jpg") << false << false;
    QTest::newRow("page, server gone") << QStringLiteral("index.html") << false << true;
    QTest::newRow("picture already in place") << QStringLiteral("back.png") << true << false;
}

// A server that cannot replace a file in one step renames over no file, so an old file is moved
// aside before the new one takes its name. The connection cut right after the server moved `file`
// aside, before the program heard of it: the old file is put back through a new connection and the
// message tells what is new and what old. With no server to put it back, the message names where
// the old file lies. Cut once the new file has the name, the replacement is done and the upload
// goes on.
void tst_SftpUpload::cutWhileAside()
{
    QFETCH(QString, file);
    QFETCH(bool, inPlace);
    QFETCH(bool, serverGone);
    const LocalSite old = putOldSite();
    CuttingRelay relay(m_ssh.server().plainRenamePort());
    QString error;
    QVERIFY2(relay.start(&error), qPrintable(error));
    QVERIFY(m_ssh.knowOnly(m_ssh.server().knownHostsLine(relay.port())));
    const LocalSite site(m_root.filePath(QStringLiteral("local/new")), 2);
    const QString path = m_site + QLatin1Char('/') + file;
    const QByteArray newBytes = site.bytesOf(file);
    const QString folder = m_site;
    relay.cutWhen(
        [=] {
            const QStringList aside = TestFiles::entries(folder).filter(QStringLiteral(".old"));
            return !aside.isEmpty() &&
                   (inPlace ? TestFiles::read(path) == newBytes : !QFileInfo::exists(path));
        },
        serverGone);

    TestQuestions questions;
    Uploader up = uploader(m_site, QString(), questions, relay.port());
    const QString message = uploadError(up, site);
    QVERIFY(relay.hasCut());
    if (inPlace) {
        QCOMPARE(message, QString());
        QVERIFY(site.isOn(m_site));
        return;
    }

    // The pictures go first, the page last: those before `file` are new, the rest old.
    QStringList replaced;
    QStringList notReplaced;
    for (const QString &name : {QStringLiteral("photo one.jpg"), QStringLiteral("back.png"),
                                QStringLiteral("index.html")})
        (notReplaced.isEmpty() && name != file ? replaced : notReplaced).append(name);
    const QStringList left = TestFiles::entries(m_site);
    for (const QString &name : site.names()) {
        if (name == file && serverGone)
            continue;
        const LocalSite &expected = replaced.contains(name) ? site : old;
        QCOMPARE(TestFiles::read(m_site + QLatin1Char('/') + name), expected.bytesOf(name));
    }
    if (!serverGone) {
        QCOMPARE(message, UploadError::connectionBroke(replaced, notReplaced).message());
        QCOMPARE(left, site.names());
        return;
    }
    QVERIFY2(!left.contains(file), qPrintable(message));
    const QStringList aside = left.filter(QStringLiteral(".part.old"));
    QCOMPARE(aside.size(), 1);
    QCOMPARE(TestFiles::read(m_site + QLatin1Char('/') + aside[0]), old.bytesOf(file));
    QCOMPARE(message,
             UploadError::connectionBroke(replaced, notReplaced, UploadError::Aside{file, aside[0]})
                 .message());
}

// A server that cannot replace a file in one step stops answering right after it moved the old
// page aside and the user cancels:
// nothing can put the old page back within the moment a Cancel leaves, and the message says
// where it lies instead of the upload ending without a word.
void tst_SftpUpload::cancelWhileAside()
{
    const LocalSite old = putOldSite();
    CuttingRelay relay(m_ssh.server().plainRenamePort());
    QString error;
    QVERIFY2(relay.start(&error), qPrintable(error));
    QVERIFY(m_ssh.knowOnly(m_ssh.server().knownHostsLine(relay.port())));
    const LocalSite site(m_root.filePath(QStringLiteral("local/new")), 2);
    const QString folder = m_site;
    std::atomic<bool> stalled = false;
    // Never cut: the server is stopped as it answers the move aside.
    relay.cutWhen(
        [&, folder] {
            if (!stalled && !TestFiles::entries(folder).filter(QStringLiteral(".old")).isEmpty() &&
                !QFileInfo::exists(folder + QStringLiteral("/index.html"))) {
                m_ssh.server().pause();
                stalled = true;
            }
            return false;
        },
        false);
    TestQuestions questions;
    questions.onProgress = [&](const QString &, qint64, qint64) { return !stalled; };
    Uploader up = uploader(m_site, QString(), questions, relay.port(), 30);
    QElapsedTimer took;
    took.start();
    const QString message = uploadError(up, site);
    QVERIFY2(took.elapsed() < 5000, qPrintable(QString::number(took.elapsed())));
    m_ssh.server().resume();
    QVERIFY(stalled);

    const QStringList aside = TestFiles::entries(m_site).filter(QStringLiteral(".part.old"));
    QCOMPARE(aside.size(), 1);
    QCOMPARE(TestFiles::read(m_site + QLatin1Char('/') + aside[0]), old.bytesOf("index.html"));
    QCOMPARE(message,
             UploadError::partly(UploadError::cancelled(),
                                 {QStringLiteral("photo one.jpg"), QStringLiteral("back.png")},
                                 {QStringLiteral("index.html")},
                                 UploadError::Aside{QStringLiteral("index.html"), aside[0]})
                 .message());
}

// Cancel midway leaves the old files and no temporary one.
void tst_SftpUpload::cancel()
{
    const LocalSite old = putOldSite();
    TestQuestions questions;

    const LocalSite site(m_root.filePath(QStringLiteral("local/big")), 2, 4 * 1024 * 1024);
    questions.onProgress = [](const QString &name, qint64 done, qint64) {
        return !(name == QLatin1String("back.png") && done > 0);
    };
    Uploader up = uploader(m_site, QString(), questions);
    QCOMPARE(uploadError(up, site), QStringLiteral("aborted"));
    QVERIFY(old.isOn(m_site));
}

void tst_SftpUpload::stallDuringRenames_data()
{
    QTest::addColumn<bool>("cancel");
    QTest::newRow("no answer") << false;
    QTest::newRow("cancel") << true;
}

// The server stops answering once the first file has its name: a command gets no answer
// within the limit of a transfer, and the break says which file is new and which are not;
// a Cancel while it waits ends the upload at once, long before that limit.
void tst_SftpUpload::stallDuringRenames()
{
    QFETCH(bool, cancel);
    const LocalSite site(m_root.filePath(QStringLiteral("local/site")));
    TestQuestions questions;
    Uploader up = uploader(m_site, QString(), questions, 0, cancel ? 30 : 2);
    qint64 tookMs = -1;
    const QString error = uploadThenStall(
        up, questions, site, m_site + QStringLiteral("/photo one.jpg"),
        [this] { m_ssh.server().pause(); }, cancel, &tookMs);
    QVERIFY(tookMs >= 0);
    if (cancel) {
        QCOMPARE(error, QStringLiteral("aborted"));
        QVERIFY2(tookMs < 1500, qPrintable(QStringLiteral("%1 ms after the Cancel").arg(tookMs)));
    } else {
        QCOMPARE(error, brokeAfterFirstFile());
    }
}

// A server that takes the connection but never answers is told after the connect limit, once:
// the clearing up does not wait for it a second time.
void tst_SftpUpload::serverNotAnswering()
{
    constexpr int LimitSeconds = 3;
    const LocalSite site(m_root.filePath(QStringLiteral("local/site")));
    TestQuestions questions;
    Uploader up = uploader(m_site, QString(), questions, 0, LimitSeconds);
    m_ssh.server().pause();
    QElapsedTimer took;
    took.start();
    QCOMPARE(uploadError(up, site),
             UploadError::cannotReach(QStringLiteral("127.0.0.1")).message());
    QVERIFY2(took.elapsed() < 2 * LimitSeconds * 1000 - 500,
             qPrintable(QStringLiteral("told after %1 ms").arg(took.elapsed())));
}

// A server's name that no name server knows is told as such, before anything is asked.
void tst_SftpUpload::unknownName()
{
    const LocalSite site(m_root.filePath(QStringLiteral("local/site")));
    TestQuestions questions;
    UploadOptions options;
    options.knownHostsFile = m_ssh.knownHostsFile();
    options.sshFolder = m_ssh.sshFolder();
    Uploader up(ServerAddress::parse(QStringLiteral("sftp://no-such-host.invalid/www/")),
                m_ssh.user().name(), Secret(), options, questions);
    QCOMPARE(uploadError(up, site),
             UploadError::nameDoesNotResolve(QStringLiteral("no-such-host.invalid")).message());
    QVERIFY(questions.asked.isEmpty());
}

// A folder with too little room: the server ends the write as it ends a broken connection,
// and the room it reports afterwards tells that the space is full.
void tst_SftpUpload::spaceFull()
{
    if (!TestUser::isRoot())
        QSKIP("Only root may mount the small file system that fills up");
    const QString small = m_site + QStringLiteral("/small");
    const SmallFolder room(small, m_ssh.user().name());
    QVERIFY2(room.isMounted(), qPrintable(room.error()));
    const LocalSite site(m_root.filePath(QStringLiteral("local/big")), 2, 200 * 1024);
    TestQuestions questions;
    Uploader up = uploader(small, QString(), questions);
    QCOMPARE(uploadError(up, site), UploadError::spaceFull().message());
    QCOMPARE(TestFiles::entries(small), QStringList());
}

QTEST_GUILESS_MAIN(tst_SftpUpload)
#include "tst_sftpupload.moc"
