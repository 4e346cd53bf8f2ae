// SPDX-License-Identifier: MIT

#include "AtomicFile.h"
#include "Errors.h"
#include "TestFiles.h"
#include "TextLimit.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <grp.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

class tst_AtomicFile : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    QString target() const { return m_dir.filePath(QStringLiteral("page.htm")); }

    void writeOld(const QByteArray &bytes) { QVERIFY(TestFiles::write(target(), bytes)); }

    // Everything in the directory: a failure must leave no temporary file behind.
    QStringList entries() const { return TestFiles::entries(m_dir.path()); }

    // Every entry below the directory with its kind, inode, size and link target, names as
    // their bytes: equal snapshots mean that nothing was added, replaced or resized.
    QStringList snapshot() const { return snapshotOf(QFile::encodeName(m_dir.path())); }

    static QStringList snapshotOf(const QByteArray &directory)
    {
        QStringList result;
        DIR *dir = ::opendir(directory.constData());
        if (!dir)
            return result;
        while (const dirent *entry = ::readdir(dir)) {
            const QByteArray name = entry->d_name;
            if (name == "." || name == "..")
                continue;
            const QByteArray path = directory + '/' + name;
            struct stat info;
            if (::lstat(path.constData(), &info) != 0)
                continue;
            QByteArray link(4096, '\0');
            link.truncate(qMax(ssize_t(0), ::readlink(path.constData(), link.data(), 4096)));
            result << QStringLiteral("%1 %2 %3 %4 %5")
                          .arg(QString::fromLatin1(path.toPercentEncoding("/")))
                          .arg(info.st_mode, 0, 8)
                          .arg(info.st_ino)
                          // A directory's size follows its entries on some file systems.
                          .arg(S_ISDIR(info.st_mode) ? 0 : info.st_size)
                          .arg(QString::fromLatin1(link.toPercentEncoding("/")));
            if (S_ISDIR(info.st_mode))
                result << snapshotOf(path);
        }
        ::closedir(dir);
        result.sort();
        return result;
    }

    // Lays out symbolic links given as "name>target", the target exactly as the link holds it.
    void makeLinks(const QStringList &links)
    {
        for (const QString &link : links) {
            const QStringList parts = link.split(u'>');
            QCOMPARE(::symlink(QFile::encodeName(parts[1]).constData(),
                               QFile::encodeName(m_dir.filePath(parts[0])).constData()),
                     0);
        }
    }

    // Writes the whole of `bytes` as one file at `path` and commits it.
    static void save(const QString &path, const QByteArray &bytes)
    {
        AtomicFile file(path);
        file.write(bytes);
        file.commit();
    }

    // Rows for the two ways of making the new file: nameless, and with a temporary name as
    // where the file system cannot make a nameless one.
    static void bothWays()
    {
        QTest::addColumn<bool>("named");
        QTest::newRow("nameless") << false;
        QTest::newRow("named temporary") << true;
    }

    // For a row that wants the temporary name: without /proc, through which a nameless file
    // would get its name at the commit, the file is named from the start. /proc is covered
    // in this test's own mount namespace only, until cleanup().
    void takeNamedWay(bool named)
    {
        if (!named)
            return;
        if (!m_ownMounts)
            QSKIP("this machine gives the test no mount namespace of its own");
        QCOMPARE(::mount("tmpfs", "/proc", "tmpfs", MS_NOSUID | MS_NODEV, "size=4k"), 0);
        m_procCovered = true;
        QVERIFY(::access("/proc/self/fd", F_OK) != 0);
    }

    bool m_ownMounts = false;
    bool m_procCovered = false;

    static struct stat statOf(const QString &path)
    {
        struct stat info = {};
        ::stat(QFile::encodeName(path).constData(), &info);
        return info;
    }

private slots:
    void initTestCase()
    {
        // Mounts made from here on are seen by this process alone.
        m_ownMounts = ::unshare(CLONE_NEWNS) == 0 &&
                      ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
        if (!m_ownMounts)
            qWarning("no mount namespace of its own: %s", std::strerror(errno));
    }

    void init()
    {
        QVERIFY(m_dir.isValid());
        QDir(m_dir.path()).removeRecursively();
        QVERIFY(QDir().mkpath(m_dir.path()));
    }

    void cleanup()
    {
        if (m_procCovered && ::umount2("/proc", MNT_DETACH) == 0)
            m_procCovered = false;
        QVERIFY(!m_procCovered);
        // Qt cannot remove a name that is not UTF-8: it would name another file.
        ::unlink((QFile::encodeName(m_dir.path()) + "/\xFF\xFE.htm").constData());
    }

    void commitReplacesAndKeepsPermissions()
    {
        writeOld("old");
        QCOMPARE(::chmod(QFile::encodeName(target()).constData(), 0640), 0);
        {
            AtomicFile file(target());
            file.write(QByteArray("new "));
            file.write("text", 4);
            // Until the commit the old file stands as it was.
            QCOMPARE(TestFiles::read(target()), QByteArray("old"));
            file.commit();
        }
        QCOMPARE(TestFiles::read(target()), QByteArray("new text"));
        struct stat info;
        QCOMPARE(::stat(QFile::encodeName(target()).constData(), &info), 0);
        QCOMPARE(info.st_mode & 07777, mode_t(0640));
        QCOMPARE(entries(), QStringList{QStringLiteral("page.htm")});
    }

    void newFileGetsTheUsualMode()
    {
        const mode_t mask = ::umask(022);
        {
            AtomicFile file(target());
            file.write(QByteArray("x"));
            file.commit();
        }
        ::umask(mask);
        struct stat info;
        QCOMPARE(::stat(QFile::encodeName(target()).constData(), &info), 0);
        QCOMPARE(info.st_mode & 07777, mode_t(0644));
    }

    void withoutCommitNothingChanges_data() { bothWays(); }
    void withoutCommitNothingChanges()
    {
        QFETCH(bool, named);
        takeNamedWay(named);
        writeOld("old");
        {
            AtomicFile file(target());
            file.write(QByteArray("partial"));
        }
        QCOMPARE(TestFiles::read(target()), QByteArray("old"));
        QCOMPARE(entries(), QStringList{QStringLiteral("page.htm")});
    }

    void creationRefused_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QStringList>("links");
        // What the test lays out beside the links: a pipe, socket or device named "node", or
        // an ordinary file whose name is not UTF-8.
        QTest::addColumn<QString>("fixture");

        const QString node = m_dir.filePath(QStringLiteral("node"));
        QTest::newRow("missing directory")
            << m_dir.filePath(QStringLiteral("nowhere/page.htm")) << QStringList() << QString();
        QTest::newRow("directory") << m_dir.path() << QStringList() << QString();
        QTest::newRow("over 79 characters")
            << m_dir.filePath(QString(80, u'p') + QStringLiteral(".htm")) << QStringList()
            << QString();
        QTest::newRow("link loop")
            << target()
            << QStringList{QStringLiteral("page.htm>loop.htm"), QStringLiteral("loop.htm>page.htm")}
            << QString();
        QTest::newRow("link into a missing folder")
            << target() << QStringList{QStringLiteral("page.htm>nowhere/page.htm")} << QString();
        QTest::newRow("pipe") << node << QStringList() << QStringLiteral("pipe");
        QTest::newRow("socket") << node << QStringList() << QStringLiteral("socket");
        QTest::newRow("full device") << node << QStringList() << QStringLiteral("device");
        QTest::newRow("link to a pipe")
            << target() << QStringList{QStringLiteral("page.htm>node")} << QStringLiteral("pipe");
        // Qt reads the bytes FF FE as two U+FFFD; written back they would name another file.
        QTest::newRow("name not UTF-8")
            << QFile::decodeName(QFile::encodeName(m_dir.path()) + "/\xFF\xFE.htm") << QStringList()
            << QStringLiteral("file not UTF-8");
    }
    void creationRefused()
    {
        QFETCH(QString, path);
        QFETCH(QStringList, links);
        QFETCH(QString, fixture);

        const QByteArray nodePath = QFile::encodeName(m_dir.filePath(QStringLiteral("node")));
        if (fixture == QLatin1String("pipe")) {
            QCOMPARE(::mkfifo(nodePath.constData(), 0666), 0);
        } else if (fixture == QLatin1String("socket")) {
            const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un address = {};
            address.sun_family = AF_UNIX;
            qstrncpy(address.sun_path, nodePath.constData(), sizeof address.sun_path);
            const int bound = ::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address);
            ::close(fd);
            QCOMPARE(bound, 0);
        } else if (fixture == QLatin1String("device")) {
            // A /dev/full of our own, so that a fault replaces nothing of the system's.
            if (::mknod(nodePath.constData(), S_IFCHR | 0666, makedev(1, 7)) != 0)
                QSKIP("making a device needs root");
        } else if (fixture == QLatin1String("file not UTF-8")) {
            const QByteArray name = QFile::encodeName(m_dir.path()) + "/\xFF\xFE.htm";
            const int fd = ::open(name.constData(), O_WRONLY | O_CREAT, 0644);
            QVERIFY(fd >= 0);
            ::close(fd);
        }
        makeLinks(links);
        const QStringList before = snapshot();

        try {
            AtomicFile file(path);
            QFAIL("created");
        } catch (const EFCreateError &e) {
            QCOMPARE(e.message(), QStringLiteral("Cannot create file ") + path);
        }
        QCOMPARE(snapshot(), before);
    }

    // A write that the file system refuses halfway (here: the file size limit, as a full disk
    // would) leaves the old file byte for byte and no temporary file.
    void failedWriteLeavesTheOldFile()
    {
        QByteArray old;
        for (int i = 0; i < 256; ++i)
            old += char(i);
        writeOld(old);

        const pid_t child = ::fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            ::signal(SIGXFSZ, SIG_IGN);
            const struct rlimit limit = {1000, 1000};
            if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
                ::_exit(3);
            try {
                AtomicFile file(target());
                file.write(QByteArray(4000, 'n'));
                file.commit();
            } catch (const EWriteError &) {
                ::_exit(0);
            } catch (...) {
                ::_exit(2);
            }
            ::_exit(1);
        }
        int status = 0;
        QCOMPARE(::waitpid(child, &status, 0), child);
        QVERIFY(WIFEXITED(status));
        if (WEXITSTATUS(status) == 3)
            QSKIP("the file size limit cannot be set here");
        QCOMPARE(WEXITSTATUS(status), 0); // 1: no error raised, 2: another error
        QCOMPARE(TestFiles::read(target()), old);
        QCOMPARE(entries(), QStringList{QStringLiteral("page.htm")});
    }

    void writesThroughLinks_data()
    {
        QTest::addColumn<QStringList>("links");
        QTest::addColumn<QString>("written"); // the file that must get the bytes
        QTest::addColumn<bool>("existing");

        QTest::newRow("link beside its file") << QStringList{QStringLiteral("page.htm>real.htm")}
                                              << QStringLiteral("real.htm") << true;
        QTest::newRow("link into another folder")
            << QStringList{QStringLiteral("page.htm>other/real.htm")}
            << QStringLiteral("other/real.htm") << true;
        QTest::newRow("absolute link")
            << QStringList{QStringLiteral("page.htm>") +
                           m_dir.filePath(QStringLiteral("other/real.htm"))}
            << QStringLiteral("other/real.htm") << true;
        // The second link's target is read from the folder of that link.
        QTest::newRow("chain of links") << QStringList{QStringLiteral("page.htm>other/step.htm"),
                                                       QStringLiteral("other/step.htm>real.htm")}
                                        << QStringLiteral("other/real.htm") << true;
        QTest::newRow("dangling link") << QStringList{QStringLiteral("page.htm>other/new.htm")}
                                       << QStringLiteral("other/new.htm") << false;
    }
    void writesThroughLinks()
    {
        QFETCH(QStringList, links);
        QFETCH(QString, written);
        QFETCH(bool, existing);

        QVERIFY(QDir().mkpath(m_dir.filePath(QStringLiteral("other"))));
        const QString writtenPath = m_dir.filePath(written);
        if (existing) {
            QFile file(writtenPath);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("old");
            file.close();
            QCOMPARE(::chmod(QFile::encodeName(writtenPath).constData(), 0640), 0);
        }
        makeLinks(links);
        QStringList expected = snapshot();

        save(target(), "new");

        QCOMPARE(TestFiles::read(writtenPath), QByteArray("new"));
        if (existing)
            QCOMPARE(statOf(writtenPath).st_mode & 07777, mode_t(0640));
        // The links are untouched, and beside them only the written file is new or changed.
        const QString changed =
            QString::fromLatin1(QFile::encodeName(writtenPath).toPercentEncoding("/")) + u' ';
        const auto isWritten = [&](const QString &entry) { return entry.startsWith(changed); };
        expected.removeIf(isWritten);
        QStringList after = snapshot();
        QCOMPARE(after.removeIf(isWritten), qsizetype(1));
        QCOMPARE(after, expected);
    }

    void keepsOwnerAndGroup_data()
    {
        QTest::addColumn<bool>("asRoot");
        QTest::addColumn<bool>("member"); // the saver belongs to the file's group
        QTest::addColumn<uint>("owner");
        QTest::addColumn<uint>("group");

        QTest::newRow("saved by root") << true << false << 4321u << 8765u;
        QTest::newRow("saved by a member of the group") << false << true << 5555u << 8765u;
        QTest::newRow("saved by a stranger") << false << false << 5555u << 5555u;
    }
    void keepsOwnerAndGroup()
    {
        QFETCH(bool, asRoot);
        QFETCH(bool, member);
        QFETCH(uint, owner);
        QFETCH(uint, group);

        if (::geteuid() != 0)
            QSKIP("files of other owners can only be made by root");
        writeOld("old");
        const QByteArray path = QFile::encodeName(target());
        QCOMPARE(::chown(path.constData(), 4321, 8765), 0);
        QCOMPARE(::chmod(path.constData(), 0666), 0);
        QCOMPARE(::chmod(QFile::encodeName(m_dir.path()).constData(), 0777), 0);

        // The second user is uid and gid 5555, in group 8765 when a member.
        const pid_t child = ::fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            const gid_t groups[] = {8765};
            if (!asRoot && (::setgroups(member ? 1 : 0, groups) != 0 || ::setgid(5555) != 0 ||
                            ::setuid(5555) != 0))
                ::_exit(3);
            try {
                save(target(), "new");
            } catch (...) {
                ::_exit(1);
            }
            ::_exit(0);
        }
        int status = 0;
        QCOMPARE(::waitpid(child, &status, 0), child);
        QVERIFY(WIFEXITED(status));
        QCOMPARE(WEXITSTATUS(status), 0); // 1: the save failed, 3: no second user
        QCOMPARE(TestFiles::read(target()), QByteArray("new"));
        const struct stat info = statOf(target());
        QCOMPARE(uint(info.st_uid), owner);
        QCOMPARE(uint(info.st_gid), group);
        QCOMPARE(info.st_mode & 07777, mode_t(0666));
    }

    // A program killed while it writes a large file leaves the folder as it was: no partial
    // file, no temporary one, the old file untouched.
    void killedMidWriteLeavesTheFolderAsItWas()
    {
        writeOld("old");
        const QStringList before = snapshot();
        int ready[2];
        QCOMPARE(::pipe(ready), 0);
        const pid_t child = ::fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            ::close(ready[0]);
            try {
                AtomicFile file(target());
                const QByteArray block(1 << 20, 'n');
                for (int k = 0; k < 64; ++k) {
                    file.write(block);
                    if (k == 16 && ::write(ready[1], "w", 1) != 1)
                        ::_exit(2);
                }
                for (;;)
                    ::pause();
            } catch (...) {
            }
            ::_exit(1);
        }
        ::close(ready[1]);
        char byte = 0;
        const bool writing = ::read(ready[0], &byte, 1) == 1;
        ::kill(child, SIGKILL);
        int status = 0;
        QCOMPARE(::waitpid(child, &status, 0), child);
        ::close(ready[0]);
        QVERIFY(writing);
        QVERIFY(WIFSIGNALED(status));
        QCOMPARE(snapshot(), before);
        QCOMPARE(TestFiles::read(target()), QByteArray("old"));
    }

    // 61 emoji and ".htm": 65 characters in a 79-character path, but 248 bytes of a name
    // that may have 255. A temporary name must not depend on it.
    void longNameSaves_data() { bothWays(); }
    void longNameSaves()
    {
        QFETCH(bool, named);
        takeNamedWay(named);
        QTemporaryDir dir(QStringLiteral("/tmp/v-XXXXXX"));
        QVERIFY(dir.isValid());
        const QString name =
            QString::fromUtf8("\xF0\x9F\x98\x80").repeated(61) + QStringLiteral(".htm");
        const QString path = dir.path() + QLatin1Char('/') + name;
        QCOMPARE(TextLimit::length(path), 79);
        QCOMPARE(QFile::encodeName(name).size(), 248);
        const QDir::Filters all =
            QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
        {
            QFile old(path);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("old");
        }
        {
            AtomicFile file(path);
            file.write(QByteArray("new"));
            // Named only with the fallback, and then by a short name of its own.
            QStringList during = QDir(dir.path()).entryList(all);
            QCOMPARE(during.removeAll(name), qsizetype(1));
            QCOMPARE(during.size(), named ? 1 : 0);
            if (named)
                QVERIFY(QFile::encodeName(during[0]).size() < 32);
            file.commit();
        }
        QCOMPARE(TestFiles::read(path), QByteArray("new"));
        QCOMPARE(QDir(dir.path()).entryList(all), QStringList{name});
    }

    void writeAfterFailureStaysAnError()
    {
        AtomicFile file(target());
        file.write(QByteArray("a"));
        file.commit();
        QVERIFY_THROWS_EXCEPTION(EWriteError, file.write(QByteArray("b")));
        QCOMPARE(TestFiles::read(target()), QByteArray("a"));
    }
};

QTEST_GUILESS_MAIN(tst_AtomicFile)
#include "tst_atomicfile.moc"
