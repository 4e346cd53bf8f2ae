// SPDX-License-Identifier: MIT

// Publishing to a Git repository against real Git servers on free ports of 127.0.0.1: Apache
// with Git's http-backend over HTTPS (a certificate of the test's own authority, Basic
// authentication) and sshd with git-shell. Git itself, as the reference client, reads what
// the servers' repositories hold afterwards.

#include "Command.h"
#include "GitHttpServer.h"
#include "GitPublisher.h"
#include "ScopedEnvironment.h"
#include "SshFixture.h"
#include "TestAuthority.h"
#include "UploadFixture.h"

#include <QElapsedTimer>
#include <QTest>
#include <cerrno>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Picks the server a repository lives on, and with it the folder, the form of the address, the
// login and whether a password is given.
enum class Transport
{
    Https,
    Ssh
};

} // namespace

// Most tests follow one path: repository() builds a fresh bare repository, publisher() sets up a
// GitPublisher for its address, publishError() runs it and turns the result into text, and git()
// reads the repository straight from disk. Both servers start once in initTestCase() and are
// shared by all rows, so init() restores the known hosts and the temporary folder and cleanup()
// sets stopped servers running again.
class tst_GitPublish : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void publish_data();
    void publish();
    void nothingChanged_data();
    void nothingChanged();
    void branchMoved_data();
    void branchMoved();
    void refused_data();
    void refused();
    void unknownHostKey_data();
    void unknownHostKey();
    void stopped_data();
    void stopped();
    void brokenConnectionEndsNoProgram();

private:
    // Adds the column alone; the rows remain the caller's to add.
    void addTransports();
    // A bare repository `name` on the server of `transport`, its HEAD on main; with `seeded`,
    // main holds an old page and files of the user's own. Gives its address.
    QString repository(Transport transport, const QString &name, bool seeded);
    QString repositoryPath(Transport transport, const QString &name) const;
    // An empty `branch` names no branch, and publish() then expects main. An empty `password`
    // stands for the owner's. `limitSeconds` bounds both the connecting and a stall.
    GitPublisher publisher(Transport transport, const QString &address, TestQuestions &questions,
                           const QString &branch = {}, const QString &password = {},
                           int limitSeconds = 10);
    // Runs git on the bare repository of `transport`.
    Command git(Transport transport, const QString &name, const QStringList &arguments) const;
    // Another client's push of `file` to main.
    bool pushOther(Transport transport, const QString &name, const QString &file);
    // Gives an empty string on success, "aborted" when the publish was cancelled or the host key
    // declined, and otherwise the error's message. `outcome` is written on success alone, so after
    // a failure it keeps its old value.
    QString publishError(GitPublisher &publisher, const LocalSite &site,
                         UploadOutcome *outcome = nullptr);

    // Declared before the servers so that it is destroyed after them: members go in reverse order,
    // and the servers' files lie in this folder.
    QTemporaryDir m_root;
    SshFixture m_ssh;
    std::unique_ptr<TestAuthority> m_authority;
    // Did not sign Apache's certificate; refused() has the publisher trust this one instead to get
    // an untrusted server.
    std::unique_ptr<TestAuthority> m_otherAuthority;
    std::unique_ptr<GitHttpServer> m_http;
    QString m_ownerPassword = QStringLiteral("token-Owner 1");
    QString m_readerPassword = QStringLiteral("token-Reader 2");
    // Numbers the clones of pushOther(), so that a second push in one test gets a folder of its
    // own.
    int m_other = 0;
    // The authority file that publisher() hands over. refused() changes it, and m_httpsUser with
    // it, for the making of one publisher and then puts both back, as later rows rely on the usual
    // values.
    QString m_trusted;
    QString m_httpsUser = QStringLiteral("owner");
};

// The order matters. The SSH fixture comes first because its user gets the repository folders and
// its name goes to Apache; the authority comes before Apache because it makes the certificate and
// key that Apache is started with.
void tst_GitPublish::initTestCase()
{
    QVERIFY(m_root.isValid());
    // The reference client reads no configuration of the developer's, and may read the
    // repositories the servers' user owns.
    qputenv("GIT_CONFIG_NOSYSTEM", "1");
    const QString global = m_root.filePath(QStringLiteral("gitglobal"));
    QVERIFY(TestFiles::write(global, "[safe]\n\tdirectory = *\n"));
    qputenv("GIT_CONFIG_GLOBAL", QFile::encodeName(global));
    QString error;
    QVERIFY2(m_ssh.start(m_root.path(), &error, true), qPrintable(error));
    for (const char *dir : {"ca", "otherca", "http", "local", "tmp", "gitconfig"})
        QVERIFY(QDir().mkpath(m_root.filePath(QLatin1String(dir))));
    m_authority = std::make_unique<TestAuthority>(m_root.filePath(QStringLiteral("ca")));
    QVERIFY2(m_authority->create(&error), qPrintable(error));
    m_trusted = m_authority->authorityFile();
    m_otherAuthority = std::make_unique<TestAuthority>(m_root.filePath(QStringLiteral("otherca")));
    QVERIFY2(m_otherAuthority->create(&error), qPrintable(error));
    m_http = std::make_unique<GitHttpServer>(m_root.filePath(QStringLiteral("http")));
    QVERIFY(QDir().mkpath(m_http->repositories()));
    QVERIFY(QDir().mkpath(m_root.filePath(QStringLiteral("user/repos"))));
    // Ownership passes to the servers' user once the folders exist and before Apache is started
    // with that user's name.
    m_ssh.user().own(m_root.filePath(QStringLiteral("http")));
    m_ssh.user().own(m_root.filePath(QStringLiteral("user")));
    QVERIFY2(m_http->start(m_ssh.user().name(), m_ownerPassword, m_readerPassword,
                           m_authority->certificateFile(), m_authority->keyFile(), &error),
             qPrintable(error));
}

void tst_GitPublish::init()
{
    // refused() and unknownHostKey() rewrite the known hosts, so each row starts again from the
    // one line that matches the running server.
    QVERIFY(m_ssh.knowOnly(m_ssh.server().knownHostsLine()));
    // Emptied before the test so that whatever cleanup() finds there was left by this row.
    QDir(m_root.filePath(QStringLiteral("tmp"))).removeRecursively();
    QVERIFY(QDir().mkpath(m_root.filePath(QStringLiteral("tmp"))));
}

void tst_GitPublish::cleanup()
{
    // Runs even when a failed check has left the test early. A server still stopped would make the
    // rows after it time out. For most tests the servers were never paused, and the call changes
    // nothing they depend on.
    m_http->resume();
    m_ssh.server().resume();
    // The private folder is gone, whatever the test did.
    QCOMPARE(TestFiles::entries(m_root.filePath(QStringLiteral("tmp"))), QStringList());
}

void tst_GitPublish::addTransports()
{
    QTest::addColumn<Transport>("transport");
}

QString tst_GitPublish::repositoryPath(Transport transport, const QString &name) const
{
    return transport == Transport::Https
               ? m_http->repositories() + QLatin1Char('/') + name + QStringLiteral(".git")
               : m_root.filePath(QStringLiteral("user/repos/") + name + QStringLiteral(".git"));
}

// Does not check the result. A caller may want the failure: `rev-parse -q --verify main` on an
// empty repository fails with no output, which publish() uses as "no earlier commit". Callers for
// whom it matters ask succeeded().
Command tst_GitPublish::git(Transport transport, const QString &name,
                            const QStringList &arguments) const
{
    return Command::run(
        QStringLiteral("git"),
        QStringList{QStringLiteral("-c"), QStringLiteral("safe.directory=*"),
                    QStringLiteral("--git-dir=") + repositoryPath(transport, name)} +
            arguments);
}

// Rows of one test share a name, so an earlier repository is removed first. The seed is committed
// in a working folder and pushed by path, so neither server nor GitPublisher takes part in it.
QString tst_GitPublish::repository(Transport transport, const QString &name, bool seeded)
{
    const QString path = repositoryPath(transport, name);
    QDir(path).removeRecursively();
    const Command init =
        Command::run(QStringLiteral("git"),
                     {QStringLiteral("init"), QStringLiteral("-q"), QStringLiteral("--bare"),
                      QStringLiteral("-b"), QStringLiteral("main"), path});
    // QVERIFY cannot be used in a function that returns a value, as it leaves with a plain return.
    // qFail marks the test as failed and the function goes on.
    if (!init.succeeded())
        QTest::qFail(init.output.constData(), __FILE__, __LINE__);
    if (seeded) {
        const QString work = m_root.filePath(QStringLiteral("local/work-") + name);
        QDir(work).removeRecursively();
        QDir().mkpath(work + QStringLiteral("/docs"));
        // These objects are made for the files they put in the two folders. The number 1 sets
        // their contents apart from the sites the tests publish later, which carry other numbers,
        // so publishing over them is a real change.
        const LocalSite old(work, 1);
        const LocalSite oldInDocs(work + QStringLiteral("/docs"), 1);
        TestFiles::write(work + QStringLiteral("/README.md"), TestFiles::pattern(5000, 3));
        // The CR LF is there to be kept: a conversion of line ends would give another blob, and
        // publish() compares the blobs of untouched files before and after.
        TestFiles::write(work + QStringLiteral("/docs/notes.txt"), "my notes\r\n");
        // The identity is given on the command line because the global configuration written in
        // initTestCase() names no user, and a commit needs one.
        const auto run = [&](const QStringList &arguments) {
            const Command command = Command::run(
                QStringLiteral("git"),
                QStringList{QStringLiteral("-c"), QStringLiteral("user.name=Owner"),
                            QStringLiteral("-c"), QStringLiteral("user.email=owner@example.org"),
                            QStringLiteral("-C"), work} +
                    arguments);
            if (!command.succeeded())
                QTest::qFail(command.output.constData(), __FILE__, __LINE__);
        };
        run({QStringLiteral("init"), QStringLiteral("-q"), QStringLiteral("-b"),
             QStringLiteral("main")});
        run({QStringLiteral("add"), QStringLiteral("-A")});
        run({QStringLiteral("commit"), QStringLiteral("-q"), QStringLiteral("-m"),
             QStringLiteral("mine")});
        run({QStringLiteral("push"), QStringLiteral("-q"), path, QStringLiteral("main")});
    }
    // Comes after the push, since the objects and refs the push writes belong to the user running
    // the test, while the server's user has to write there later.
    m_ssh.user().own(path);
    if (transport == Transport::Https)
        return m_http->address(name) + QStringLiteral(".git");
    return QStringLiteral("ssh://127.0.0.1:%1").arg(m_ssh.server().port()) + path;
}

GitPublisher tst_GitPublish::publisher(Transport transport, const QString &address,
                                       TestQuestions &questions, const QString &branch,
                                       const QString &password, int limitSeconds)
{
    UploadOptions options;
    options.knownHostsFile = m_ssh.knownHostsFile();
    options.sshFolder = m_ssh.sshFolder();
    options.caFile = m_trusted;
    // The one Git configuration offered to the publisher. publish() writes it to set the author,
    // and nothingChanged() removes it to get the author used without one.
    options.gitConfigFiles = {m_root.filePath(QStringLiteral("gitconfig/config"))};
    options.connectTimeoutSeconds = limitSeconds;
    options.stallSeconds = limitSeconds;
    ServerAddress parsed = ServerAddress::parse(address);
    parsed.setBranch(branch);
    const bool https = transport == Transport::Https;
    // Over SSH the secret is empty and the login is the fixture's user, who is identified through
    // the files of the SSH folder. Over HTTPS the user and password have to belong together, so a
    // test that changes to the reader's password changes m_httpsUser too.
    return GitPublisher(
        parsed, https ? m_httpsUser : m_ssh.user().name(),
        Secret(https ? (password.isEmpty() ? m_ownerPassword : password) : QString()), options,
        questions);
}

QString tst_GitPublish::publishError(GitPublisher &publisher, const LocalSite &site,
                                     UploadOutcome *outcome)
{
    // The private folder goes where the test looks for it.
    ScopedEnvironment environment;
    environment.set("TMPDIR", QFile::encodeName(m_root.filePath(QStringLiteral("tmp"))));
    try {
        const UploadOutcome done = publisher.publish(site.pictures, site.page);
        if (outcome)
            *outcome = done;
    } catch (const EAbort &) {
        // A fixed word that the tests compare with, to tell a Cancel or a No from an error that
        // has a message.
        return QStringLiteral("aborted");
    } catch (const VantrelError &error) {
        return error.message();
    }
    return {};
}

// Clones afresh on each call, so the push builds on the branch as it is at that moment and goes
// through even after an earlier push. Stops at the first command that fails and gives false. It is
// called from inside the publisher's progress callback, while a publish is under way.
bool tst_GitPublish::pushOther(Transport transport, const QString &name, const QString &file)
{
    const QString work = m_root.filePath(QStringLiteral("local/other%1").arg(++m_other));
    const QStringList identity = {QStringLiteral("-c"), QStringLiteral("user.name=Other"),
                                  QStringLiteral("-c"), QStringLiteral("user.email=o@example.org"),
                                  QStringLiteral("-c"), QStringLiteral("safe.directory=*")};
    const QStringList in = identity + QStringList{QStringLiteral("-C"), work};
    TestFiles::write(work + QStringLiteral("-") + file, "another's file\n");
    for (const QStringList &arguments :
         {identity + QStringList{QStringLiteral("clone"), QStringLiteral("-q"),
                                 repositoryPath(transport, name), work},
          in + QStringList{QStringLiteral("add"), QStringLiteral("--"), file},
          in + QStringList{QStringLiteral("commit"), QStringLiteral("-q"), QStringLiteral("-m"),
                           file},
          in + QStringList{QStringLiteral("push"), QStringLiteral("-q"), QStringLiteral("origin"),
                           QStringLiteral("HEAD")}}) {
        // The file has to be written between the clone and the add: git clone refuses a folder
        // that exists and is not empty, and add needs the file to be there.
        if (arguments.contains(QStringLiteral("add")))
            TestFiles::write(work + QLatin1Char('/') + file, "another's file\n");
        const Command command = Command::run(QStringLiteral("git"), arguments);
        if (!command.succeeded()) {
            qWarning("%s", command.output.constData());
            return false;
        }
    }
    // The push has written new files as the test's own user; the server's user needs them for the
    // publisher's next attempt.
    m_ssh.user().own(repositoryPath(transport, name));
    return true;
}

// Four cases for each transport, eight rows in all. An empty branch stands for the repository's
// own main, and "docs/" carries its slash because it is put straight in front of file names.
void tst_GitPublish::publish_data()
{
    QTest::addColumn<Transport>("transport");
    QTest::addColumn<bool>("seeded");
    QTest::addColumn<QString>("branch");
    QTest::addColumn<QString>("folder");
    for (const auto &[name, transport] :
         {std::pair{"https", Transport::Https}, std::pair{"ssh", Transport::Ssh}}) {
        QTest::addRow("%s, first to an empty repository", name)
            << transport << false << QString() << QString();
        QTest::addRow("%s, a new branch", name)
            << transport << true << QStringLiteral("pages") << QString();
        QTest::addRow("%s, replacing the earlier page", name)
            << transport << true << QString() << QString();
        QTest::addRow("%s, a sub-folder", name)
            << transport << true << QStringLiteral("main") << QStringLiteral("docs/");
    }
}

// The page and its pictures land in the folder of the branch, one commit on top of what was
// there, and every other file stays as it was; a new branch holds the page alone.
void tst_GitPublish::publish()
{
    QFETCH(Transport, transport);
    QFETCH(bool, seeded);
    QFETCH(QString, branch);
    QFETCH(QString, folder);
    const QString address = repository(transport, QStringLiteral("site"), seeded);
    // Empty when the repository has no commit yet, which is just what the parent field of the log
    // is expected to show further down.
    const QByteArray oldMain =
        git(transport, "site", {"rev-parse", "-q", "--verify", "main"}).output.trimmed();
    const QByteArray oldFiles = git(transport, "site", {"ls-tree", "-r", "main"}).output;
    QVERIFY(TestFiles::write(m_root.filePath(QStringLiteral("gitconfig/config")),
                             "[user]\n\tname = Anna Beispiel\n\temail = anna@example.org\n"));
    TestQuestions questions;
    // The folder travels as the tail of the address, as in .../site.git/docs/; without a folder
    // the address merely ends in a slash.
    GitPublisher up = publisher(transport, address + QLatin1Char('/') + folder, questions, branch);
    const LocalSite site(m_root.filePath(QStringLiteral("local/new")), 2);
    UploadOutcome outcome;
    QCOMPARE(publishError(up, site, &outcome), QString());
    const QString shown = branch.isEmpty() ? QStringLiteral("main") : branch;
    QVERIFY(outcome.changed);
    QCOMPARE(outcome.branch, shown);
    QVERIFY(questions.asked.isEmpty());

    const QStringList names = site.names();
    QStringList expected;
    for (const QString &name : names)
        expected.append(folder + name);
    // On main the seeded files remain beside the new ones. A path that is both seeded and
    // published is listed once: with "docs/" the new docs/index.html is already in the list, while
    // the old top-level index.html is added.
    if (seeded && shown == QLatin1String("main")) {
        for (const char *other :
             {"README.md", "docs/notes.txt", "back.png", "index.html", "photo one.jpg",
              "docs/back.png", "docs/index.html", "docs/photo one.jpg"})
            if (!expected.contains(QLatin1String(other)))
                expected.append(QLatin1String(other));
    }
    // Brings the list into the order of ls-tree, which goes by bytes: README.md, back.png,
    // docs/back.png and so on, capitals before small letters.
    expected.sort();
    QCOMPARE(
        QString::fromUtf8(git(transport, "site", {"ls-tree", "-r", "--name-only", shown}).output)
            .split(QLatin1Char('\n'), Qt::SkipEmptyParts),
        expected);
    for (const QString &name : names)
        QCOMPARE(git(transport, "site", {"cat-file", "blob", shown + ':' + folder + name}).output,
                 site.bytesOf(name));
    // Every other file is the very blob it was.
    for (const QByteArray &line : seeded ? oldFiles.split('\n') : QList<QByteArray>()) {
        // A line of ls-tree reads mode, type and blob id, then a tab and the path, so the part
        // after the first tab is the path, spaces included.
        const QString path = QString::fromUtf8(line).section(QLatin1Char('\t'), 1);
        // Skips the empty piece after the last line end and the files this publish replaced. With
        // the folder "docs/" that leaves out docs/index.html but still checks the top-level
        // index.html; on a new branch nothing is replaced on main, so all of its files are
        // checked.
        if (line.isEmpty() || (shown == QLatin1String("main") && expected.contains(path) &&
                               path.startsWith(folder) && names.contains(path.mid(folder.size()))))
            continue;
        QCOMPARE(git(transport, "site", {"ls-tree", "main", path}).output, line + '\n');
    }
    // %P is the parent. It must be the old tip alone when main is published to, and empty for a
    // first commit or a new branch, which starts a history of its own.
    QCOMPARE(git(transport, "site", {"log", "-1", "--format=%an <%ae>|%cn|%s|%P", shown}).output,
             "Anna Beispiel <anna@example.org>|Anna Beispiel|Put on the Web by HTML Vantrel|" +
                 (shown == QLatin1String("main") ? oldMain : QByteArray()) + '\n');
    if (shown != QLatin1String("main"))
        QCOMPARE(git(transport, "site", {"rev-parse", "-q", "--verify", "main"}).output.trimmed(),
                 oldMain);
}

void tst_GitPublish::nothingChanged_data()
{
    addTransports();
    QTest::newRow("https") << Transport::Https;
    QTest::newRow("ssh") << Transport::Ssh;
}

// The same page again makes no commit; with no Git configuration the author is the program,
// with no e-mail address.
void tst_GitPublish::nothingChanged()
{
    QFETCH(Transport, transport);
    // publish() leaves this file behind, and its name and address would become the author here.
    QFile::remove(m_root.filePath(QStringLiteral("gitconfig/config")));
    const QString address = repository(transport, QStringLiteral("same"), false);
    const LocalSite site(m_root.filePath(QStringLiteral("local/same")), 4);
    TestQuestions questions;
    UploadOutcome outcome;
    GitPublisher first = publisher(transport, address, questions);
    QCOMPARE(publishError(first, site, &outcome), QString());
    QVERIFY(outcome.changed);
    const QByteArray tip = git(transport, "same", {"rev-parse", "main"}).output;
    QCOMPARE(git(transport, "same", {"log", "-1", "--format=%an <%ae>", "main"}).output,
             "HTML Vantrel <>\n");
    // A new publisher for the same site, so nothing remembered by the first can account for the
    // result. `outcome` still says changed from the first run, which makes the check below tell
    // that the second run set it.
    GitPublisher again = publisher(transport, address, questions);
    QCOMPARE(publishError(again, site, &outcome), QString());
    QVERIFY(!outcome.changed);
    QCOMPARE(outcome.branch, QStringLiteral("main"));
    QCOMPARE(git(transport, "same", {"rev-parse", "main"}).output, tip);
}

void tst_GitPublish::branchMoved_data()
{
    QTest::addColumn<Transport>("transport");
    QTest::addColumn<int>("moves");
    QTest::newRow("https, once") << Transport::Https << 1;
    QTest::newRow("ssh, once") << Transport::Ssh << 1;
    QTest::newRow("https, twice") << Transport::Https << 2;
}

// Another client pushes to the branch after it was fetched: the page is put on top of that
// push once; a second push in between is told.
void tst_GitPublish::branchMoved()
{
    QFETCH(Transport, transport);
    QFETCH(int, moves);
    const QString address = repository(transport, QStringLiteral("moved"), true);
    const LocalSite site(m_root.filePath(QStringLiteral("local/moved")), 5);
    TestQuestions questions;
    int moved = 0;
    // Told with the set's size just before each push.
    questions.onProgress = [&](const QString &name, qint64 done, qint64 total) {
        if (!name.isEmpty() && done == 0 && total > 0 && moved < moves) {
            const bool pushed = pushOther(transport, QStringLiteral("moved"),
                                          QStringLiteral("other%1.txt").arg(moved));
            if (!pushed)
                qWarning("the other push failed");
            // Counts pushes that went through, so a failed one shows in the comparison of `moved`
            // with `moves` and not as a puzzling result of the publish.
            if (pushed)
                ++moved;
        }
        return true;
    };
    GitPublisher up = publisher(transport, address, questions);
    const QString error = publishError(up, site);
    QCOMPARE(moved, moves);
    const QStringList files =
        QString::fromUtf8(git(transport, "moved", {"ls-tree", "-r", "--name-only", "main"}).output)
            .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    if (moves == 1) {
        QCOMPARE(error, QString());
        QVERIFY2(files.contains(QStringLiteral("other0.txt")), qPrintable(files.join(' ')));
        QCOMPARE(git(transport, "moved", {"cat-file", "blob", "main:index.html"}).output,
                 site.bytesOf(QStringLiteral("index.html")));
        // The history has to read mine, other0.txt, then the page: the commit before the tip is
        // the other client's, neither dropped nor merged.
        QCOMPARE(git(transport, "moved", {"log", "-1", "--format=%s", "main~1"}).output,
                 "other0.txt\n");
    } else {
        // After the second move the publisher gives up, and the tip is the other client's last
        // commit.
        QCOMPARE(error, UploadError::branchKeptMoving(QStringLiteral("main")).message());
        QCOMPARE(git(transport, "moved", {"log", "-1", "--format=%s", "main"}).output,
                 "other1.txt\n");
    }
}

// An "@" in an expected message marks a part that refused() leaves unchecked, such as an address
// whose port is known only when the server runs.
void tst_GitPublish::refused_data()
{
    QTest::addColumn<Transport>("transport");
    // What the row does to the repository or the login: "token", "reader", "missing", "hook",
    // "certificate", "changed key", "other kind", "nowhere", "unresolved".
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("error");
    const QString hook = UploadError::branchProtected(QStringLiteral("main"),
                                                      QStringLiteral("Pages are locked here"))
                             .message();
    QTest::newRow("https, wrong token")
        << Transport::Https << "token" << UploadError::tokenRefused().message();
    QTest::newRow("https, no right to push")
        << Transport::Https << "reader" << UploadError::mayNotPush("@").message();
    QTest::newRow("https, repository missing")
        << Transport::Https << "missing" << UploadError::repositoryMissing("@").message();
    QTest::newRow("ssh, repository missing")
        << Transport::Ssh << "missing" << UploadError::repositoryMissing("@").message();
    QTest::newRow("https, hook refuses") << Transport::Https << "hook" << hook;
    QTest::newRow("ssh, hook refuses") << Transport::Ssh << "hook" << hook;
    QTest::newRow("https, untrusted certificate")
        << Transport::Https << "certificate"
        << UploadError::notTrusted(QStringLiteral("localhost"), "@").message();
    QTest::newRow("ssh, changed host key")
        << Transport::Ssh << "changed key"
        << UploadError::hostKeyChanged(QStringLiteral("127.0.0.1")).message();
    // Known only by a key of another kind, which ssh takes as changed ("Offending ECDSA key").
    QTest::newRow("ssh, only another kind of key known")
        << Transport::Ssh << "other kind"
        << UploadError::hostKeyChanged(QStringLiteral("127.0.0.1")).message();
    QTest::newRow("https, nothing listens")
        << Transport::Https << "nowhere"
        << UploadError::cannotReach(QStringLiteral("localhost")).message();
    // Names under .invalid are reserved and never resolve, so this row needs no network.
    QTest::newRow("https, no such server")
        << Transport::Https << "unresolved"
        << UploadError::nameDoesNotResolve(QStringLiteral("vantrel-test.invalid")).message();
}

// Each failure in its own words ("@" stands for the address or reason it names), asking
// nothing, and the repository as it was.
void tst_GitPublish::refused()
{
    QFETCH(Transport, transport);
    QFETCH(QString, fault);
    QFETCH(QString, error);
    QString address = repository(transport, QStringLiteral("refused"), true);
    const QByteArray before = git(transport, "refused", {"rev-parse", "main"}).output;
    QString password;
    TestQuestions questions;
    // A question would be answered with Yes and the publish could go on, so a failure that turns
    // into a question shows in the checks below.
    questions.trust = true;
    if (fault == QLatin1String("token"))
        password = QStringLiteral("wrong");
    else if (fault == QLatin1String("reader"))
        password = m_readerPassword;
    else if (fault == QLatin1String("missing"))
        address.replace(QStringLiteral("refused.git"), QStringLiteral("gone.git"));
    else if (fault == QLatin1String("hook")) {
        const QString hook =
            repositoryPath(transport, "refused") + QStringLiteral("/hooks/pre-receive");
        // The echoed words are the ones refused_data() builds into the expected message, so both
        // places have to change together.
        QVERIFY(TestFiles::write(hook, "#!/bin/sh\necho 'Pages are locked here' >&2\nexit 1\n"));
        // Git passes over a hook that is not executable, and the push would then succeed.
        QVERIFY(QFile::setPermissions(hook, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                QFile::ReadOther | QFile::ExeOther));
        m_ssh.user().own(hook);
    } else if (fault == QLatin1String("changed key")) {
        QVERIFY(m_ssh.knowOnly(m_ssh.server().otherKeyLine()));
    } else if (fault == QLatin1String("other kind")) {
        const QString key = m_root.filePath(QStringLiteral("other-kind"));
        // ssh-keygen asks before it overwrites a key, so one left by an earlier run is removed
        // first.
        QFile::remove(key);
        QFile::remove(key + QStringLiteral(".pub"));
        const Command keygen =
            Command::run(QStringLiteral("ssh-keygen"),
                         {QStringLiteral("-q"), QStringLiteral("-t"), QStringLiteral("ecdsa"),
                          QStringLiteral("-N"), QString(), QStringLiteral("-f"), key});
        QVERIFY2(keygen.succeeded(), keygen.output.constData());
        // A host on a port other than 22 is listed as [host]:port. Of the public key file, the
        // first two fields, kind and key, are kept and the comment after them is dropped.
        QVERIFY(m_ssh.knowOnly(
            QStringLiteral("[127.0.0.1]:%1 ").arg(m_ssh.server().port()) +
            QString::fromUtf8(TestFiles::read(key + QStringLiteral(".pub"))).section(' ', 0, 1)));
    } else if (fault == QLatin1String("nowhere"))
        address =
            QStringLiteral("https://localhost:%1/git/refused.git").arg(ServerProcess::freePort());
    else if (fault == QLatin1String("unresolved"))
        address = QStringLiteral("https://vantrel-test.invalid/git/refused.git");
    // The server's certificate is checked against another authority alone.
    m_trusted = fault == QLatin1String("certificate") ? m_otherAuthority->authorityFile()
                                                      : m_authority->authorityFile();
    m_httpsUser =
        fault == QLatin1String("reader") ? QStringLiteral("reader") : QStringLiteral("owner");
    GitPublisher up = publisher(transport, address, questions, {}, password);
    // The publisher has its values by now. They are put back before the first check that could
    // leave the test early.
    m_trusted = m_authority->authorityFile();
    m_httpsUser = QStringLiteral("owner");
    const LocalSite site(m_root.filePath(QStringLiteral("local/refused")), 6);
    const QString got = publishError(up, site);
    // A message without "@" gives one part, which must be both the start and the end of the text;
    // "a@b" needs a text that starts with a and ends with b.
    const QStringList parts = error.split(QLatin1Char('@'));
    QVERIFY2(got.startsWith(parts.first()) && got.endsWith(parts.last()), qPrintable(got));
    QVERIFY(questions.asked.isEmpty());
    QCOMPARE(git(transport, "refused", {"rev-parse", "main"}).output, before);
    // Init or the row has left exactly one line, so a second one would mean that a key was added
    // unasked.
    QCOMPARE(TestFiles::read(m_ssh.knownHostsFile()).count('\n'), 1);
}

void tst_GitPublish::unknownHostKey_data()
{
    QTest::addColumn<bool>("trust");
    QTest::newRow("no") << false;
    QTest::newRow("yes") << true;
}

// An unknown server is asked about as for SFTP; a Yes adds its key once, for this publish's
// second connection and the next publish too; a No sends nothing.
void tst_GitPublish::unknownHostKey()
{
    QFETCH(bool, trust);
    // Replaces the line init() wrote, which makes the server unknown, and gives the file a line of
    // the user's own that has to survive.
    QVERIFY(TestFiles::write(m_ssh.knownHostsFile(), "# mine\n"));
    const QString address = repository(Transport::Ssh, QStringLiteral("unknown"), false);
    TestQuestions questions;
    questions.trust = trust;
    GitPublisher up = publisher(Transport::Ssh, address, questions);
    const LocalSite site(m_root.filePath(QStringLiteral("local/unknown")), 7);
    QCOMPARE(publishError(up, site), trust ? QString() : QStringLiteral("aborted"));
    // The list must hold this one question: a second connection that asked again would add another
    // entry.
    QCOMPARE(questions.asked,
             QStringList(QStringLiteral("The server 127.0.0.1 (port %1) is not known. Its ED25519 "
                                        "key fingerprint is %2. Do you trust it?")
                             .arg(m_ssh.server().port())
                             .arg(m_ssh.fingerprint())));
    const QByteArray known = TestFiles::read(m_ssh.knownHostsFile());
    if (!trust) {
        QCOMPARE(known, QByteArray("# mine\n"));
        QVERIFY(
            !git(Transport::Ssh, "unknown", {"rev-parse", "-q", "--verify", "main"}).succeeded());
        return;
    }
    // Host, kind and key are the first three fields of the line; anything after them is not
    // expected in the file.
    QCOMPARE(known, "# mine\n" +
                        m_ssh.server().knownHostsLine().toUtf8().split(' ').mid(0, 3).join(' ') +
                        '\n');
    TestQuestions again;
    GitPublisher next = publisher(Transport::Ssh, address, again);
    const LocalSite second(m_root.filePath(QStringLiteral("local/unknown2")), 8);
    QCOMPARE(publishError(next, second), QString());
    QVERIFY(again.asked.isEmpty());
}

// Three ways for each transport, six rows. The words are read by their start and end in stopped(),
// so "stall, cancel" counts as both.
void tst_GitPublish::stopped_data()
{
    QTest::addColumn<Transport>("transport");
    // "stall": the server is stopped as the push begins; "stall, cancel": and the user cancels
    // then; "cancel": the user cancels as the push's pack is made and sent.
    QTest::addColumn<QString>("how");
    for (const auto &[name, transport] :
         {std::pair{"https", Transport::Https}, std::pair{"ssh", Transport::Ssh}})
        for (const char *how : {"stall", "stall, cancel", "cancel"})
            QTest::addRow("%s, %s", name, how) << transport << QString::fromLatin1(how);
}

// A Cancel ends the publish within a second, a server that answers nothing (SIGSTOP) is given
// up after the limit, and nothing is pushed.
void tst_GitPublish::stopped()
{
    QFETCH(Transport, transport);
    QFETCH(QString, how);
    const bool stall = how.startsWith(QLatin1String("stall"));
    const bool cancel = how.endsWith(QLatin1String("cancel"));
    const QString address = repository(transport, QStringLiteral("stopped"), true);
    const QByteArray before = git(transport, "stopped", {"rev-parse", "main"}).output;
    TestQuestions questions;
    // Starts when the server is paused or, for a plain "cancel", in the very callback that
    // cancels, so it measures how long the publisher takes to react.
    QElapsedTimer sinceStop;
    int namedSteps = 0;
    questions.onProgress = [&](const QString &, qint64, qint64 total) {
        // Steps without a size keep coming while the publisher waits. Returning false cancels; the
        // 300 ms let the push get stuck on the stopped server first, so the Cancel has to
        // interrupt a wait.
        if (total == 0)
            // The user cancels a moment later, while the push waits for the server.
            return !(cancel && stall && sinceStop.isValid() && sinceStop.elapsed() > 300);
        // The first step with the set's size comes just before the push connects.
        if (++namedSteps == 1 && stall) {
            if (transport == Transport::Https)
                m_http->pause();
            else
                m_ssh.server().pause();
        }
        if (!sinceStop.isValid() && (stall || namedSteps > 1))
            sinceStop.start();
        // A plain "cancel" lets the first sized step pass and stops at the second, when the push
        // is already under way.
        return !(cancel && !stall && namedSteps > 1);
    };
    // A limit of 2 seconds keeps the row short and gives the lower bound checked below.
    GitPublisher up = publisher(transport, address, questions, {}, {}, 2);
    const LocalSite site(m_root.filePath(QStringLiteral("local/stopped")), 9);
    const QString error = publishError(up, site);
    // Read before the servers are resumed, so that their waking does not count. They are resumed
    // before the checks, any of which can leave the test.
    const qint64 took = sinceStop.elapsed();
    m_http->resume();
    m_ssh.server().resume();
    QVERIFY(sinceStop.isValid());
    if (cancel) {
        QCOMPARE(error, QStringLiteral("aborted"));
        // For "stall, cancel" this includes the 300 ms before the Cancel, which leaves about 1.2
        // seconds for the reaction.
        QVERIFY2(took < 1500, qPrintable(QString::number(took)));
    } else {
        // A new SSH connection hears nothing; over HTTPS the server had answered before.
        QCOMPARE(error, transport == Transport::Https
                            ? UploadError::connectionBroke({}, site.names()).message()
                            : UploadError::cannotReach(QStringLiteral("127.0.0.1")).message());
        // Below 2000 ms the limit was not what ended the publish. The upper bound leaves room for
        // slow machines, yet shows that the wait ends.
        QVERIFY2(took >= 2000 && took < 6000, qPrintable(QString::number(took)));
    }
    QCOMPARE(git(transport, "stopped", {"rev-parse", "main"}).output, before);
}

// A write to a connection the other end has closed is an error the publish reports, never a
// signal that ends the program: libgit2 writes without asking the kernel to spare the signal.
void tst_GitPublish::brokenConnectionEndsNoProgram()
{
    const QString address = repository(Transport::Https, QStringLiteral("pipe"), false);
    const LocalSite site(m_root.filePath(QStringLiteral("local/pipe")), 2);
    TestQuestions questions;
    GitPublisher up = publisher(Transport::Https, address, questions);
    // A whole publish goes first because the check below is about how the process treats SIGPIPE
    // once the publisher has been used.
    QCOMPARE(publishError(up, site), QString());
    int ends[2];
    // With one end of the pair closed, a write to the other fails at once, so no server and no
    // timing are involved.
    QCOMPARE(socketpair(AF_UNIX, SOCK_STREAM, 0, ends), 0);
    ::close(ends[1]);
    // Under SIGPIPE's default the test ends here.
    const ssize_t written = ::write(ends[0], "x", 1);
    // Saved before the close, which may set errno itself.
    const int error = errno;
    ::close(ends[0]);
    QCOMPARE(written, ssize_t(-1));
    QCOMPARE(error, EPIPE);
}

// The tests need an event loop but no display. The moc output is included below because the
// Q_OBJECT class is declared in a source file, not in a header.
QTEST_GUILESS_MAIN(tst_GitPublish)
#include "tst_gitpublish.moc"
