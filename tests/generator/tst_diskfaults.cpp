// SPDX-License-Identifier: MIT

#include "CopyFileTo.h"
#include "ErrorOf.h"
#include "Errors.h"
#include "LargestContent.h"
#include "Lines.h"
#include "NetscapePageContent.h"
#include "NetscapePageWriter.h"
#include "TestFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

// A small file system of the test's own: a 64 KB tmpfs mounted on `path`, unmounted when the
// object goes. Where mounting is refused, a full disk can still be played by a file-size
// limit of 16 KB on the test process (writes past it fail, SIGXFSZ ignored); a read-only
// file system cannot.
class SmallDisk
{
public:
    // A refused mount is not an error here: the reason is kept and the caller asks mounted(). The
    // directory is made first, since mount() needs an existing one to mount on.
    explicit SmallDisk(const QString &path) : m_path(path)
    {
        QDir().mkpath(path);
        if (::mount("tmpfs", encoded(), "tmpfs", 0, "size=64k") == 0)
            m_mounted = true;
        else
            m_reason = QStringLiteral("cannot mount a tmpfs: %1").arg(strerror(errno));
    }
    // Undoes only what was set up. The limit goes back before the signal handler, so that at no
    // moment a write past 16 KB could meet the default action of SIGXFSZ, which ends the process.
    // MNT_DETACH takes the mount out of the tree even if something still holds a file on it.
    ~SmallDisk()
    {
        if (m_limited) {
            ::setrlimit(RLIMIT_FSIZE, &m_savedLimit);
            std::signal(SIGXFSZ, m_savedHandler);
        }
        if (m_mounted)
            ::umount2(encoded().constData(), MNT_DETACH);
    }
    // A copy would unmount the same path and restore the same limit a second time.
    SmallDisk(const SmallDisk &) = delete;
    SmallDisk &operator=(const SmallDisk &) = delete;

    bool mounted() const { return m_mounted; }
    const QString &reason() const { return m_reason; }
    // An empty name gives the directory with its closing separator, the form in which the tests
    // hand it to CopyFileTo.
    QString filePath(const QString &name) const { return m_path + QLatin1Char('/') + name; }

    // Makes every further write of more than a few bytes fail for want of space.
    bool fill(const QString &fillerName)
    {
        // The filler is written on a real mount alone; the file-size limit needs none, so the name
        // may then be empty.
        if (m_mounted)
            return fillTmpfs(filePath(fillerName));
        if (::getrlimit(RLIMIT_FSIZE, &m_savedLimit) != 0)
            return false;
        // Ignored, the signal leaves write() to fail with an error that the code under test can
        // report.
        m_savedHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_savedLimit;
        // Just the soft limit is lowered. The hard one stays, so that the destructor may raise the
        // soft one again without privileges.
        limit.rlim_cur = 16 * 1024;
        m_limited = ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
        return m_limited;
    }

    bool remountReadOnly()
    {
        if (!m_mounted)
            return false;
        // A remount goes by the target and the flags, so source and type may be null.
        if (::mount(nullptr, encoded(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0)
            return true;
        m_reason = QStringLiteral("cannot remount read-only: %1").arg(strerror(errno));
        return false;
    }

private:
    QByteArray encoded() const { return QFile::encodeName(m_path); }

    // Writes blocks of 4096 bytes until write() takes no more, and leaves the file in place, since
    // its blocks are what keeps the disk full. A loop that ended for another reason than ENOSPC
    // counts as a failure.
    static bool fillTmpfs(const QString &path)
    {
        const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT, 0644);
        if (fd < 0)
            return false;
        const QByteArray block(4096, 'f');
        while (::write(fd, block.constData(), size_t(block.size())) > 0) {
        }
        // Read before close(), which may set errno itself.
        const bool full = errno == ENOSPC;
        ::close(fd);
        return full;
    }

    QString m_path;
    QString m_reason;
    bool m_mounted = false;
    bool m_limited = false;
    rlimit m_savedLimit{};
    void (*m_savedHandler)(int) = SIG_DFL;
};

// The largest page, its images refused: a document of some 35 KB.
Lines largestDocument()
{
    // Both copies count as refused, so no image file is needed. At some 35 KB the text is beyond
    // the 16 KB limit as well as a filled tmpfs.
    const NetscapePageContent c = largestContent();
    Lines lines;
    NetscapePageWriter::assemble(c, ImageAnswers{false, false, {}}, lines);
    return lines;
}

} // namespace

// Each test puts an obstacle at the destination, runs a copy or a save, and compares the error's
// text. It then checks what lies there: old bytes unchanged and no extra directory entry, which a
// temporary file left behind would be.
class tst_DiskFaults : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void copyOverImageOnFullDisk();
    void saveOverDocumentOnFullDisk();
    void readOnlyDirectory();
    void documentPathIsADirectory();
    void linksAndSpecialFiles_data();
    void linksAndSpecialFiles();

private:
    std::unique_ptr<QTemporaryDir> m_root;
};

void tst_DiskFaults::init()
{
    // Runs before every test and data row. The assignment removes the previous directory; a
    // SmallDisk is local to its test, so its mount is gone by then.
    m_root = std::make_unique<QTemporaryDir>(QStringLiteral("/tmp/vfault-XXXXXX"));
    QVERIFY(m_root->isValid());
}

void tst_DiskFaults::copyOverImageOnFullDisk()
{
    const QString source = m_root->filePath(QStringLiteral("me.png"));
    // Written before any limit is set: at 200000 bytes the source would itself exceed 16 KB. It
    // also exceeds the 65536 bytes of the whole tmpfs, so a mounted disk needs no filler.
    QVERIFY(TestFiles::write(source, TestFiles::pattern(200000, 1)));
    SmallDisk disk(m_root->filePath(QStringLiteral("disk")));
    const QByteArray old = TestFiles::pattern(5000, 2);
    QVERIFY(TestFiles::write(disk.filePath(QStringLiteral("me.png")), old));
    if (!disk.mounted()) {
        qInfo("%s; limiting the file size instead", qPrintable(disk.reason()));
        QVERIFY(disk.fill(QString()));
    }

    QCOMPARE(errorOf([&] { CopyFileTo(source, disk.filePath(QString())); }),
             QStringLiteral("Stream write error"));
    QCOMPARE(TestFiles::read(disk.filePath(QStringLiteral("me.png"))), old);
    QCOMPARE(TestFiles::entries(disk.filePath(QString())), QStringList{QStringLiteral("me.png")});
}

void tst_DiskFaults::saveOverDocumentOnFullDisk()
{
    SmallDisk disk(m_root->filePath(QStringLiteral("disk")));
    if (!disk.mounted())
        qInfo("%s; limiting the file size instead", qPrintable(disk.reason()));
    const QString document = disk.filePath(QStringLiteral("page.html"));
    const QByteArray old = "<HTML>\r\n<BODY>Before</BODY>\r\n</HTML>\r\n";
    QVERIFY(TestFiles::write(document, old));
    // The old document has to be on the disk before it is filled.
    QVERIFY(disk.fill(QStringLiteral("filler")));
    // Taken after the filling, because the filler is among the entries on a tmpfs and missing
    // under the size limit.
    const QStringList before = TestFiles::entries(disk.filePath(QString()));

    const Lines lines = largestDocument();
    QCOMPARE(errorOf([&] { lines.saveToFile(document); }), QStringLiteral("Stream write error"));
    QCOMPARE(TestFiles::read(document), old);
    QCOMPARE(TestFiles::entries(disk.filePath(QString())), before);
}

void tst_DiskFaults::readOnlyDirectory()
{
    const QString source = m_root->filePath(QStringLiteral("me.png"));
    QVERIFY(TestFiles::write(source, TestFiles::pattern(3000, 1)));
    SmallDisk disk(m_root->filePath(QStringLiteral("disk")));
    if (!disk.mounted())
        QSKIP(qPrintable(disk.reason()));
    const QByteArray oldImage = TestFiles::pattern(1000, 2);
    const QByteArray oldDocument = "<HTML>\r\n</HTML>\r\n";
    // Both old files go in before the remount, after which nothing can be written.
    QVERIFY(TestFiles::write(disk.filePath(QStringLiteral("me.png")), oldImage));
    QVERIFY(TestFiles::write(disk.filePath(QStringLiteral("page.html")), oldDocument));
    if (!disk.remountReadOnly())
        QSKIP(qPrintable(disk.reason()));

    // The generator passes the directory with its closing separator.
    QCOMPARE(errorOf([&] { CopyFileTo(source, disk.filePath(QString())); }),
             QStringLiteral("Cannot create file ") + disk.filePath(QStringLiteral("me.png")));
    QCOMPARE(
        errorOf([&] { largestDocument().saveToFile(disk.filePath(QStringLiteral("page.html"))); }),
        QStringLiteral("Cannot create file ") + disk.filePath(QStringLiteral("page.html")));
    QCOMPARE(TestFiles::read(disk.filePath(QStringLiteral("me.png"))), oldImage);
    QCOMPARE(TestFiles::read(disk.filePath(QStringLiteral("page.html"))), oldDocument);
    QCOMPARE(TestFiles::entries(disk.filePath(QString())),
             (QStringList{QStringLiteral("me.png"), QStringLiteral("page.html")}));
}

void tst_DiskFaults::documentPathIsADirectory()
{
    const QString document = m_root->filePath(QStringLiteral("page.html"));
    // The inner directory would show it if the one at the document's path had been emptied or
    // replaced.
    QVERIFY(QDir().mkpath(document + QStringLiteral("/inside")));
    QCOMPARE(errorOf([&] { largestDocument().saveToFile(document); }),
             QStringLiteral("Cannot create file ") + document);
    QCOMPARE(TestFiles::entries(m_root->path()), QStringList{QStringLiteral("page.html")});
    QCOMPARE(TestFiles::entries(document), QStringList{QStringLiteral("inside")});
}

void tst_DiskFaults::linksAndSpecialFiles_data()
{
    QTest::addColumn<bool>("document"); // the document's save, or else the picture's copy
    QTest::addColumn<QString>("kind");  // what lies at the destination

    for (const bool document : {true, false}) {
        const char *what = document ? "document" : "picture";
        QTest::addRow("%s through a link", what) << document << QStringLiteral("link");
        QTest::addRow("%s onto a pipe", what) << document << QStringLiteral("pipe");
        QTest::addRow("%s onto a full device", what) << document << QStringLiteral("device");
    }
}

// A link is written through to its target, while a pipe or device is refused before any data goes
// out. In either case the entry at the destination must stay the very same one.
void tst_DiskFaults::linksAndSpecialFiles()
{
    QFETCH(bool, document);
    QFETCH(QString, kind);

    const QString docs = m_root->filePath(QStringLiteral("docs"));
    const QString store = m_root->filePath(QStringLiteral("store"));
    QVERIFY(QDir().mkpath(docs) && QDir().mkpath(store));
    const QString name = document ? QStringLiteral("page.html") : QStringLiteral("me.png");
    const QByteArray destination = QFile::encodeName(docs + QLatin1Char('/') + name);
    const QString source = m_root->filePath(QStringLiteral("me.png"));
    QVERIFY(TestFiles::write(source, TestFiles::pattern(20000, 1)));
    const QByteArray old = "old";
    // For a link this is the target; for a pipe or device it is a bystander that must keep its
    // content.
    QVERIFY(TestFiles::write(store + QLatin1Char('/') + name, old));
    if (kind == QLatin1String("link")) {
        // A relative target is resolved from the link's own directory, docs, and so reaches the
        // file in store.
        QCOMPARE(::symlink(("../store/" + name).toUtf8().constData(), destination.constData()), 0);
    } else if (kind == QLatin1String("pipe")) {
        // Nothing reads from this pipe, so a plain blocking open for writing would hang the test.
        QCOMPARE(::mkfifo(destination.constData(), 0666), 0);
    } else if (::mknod(destination.constData(), S_IFCHR | 0666, makedev(1, 7)) != 0) {
        // Our own /dev/full: a fault must not replace the system's.
        QSKIP("making a device needs root");
    }
    struct stat before;
    // lstat() describes a link itself and not its target, so a link replaced by a regular file
    // would show in mode and inode.
    QCOMPARE(::lstat(destination.constData(), &before), 0);

    const Lines lines = largestDocument();
    const QString error = errorOf([&] {
        if (document)
            lines.saveToFile(docs + QLatin1Char('/') + name);
        else
            CopyFileTo(source, docs + QLatin1Char('/'));
    });

    if (kind == QLatin1String("link")) {
        QCOMPARE(error, QString());
        QByteArray expected = TestFiles::read(source);
        if (document) {
            // The same lines saved to an ordinary path give the bytes to expect behind the link.
            lines.saveToFile(m_root->filePath(QStringLiteral("plain.html")));
            expected = TestFiles::read(m_root->filePath(QStringLiteral("plain.html")));
        }
        QCOMPARE(TestFiles::read(store + QLatin1Char('/') + name), expected);
        QCOMPARE(TestFiles::entries(store), QStringList{name});
    } else {
        // The copy names its destination with one separator, as the document's save does.
        QCOMPARE(error, QStringLiteral("Cannot create file ") + docs + QLatin1Char('/') + name);
        QCOMPARE(TestFiles::read(store + QLatin1Char('/') + name), old);
    }
    struct stat after;
    QCOMPARE(::lstat(destination.constData(), &after), 0);
    QCOMPARE(after.st_mode, before.st_mode);
    QCOMPARE(after.st_ino, before.st_ino);
    QCOMPARE(TestFiles::entries(docs), QStringList{name});
}

QTEST_MAIN(tst_DiskFaults)
#include "tst_diskfaults.moc"
