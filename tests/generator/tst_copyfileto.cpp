// SPDX-License-Identifier: MIT

#include "CopyFileTo.h"
#include "ErrorOf.h"
#include "Errors.h"
#include "ReadFile.h"
#include "TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The inode that a name itself stands for (a link is not followed): a copy made over the
// name would give it a new one.
ino_t inodeOf(const QString &path)
{
    // The keyword struct is needed here because the C library also has a function named stat.
    struct stat info;
    // A failed lstat gives 0, so a name that does not exist cannot be told from one that could not
    // be looked up.
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_ino : 0;
}

// Restores the working directory when the test leaves, by any path.
class CurrentDirectory
{
public:
    // The old directory is stored in the initialiser, before the body changes it; in the other
    // order the destructor would only return to path.
    explicit CurrentDirectory(const QString &path) : m_saved(QDir::currentPath())
    {
        QDir::setCurrent(path);
    }
    ~CurrentDirectory() { QDir::setCurrent(m_saved); }

private:
    QString m_saved;
};

} // namespace

// Lets a CopyTarget travel through QVariant, which addColumn and QFETCH use for the table's
// values. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(CopyTarget)

class tst_CopyFileTo : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init before and cleanup after each row of each test by these very names, so a
    // row starts with new, empty folders and sees nothing of the row before.
    void init();
    void cleanup();
    // Qt Test pairs the slots by the suffix _data: the one with it fills the table, and the one
    // without runs once for each row of it.
    void copiesInSlices_data();
    void copiesInSlices();
    void destinationWithoutClosingSeparator();
    void existingDestinationIsReplaced_data();
    void existingDestinationIsReplaced();
    void missingDestinationCountsAsDirectory();
    void joinedPathOverLimitIsRefused();
    void missingSource();
    void unusableSource_data();
    void unusableSource();
    void sameFileIsLeftAlone_data();
    void sameFileIsLeftAlone();
    void sourceYieldingMoreThanItsSize_data();
    void sourceYieldingMoreThanItsSize();
    void sourceCutShortDuringTheCopy_data();
    void sourceCutShortDuringTheCopy();
    void progressAndCancel();
    void whatStandsAtTheDestination_data();
    void whatStandsAtTheDestination();
    void hasAttribute_data();
    void hasAttribute();

private:
    // For a row that copies through the buffer: the sources move to another file system, across
    // which the kernel copies nothing, as from a USB stick to the home folder. Gives why the row
    // cannot run here, or nothing.
    QString takeBufferedWay(bool throughBuffer);

    // Owns the folder that holds pics and doc. It goes when the next init puts a new one here, or
    // with the test object after the last row.
    std::unique_ptr<QTemporaryDir> m_root;
    std::unique_ptr<QTemporaryDir> m_elsewhere; // on another file system than m_root
    // Has no closing separator, unlike m_document, so a name is joined to it with a slash. It
    // names pics under m_root until takeBufferedWay points it at m_elsewhere; init sets it back.
    QString m_pictures;                         // where the sources lie
    QString m_document; // the document's directory, with its closing separator
};

void tst_CopyFileTo::init()
{
    // The fixed, short root keeps the path lengths known: six letters replace the X's, so the root
    // has 17 characters and m_document 22. joinedPathOverLimitIsRefused counts on that room.
    m_root = std::make_unique<QTemporaryDir>(QStringLiteral("/tmp/vcopy-XXXXXX"));
    QVERIFY(m_root->isValid());
    QVERIFY(QDir(m_root->path()).mkpath(QStringLiteral("pics")));
    QVERIFY(QDir(m_root->path()).mkpath(QStringLiteral("doc")));
    m_pictures = m_root->filePath(QStringLiteral("pics"));
    m_document = m_root->filePath(QStringLiteral("doc")) + QLatin1Char('/');
}

void tst_CopyFileTo::cleanup()
{
    // Removes the second folder as soon as its row is over. m_pictures may then name a folder that
    // is gone, which does no harm because init sets it again before the next row.
    m_elsewhere.reset();
}

// Tries the kernel copy with one byte and moves the sources only when it is refused. It has to be
// called before a test builds a path from m_pictures, since it changes that path, and after init,
// since the probe is written to m_document.
QString tst_CopyFileTo::takeBufferedWay(bool throughBuffer)
{
    if (!throughBuffer)
        return {};
    // Kept in the member and not in a local, as the folder has to outlive this call: the test puts
    // its source there.
    m_elsewhere = std::make_unique<QTemporaryDir>(QStringLiteral("/dev/shm/vcopy-XXXXXX"));
    if (!m_elsewhere->isValid())
        return QStringLiteral("no folder under /dev/shm");
    // The POSIX calls below take the file system's bytes, not a QString; TestFiles::write gets the
    // same name decoded back.
    const QByteArray from = QFile::encodeName(m_elsewhere->filePath(QStringLiteral("probe")));
    const QByteArray to = QFile::encodeName(m_document + QStringLiteral("probe"));
    if (!TestFiles::write(QFile::decodeName(from), "x"))
        return QStringLiteral("cannot write under /dev/shm");
    const int in = ::open(from.constData(), O_RDONLY | O_CLOEXEC);
    const int out = ::open(to.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    // The null offsets make the call use the descriptors' own positions. If either open failed,
    // refused stays false and the row is skipped instead of running without proof. Both probe
    // files are unlinked on either outcome, because the tests compare the whole list of entries in
    // the document's directory.
    const bool refused =
        in >= 0 && out >= 0 && ::copy_file_range(in, nullptr, out, nullptr, 1, 0) < 0;
    ::close(in);
    ::close(out);
    ::unlink(from.constData());
    ::unlink(to.constData());
    if (!refused)
        return QStringLiteral("this kernel copies from /dev/shm to %1 itself").arg(m_document);
    // Reached only after a refusal, so a row that is skipped never has its sources moved.
    m_pictures = m_elsewhere->path();
    return {};
}

void tst_CopyFileTo::copiesInSlices_data()
{
    QTest::addColumn<bool>("throughBuffer");
    QTest::addColumn<qint64>("size");
    QTest::addColumn<QList<qint64>>("slices");

    // The expected slices follow from CopySlice itself, so the table stays right if that size
    // changes, as long as it is even and not below 20000: the second row expects its 20000 bytes
    // in one slice.
    constexpr qint64 S = CopySlice;
    // The same five sizes with the same expected slices for both ways of copying: which way was
    // taken must not show in the progress reports.
    for (const bool buffered : {false, true}) {
        const char *way = buffered ? "through the buffer" : "in the kernel";
        // An empty source still reports once, with 0 bytes copied, so the expected list holds one
        // 0 and is not empty.
        QTest::addRow("empty, %s", way) << buffered << qint64(0) << QList<qint64>{0};
        QTest::addRow("20000 bytes, %s", way) << buffered << qint64(20000) << QList<qint64>{20000};
        QTest::addRow("one slice, %s", way) << buffered << S << QList<qint64>{S};
        QTest::addRow("a byte over a slice, %s", way) << buffered << S + 1 << QList<qint64>{S, 1};
        // The multiplication comes first: 5 * S / 2 is two whole slices and a half, and the list
        // S, S, S / 2 adds up to it when S is even.
        QTest::addRow("two and a half slices, %s", way)
            << buffered << 5 * S / 2 << QList<qint64>{S, S, S / 2};
    }
}

void tst_CopyFileTo::copiesInSlices()
{
    QFETCH(bool, throughBuffer);
    QFETCH(qint64, size);
    QFETCH(QList<qint64>, slices);
    // An empty text means the row can run. QSKIP leaves the function, so nothing below runs with
    // sources in the wrong place.
    if (const QString why = takeBufferedWay(throughBuffer); !why.isEmpty())
        QSKIP(qPrintable(why));

    const QByteArray bytes = TestFiles::pattern(size);
    const QString source = m_pictures + QStringLiteral("/image.gif");
    QVERIFY(TestFiles::write(source, bytes));

    // Told after every slice, with the size the source had when opened.
    QList<qint64> counts;
    // The callback is given running totals, and the difference from the last one is the slice. For
    // a byte over a slice it hears S and then S + 1, which is recorded as S and 1.
    qint64 before = 0;
    // Returning false cancels the copy, so a wrong total in any report stops it at once and the
    // test cannot pass.
    CopyFileTo(source, m_document, [&counts, &before, size](qint64 copied, qint64 total) {
        counts << copied - before;
        before = copied;
        return total == size;
    });
    QCOMPARE(counts, slices);
    QVERIFY(TestFiles::read(m_document + QStringLiteral("image.gif")) == bytes);
    QVERIFY(TestFiles::read(source) == bytes);
    // Comparing the whole list, and not just looking for image.gif, also shows a temporary file
    // left behind.
    QCOMPARE(TestFiles::entries(m_document), QStringList{QStringLiteral("image.gif")});
}

void tst_CopyFileTo::destinationWithoutClosingSeparator()
{
    const QByteArray bytes = TestFiles::pattern(100);
    QVERIFY(TestFiles::write(m_pictures + QStringLiteral("/a.png"), bytes));
    // A relative source and destination: the destination is expanded, the source used as is.
    CurrentDirectory here(m_root->path());
    // Both paths are relative to m_root, the working directory set above. As ./doc is a directory,
    // the source's file name is joined to it although no separator closes it.
    CopyFileTo(QStringLiteral("pics/../pics/a.png"), QStringLiteral("./doc"));
    QCOMPARE(TestFiles::read(m_document + QStringLiteral("a.png")), bytes);
}

void tst_CopyFileTo::existingDestinationIsReplaced_data()
{
    QTest::addColumn<bool>("namesTheFile");
    QTest::newRow("destination names the file") << true;
    QTest::newRow("destination names its directory") << false;
}

void tst_CopyFileTo::existingDestinationIsReplaced()
{
    QFETCH(bool, namesTheFile);
    const QByteArray bytes = TestFiles::pattern(300, 3);
    QVERIFY(TestFiles::write(m_pictures + QStringLiteral("/a.png"), bytes));
    // Longer than the new copy, so that a copy that does not empty it first shows.
    const QString existing = m_document + QStringLiteral("a.png");
    QVERIFY(TestFiles::write(existing, TestFiles::pattern(50000, 9)));

    // Either way the copy must end in the same place: the full name is taken as it is, the
    // directory gets a.png joined to it.
    CopyFileTo(m_pictures + QStringLiteral("/a.png"), namesTheFile ? existing : m_document);
    QCOMPARE(TestFiles::read(existing), bytes);
    QCOMPARE(TestFiles::entries(m_document), QStringList{QStringLiteral("a.png")});
}

void tst_CopyFileTo::missingDestinationCountsAsDirectory()
{
    QVERIFY(TestFiles::write(m_pictures + QStringLiteral("/a.png"), "x"));
    const QString missing = m_root->filePath(QStringLiteral("nothing"));
    // The message shows how the path was understood: the missing name was taken for a directory
    // and a.png joined to it, where a file name would have been reported without the addition.
    QCOMPARE(errorOf([&] { CopyFileTo(m_pictures + QStringLiteral("/a.png"), missing); }),
             QStringLiteral("Cannot create file ") + missing + QStringLiteral("/a.png"));
    // Written with a closing separator, the joined path shows it once.
    QCOMPARE(errorOf([&] {
                 CopyFileTo(m_pictures + QStringLiteral("/a.png"), missing + QLatin1Char('/'));
             }),
             QStringLiteral("Cannot create file ") + missing + QStringLiteral("/a.png"));
    // Neither attempt may create the missing directory, nor a file of that name.
    QCOMPARE(TestFiles::entries(m_root->path()),
             (QStringList{QStringLiteral("doc"), QStringLiteral("pics")}));
}

void tst_CopyFileTo::joinedPathOverLimitIsRefused()
{
    // The directory fits the limit; joined with the source's name, the path does not.
    QString directory = m_document + QString(60 - m_document.size(), QChar(u'd'));
    // Worked through: m_document has 22 characters, so 38 letters bring the directory to 60 and
    // the separator to 61. The name below has 29, which makes the joined path 90. The source's own
    // path has 52, so only the destination can be what is refused.
    QVERIFY(QDir().mkpath(directory));
    directory += QLatin1Char('/');
    const QString name = QString(25, QChar(u'n')) + QStringLiteral(".gif");
    QVERIFY(TestFiles::write(m_pictures + QLatin1Char('/') + name, "image"));
    const QString joined = directory + name;
    // Guards the test's own arithmetic: with a shorter joined path the refusal below would be
    // expected for no reason.
    QVERIFY(joined.size() > 79);

    QCOMPARE(errorOf([&] { CopyFileTo(m_pictures + QLatin1Char('/') + name, directory); }),
             QStringLiteral("Cannot create file ") + joined);
    QCOMPARE(TestFiles::entries(directory), QStringList());
}

void tst_CopyFileTo::missingSource()
{
    CurrentDirectory here(m_root->path());
    // The message has to repeat the path as the caller wrote it, with its ./ part, and not an
    // expanded form.
    QCOMPARE(errorOf([&] { CopyFileTo(QStringLiteral("pics/./missing.gif"), m_document); }),
             QStringLiteral("Cannot open file pics/./missing.gif"));
    QCOMPARE(TestFiles::entries(m_document), QStringList());
}

void tst_CopyFileTo::unusableSource_data()
{
    QTest::addColumn<QString>("relative");
    QTest::addColumn<bool>("isDirectory");
    // The file exists, but its path is longer than a path may be: it is never cut.
    QTest::newRow("path over the limit")
        << QString(80, QChar(u'L')) + QStringLiteral(".gif") << false;
    // The name ends like a picture's, so being a directory is all that makes this source unusable.
    QTest::newRow("a directory") << QStringLiteral("folder.gif") << true;
}

void tst_CopyFileTo::unusableSource()
{
    QFETCH(QString, relative);
    QFETCH(bool, isDirectory);
    const QString source = m_pictures + QLatin1Char('/') + relative;
    // The source must really be there, or the error below would only repeat missingSource. A name
    // of 84 characters is still one that file systems commonly take; the limit tested is the
    // copy's own.
    QVERIFY(isDirectory ? QDir().mkpath(source) : TestFiles::write(source, "image"));

    QCOMPARE(errorOf([&] { CopyFileTo(source, m_document); }),
             QStringLiteral("Cannot open file ") + source);
    QCOMPARE(TestFiles::entries(m_document), QStringList());
}

void tst_CopyFileTo::sameFileIsLeftAlone_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("the document's own directory") << QStringLiteral("directory");
    QTest::newRow("the file itself as destination") << QStringLiteral("file");
    QTest::newRow("through ./name") << QStringLiteral("dot");
    QTest::newRow("source is a symbolic link to it") << QStringLiteral("symlink");
    QTest::newRow("destination is a symbolic link to it") << QStringLiteral("destination link");
    QTest::newRow("through a hard link") << QStringLiteral("hardlink");
}

void tst_CopyFileTo::sameFileIsLeftAlone()
{
    QFETCH(QString, how);
    const QByteArray bytes = TestFiles::pattern(20000, 5);
    const QString inDocument = m_document + QStringLiteral("me.png");
    const QString inPictures = m_pictures + QStringLiteral("/me.png");
    // These defaults serve the first row as they stand: the file lies in the document's directory,
    // and that directory is the destination. Each branch below changes only what its row needs;
    // original is the name under which the real bytes lie.
    QString source = inDocument;
    QString destination = m_document;
    QString original = inDocument;

    if (how == QLatin1String("file")) {
        destination = inDocument;
    } else if (how == QLatin1String("dot")) {
        // Relative to the document's directory, which becomes the working directory before the
        // copy.
        source = QStringLiteral("./me.png");
    } else if (how == QLatin1String("symlink")) {
        source = inPictures;
        // The link is made while its target does not exist yet, which a symbolic link allows; the
        // target is written further down.
        QVERIFY(QFile::link(inDocument, inPictures));
    } else if (how == QLatin1String("destination link")) {
        original = inPictures;
        source = inPictures;
        // Here the document's name is the link and the real file lies among the pictures, so
        // replacing the name would turn the link into a file.
        QVERIFY(QFile::link(inPictures, inDocument));
    } else if (how == QLatin1String("hardlink")) {
        source = inPictures;
        // A hard link, unlike a symbolic one, needs its file to exist first, so the bytes are
        // written here and the general step below finds them in place.
        QVERIFY(TestFiles::write(inDocument, bytes));
        QCOMPARE(::link(QFile::encodeName(inDocument).constData(),
                        QFile::encodeName(inPictures).constData()),
                 0);
    }
    if (!QFileInfo::exists(original))
        QVERIFY(TestFiles::write(original, bytes));
    const QStringList before = TestFiles::entries(m_document);
    // Taken once all files and links are in place, so that only the copy can change it.
    const ino_t inode = inodeOf(inDocument);

    CurrentDirectory here(m_document);
    // An empty text means no error: copying a file onto itself is quietly passed over, not
    // refused.
    QCOMPARE(errorOf([&] { CopyFileTo(source, destination); }), QString());
    QCOMPARE(TestFiles::read(original), bytes);
    QCOMPARE(TestFiles::read(source), bytes);
    QCOMPARE(TestFiles::entries(m_document), before);
    // The bytes alone would not show a needless copy, since a rewritten file reads the same. For a
    // symbolic link this is the link's own inode, so it also shows that the link was not replaced.
    QCOMPARE(inodeOf(inDocument), inode);
}

void tst_CopyFileTo::sourceYieldingMoreThanItsSize_data()
{
    QTest::addColumn<QString>("kind");
    // Reports a size of 0 and reads on for ever.
    QTest::newRow("pseudo file without a size") << QStringLiteral("pagemap");
    QTest::newRow("file growing during the copy") << QStringLiteral("grows");
    QTest::newRow("file growing over an existing copy") << QStringLiteral("grows over");
}

void tst_CopyFileTo::sourceYieldingMoreThanItsSize()
{
    QFETCH(QString, kind);
    QString source = QStringLiteral("/proc/self/pagemap");
    CopyProgress progress;
    QByteArray existing;
    if (kind == QLatin1String("pagemap")) {
        // Opened once beforehand, so that a system which denies the file skips the row instead of
        // failing it with an open error.
        try {
            ReadFile probe(source);
        } catch (const EFOpenError &) {
            QSKIP("/proc/self/pagemap cannot be read here");
        }
        // Should the copy not stop by itself, the test stops it before it fills the disk.
        progress = [chunks = 0](qint64, qint64) mutable { return ++chunks < 1000; };
    } else {
        // The source fits in the first slice, 20000 bytes of it, and the append makes it 30000.
        // More bytes than the size noted at the start must be treated as an error, not cut off in
        // silence.
        source = m_pictures + QStringLiteral("/growing.gif");
        QVERIFY(TestFiles::write(source, TestFiles::pattern(20000, 4)));
        // Another program appends to the file once, while the first chunk is copied.
        progress = [source, grown = false](qint64, qint64) mutable {
            // Later calls let the copy go on, so it has to end by its own check and not by a
            // cancel.
            if (grown)
                return true;
            grown = true;
            QFile file(source);
            // Should the append fail or fall short, false cancels the copy, and the expected read
            // error does not come.
            return file.open(QIODevice::Append) && file.write(QByteArray(10000, 'g')) == 10000;
        };
        if (kind == QLatin1String("grows over")) {
            existing = TestFiles::pattern(700, 8);
            QVERIFY(TestFiles::write(m_document + QStringLiteral("growing.gif"), existing));
        }
    }

    QCOMPARE(errorOf([&] { CopyFileTo(source, m_document, progress); }),
             QStringLiteral("Stream read error"));
    // Only the row with an earlier copy expects a file afterwards; in the other two, existing is
    // empty and nothing may be left.
    const QStringList left =
        existing.isEmpty() ? QStringList() : QStringList{QStringLiteral("growing.gif")};
    QCOMPARE(TestFiles::entries(m_document), left);
    if (!existing.isEmpty())
        QCOMPARE(TestFiles::read(m_document + QStringLiteral("growing.gif")), existing);
}

void tst_CopyFileTo::sourceCutShortDuringTheCopy_data()
{
    QTest::addColumn<bool>("throughBuffer");
    QTest::addColumn<qint64>("cutTo"); // the source's size once the first slice is copied
    QTest::addColumn<bool>("overExisting");

    // The source has 5 * S / 2 bytes and is cut when S of them are copied. S / 4 lies behind that
    // point, 3 * S / 2 leaves half of the second slice, 2 * S gives that slice whole and nothing
    // for the third, and the last cut takes one byte from the final half slice.
    constexpr qint64 S = CopySlice;
    for (const bool buffered : {false, true}) {
        const char *way = buffered ? "through the buffer" : "in the kernel";
        QTest::addRow("emptied, %s", way) << buffered << qint64(0) << false;
        QTest::addRow("cut before what is copied, %s", way) << buffered << S / 4 << false;
        QTest::addRow("cut inside the next slice, %s", way) << buffered << 3 * S / 2 << false;
        QTest::addRow("cut at the end of a slice, %s", way) << buffered << 2 * S << false;
        QTest::addRow("cut by a byte, %s", way) << buffered << 5 * S / 2 - 1 << false;
        QTest::addRow("cut over an existing copy, %s", way) << buffered << 3 * S / 2 << true;
    }
}

void tst_CopyFileTo::sourceCutShortDuringTheCopy()
{
    QFETCH(bool, throughBuffer);
    QFETCH(qint64, cutTo);
    QFETCH(bool, overExisting);
    if (const QString why = takeBufferedWay(throughBuffer); !why.isEmpty())
        QSKIP(qPrintable(why));

    const QString source = m_pictures + QStringLiteral("/shrinking.gif");
    // More than one slice long, so that there is still something to copy when the first report
    // cuts the file. The table's cuts are reckoned from this size.
    QVERIFY(TestFiles::write(source, TestFiles::pattern(5 * CopySlice / 2, 4)));
    const QString copy = m_document + QStringLiteral("shrinking.gif");
    const QByteArray existing = TestFiles::pattern(700, 8);
    if (overExisting)
        QVERIFY(TestFiles::write(copy, existing));

    // Another program cuts the file short once, after the first slice is copied.
    bool cut = false;
    // The cut is tried until it succeeds, and a failed one returns false, which cancels the copy;
    // the check of cut afterwards names that cause.
    const auto progress = [&](qint64, qint64) {
        if (!cut)
            cut = QFile::resize(source, cutTo);
        return cut;
    };
    QCOMPARE(errorOf([&] { CopyFileTo(source, m_document, progress); }),
             QStringLiteral("Stream read error"));
    // Proves that the error came from a file that really was cut.
    QVERIFY(cut);
    if (overExisting) {
        QCOMPARE(TestFiles::entries(m_document), QStringList{QStringLiteral("shrinking.gif")});
        QCOMPARE(TestFiles::read(copy), existing);
    } else {
        QCOMPARE(TestFiles::entries(m_document), QStringList());
    }
}

void tst_CopyFileTo::progressAndCancel()
{
    const QString source = m_pictures + QStringLiteral("/big.gif");
    const QByteArray bytes = TestFiles::pattern(20000, 6);
    QVERIFY(TestFiles::write(source, bytes));
    // A first, complete copy, there to be endangered by the cancelled one.
    CopyFileTo(source, m_document);

    // Cancelled half-way over the earlier copy: that copy stays as it was, nothing else is left.
    QVERIFY(TestFiles::write(source, TestFiles::pattern(3 * CopySlice, 7)));
    int calls = 0;
    try {
        // Says yes to the first report and no to the second: of three slices, two are copied when
        // the copy is cancelled.
        CopyFileTo(source, m_document, [&calls](qint64, qint64) { return ++calls < 2; });
        // Reached only if CopyFileTo returns normally. The cancel has to arrive as EAbort; another
        // exception is not caught here and fails the test too.
        QFAIL("the cancelled copy went on");
    } catch (const EAbort &) {
    }
    // No further report may come once one has been answered with false.
    QCOMPARE(calls, 2);
    QCOMPARE(TestFiles::read(m_document + QStringLiteral("big.gif")), bytes);
    QCOMPARE(TestFiles::entries(m_document), QStringList{QStringLiteral("big.gif")});
}

void tst_CopyFileTo::whatStandsAtTheDestination_data()
{
    QTest::addColumn<QString>("existing"); // what lies in the document's directory
    QTest::addColumn<CopyTarget>("target");

    QTest::newRow("nothing") << QStringLiteral("nothing") << CopyTarget::Free;
    QTest::newRow("the source itself") << QStringLiteral("source") << CopyTarget::SameFile;
    QTest::newRow("a copy of it") << QStringLiteral("copy") << CopyTarget::SameContent;
    // Links are followed: what counts is the content of the file the link leads to.
    QTest::newRow("a link to a copy of it") << QStringLiteral("link") << CopyTarget::SameContent;
    QTest::newRow("other bytes of the same size")
        << QStringLiteral("other") << CopyTarget::OtherFile;
    QTest::newRow("a longer file") << QStringLiteral("longer") << CopyTarget::OtherFile;
    QTest::newRow("an empty file") << QStringLiteral("empty") << CopyTarget::OtherFile;
    // Following the link finds no file, so the name counts as free although an entry stands there.
    QTest::newRow("a link to nothing") << QStringLiteral("dangling") << CopyTarget::Free;
    QTest::newRow("a directory") << QStringLiteral("directory") << CopyTarget::Refused;
    // Opening a pipe for reading normally waits for a writer, and this row has none: the answer
    // must come without such an open, or the test would hang.
    QTest::newRow("a pipe") << QStringLiteral("pipe") << CopyTarget::Refused;
    QTest::newRow("a file, the source missing")
        << QStringLiteral("no source") << CopyTarget::SourceUnreadable;
}

void tst_CopyFileTo::whatStandsAtTheDestination()
{
    QFETCH(QString, existing);
    QFETCH(CopyTarget, target);
    // Over a megabyte, the piece the comparison reads at once, so that a difference in a later
    // piece counts.
    const QByteArray bytes = TestFiles::pattern(1536 * 1024, 2);
    QByteArray other = bytes;
    // Flips the lowest bit of the last byte. The size stays the same and the difference lies at
    // 1.5 MiB, in the second piece.
    other[bytes.size() - 1] = char(other[bytes.size() - 1] ^ 1);
    QString source = m_pictures + QStringLiteral("/x.gif");
    const QString destination = m_document + QStringLiteral("x.gif");
    QVERIFY(TestFiles::write(source, bytes));

    // The test then asks about the document's file on both sides; the copy among the pictures
    // plays no part.
    if (existing == QLatin1String("source"))
        source = destination;
    if (existing == QLatin1String("source") || existing == QLatin1String("copy"))
        QVERIFY(TestFiles::write(destination, bytes));
    else if (existing == QLatin1String("link"))
        QVERIFY(TestFiles::write(m_root->filePath(QStringLiteral("kept.gif")), bytes) &&
                QFile::link(m_root->filePath(QStringLiteral("kept.gif")), destination));
    else if (existing == QLatin1String("other"))
        QVERIFY(TestFiles::write(destination, other));
    else if (existing == QLatin1String("longer"))
        QVERIFY(TestFiles::write(destination, bytes + "x"));
    else if (existing == QLatin1String("empty"))
        QVERIFY(TestFiles::write(destination, {}));
    else if (existing == QLatin1String("dangling"))
        QVERIFY(QFile::link(m_root->filePath(QStringLiteral("gone.gif")), destination));
    else if (existing == QLatin1String("directory"))
        QVERIFY(QDir().mkpath(destination));
    else if (existing == QLatin1String("pipe"))
        QCOMPARE(::mkfifo(QFile::encodeName(destination).constData(), 0600), 0);
    else if (existing == QLatin1String("no source"))
        QVERIFY(TestFiles::write(destination, bytes) && QFile::remove(source));

    // Joining is done on the names alone: the answer is the same for each row, even where a
    // directory stands under that name or the source is gone.
    QCOMPARE(CopyDestination(source, m_document), m_document + QStringLiteral("x.gif"));
    QCOMPARE(CopyTargetOf(source, destination), target);
    // Looking changes nothing.
    if (existing != QLatin1String("no source"))
        QCOMPARE(TestFiles::read(source), bytes);
}

void tst_CopyFileTo::hasAttribute_data()
{
    QTest::addColumn<QString>("relative");
    QTest::addColumn<int>("mask");
    QTest::addColumn<bool>("expected");

    // In these rows 16 is the bit a directory has and 32 the one a file has.
    QTest::newRow("directory") << QStringLiteral("pics") << 16 << true;
    QTest::newRow("directory with closing separator") << QStringLiteral("pics/") << 16 << true;
    QTest::newRow("file is no directory") << QStringLiteral("pics/a.png") << 16 << false;
    // What cannot be looked up answers as a directory; this is the rule by which CopyFileTo joins
    // the source's name to a missing destination.
    QTest::newRow("missing counts as directory") << QStringLiteral("nothing") << 16 << true;
    QTest::newRow("missing component") << QStringLiteral("nothing/a.png") << 16 << true;
    QTest::newRow("file as a component") << QStringLiteral("pics/a.png/x") << 16 << true;
    QTest::newRow("file has the archive bit") << QStringLiteral("pics/a.png") << 32 << true;
    // The mask is 48. The directory has 16 but not 32, and having one of the bits is not enough.
    QTest::newRow("every bit of the mask") << QStringLiteral("pics") << 16 + 32 << false;
    // No bit is asked for, so none can be missing, and the answer is true even for a plain file.
    QTest::newRow("empty mask") << QStringLiteral("pics/a.png") << 0 << true;
}

void tst_CopyFileTo::hasAttribute()
{
    QFETCH(QString, relative);
    QFETCH(int, mask);
    QFETCH(bool, expected);
    QVERIFY(TestFiles::write(m_pictures + QStringLiteral("/a.png"), "x"));
    // The column is an int for the table's sake and is narrowed here; the largest mask used, 48,
    // fits easily.
    QCOMPARE(HasAttribute(m_root->filePath(relative), uint16_t(mask)), expected);
}

// Supplies main, which runs the private slots. The moc file is included below it because the
// Q_OBJECT class is declared in a source file and not in a header.
QTEST_MAIN(tst_CopyFileTo)
#include "tst_copyfileto.moc"
