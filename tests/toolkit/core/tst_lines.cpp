// SPDX-License-Identifier: MIT

#include "Errors.h"
#include "Lines.h"
#include "TestFiles.h"
#include "TextLimit.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Runs text through TextLimit, then through the splitting, decoding, loading and saving of Lines.
// A method whose name ends in _data fills a table, and the method of the same name without that
// ending runs once for each row. The file tests share one temporary directory for the whole run,
// so rows of the same test meet the same file name again.
class tst_Lines : public QObject
{
    Q_OBJECT

private:
    // Ends the whole program when the fixture cannot be written: QVERIFY returns without a value,
    // so it cannot stand in a function that returns a string.
    QString writeFile(const QString &name, const QByteArray &bytes)
    {
        const QString path = m_dir.filePath(name);
        if (!TestFiles::write(path, bytes))
            qFatal("cannot write the fixture %s", qPrintable(path));
        return path;
    }

    QTemporaryDir m_dir;

private slots:
    void cutKeepsCharactersWhole_data()
    {
        QTest::addColumn<QString>("text");
        // Counted in characters, not in QString's 16-bit units: 255 emoji are 255 here but 510 by
        // size().
        QTest::addColumn<int>("expectedLength");
        QTest::addColumn<QString>("expectedEnd");

        const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80"); // one character, two units
        QTest::newRow("short text whole") << QStringLiteral("abc") << 3 << QStringLiteral("abc");
        QTest::newRow("256 letters") << QString(256, u'x') << 255 << QStringLiteral("x");
        // 254 letters and the emoji are 255 characters in 256 units. A limit counted in units
        // would cut the emoji in half; here only "yz" goes.
        QTest::newRow("emoji as character 255 stays")
            << QString(254, u'x') + emoji + QStringLiteral("yz") << 255 << emoji;
        // The letters alone fill the 255, so the emoji is dropped with both its units and the text
        // ends in a letter.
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
        // The cut may only take from the end, never change what it keeps.
        QVERIFY(text.startsWith(cut));
        QVERIFY2(cut.endsWith(expectedEnd), qPrintable(cut.right(4)));
        // A high surrogate in last place would be the first half of a split character. back()
        // needs a text that is not empty, which each row gives.
        QVERIFY(!cut.back().isHighSurrogate());

        // A line read from Lines obeys the same limit, so the same rows check it too.
        Lines lines;
        lines.append(text);
        QCOMPARE(lines.line(0), cut);
    }

    // 200 and 100 letters pass 255 within the second piece, which keeps 255 - 200 = 55 of them.
    // The third piece finds no room and adds nothing.
    void joinCutsWherePiecesPassTheLimit()
    {
        const QString joined =
            TextLimit::join({QString(200, u'a'), QString(100, u'b'), QStringLiteral("lost")});
        QCOMPARE(joined, QString(200, u'a') + QString(55, u'b'));
    }

    // With two lines, index 2 is the first past the end. It and -1 read as empty text, so a caller
    // need not check the range first.
    void lineReadsEmptyPastTheEndAndCutsLongLines()
    {
        const Lines lines(QStringList{QStringLiteral("one"), QString(300, u'z')});
        QCOMPARE(lines.line(0), QStringLiteral("one"));
        QCOMPARE(lines.line(1), QString(255, u'z'));
        QCOMPARE(lines.line(2), QString());
        QCOMPARE(lines.line(-1), QString());
    }

    // A line end closes a line and does not open another: "a\r\nb\r\n" is two lines, not three. So
    // a lone line end is one empty line, while empty text is no line at all.
    void split_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("lines");

        QTest::newRow("empty") << QString() << QStringList();
        QTest::newRow("no line end") << QStringLiteral("a") << QStringList{"a"};
        QTest::newRow("CR LF") << QStringLiteral("a\r\nb\r\n") << QStringList{"a", "b"};
        QTest::newRow("lone LF") << QStringLiteral("a\nb") << QStringList{"a", "b"};
        QTest::newRow("lone CR") << QStringLiteral("a\rb\r") << QStringList{"a", "b"};
        // Only CR followed by LF counts as one end. Here LF closes "a", CR closes an empty line,
        // and "b" is the rest.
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

    // A byte order mark decides first. Without one the bytes are UTF-8 if all of them up to a NUL
    // are valid, and otherwise the whole text is Windows-1252, not just the bad bytes.
    void decode_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");

        QTest::newRow("ASCII") << QByteArray("plain") << QStringLiteral("plain");
        QTest::newRow("UTF-8") << QByteArray("caf\xC3\xA9 \xE2\x82\xAC")
                               << QStringLiteral("café €");
        QTest::newRow("UTF-8 byte order mark dropped")
            << QByteArray("\xEF\xBB\xBFhi") << QStringLiteral("hi");
        // E9 followed by a space is not valid UTF-8. Windows-1252 has no character for 81, which
        // comes through as the control character of the same number.
        QTest::newRow("invalid UTF-8 as Windows-1252")
            << QByteArray("caf\xE9 \x80 \x93q\x94 \x9F \x81")
            << QStringLiteral("café € “q” Ÿ \u0081");
        // C3 opens a sequence of two bytes that never ends, so it makes the text invalid and is
        // neither dropped nor replaced.
        QTest::newRow("UTF-8 cut inside its last character")
            << QByteArray("abc\xC3") << QStringLiteral("abcÃ");
        // The length is given because QByteArray would otherwise stop at the zero byte itself and
        // the row would test nothing.
        QTest::newRow("NUL ends the text") << QByteArray("ab\0cd", 5) << QStringLiteral("ab");
        // The text must end at the NUL before its validity is judged: the E9 behind it would turn
        // the two bytes of "é" into two Windows-1252 characters.
        QTest::newRow("NUL hides an invalid tail")
            << QByteArray("\xC3\xA9\0\xE9", 4) << QStringLiteral("é");
        // "Unicode" as editors save it: the byte order mark, then UTF-16.
        QTest::newRow("UTF-16 LE")
            << QByteArray("\xFF\xFEH\0\xE9\0\xAC\x20\r\0\n\0", 12) << QStringLiteral("Hé€\r\n");
        QTest::newRow("UTF-16 BE")
            << QByteArray("\xFE\xFF\0H\0\xE9\x20\xAC", 8) << QStringLiteral("Hé€");
        QTest::newRow("UTF-16 LE surrogate pair")
            << QByteArray("\xFF\xFE\x3D\xD8\x00\xDE", 6) << QStringLiteral("😀");
        // Its zero bytes are halves of characters; only a whole NUL character ends the text.
        QTest::newRow("UTF-16 NUL ends the text") << QByteArray("\xFF\xFE"
                                                                "a\0\0\0b\0",
                                                                8)
                                                  << QStringLiteral("a");
        // The first zero byte here is the upper half of "a", so a search by bytes would give empty
        // text.
        QTest::newRow("UTF-16 BE NUL ends the text")
            << QByteArray("\xFE\xFF\0a\0\0\0b", 8) << QStringLiteral("a");
        QTest::newRow("UTF-16 mark alone") << QByteArray("\xFF\xFE") << QString();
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
        QTest::addColumn<bool>("utf16");
        QTest::addColumn<bool>("taken");
        QTest::newRow("32758 bytes") << qint64(32758) << false << true;
        QTest::newRow("32759 bytes") << qint64(32759) << false << false;
        // The limit counts the file's bytes, not the characters they decode to.
        QTest::newRow("32758 bytes of UTF-16") << qint64(32758) << true << true;
        // The next even size over the limit, as a mark and units of two bytes cannot make 32759.
        // It decodes to only 16379 characters, which a limit on characters would let pass.
        QTest::newRow("32760 bytes of UTF-16") << qint64(32760) << true << false;
    }
    void loadTakesFilesUpToTheLimit()
    {
        QFETCH(qint64, size);
        QFETCH(bool, utf16);
        QFETCH(bool, taken);

        // Lines of 99 letters and CR LF; the last one fills up to the size.
        const int unit = utf16 ? 2 : 1;
        QString text;
        qint64 bytesOfText = utf16 ? 2 : 0; // the byte order mark
        // For 32758 plain bytes this makes 324 lines of 101 bytes, 32724 in all, and leaves 34
        // letters for the last line. In UTF-16 it makes 162 lines of 202 bytes and leaves 16
        // letters.
        while (bytesOfText + 101 * unit <= size) {
            text += QString(99, u'q') + QStringLiteral("\r\n");
            bytesOfText += 101 * unit;
        }
        text += QString((size - bytesOfText) / unit, u'r');
        const QByteArray bytes =
            utf16 ? QByteArray("\xFF\xFE") +
                        QByteArray(reinterpret_cast<const char *>(text.utf16()), text.size() * 2)
                  : text.toLatin1();
        // Guards the fixture: a size that the units cannot fill exactly would test another size
        // than the row names.
        QCOMPARE(bytes.size(), size);
        const QString path = writeFile(QStringLiteral("size.txt"), bytes);

        Lines lines(QStringList{QStringLiteral("before")});
        if (taken) {
            lines.loadFromFile(path);
            // The full lines and one for the rest, which has no line end: 324 + 1, or 162 + 1 in
            // UTF-16.
            QCOMPARE(lines.count(), int(size / (101 * unit)) + 1);
            QCOMPARE(lines.line(0), QString(99, u'q'));
        } else {
            try {
                lines.loadFromFile(path);
                QFAIL("a file over the limit was loaded");
            } catch (const EOutOfResources &e) {
                QCOMPARE(e.message(), QStringLiteral("Text greater than 32K"));
            }
            // The refusal must come before the old lines are touched.
            QCOMPARE(lines.all(), QStringList{QStringLiteral("before")});
        }
    }

    void loadDecodesAndSplits()
    {
        // E9 before CR is not valid UTF-8, so the file is read as Windows-1252. LF, CR and CR LF
        // each end one line.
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

    // A directory exists, so a check for existence alone would not refuse it.
    void loadDirectoryIsRefused()
    {
        Lines lines;
        QVERIFY_THROWS_EXCEPTION(EFOpenError, lines.loadFromFile(m_dir.path()));
    }

    void saveWritesUtf8WithCrLfAfterEveryLine_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QByteArray>("bytes");

        QTest::newRow("nothing") << QStringList() << QByteArray();
        // 7F is the highest ASCII code and still needs no mark. The empty line is written as a
        // bare CR LF.
        QTest::newRow("plain ASCII has no mark")
            << QStringList{"<html>", "", "~\x7F"} << QByteArray("<html>\r\n\r\n~\x7F\r\n");
        // A Web server that names no character set would show it as Latin-1 without the mark.
        QTest::newRow("UTF-8 begins with its mark")
            << QStringList{"<html>", "", QStringLiteral("café")}
            << QByteArray("\xEF\xBB\xBF<html>\r\n\r\ncaf\xC3\xA9\r\n");
        // The mark goes first although only the last line calls for it, so all lines count before
        // the first byte is settled. The literal is split because the "a" would be read as part of
        // the hexadecimal escape.
        QTest::newRow("only the last line outside ASCII")
            << QStringList{"a", QStringLiteral("😀")}
            << QByteArray("\xEF\xBB\xBF"
                          "a\r\n\xF0\x9F\x98\x80\r\n");
    }
    void saveWritesUtf8WithCrLfAfterEveryLine()
    {
        QFETCH(QStringList, lines);
        QFETCH(QByteArray, bytes);

        const Lines document(lines);
        QCOMPARE(document.encoded(), bytes);
        const QString path = m_dir.filePath(QStringLiteral("saved.htm"));
        document.saveToFile(path);

        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), bytes);

        // Loading must drop the mark and must not make an extra line of the last CR LF, or the two
        // would differ.
        Lines back;
        back.loadFromFile(path);
        QCOMPARE(back, document);
    }
};

// Runs with a QCoreApplication, so the tests need no display.
QTEST_GUILESS_MAIN(tst_Lines)
#include "tst_lines.moc"
