/*
 * Checks text limits and line lists: cutting and joining at 255 characters, splitting at line
 * ends, decoding bytes, and loading and saving whole files. The table tests for splitting and
 * decoding pass their input straight to static functions, while the file tests go through one
 * temporary folder shared by the class, so each test there uses a file name of its own. A refused
 * load into a list is checked by its error and by the list staying as it was.
 */
#include "Errors.h"
#include "Lines.h"
#include "TextLimit.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestLines : public QObject
{
    Q_OBJECT

private:
    // A fixture that cannot be written ends the whole run with qFatal: QVERIFY returns without a
    // value, so it cannot stand in a function that gives back a path. `file` closes on leaving,
    // before a test reads the path.
    QString writeFile(const QString &name, const QByteArray &bytes)
    {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write the fixture %s", qPrintable(path));
        return path;
    }

    QTemporaryDir m_dir;

private slots:
    void cutKeepsCharactersWhole_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("expectedLength");
        QTest::addColumn<QString>("expectedEnd");

        const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80"); // one character, two units
        QTest::newRow("short text whole") << QStringLiteral("abc") << 3 << QStringLiteral("abc");
        QTest::newRow("256 letters") << QString(256, u'x') << 255 << QStringLiteral("x");
        // 254 letters and the emoji make 255 characters but 256 units. The limit counts
        // characters, so the pair stays and only yz goes.
        QTest::newRow("emoji as character 255 stays")
            << QString(254, u'x') + emoji + QStringLiteral("yz") << 255 << emoji;
        // The letters alone fill the limit, so the pair that follows is dropped whole instead of
        // leaving its first unit behind.
        QTest::newRow("emoji as character 256 goes")
            << QString(255, u'x') + emoji << 255 << QStringLiteral("x");
        QTest::newRow("255 emoji") << emoji.repeated(300) << 255 << emoji;
    }
    void cutKeepsCharactersWhole()
    {
        QFETCH(QString, text);
        QFETCH(int, expectedLength);
        QFETCH(QString, expectedEnd);

        const QString cut = TextLimit::cut(text);
        QCOMPARE(TextLimit::length(cut), expectedLength);
        QVERIFY(text.startsWith(cut));
        QVERIFY2(cut.endsWith(expectedEnd), qPrintable(cut.right(4)));
        // back() needs a text that is not empty, which each row gives; a high surrogate at the end
        // would be half a character.
        QVERIFY(!cut.back().isHighSurrogate());

        Lines lines;
        lines.append(text);
        QCOMPARE(lines.line(0), cut);
    }

    void joinCutsWherePiecesPassTheLimit()
    {
        // 200 letters leave room for 55 of the next 100, and the third piece, coming after the
        // limit is reached, adds nothing.
        const QString joined =
            TextLimit::join({QString(200, u'a'), QString(100, u'b'), QStringLiteral("lost")});
        QCOMPARE(joined, QString(200, u'a') + QString(55, u'b'));
    }

    void lineReadsEmptyPastTheEndAndCutsLongLines()
    {
        const Lines lines(QStringList{QStringLiteral("one"), QString(300, u'z')});
        QCOMPARE(lines.line(0), QStringLiteral("one"));
        QCOMPARE(lines.line(1), QString(255, u'z'));
        QCOMPARE(lines.line(2), QString());
        QCOMPARE(lines.line(-1), QString());
    }

    void split_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("lines");

        QTest::newRow("empty") << QString() << QStringList();
        QTest::newRow("no line end") << QStringLiteral("a") << QStringList{"a"};
        // A line end closes a line rather than separating two, so the last one adds no empty line
        // after b.
        QTest::newRow("CR LF") << QStringLiteral("a\r\nb\r\n") << QStringList{"a", "b"};
        QTest::newRow("lone LF") << QStringLiteral("a\nb") << QStringList{"a", "b"};
        QTest::newRow("lone CR") << QStringLiteral("a\rb\r") << QStringList{"a", "b"};
        QTest::newRow("LF CR is two ends") << QStringLiteral("a\n\rb") << QStringList{"a", "", "b"};
        QTest::newRow("empty line kept") << QStringLiteral("a\n\nb") << QStringList{"a", "", "b"};
        QTest::newRow("only a line end") << QStringLiteral("\r\n") << QStringList{""};
        QTest::newRow("mixed") << QStringLiteral("a\rb\nc\r\nd") << QStringList{"a", "b", "c", "d"};
    }
    void split()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, lines);
        QCOMPARE(Lines::split(text), lines);
    }

    void decode_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");

        QTest::newRow("ASCII") << QByteArray("plain") << QStringLiteral("plain");
        QTest::newRow("UTF-8") << QByteArray("caf\xC3\xA9 \xE2\x82\xAC")
                               << QStringLiteral("café €");
        QTest::newRow("UTF-8 byte order mark dropped")
            << QByteArray("\xEF\xBB\xBFhi") << QStringLiteral("hi");
        // The byte E9 followed by a space is not valid UTF-8, so all the bytes are read as
        // Windows-1252, where 80 is the euro sign. 81 has no character there and comes through as
        // U+0081.
        QTest::newRow("invalid UTF-8 as Windows-1252")
            << QByteArray("caf\xE9 \x80 \x93q\x94 \x9F \x81")
            << QStringLiteral("café € “q” Ÿ \u0081");
        QTest::newRow("UTF-8 cut inside its last character")
            << QByteArray("abc\xC3") << QStringLiteral("abcÃ");
        QTest::newRow("NUL ends the text") << QByteArray("ab\0cd", 5) << QStringLiteral("ab");
        // E9 lies behind the NUL and is not judged; otherwise the fallback would turn the first
        // two bytes into Ã©.
        QTest::newRow("NUL hides an invalid tail")
            << QByteArray("\xC3\xA9\0\xE9", 4) << QStringLiteral("é");
    }
    void decode()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QCOMPARE(Lines::decode(bytes), text);
    }

    void loadTakesFilesUpToTheLimit_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("taken");
        QTest::newRow("32758 bytes") << qint64(32758) << true;
        QTest::newRow("32759 bytes") << qint64(32759) << false;
    }
    void loadTakesFilesUpToTheLimit()
    {
        QFETCH(qint64, size);
        QFETCH(bool, taken);

        // Lines of 99 letters and CR LF; the last one fills up to the size.
        QByteArray bytes;
        // Each full line takes 101 bytes. For 32758 bytes that makes 324 lines, or 32724 bytes,
        // and 34 letters r remain for the last line.
        while (bytes.size() + 101 <= size)
            bytes += QByteArray(99, 'q') + "\r\n";
        bytes += QByteArray(size - bytes.size(), 'r');
        const QString path = writeFile(QStringLiteral("size.txt"), bytes);

        Lines lines(QStringList{QStringLiteral("before")});
        if (taken) {
            lines.loadFromFile(path);
            // 32758 / 101 is 324, and the unended rest makes 325. The + 1 holds only while the
            // size is not a multiple of 101.
            QCOMPARE(lines.count(), int(size / 101) + 1);
            QCOMPARE(lines.line(0), QString(99, u'q'));
        } else {
            try {
                lines.loadFromFile(path);
                // QFAIL returns from the test, so the check of the list below is reached only
                // through the catch.
                QFAIL("a file over the limit was loaded");
            } catch (const EOutOfResources &e) {
                QCOMPARE(e.message(), QStringLiteral("Text greater than 32K"));
            }
            QCOMPARE(lines.all(), QStringList{QStringLiteral("before")});
        }
    }

    void loadDecodesAndSplits()
    {
        const QString path = writeFile(QStringLiteral("mixed.txt"), "one\ntwo\rthr\xE9\r\n\0tail");
        Lines lines;
        lines.loadFromFile(path);
        QCOMPARE(lines.all(), (QStringList{"one", "two", QStringLiteral("thré")}));
    }

    void loadMissingFileChangesNothing()
    {
        const QString path = m_dir.filePath(QStringLiteral("missing.txt"));
        Lines lines(QStringList{QStringLiteral("kept")});
        try {
            lines.loadFromFile(path);
            QFAIL("a missing file was loaded");
        } catch (const EFOpenError &e) {
            QCOMPARE(e.message(), QStringLiteral("Cannot open file ") + path);
        }
        QCOMPARE(lines.all(), QStringList{QStringLiteral("kept")});
    }

    void loadDirectoryIsRefused()
    {
        QVERIFY_THROWS_EXCEPTION(EFOpenError, Lines::readTextFile(m_dir.path()));
    }

    void saveWritesUtf8WithCrLfAfterEveryLine()
    {
        Lines lines;
        lines.append(QStringLiteral("<html>"));
        lines.append(QString());
        lines.append(QStringLiteral("café"));
        const QString path = m_dir.filePath(QStringLiteral("saved.htm"));
        lines.saveToFile(path);

        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The file starts without a byte order mark, the empty line is a bare CR LF, and the last
        // line is ended too.
        QCOMPARE(file.readAll(), QByteArray("<html>\r\n\r\ncaf\xC3\xA9\r\n"));

        Lines back;
        back.loadFromFile(path);
        QCOMPARE(back, lines);
    }
};

QTEST_GUILESS_MAIN(TestLines)
#include "tst_lines.moc"
