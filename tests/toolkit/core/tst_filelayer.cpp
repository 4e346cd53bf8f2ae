// SPDX-License-Identifier: MIT

#include "Errors.h"
#include "FileLayer.h"
#include "ReadFile.h"
#include "TestFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// Checks path handling and file opening against real files in one temporary directory, which is
// also where the current directory moves for the run. The slots whose names end in _data fill
// tables, and Qt Test then runs the matching slot once per row. A data slot runs before its test
// makes the fixtures, so rows name files that may not exist yet. Fixtures stay on disk from one
// row and one test to the next, so the steps that make them have to cope with names already
// present. Several fixtures exist so that a wrong lookup would find something and succeed, instead
// of failing by luck.
class tst_FileLayer : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    // The current directory belongs to the whole process, so the one found at the start is kept
    // here to be put back at the end.
    QString m_savedCurrent;

    // Ends the program on failure because QVERIFY cannot be used in a function that returns a
    // value: it leaves by a plain return.
    QString makeFile(const QString &name, const QByteArray &bytes = "x")
    {
        const QString path = m_dir.filePath(name);
        if (!TestFiles::write(path, bytes))
            qFatal("cannot write the fixture %s", qPrintable(path));
        return path;
    }

    // The bytes FF FE then ".txt": Qt reads them as two U+FFFD.
    QByteArray latinName() const { return QFile::encodeName(m_dir.path()) + "/\xFF\xFE.txt"; }

    // A file named by the bytes FF FE ".txt", and one named by what Qt reads there (two
    // U+FFFD), which a path taken from Qt's reading would reach instead.
    void makeLatinPair()
    {
        // Opened through the system call because the name must reach the disk as raw bytes.
        // Without O_EXCL a second call for the same name succeeds, which matters as the pair is
        // made again for each row.
        const int latin = ::open(latinName().constData(), O_WRONLY | O_CREAT, 0644);
        if (latin < 0)
            qFatal("cannot write the fixture %s", latinName().constData());
        ::close(latin);
        // Cuts off the directory and its slash, since makeFile puts them back. With a directory of
        // 6 characters, such as "/tmp/t", the name starts at index 7.
        makeFile(QFile::decodeName(latinName()).mid(m_dir.path().size() + 1));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // Sub becomes the current directory and also serves as the directory row of attributes().
        // Deeper lies inside it.
        QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("Sub/Deeper")));
        m_savedCurrent = QDir::currentPath();
        QVERIFY(QDir::setCurrent(m_dir.path() + QStringLiteral("/Sub")));
    }
    void cleanupTestCase()
    {
        // Leaves the temporary directory before m_dir is destroyed and removes it.
        QDir::setCurrent(m_savedCurrent);
        // Qt cannot remove a name that is not UTF-8: it would name another file.
        ::unlink(latinName().constData());
    }

    void expand_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expanded"); // "@" stands for the current directory

        // No file of this name is made, so expanding works on the text alone and keeps the case as
        // given.
        QTest::newRow("relative name")
            << QStringLiteral("Page.HTM") << QStringLiteral("@/Page.HTM");
        QTest::newRow("dot folded") << QStringLiteral("./a/./b.txt") << QStringLiteral("@/a/b.txt");
        QTest::newRow("dot dot folded")
            << QStringLiteral("Deeper/../x.gif") << QStringLiteral("@/x.gif");
        QTest::newRow("closing separator kept")
            << QStringLiteral("Deeper/") << QStringLiteral("@/Deeper/");
        // The case stays and no current directory is put in front, but the doubled separator
        // becomes one.
        QTest::newRow("absolute name kept")
            << QStringLiteral("/usr/Share//Doc") << QStringLiteral("/usr/Share/Doc");
        // A ".." with nothing left to remove is dropped, so both of them vanish and "/etc"
        // remains.
        QTest::newRow("above the root stays at the root")
            << QStringLiteral("/../../etc") << QStringLiteral("/etc");
        QTest::newRow("root") << QStringLiteral("/") << QStringLiteral("/");
        QTest::newRow("long name not shortened")
            << QStringLiteral("A Long File Name.html") << QStringLiteral("@/A Long File Name.html");
    }
    void expand()
    {
        QFETCH(QString, name);
        QFETCH(QString, expanded);
        // The directory is asked for here, not built from m_dir, because the system may report it
        // with symbolic links resolved. "@/a/b.txt" becomes that directory followed by "/a/b.txt";
        // a row without "@" is left alone.
        expanded.replace(QLatin1Char('@'), QDir::currentPath());
        QCOMPARE(FileLayer::expand(name), expanded);
    }

    // The cut falls just after the last separator, so in each row the directory and the file name
    // joined give the path again: "/home/Ann/" and "pic.gif".
    void parts_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("directory");
        QTest::addColumn<QString>("fileName");

        QTest::newRow("full path") << QStringLiteral("/home/Ann/pic.gif")
                                   << QStringLiteral("/home/Ann/") << QStringLiteral("pic.gif");
        QTest::newRow("closing separator")
            << QStringLiteral("/home/Ann/") << QStringLiteral("/home/Ann/") << QString();
        QTest::newRow("bare name")
            << QStringLiteral("pic.gif") << QString() << QStringLiteral("pic.gif");
        QTest::newRow("in the root")
            << QStringLiteral("/x") << QStringLiteral("/") << QStringLiteral("x");
    }
    void parts()
    {
        QFETCH(QString, path);
        QFETCH(QString, directory);
        QFETCH(QString, fileName);
        QCOMPARE(FileLayer::directoryPart(path), directory);
        QCOMPARE(FileLayer::fileNamePart(path), fileName);
    }

    void attributes_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("readable");
        QTest::addColumn<bool>("directory");

        QTest::newRow("directory") << QStringLiteral("Sub") << true << true;
        QTest::newRow("file") << QStringLiteral("plain.txt") << true << false;
        QTest::newRow("missing") << QStringLiteral("nothing.gif") << false << false;
        QTest::newRow("missing component") << QStringLiteral("none/x.gif") << false << false;
        // The system reports a path that runs through a plain file with a different error
        // (ENOTDIR) from a missing name (ENOENT). Both must end as no value.
        QTest::newRow("file as component") << QStringLiteral("plain.txt/x.gif") << false << false;
        // A file with exactly this name is on disk by the time the row runs, yet no value is
        // expected: U+FFFD may stand for bytes that Qt could not read, so the name does not tell
        // which file is meant.
        QTest::newRow("name not UTF-8")
            << QFile::decodeName(latinName()).mid(m_dir.path().size() + 1) << false << false;
    }
    void attributes()
    {
        QFETCH(QString, name);
        QFETCH(bool, readable);
        QFETCH(bool, directory);

        makeFile(QStringLiteral("plain.txt"));
        makeLatinPair();
        const std::optional<int32_t> attr = FileLayer::attributes(m_dir.filePath(name));
        QCOMPARE(attr.has_value(), readable);
        // A row expecting no value is finished here; reading an empty optional below would be
        // undefined.
        if (!attr)
            return;
        QCOMPARE(bool(*attr & FileLayer::DirectoryAttribute), directory);
        // Of these two bits exactly one is set: the directory bit for Sub, 32 for plain.txt.
        QCOMPARE(bool(*attr & 32), !directory);
    }

    void encodedNameIsExact_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("encoded"); // empty: refused

        QTest::newRow("plain") << QStringLiteral("/a/b.htm") << QByteArray("/a/b.htm");
        QTest::newRow("accents and emoji") << QString::fromUtf8("/caf\xC3\xA9/\xF0\x9F\x98\x80")
                                           << QByteArray("/caf\xC3\xA9/\xF0\x9F\x98\x80");
        // Decoding has already lost the bytes FF FE, so encoding the result would give the bytes
        // of U+FFFD, a different name.
        QTest::newRow("replacement character")
            << QFile::decodeName("/d/\xFF\xFE.htm") << QByteArray();
        // A system call takes the path as a C string, which ends at the NUL, so "/d/a" would be
        // reached instead.
        QTest::newRow("NUL") << QStringLiteral("/d/a") + QChar(0) + QStringLiteral("b")
                             << QByteArray();
        // Half of a surrogate pair has no UTF-8 form. The emoji above is a whole pair and passes.
        QTest::newRow("lone surrogate") << QStringLiteral("/d/") + QChar(0xD800) << QByteArray();
    }
    void encodedNameIsExact()
    {
        QFETCH(QString, path);
        QFETCH(QByteArray, encoded);
        // A refusal comes back without a value and is turned into the empty array that the refused
        // rows hold.
        QCOMPARE(FileLayer::encodedName(path).value_or(QByteArray()), encoded);
    }

    void pathLimitCountsCharacters()
    {
        // 79 is the longest that fits and 80 the first that does not.
        QVERIFY(FileLayer::fitsPathLimit(QString(79, u'a')));
        QVERIFY(!FileLayer::fitsPathLimit(QString(80, u'a')));
        // 79 characters that take 158 UTF-16 units.
        QVERIFY(FileLayer::fitsPathLimit(QString::fromUtf8("\xF0\x9F\x98\x80").repeated(79)));
    }

    void todayIsTheShortDate()
    {
        QCOMPARE(FileLayer::today(),
                 QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat));
    }

    void readFileReadsAndMeasures()
    {
        const QString path = makeFile(QStringLiteral("data.bin"), "0123456789");
        ReadFile file(path);
        QCOMPARE(file.size(), qint64(10));
        char buffer[8];
        // The 10 bytes come in pieces of at most 8: first 8, then the 2 left, then 0 at the end of
        // the file.
        QCOMPARE(file.read(buffer, 8), qint64(8));
        // The length is given because the buffer has no closing NUL.
        QCOMPARE(QByteArray(buffer, 8), QByteArray("01234567"));
        QCOMPARE(file.read(buffer, 8), qint64(2));
        QCOMPARE(file.read(buffer, 8), qint64(0));
    }

    void readFileRefuses_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("missing") << m_dir.filePath(QStringLiteral("missing.gif"));
        // The system lets a directory be opened for reading, so a successful open alone does not
        // prove a file.
        QTest::newRow("directory") << m_dir.path();
        // A plain blocking open of a pipe waits until someone opens it for writing, so a refusal
        // that comes too late would hang the test.
        QTest::newRow("pipe without a writer") << m_dir.filePath(QStringLiteral("pipe"));
        // Opens without error and gives zeros without end, so it has to be refused for its kind.
        QTest::newRow("device") << QStringLiteral("/dev/zero");
        // A path over the limit names the whole path and is never cut to a shorter one that
        // exists.
        QTest::newRow("over 79 characters")
            << m_dir.filePath(QStringLiteral("data.bin/") + QString(80, u'x'));
        // Read back, the name that is not UTF-8 would open the file named by the two U+FFFD.
        QTest::newRow("name not UTF-8") << QFile::decodeName(latinName());
    }
    void readFileRefuses()
    {
        QFETCH(QString, path);
        makeFile(QStringLiteral("data.bin"));
        const QByteArray pipe = QFile::encodeName(m_dir.filePath(QStringLiteral("pipe")));
        // The test runs once per row, so from the second row on the pipe is already there and
        // EEXIST is fine.
        QVERIFY(::mkfifo(pipe.constData(), 0600) == 0 || errno == EEXIST);
        makeLatinPair();
        try {
            ReadFile file(path);
            // Reached only if the constructor did not throw.
            QFAIL("opened");
        } catch (const EFOpenError &e) {
            // The message carries the path whole, even the one over the limit.
            QCOMPARE(e.message(), QStringLiteral("Cannot open file ") + path);
        }
    }

    void sameFileThroughLinks()
    {
        const QString path = makeFile(QStringLiteral("orig.gif"));
        const QString other = makeFile(QStringLiteral("other.gif"));
        const QString symlink = m_dir.filePath(QStringLiteral("sym.gif"));
        const QString hardlink = m_dir.filePath(QStringLiteral("hard.gif"));
        // Making either link fails if its name is taken, so leftovers go first. Removing a
        // symbolic link leaves its target, and finding nothing to remove is no error here.
        QFile::remove(symlink);
        QFile::remove(hardlink);
        QVERIFY(QFile::link(path, symlink));
        QCOMPARE(
            ::link(QFile::encodeName(path).constData(), QFile::encodeName(hardlink).constData()),
            0);

        ReadFile file(path);
        QVERIFY(file.isSameFileAs(path));
        QVERIFY(file.isSameFileAs(symlink));
        // A hard link is a second name of equal rank, with no target to resolve, so comparing
        // paths could not find this match.
        QVERIFY(file.isSameFileAs(hardlink));
        // Both files hold the same single byte, so equal contents must not count as the same file.
        QVERIFY(!file.isSameFileAs(other));
        // A path that leads nowhere gives false, not an exception.
        QVERIFY(!file.isSameFileAs(m_dir.filePath(QStringLiteral("missing.gif"))));
    }
};

// Makes a QCoreApplication, so the tests run without a display.
QTEST_GUILESS_MAIN(tst_FileLayer)
#include "tst_filelayer.moc"
