// SPDX-License-Identifier: MIT

#include "Command.h"
#include "CopyFileTo.h"
#include "Errors.h"
#include "Lines.h"
#include "TestFiles.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

namespace {

// A FAT file system of the test's own, as on a USB stick: an image made with mkfs.vfat and
// mounted through fusefat, unmounted when the object goes. FAT keeps no modes and no owners,
// so every change of them fails there.
class FatVolume
{
public:
    // Each step that fails leaves a reason and returns with m_mounted false, so the constructor
    // never throws for a missing tool and the test can skip with that text.
    explicit FatVolume(const QString &directory)
        : m_image(directory + QStringLiteral("/stick.img")),
          m_mountPoint(directory + QStringLiteral("/stick"))
    {
        const QString mkfs = find(QStringLiteral("mkfs.vfat"));
        const QString fusefat = find(QStringLiteral("fusefat"));
        if (mkfs.isEmpty() || fusefat.isEmpty()) {
            m_reason = QStringLiteral("mkfs.vfat or fusefat is not installed");
            return;
        }
        if (::access("/dev/fuse", R_OK | W_OK) != 0) {
            m_reason = QStringLiteral("/dev/fuse is missing or may not be used");
            return;
        }
        QFile image(m_image);
        // Resizing the empty file gives the image its full 8388608 bytes before mkfs.vfat lays out
        // a file system in it.
        if (!image.open(QIODevice::WriteOnly) || !image.resize(8 * 1024 * 1024) ||
            !QDir().mkpath(m_mountPoint)) {
            m_reason = QStringLiteral("cannot make the image ") + m_image;
            return;
        }
        // The image is closed before other programs work on it.
        image.close();
        const Command made = Command::run(mkfs, {m_image});
        if (!made.succeeded()) {
            m_reason = QStringLiteral("mkfs.vfat failed: ") + QString::fromUtf8(made.output);
            return;
        }
        const Command mounted = Command::run(
            fusefat, {QStringLiteral("-o"), QStringLiteral("rw+"), m_image, m_mountPoint});
        // Success of the command alone is not enough. If nothing were mounted, the test would
        // write to the plain directory underneath and pass without touching FAT.
        m_mounted = mounted.succeeded() && isMountPoint();
        if (!m_mounted)
            m_reason = QStringLiteral("fusefat could not mount the image: ") +
                       QString::fromUtf8(mounted.output);
    }
    ~FatVolume()
    {
        // Must run before the surrounding temporary directory is removed, since both the image and
        // the mount point lie in it.
        if (m_mounted)
            Command::run(QStringLiteral("fusermount"), {QStringLiteral("-u"), m_mountPoint});
    }
    FatVolume(const FatVolume &) = delete;
    FatVolume &operator=(const FatVolume &) = delete;

    bool mounted() const { return m_mounted; }
    const QString &reason() const { return m_reason; }
    QString filePath(const QString &name) const { return m_mountPoint + QLatin1Char('/') + name; }

private:
    // Looks along PATH first, then in the sbin directories, which are often not on an ordinary
    // user's PATH. The result is empty if the tool is in neither.
    static QString find(const QString &tool)
    {
        const QString found = QStandardPaths::findExecutable(tool);
        return found.isEmpty() ? QStandardPaths::findExecutable(
                                     tool, {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin")})
                               : found;
    }

    bool isMountPoint() const
    {
        // With -q the command prints nothing and answers through its exit status.
        return Command::run(QStringLiteral("mountpoint"), {QStringLiteral("-q"), m_mountPoint})
            .succeeded();
    }

    QString m_image;
    QString m_mountPoint;
    QString m_reason;
    bool m_mounted = false;
};

} // namespace

// Runs a document save and a picture copy on a FAT volume, each onto a free name and over an older
// file. The bytes must arrive whole and no other file may stay behind, although the volume cannot
// store modes or owners.
class tst_FatVolume : public QObject
{
    Q_OBJECT

private slots:
    void savesAndCopiesWithoutModes_data();
    void savesAndCopiesWithoutModes();
};

void tst_FatVolume::savesAndCopiesWithoutModes_data()
{
    QTest::addColumn<bool>("copy");
    QTest::addColumn<bool>("replacing");

    QTest::newRow("new document") << false << false;
    QTest::newRow("document over an older one") << false << true;
    QTest::newRow("new image copy") << true << false;
    QTest::newRow("image copy over an older one") << true << true;
}

void tst_FatVolume::savesAndCopiesWithoutModes()
{
    QFETCH(bool, copy);
    QFETCH(bool, replacing);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Declared after dir, so it is destroyed first and the volume is unmounted before dir is
    // deleted. That order also holds when a check returns early.
    FatVolume stick(dir.path());
    if (!stick.mounted())
        QSKIP(qPrintable(stick.reason()));

    const QString name = copy ? QStringLiteral("me.png") : QStringLiteral("page.htm");
    const QString target = stick.filePath(name);
    if (replacing)
        QVERIFY(TestFiles::write(target, TestFiles::pattern(5000, 4)));

    QByteArray expected;
    try {
        if (copy) {
            expected = TestFiles::pattern(20000, 1);
            // The source has the same name as the target but lies beside the mount point, outside
            // the volume.
            const QString source = dir.filePath(QStringLiteral("me.png"));
            QVERIFY(TestFiles::write(source, expected));
            CopyFileTo(source, stick.filePath(QString()));
        } else {
            Lines lines(QStringList{QStringLiteral("<HTML>"), QStringLiteral("</HTML>")});
            // The expected bytes come from the same object that is saved, so the check covers the
            // writing and not the encoding.
            expected = lines.encoded();
            lines.saveToFile(target);
        }
    } catch (const VantrelError &error) {
        // An error is reported as a failure with its message instead of escaping from the test
        // function.
        QFAIL(qPrintable(error.message()));
    }
    QCOMPARE(TestFiles::read(target), expected);
    // Also shows that no temporary file was left next to the target.
    QCOMPARE(TestFiles::entries(stick.filePath(QString())), QStringList{name});
}

// The guiless main creates only a QCoreApplication, so this test needs no display.
QTEST_GUILESS_MAIN(tst_FatVolume)
#include "tst_fatvolume.moc"
