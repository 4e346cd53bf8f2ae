// SPDX-License-Identifier: MIT

// Uploads over SFTP to OpenSSH's sshd, started by the test on a free port of 127.0.0.1: the
// files arrive whole, replace older ones, and a failure or a break leaves the old page in place
// with no temporary file behind. The client's home is the test's own folder.

#include "Command.h"
#include "CuttingRelay.h"
#include "SmallFolder.h"
#include "SshFixture.h"
#include "UploadFixture.h"

#include <QFile>
#include <QFileInfo>
#include <QTest>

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
    void changedKey();
    void hashedKnownHosts();
    void homeFolder();
    void refused_data();
    void refused();
    void notOrdinary_data();
    void notOrdinary();
    void cutMidUpload();
    void cutWhileAside_data();
    void cutWhileAside();
    void cancel();
    void spaceFull();

private:
    void addLoginRows();
    // An uploader as the row's login says: by key, or by password with no key to offer. It
    // connects to `port` where given (a relay's), else to the server's own.
    Uploader uploader(const QString &folder, const QString &password, TestQuestions &questions,
                      quint16 port = 0);
    // The page and its pictures of generation 1, on the server as a first upload leaves them.
    LocalSite putOldSite();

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
}

void tst_SftpUpload::cleanup()
{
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
                                  TestQuestions &questions, quint16 port)
{
    UploadOptions options;
    options.knownHostsFile = m_ssh.knownHostsFile();
    options.sshFolder =
        password.isEmpty() ? m_ssh.sshFolder() : m_root.filePath(QStringLiteral("nokeys"));
    options.connectTimeoutSeconds = 10;
    options.stallSeconds = 10;
    const QString address =
        QStringLiteral("sftp://127.0.0.1:%1").arg(port ? port : m_ssh.server().port()) + folder;
    return Uploader(ServerAddress::parse(address), m_ssh.user().name(), Secret(password), options,
                    questions);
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

void tst_SftpUpload::unknownServer_data()
{
    QTest::addColumn<bool>("trust");
    QTest::newRow("yes") << true;
    QTest::newRow("no") << false;
}

// A server missing from known_hosts is asked about with the fingerprint ssh-keygen shows;
// known_hosts is only read, never written.
void tst_SftpUpload::unknownServer()
{
    QFETCH(bool, trust);
    QVERIFY(m_ssh.knowOnly(QStringLiteral("[127.0.0.1]:1 ") +
                           QString::fromUtf8(TestFiles::read(m_ssh.clientKey() + ".pub"))));
    const QByteArray knownBefore = TestFiles::read(m_ssh.knownHostsFile());
    const QString expected = m_ssh.fingerprint();

    TestQuestions questions;
    questions.trust = trust;
    const LocalSite site(m_root.filePath(QStringLiteral("local/site")));
    Uploader up = uploader(m_site, QString(), questions);
    QCOMPARE(uploadError(up, site), trust ? QString() : QStringLiteral("aborted"));
    QCOMPARE(questions.asked, QStringList(QStringLiteral("The server 127.0.0.1 is not known. Its "
                                                         "key fingerprint is ") +
                                          expected + QStringLiteral(". Do you trust it?")));
    QCOMPARE(site.isOn(m_site), trust);
    if (!trust)
        QCOMPARE(TestFiles::entries(m_site), QStringList());
    QCOMPARE(TestFiles::read(m_ssh.knownHostsFile()), knownBefore);
}

// A key other than the one known is refused without a question, before anything is sent.
void tst_SftpUpload::changedKey()
{
    QVERIFY(m_ssh.knowOnly(m_ssh.server().otherKeyLine()));
    TestQuestions questions;
    questions.trust = true;
    const LocalSite site(m_root.filePath(QStringLiteral("local/site")));
    Uploader up = uploader(m_site, QString(), questions);
    QCOMPARE(uploadError(up, site), QStringLiteral("The server 127.0.0.1 presented a different "
                                                   "key than before. The upload was stopped"));
    QVERIFY(questions.asked.isEmpty());
    QCOMPARE(TestFiles::entries(m_site), QStringList());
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

// OpenSSH renames over no file, so an old file is moved aside before the new one takes its
// name. The connection cut right after the server moved `file` aside, before the program heard
// of it: the old file is put back through a new connection and the message tells what is new
// and what old. With no server to put it back, the message names where the old file lies. Cut
// once the new file has the name, the replacement is done and the upload goes on.
void tst_SftpUpload::cutWhileAside()
{
    QFETCH(QString, file);
    QFETCH(bool, inPlace);
    QFETCH(bool, serverGone);
    const LocalSite old = putOldSite();
    CuttingRelay relay(m_ssh.server().port());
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
