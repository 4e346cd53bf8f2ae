// SPDX-License-Identifier: MIT

// Uploads a page with a picture of 100 MB and one of 1 GB over SFTP, FTPS and WebDAV with the
// program's upload, taking turns with OpenSSH's `sftp -b` (SFTP) and `curl -T` (FTPS and
// WebDAV) sending the same two files to the same server, and prints the spread of the ratio of
// each pair. Goals, on the median: SFTP within 1.1 times sftp at 100 MB and 1.2 at 1 GB; FTPS
// and WebDAV within 1.1 times curl at either size. Beside it, the growth of the benchmark's own
// memory during each of the program's uploads, against the process before it: the upload's
// share of the program's peak memory, goal 12 MB at most in every run.
//
// The servers are the tests' own, started on free ports of 127.0.0.1: OpenSSH's sshd, vsftpd
// with TLS and Apache's mod_dav over HTTPS, with a certificate authority of the benchmark's
// own. The program's upload goes through the upload library, loaded as the program loads it,
// and does all it does for a user: temporary names, the size checks and the renames. Each run
// starts with an empty folder on the server and the disk written back, so that neither side
// pays for the other's writes; the picture is read from the page cache by both.
//
// Everything lives in a temporary folder of the benchmark's own, removed at the end, and every
// server stops with it. A size is skipped, with its reason, where the disk holds less than
// three times it free (the picture, its copy on the server and room to spare). For a quick
// try, VANTREL_BENCH_UPLOAD_SIZES gives other sizes in MB ("8,32"), VANTREL_BENCH_UPLOAD_PAIRS
// the pairs of each and VANTREL_BENCH_UPLOAD_PROTOCOLS the protocols ("SFTP,WebDAV").

#include "Command.h"
#include "DavServer.h"
#include "Errors.h"
#include "FtpServer.h"
#include "LargePicture.h"
#include "Secret.h"
#include "ServerAddress.h"
#include "Spread.h"
#include "SshFixture.h"
#include "TestAuthority.h"
#include "TestFiles.h"
#include "TestUser.h"
#include "UploadError.h"
#include "UploadInteraction.h"
#include "UploadModule.h"
#include "UploadOptions.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <unistd.h>

namespace {

// An upload of 1 GB takes seconds; the outside tools get far longer before they count as hung.
constexpr int ToolTimeoutMs = 600000;

struct Size
{
    qint64 bytes;
    QString name;
    int pairs;
};

// The questions of an upload answered as the window would: no server is unknown here. The
// window's progress dialog, which shows a step every 20 ms at most, is not what is measured.
class BenchQuestions : public UploadInteraction
{
public:
    bool trustUnknownServer(const QString &, int, const QString &, const QString &) override
    {
        return false;
    }
    bool sendPasswordUnencrypted() override { return false; }
    bool progress(const QString &, qint64, qint64) override { return true; }
};

// One protocol's two sides: the program's upload and the outside tool, each sending the page
// and its picture into the server's folder `site`.
struct Side
{
    QString name;
    QString toolName;
    QString site;
    QString address;
    QString user;
    QString password;
    UploadOptions options;
    // Runs the tool on the picture and the page; the failure's text, empty when it worked.
    std::function<QString(const UploadFile &picture, const UploadFile &page)> tool;
};

// The goal for the memory an upload adds to the program at rest.
constexpr qint64 MostMemoryGrowth = 12LL << 20;

// A field of the process's status in bytes ("VmRSS", "VmHWM"); -1 when it cannot be read.
qint64 memoryField(const char *name)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray prefix = QByteArray(name) + ':';
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed().split(' ').value(0).toLongLong() * 1024;
    return -1;
}

// Starts the count of the peak resident memory afresh from what the process holds now.
bool resetPeakMemory()
{
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    return refs.open(QIODevice::WriteOnly) && refs.write("5") == 1;
}

double seconds(const QElapsedTimer &timer)
{
    return double(timer.nsecsElapsed()) / 1e9;
}

// The folder on the server as each run finds it: empty, and its files written back to disk.
void emptySite(const QString &site)
{
    for (const QString &name : TestFiles::entries(site))
        QFile::remove(site + QLatin1Char('/') + name);
    ::sync();
}

// What is wrong with the server's folder, empty when it holds the two files as sent (with
// `bytes`, compared byte for byte).
QString arrived(const QString &site, const UploadFile &picture, const UploadFile &page, bool bytes)
{
    const QStringList expected{picture.name, page.name};
    QStringList found = TestFiles::entries(site);
    found.sort();
    QStringList sorted = expected;
    sorted.sort();
    if (found != sorted)
        return QStringLiteral("the server's folder holds ") + found.join(QStringLiteral(", "));
    for (const UploadFile &file : {picture, page}) {
        const QString there = site + QLatin1Char('/') + file.name;
        if (QFileInfo(there).size() != QFileInfo(file.localPath).size() ||
            (bytes && !LargePicture::sameBytes(there, file.localPath)))
            return file.name + QStringLiteral(" differs on the server");
    }
    return {};
}

// One upload by the program, timed; negative when it failed. `growth` is what the upload added
// to the process's resident memory at its peak, -1 where the system cannot tell.
double ownUpload(const Side &side, const UploadFile &picture, const UploadFile &page,
                 qint64 *growth)
{
    BenchQuestions questions;
    Secret password(side.password);
    const qint64 atRest = resetPeakMemory() ? memoryField("VmRSS") : -1;
    QElapsedTimer timer;
    timer.start();
    try {
        UploadModule::program().upload(ServerAddress::parse(side.address), side.user, password,
                                       side.options, questions, {picture}, page);
    } catch (const VantrelError &error) {
        std::fprintf(stderr, "bench_upload: %s: %s\n", qPrintable(side.name),
                     qPrintable(error.message()));
        return -1;
    }
    const double took = seconds(timer);
    const qint64 peak = memoryField("VmHWM");
    *growth = atRest >= 0 && peak >= 0 ? std::max<qint64>(peak - atRest, 0) : -1;
    return took;
}

double toolUpload(const Side &side, const UploadFile &picture, const UploadFile &page)
{
    QElapsedTimer timer;
    timer.start();
    const QString failure = side.tool(picture, page);
    if (!failure.isEmpty()) {
        std::fprintf(stderr, "bench_upload: %s: %s\n", qPrintable(side.toolName),
                     qPrintable(failure));
        return -1;
    }
    return seconds(timer);
}

QString toolFailure(const Command &command)
{
    return command.succeeded() ? QString() : QString::fromUtf8(command.output).trimmed();
}

// Returns whether the median ratio meets the goal; -1 when it could not be measured.
int measure(const Side &side, const Size &size, double goal, const UploadFile &picture,
            const UploadFile &page)
{
    std::vector<double> ratios;
    std::vector<double> own;
    std::vector<double> tool;
    std::vector<double> growths;
    for (int round = 0; round < size.pairs; ++round) {
        double pair[2] = {0, 0};
        // Taking turns: every other round the tool goes first, so that a drift of the machine
        // weighs on both alike.
        for (int turn = 0; turn < 2; ++turn) {
            const bool ownTurn = (turn == 0) == (round % 2 == 0);
            emptySite(side.site);
            qint64 growth = -1;
            const double took =
                ownTurn ? ownUpload(side, picture, page, &growth) : toolUpload(side, picture, page);
            if (took < 0)
                return -1;
            const QString wrong = arrived(side.site, picture, page, round == 0);
            if (!wrong.isEmpty()) {
                std::fprintf(stderr, "bench_upload: %s: %s\n",
                             qPrintable(ownTurn ? side.name : side.toolName), qPrintable(wrong));
                return -1;
            }
            pair[ownTurn ? 0 : 1] = took;
            if (ownTurn && growth >= 0)
                growths.push_back(double(growth) / (1 << 20));
        }
        own.push_back(pair[0]);
        tool.push_back(pair[1]);
        ratios.push_back(pair[0] / pair[1]);
    }
    emptySite(side.site);

    const Spread ratio = Spread::of(ratios);
    bool pass = ratio.median <= goal;
    std::printf("%s of a page with a %s picture, %d alternated pairs: the program median %.3f s, "
                "%s median %.3f s; ratio ",
                qPrintable(side.name), qPrintable(size.name), size.pairs, Spread::of(own).median,
                qPrintable(side.toolName), Spread::of(tool).median);
    ratio.print();
    std::printf(" (goal %.1f): %s\n", goal, pass ? "PASS" : "FAIL");
    if (!growths.empty()) {
        // Judged on the greatest: the memory must stay within the goal in every upload.
        const Spread memory = Spread::of(growths);
        const bool within = memory.max <= double(MostMemoryGrowth) / (1 << 20);
        std::printf("%s of a page with a %s picture: the program's memory grew by ",
                    qPrintable(side.name), qPrintable(size.name));
        memory.print();
        std::printf(" MB over the process at rest (goal at most %lld MB in every run): %s\n",
                    MostMemoryGrowth >> 20, within ? "PASS" : "FAIL");
        pass = pass && within;
    }
    std::fflush(stdout);
    return pass ? 1 : 0;
}

QList<Size> sizes()
{
    const int pairs = qEnvironmentVariableIntValue("VANTREL_BENCH_UPLOAD_PAIRS");
    const QString given = qEnvironmentVariable("VANTREL_BENCH_UPLOAD_SIZES");
    if (given.isEmpty())
        return {{100LL << 20, QStringLiteral("100 MB"), pairs > 0 ? pairs : 9},
                {1LL << 30, QStringLiteral("1 GB"), pairs > 0 ? pairs : 5}};
    QList<Size> list;
    for (const QString &megabytes : given.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const qint64 mb = megabytes.trimmed().toLongLong();
        if (mb > 0)
            list.append({mb << 20, QStringLiteral("%1 MB").arg(mb), pairs > 0 ? pairs : 5});
    }
    return list;
}

// The goals: SFTP is allowed more at 1 GB, where the SSH library's own cost shows most.
double goalFor(const Side &side, const Size &size)
{
    if (side.name == QLatin1String("SFTP"))
        return size.bytes >= (1LL << 30) ? 1.2 : 1.1;
    return 1.1;
}

// The three servers and their tools, all in `root`; what could not be started is left out,
// with its reason printed.
class Servers
{
public:
    bool start(const QString &root)
    {
        m_root = root;
        QString error;
        if (!m_ssh.start(root + QStringLiteral("/ssh"), &error)) {
            std::fprintf(stderr, "bench_upload: sshd: %s\n", qPrintable(error));
            return false;
        }
        TestUser &user = m_ssh.user();
        m_authority = std::make_unique<TestAuthority>(root + QStringLiteral("/ca"));
        QDir().mkpath(root + QStringLiteral("/ca"));
        if (!m_authority->create(&error)) {
            std::fprintf(stderr, "bench_upload: the certificate authority: %s\n",
                         qPrintable(error));
            return false;
        }
        addSftp(user);
        if (TestUser::isRoot())
            addFtps(user);
        else
            std::printf("FTPS: skipped, vsftpd checks the system's accounts, which takes root\n");
        addDav(user);
        return !m_sides.isEmpty();
    }

    const QList<Side> &sides() const { return m_sides; }

private:
    QString toolFile(const QString &name, const QByteArray &text) const
    {
        const QString path = m_root + QLatin1Char('/') + name;
        TestFiles::write(path, text);
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        return path;
    }

    void addSftp(const TestUser &user)
    {
        // The user's home on the server is the fixture's user/ folder.
        Side side;
        side.name = QStringLiteral("SFTP");
        side.toolName = QStringLiteral("sftp -b");
        side.site = m_root + QStringLiteral("/ssh/user/www");
        QDir().mkpath(side.site);
        user.own(side.site);
        side.address = QStringLiteral("sftp://127.0.0.1:%1").arg(m_ssh.server().port()) +
                       side.site + QLatin1Char('/');
        side.user = user.name();
        side.options.knownHostsFile = m_ssh.knownHostsFile();
        side.options.sshFolder = m_ssh.sshFolder();
        const QString batch = m_root + QStringLiteral("/sftp-batch");
        const quint16 port = m_ssh.server().port();
        const QString key = m_ssh.clientKey();
        const QString knownHosts = m_ssh.knownHostsFile();
        const QString login = user.name() + QStringLiteral("@127.0.0.1");
        const QString site = side.site;
        side.tool = [=](const UploadFile &picture, const UploadFile &page) {
            QByteArray commands;
            for (const UploadFile &file : {picture, page})
                commands += "put \"" + QFile::encodeName(file.localPath) + "\" \"" +
                            QFile::encodeName(site + QLatin1Char('/') + file.name) + "\"\n";
            TestFiles::write(batch, commands);
            // OpenSSH's defaults: no configuration file, the fixture's key and known_hosts.
            return toolFailure(Command::run(
                QStringLiteral("sftp"),
                {QStringLiteral("-F"), QStringLiteral("/dev/null"), QStringLiteral("-q"),
                 QStringLiteral("-b"), batch, QStringLiteral("-P"), QString::number(port),
                 QStringLiteral("-i"), key, QStringLiteral("-o"),
                 QStringLiteral("IdentitiesOnly=yes"), QStringLiteral("-o"),
                 QStringLiteral("UserKnownHostsFile=") + knownHosts, QStringLiteral("-o"),
                 QStringLiteral("GlobalKnownHostsFile=/dev/null"), QStringLiteral("-o"),
                 QStringLiteral("StrictHostKeyChecking=yes"), login},
                {}, ToolTimeoutMs));
        };
        m_sides.append(side);
    }

    // curl sending the picture and the page on one connection, as the program does.
    std::function<QString(const UploadFile &, const UploadFile &)>
    curlTool(const QString &config, const QStringList &options, const QString &folderUrl) const
    {
        return [=](const UploadFile &picture, const UploadFile &page) {
            QStringList arguments{QStringLiteral("-sS"), QStringLiteral("--fail"),
                                  QStringLiteral("--globoff"), QStringLiteral("-K"), config};
            arguments += options;
            for (const UploadFile &file : {picture, page})
                arguments += {QStringLiteral("-T"), file.localPath, folderUrl + file.name};
            return toolFailure(Command::run(QStringLiteral("curl"), arguments, {}, ToolTimeoutMs));
        };
    }

    void addFtps(const TestUser &user)
    {
        const QString folder = m_root + QStringLiteral("/ftps");
        QDir().mkpath(folder);
        m_ftps = std::make_unique<FtpServer>(folder);
        QString error;
        if (!m_ftps->start(m_authority->certificateFile(), m_authority->keyFile(), &error)) {
            std::printf("FTPS: skipped, vsftpd did not start: %s\n", qPrintable(error));
            return;
        }
        // The login starts in the user's home, where www/ lies.
        Side side;
        side.name = QStringLiteral("FTPS");
        side.toolName = QStringLiteral("curl -T");
        side.site = m_root + QStringLiteral("/ssh/user/www");
        side.address = QStringLiteral("ftps://127.0.0.1:%1/www/").arg(m_ftps->port());
        side.user = user.name();
        side.password = user.password();
        side.options.caFile = m_authority->authorityFile();
        const QString config = toolFile(
            QStringLiteral("curl-ftps"),
            "user = \"" + (user.name() + QLatin1Char(':') + user.password()).toUtf8() + "\"\n");
        side.tool = curlTool(config,
                             {QStringLiteral("--ssl-reqd"), QStringLiteral("--cacert"),
                              m_authority->authorityFile()},
                             QStringLiteral("ftp://127.0.0.1:%1/www/").arg(m_ftps->port()));
        m_sides.append(side);
    }

    void addDav(const TestUser &user)
    {
        const QString folder = m_root + QStringLiteral("/dav");
        QDir().mkpath(folder);
        m_dav = std::make_unique<DavServer>(folder);
        QDir().mkpath(m_dav->site());
        user.own(folder);
        const QString password = QStringLiteral("dav-Bench 1");
        QString error;
        if (!m_dav->start(user.name(), password, m_authority->certificateFile(),
                          m_authority->keyFile(), &error)) {
            std::printf("WebDAV: skipped, Apache did not start: %s\n", qPrintable(error));
            return;
        }
        Side side;
        side.name = QStringLiteral("WebDAV");
        side.toolName = QStringLiteral("curl -T");
        side.site = m_dav->site();
        side.address = QStringLiteral("https://127.0.0.1:%1/").arg(m_dav->port());
        side.user = user.name();
        side.password = password;
        side.options.caFile = m_authority->authorityFile();
        const QString config =
            toolFile(QStringLiteral("curl-dav"),
                     "user = \"" + (user.name() + QLatin1Char(':') + password).toUtf8() + "\"\n");
        side.tool = curlTool(config, {QStringLiteral("--cacert"), m_authority->authorityFile()},
                             side.address);
        m_sides.append(side);
    }

    QString m_root;
    SshFixture m_ssh;
    std::unique_ptr<TestAuthority> m_authority;
    std::unique_ptr<FtpServer> m_ftps;
    std::unique_ptr<DavServer> m_dav;
    QList<Side> m_sides;
};

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/vantrel-bench-upload-XXXXXX"));
    if (!dir.isValid()) {
        std::fprintf(stderr, "bench_upload: cannot make a temporary directory\n");
        return 2;
    }
    // The servers' users must reach their homes inside.
    TestUser::openToOthers(dir.path());
    try {
        UploadModule::program().load();
    } catch (const VantrelError &error) {
        std::fprintf(stderr, "bench_upload: %s\n", qPrintable(error.message()));
        return 2;
    }

    int status = 0;
    {
        // The servers stop, and the test user goes, before the folder is removed.
        Servers servers;
        if (!servers.start(dir.path()))
            return 2;
        const QString local = dir.filePath(QStringLiteral("local"));
        QDir().mkpath(local);
        const UploadFile picture{local + QStringLiteral("/photo.jpg"), QStringLiteral("photo.jpg")};
        const UploadFile page{local + QStringLiteral("/index.html"), QStringLiteral("index.html")};
        TestFiles::write(page.localPath, "<HTML><BODY><IMG SRC=\"photo.jpg\"></BODY></HTML>\r\n");
        const QStringList protocols = qEnvironmentVariable("VANTREL_BENCH_UPLOAD_PROTOCOLS")
                                          .split(QLatin1Char(','), Qt::SkipEmptyParts);
        bool pass = true;
        for (const Size &size : sizes()) {
            if (LargePicture::freeBytes(dir.path()) < 3 * size.bytes) {
                std::printf("uploads of a %s picture: skipped, less than %lld MB free in %s\n",
                            qPrintable(size.name), 3 * size.bytes >> 20, qPrintable(dir.path()));
                continue;
            }
            if (!LargePicture::writeRandom(picture.localPath, size.bytes)) {
                std::fprintf(stderr, "bench_upload: cannot write %s\n",
                             qPrintable(picture.localPath));
                return 2;
            }
            for (const Side &side : servers.sides()) {
                if (!protocols.isEmpty() && !protocols.contains(side.name, Qt::CaseInsensitive))
                    continue;
                const int result = measure(side, size, goalFor(side, size), picture, page);
                if (result < 0) {
                    status = 2;
                    break;
                }
                pass = pass && result == 1;
            }
            QFile::remove(picture.localPath);
            if (status)
                break;
        }
        if (!status && !pass)
            status = 1;
    }
    return status;
}
