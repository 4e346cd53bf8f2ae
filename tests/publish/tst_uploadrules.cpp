// SPDX-License-Identifier: MIT

// What the upload makes of the addresses the user types, and the refusals that need no
// server: an unknown protocol, a password over http://, a server nobody answers for, an SSH
// server's key that is not trusted.

#include "HostKeyTrust.h"
#include "Language.h"
#include "LibraryError.h"
#include "ServerProcess.h"
#include "UploadFixture.h"

#include <QScopeGuard>
#include <QTest>
#include <cerrno>
#include <cstring>
#include <curl/curl.h>

class tst_UploadRules : public QObject
{
    Q_OBJECT

private slots:
    void address_data();
    void address();
    void repository_data();
    void repository();
    void badAddress_data();
    void badAddress();
    void webFolder_data();
    void webFolder();
    void refusedBeforeSending_data();
    void refusedBeforeSending();
    void hostKeyTrust_data();
    void hostKeyTrust();
    void libraryErrors();
};

namespace {

// A key in the SSH wire form: its kind, then bytes no real key needs to hold.
QByteArray sshKey(const QByteArray &kind, char fill)
{
    QByteArray key;
    for (const QByteArray &field : {kind, QByteArray(32, fill)}) {
        const auto size = quint32(field.size());
        for (int shift = 24; shift >= 0; shift -= 8)
            key += char(size >> shift);
        key += field;
    }
    return key;
}

} // namespace

void tst_UploadRules::address_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("protocol");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QByteArray>("fileUrl");
    // What the texts show; empty for the address as typed.
    QTest::addColumn<QString>("shown");
    using P = ServerAddress::Protocol;
    QTest::newRow("no scheme is SFTP")
        << " example.org/public_html " << int(P::Sftp) << "/public_html/"
        << QByteArray("sftp://example.org/public_html/a%20b.htm") << QString();
    QTest::newRow("home folder") << "sftp://example.org/~/www/" << int(P::Sftp) << "/~/www/"
                                 << QByteArray("sftp://example.org/~/www/a%20b.htm") << QString();
    QTest::newRow("no folder") << "sftp://example.org" << int(P::Sftp) << "/"
                               << QByteArray("sftp://example.org/a%20b.htm") << QString();
    QTest::newRow("FTPS switches to TLS")
        << "ftps://ftp.example.org/www" << int(P::Ftps) << "/www/"
        << QByteArray("ftp://ftp.example.org/www/a%20b.htm") << QString();
    QTest::newRow("FTPS on 990 starts in TLS")
        << "FTPS://ftp.example.org:990/www/" << int(P::Ftps) << "/www/"
        << QByteArray("ftps://ftp.example.org:990/www/a%20b.htm") << QString();
    QTest::newRow("FTP") << "ftp://ftp.example.org/" << int(P::Ftp) << "/"
                         << QByteArray("ftp://ftp.example.org/a%20b.htm") << QString();
    QTest::newRow("WebDAV, query dropped")
        << "https://user@dav.example.org/site/?x#y" << int(P::Https) << "/site/"
        << QByteArray("https://dav.example.org/site/a%20b.htm")
        << "https://dav.example.org/site/?x#y";
    QTest::newRow("a port, not Git's short form")
        << "example.org:2222/www" << int(P::Sftp) << "/www/"
        << QByteArray("sftp://example.org:2222/www/a%20b.htm") << QString();
    QTest::newRow("https without .git is WebDAV")
        << "https://dav.example.org/site.github/" << int(P::Https) << "/site.github/"
        << QByteArray("https://dav.example.org/site.github/a%20b.htm") << QString();
    QTest::newRow("login taken out")
        << "sftp://anna:s%3Acret@example.org/www/" << int(P::Sftp) << "/www/"
        << QByteArray("sftp://example.org/www/a%20b.htm") << "sftp://example.org/www/";
}

void tst_UploadRules::repository_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("repository");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<bool>("overSsh");
    QTest::addColumn<QString>("account");
    QTest::newRow("https") << "https://codeberg.example/anna/pages.git"
                           << "https://codeberg.example/anna/pages.git"
                           << "" << false << "";
    QTest::newRow("https, folder after .git")
        << "https://anna:tok@host.example:8443/anna/site.GIT/docs/./en/?x"
        << "https://host.example:8443/anna/site.GIT"
        << "docs/en/" << false << "";
    QTest::newRow("ssh") << "ssh://git@host.example:2222/anna/site.git/"
                         << "ssh://host.example:2222/anna/site.git"
                         << "" << true << "";
    QTest::newRow("ssh without .git") << "ssh://host.example/srv/site"
                                      << "ssh://host.example/srv/site"
                                      << "" << true << "";
    QTest::newRow("short form") << "git@host.example:anna/site.git/public"
                                << "git@host.example:anna/site.git"
                                << "public/" << true << "git";
}

// The three forms Git names a repository by, and the folder after ".git".
void tst_UploadRules::repository()
{
    QFETCH(QString, typed);
    QFETCH(QString, repository);
    QFETCH(QString, folder);
    QFETCH(bool, overSsh);
    QFETCH(QString, account);
    QVERIFY(ServerAddress::isGitRepository(typed));
    const ServerAddress address = ServerAddress::parse(typed);
    QCOMPARE(int(address.protocol()), int(ServerAddress::Protocol::Git));
    QCOMPARE(address.repository(), repository);
    QCOMPARE(address.repositoryFolder(), folder);
    QCOMPARE(address.overSsh(), overSsh);
    QCOMPARE(address.accountInAddress(), account);
    QVERIFY(!address.host().isEmpty());
}

// The protocol, the folder and where a file of it is, whatever the name holds.
void tst_UploadRules::address()
{
    QFETCH(QString, typed);
    QFETCH(int, protocol);
    QFETCH(QString, folder);
    QFETCH(QByteArray, fileUrl);
    QFETCH(QString, shown);
    const ServerAddress address = ServerAddress::parse(typed);
    QCOMPARE(int(address.protocol()), protocol);
    QCOMPARE(address.folder(), folder);
    QCOMPARE(address.typed(), shown.isEmpty() ? typed.trimmed() : shown);
    QCOMPARE(address.curlUrl(QStringLiteral("a b.htm")), fileUrl);
    QVERIFY(address.curlUrl(QStringLiteral("100%#1?.gif")).endsWith("/100%25%231%3F.gif"));
}

void tst_UploadRules::badAddress_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("error");
    QTest::newRow("empty") << "  " << UploadError::noAddress().message();
    QTest::newRow("unknown scheme")
        << "gopher://example.org/"
        << UploadError::unknownScheme(QStringLiteral("gopher")).message();
    QTest::newRow("no server") << "sftp:///var/www/" << UploadError::noHost().message();
    QTest::newRow("outside the repository")
        << "https://example.org/a/site.git/../x"
        << UploadError::folderOutsideRepository(
               QStringLiteral("https://example.org/a/site.git/../x"))
               .message();
}

void tst_UploadRules::badAddress()
{
    QFETCH(QString, typed);
    QFETCH(QString, error);
    try {
        ServerAddress::parse(typed);
        // Reached only when parse() returns without throwing; without it, a wrongly accepted
        // address would pass.
        QFAIL("accepted");
    } catch (const UploadError &refused) {
        QCOMPARE(refused.message(), error);
    }
}

void tst_UploadRules::webFolder_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("folder");
    QTest::newRow("empty") << ""
                           << "";
    // A missing scheme means https here, while parse() takes it for SFTP.
    QTest::newRow("no scheme") << "example.org/my site"
                               << "https://example.org/my%20site/";
    QTest::newRow("as typed") << "http://example.org/~me/"
                              << "http://example.org/~me/";
}

void tst_UploadRules::webFolder()
{
    QFETCH(QString, typed);
    QFETCH(QString, folder);
    QCOMPARE(ServerAddress::webFolder(typed).toString(QUrl::FullyEncoded), folder);
}

void tst_UploadRules::refusedBeforeSending_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("error");
    const QString closed = QStringLiteral("127.0.0.1:%1").arg(ServerProcess::freePort());
    // Nobody is meant to listen on this port either, so a client that connected before checking
    // the password would report cannotReach instead.
    QTest::newRow("password over http") << "http://" + closed + "/"
                                        << "secret" << UploadError::passwordInClear().message();
    QTest::newRow("nobody answers, SFTP") << "sftp://" + closed + "/www/"
                                          << "" << UploadError::cannotReach("127.0.0.1").message();
    QTest::newRow("nobody answers, WebDAV")
        << "https://" + closed + "/"
        << "secret" << UploadError::cannotReach("127.0.0.1").message();
}

// Refused before anything reaches a server, and nothing asked.
void tst_UploadRules::refusedBeforeSending()
{
    QFETCH(QString, address);
    QFETCH(QString, password);
    QFETCH(QString, error);
    QTemporaryDir dir;
    const LocalSite site(dir.filePath(QStringLiteral("site")));
    TestQuestions questions;
    UploadOptions options;
    // Keys and known hosts are looked for in the temporary folder, so those of the account running
    // the test do not affect the result.
    options.sshFolder = dir.path();
    options.knownHostsFile = dir.filePath(QStringLiteral("known_hosts"));
    options.connectTimeoutSeconds = 10;
    Uploader uploader(ServerAddress::parse(address), QStringLiteral("me"), Secret(password),
                      options, questions);
    QCOMPARE(uploadError(uploader, site), error);
    QVERIFY(questions.asked.isEmpty());
}

void tst_UploadRules::hostKeyTrust_data()
{
    QTest::addColumn<QByteArray>("listed");
    QTest::addColumn<bool>("yes");
    QTest::addColumn<bool>("writable");
    // What the upload's first connection and a later one end with: empty when they go on,
    // "aborted" for EAbort, else the error's text.
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("later");
    QTest::addColumn<int>("asked");
    const QString host = QStringLiteral("example.org");
    const QByteArray own = sshKey("ssh-ed25519", 1);
    const QString changed = UploadError::hostKeyChanged(host).message();
    const QString aborted = QStringLiteral("aborted");
    QTest::newRow("known") << KnownHosts::line(host, 2222, own, true) << false << true << QString()
                           << QString() << 0;
    QTest::newRow("changed") << KnownHosts::line(host, 2222, sshKey("ssh-ed25519", 2), false)
                             << true << true << changed << changed << 0;
    QTest::newRow("unknown, Yes") << QByteArray() << true << true << QString() << QString() << 1;
    // ssh takes a key of another kind than the one known as changed ("Offending ECDSA key").
    QTest::newRow("only another kind listed")
        << KnownHosts::line(host, 2222, sshKey("ecdsa-sha2-nistp256", 3), false) << true << true
        << changed << changed << 0;
    // Another port's server is another server, as ssh takes it: asked about, not refused.
    QTest::newRow("listed for port 22 only, Yes")
        << KnownHosts::line(host, 22, sshKey("ssh-ed25519", 2), true) << true << true << QString()
        << QString() << 1;
    QTest::newRow("unknown, No") << QByteArray() << false << true << aborted << aborted << 1;
    QTest::newRow("unknown, Yes, known_hosts cannot be written")
        << QByteArray() << true << false << QStringLiteral("not kept") << aborted << 1;
}

// The key an SSH server presents, for each connection of one upload: a known key goes on and
// a changed one is refused, unasked; an unknown one is asked about once, and a Yes is kept in
// known_hosts for this upload and the next, while a No, or a key that could not be kept, ends
// every later connection unasked too.
void tst_UploadRules::hostKeyTrust()
{
    QFETCH(QByteArray, listed);
    QFETCH(bool, yes);
    QFETCH(bool, writable);
    QFETCH(QString, first);
    QFETCH(QString, later);
    QFETCH(int, asked);
    QTemporaryDir dir;
    UploadOptions options;
    // A folder that cannot be made, as a file of that name is in the way.
    options.knownHostsFile = dir.filePath(writable ? QStringLiteral("ssh/known_hosts")
                                                   : QStringLiteral("file/known_hosts"));
    if (!writable)
        QVERIFY(TestFiles::write(dir.filePath(QStringLiteral("file")), {}));
    if (!listed.isEmpty()) {
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("ssh")));
        QVERIFY(TestFiles::write(options.knownHostsFile, "# mine\n" + listed));
    }
    if (first == QLatin1String("not kept"))
        first = UploadError::serverNotRemembered(options.knownHostsFile,
                                                 QString::fromLocal8Bit(std::strerror(ENOTDIR)))
                    .message();
    const auto knownHosts = [&] {
        return QFile::exists(options.knownHostsFile) ? TestFiles::read(options.knownHostsFile)
                                                     : QByteArray();
    };
    const QByteArray before = knownHosts();
    const QByteArray key = sshKey("ssh-ed25519", 1);
    HostKeyTrust trust(ServerAddress::parse(QStringLiteral("sftp://example.org:2222/www/")),
                       options);
    QStringList questions;
    const HostKeyTrust::Question ask = [&](const QString &host, int port, const QString &kind,
                                           const QString &fingerprint) {
        questions << QStringLiteral("%1 %2 %3 %4").arg(host).arg(port).arg(kind, fingerprint);
        return yes;
    };
    const auto connect = [&] {
        try {
            if (!trust.known(trust.match(key)))
                trust.trustUnknown(key, ask);
        } catch (const EAbort &) {
            return QStringLiteral("aborted");
        } catch (const UploadError &error) {
            return error.message();
        }
        return QString();
    };
    QCOMPARE(connect(), first);
    QCOMPARE(connect(), later);
    QCOMPARE(questions.size(), asked);
    if (asked > 0)
        QCOMPARE(questions.first(),
                 QStringLiteral("example.org 2222 ED25519 ") + KnownHosts::fingerprint(key));
    const QByteArray after = knownHosts();
    if (asked > 0 && first.isEmpty()) {
        // One line appended, which the next upload finds.
        QCOMPARE(after.left(before.size()), before);
        QCOMPARE(after.count('\n'), before.count('\n') + 1);
        QCOMPARE(int(trust.match(key)), int(KnownHosts::Match::Known));
    } else {
        QCOMPARE(after, before);
    }
}

// Whatever libcurl reports is told in the program's words, translated; its English reason
// comes only after them, in parentheses.
void tst_UploadRules::libraryErrors()
{
    const QString reason = QStringLiteral("Library reason");
    const QString host = QStringLiteral("example.org");
    const QString folder = QStringLiteral("/www/");
    QStringList english;
    for (int code = CURLE_OK + 1; code < CURL_LAST; ++code)
        english.append(LibraryError::of(code, host, folder, reason).message());
    Language::install(QStringLiteral("de"));
    const auto back = qScopeGuard([] { Language::install(QString()); });
    for (int code = CURLE_OK + 1; code < CURL_LAST; ++code) {
        const QString german = LibraryError::of(code, host, folder, reason).message();
        const QString what = QStringLiteral("code %1: %2").arg(code).arg(german);
        QVERIFY2(german != english[code - 1], qPrintable(what));
        const QString own =
            QString(german).remove(QStringLiteral(" (") + reason + QLatin1Char(')'));
        QVERIFY2(!own.contains(reason) && !own.isEmpty(), qPrintable(what));
    }
}

QTEST_GUILESS_MAIN(tst_UploadRules)
#include "tst_uploadrules.moc"
