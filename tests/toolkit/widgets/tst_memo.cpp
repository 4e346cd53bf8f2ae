// SPDX-License-Identifier: MIT

#include "Errors.h"
#include "Label.h"
#include "Memo.h"
#include "TestFiles.h"

#include <QFile>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

// Tests two widgets: Memo, a plain text box whose text can be read as lines and loaded from a
// file, and Label, which underlines the letter marked by an ampersand in its caption. The Memo
// tests set, type or load text and compare what the box then holds, also after a load that throws.
// The label test takes one of two paths by the label's text format: rich text is parsed and its
// underlined fragments collected, while plain text is painted and compared pixel by pixel with an
// unmarked label.
class tst_Memo : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    QString writeFile(const QString &name, const QByteArray &bytes)
    {
        const QString path = m_dir.filePath(name);
        // qFatal() ends the whole run. QVERIFY cannot stand here, since on failure it returns
        // without a value and this method must return a path.
        if (!TestFiles::write(path, bytes))
            qFatal("cannot write the fixture");
        return path;
    }

private slots:
    void linesOfTheBox_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("empty box: no lines") << "" << QStringList();
        QTest::newRow("one line") << "one" << QStringList{"one"};
        // A closing break ends the last line and starts no new one: two lines here, though the
        // document has three blocks.
        QTest::newRow("closing line break") << "one\ntwo\n" << QStringList{"one", "two"};
        QTest::newRow("empty line inside") << "one\n\nthree" << QStringList{"one", "", "three"};
        // QPlainTextEdit::toPlainText() turns U+00A0 into an ordinary space, so lines taken from
        // it would fail this row.
        QTest::newRow("non-breaking space kept")
            << QStringLiteral("a\u00A0b\nc") << QStringList{QStringLiteral("a\u00A0b"), "c"};
    }
    void linesOfTheBox()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, lines);
        Memo memo;
        memo.setPlainText(text);
        QCOMPARE(memo.lines().all(), lines);
        // One past the last index reads as an empty string; for the empty box that is already
        // index 0.
        QCOMPARE(memo.lines().line(int(lines.size())), QString());
    }

    void longLineStaysOneLineAndReadsCut()
    {
        Memo memo;
        memo.setPlainText(QString(400, u'w') + QStringLiteral("\nnext"));
        QCOMPARE(memo.lineWrapMode(), QPlainTextEdit::NoWrap);
        QCOMPARE(memo.document()->blockCount(), 2);
        // Only the reading is cut: 400 characters go in, line(0) gives 255 of them, and the rest
        // does not spill over into line(1).
        QCOMPARE(memo.lines().line(0), QString(255, u'w'));
        QCOMPARE(memo.lines().line(1), QStringLiteral("next"));
    }

    void tabTypesATab()
    {
        Memo memo;
        QVERIFY(!memo.tabChangesFocus());
        QCOMPARE(memo.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QCOMPARE(memo.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QTest::keyClick(&memo, Qt::Key_Tab);
        QCOMPARE(memo.toPlainText(), QStringLiteral("\t"));
    }

    void loadReplacesTheText()
    {
        // CR LF, a lone CR and LF must all end a line, and the closing break leaves no empty line
        // behind.
        const QString path = writeFile(QStringLiteral("para.txt"), "first\r\nsecond\rthird\n");
        Memo memo;
        memo.setPlainText(QStringLiteral("old"));
        memo.loadFromFile(path);
        QCOMPARE(memo.toPlainText(), QStringLiteral("first\nsecond\nthird"));
    }

    void failedLoadKeepsTheText_data()
    {
        QTest::addColumn<QByteArray>("bytes"); // empty: no file at all
        QTest::addColumn<QString>("message");
        QTest::newRow("missing") << QByteArray() << "Cannot open file %1";
        // 32759 bytes is nine short of 32768, so the load has to refuse a file before it reaches a
        // full 32 KiB.
        QTest::newRow("too large") << QByteArray(32759, 'a') << "Text greater than 32K";
    }
    void failedLoadKeepsTheText()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        const QString path = bytes.isEmpty() ? m_dir.filePath(QStringLiteral("none.txt"))
                                             : writeFile(QStringLiteral("big.txt"), bytes);
        Memo memo;
        memo.setPlainText(QStringLiteral("kept"));
        try {
            memo.loadFromFile(path);
            // QFAIL returns from the test, so the check after the catch block runs only when the
            // load has thrown.
            QFAIL("loaded");
        } catch (const VantrelError &e) {
            QCOMPARE(e.message(),
                     message.contains(QLatin1String("%1")) ? message.arg(path) : message);
        }
        QCOMPARE(memo.toPlainText(), QStringLiteral("kept"));
    }

    void labelShowsTheAccessLetter_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("showAccelChar");
        QTest::addColumn<QString>("shownAs"); // the text a reader of the label sees
        QTest::addColumn<QString>("before");  // what is shown before the underlined letter
        QTest::addColumn<QString>("underlined");
        QTest::newRow("access letter") << "&Title:" << true << "Title:"
                                       << ""
                                       << "T";
        QTest::newRow("letter inside")
            << "Press &Begin to continue" << true << "Press Begin to continue"
            << "Press "
            << "B";
        QTest::newRow("double ampersand") << "Black && white" << true << "Black & white"
                                          << ""
                                          << "";
        QTest::newRow("markup shown as text") << "<b>&x</b>" << true << "<b>x</b>"
                                              << "<b>"
                                              << "x";
        // U+1F600 takes two UTF-16 units and the mark must cover both; this is the one row that
        // may take the rich text path.
        QTest::newRow("marked emoji") << "&\U0001F600x" << true << "\U0001F600x"
                                      << ""
                                      << "\U0001F600";
        QTest::newRow("closing ampersand") << "End&" << true << "End"
                                           << ""
                                           << "";
        QTest::newRow("plain") << "A & B" << false << "A & B"
                               << ""
                               << "";
    }
    void labelShowsTheAccessLetter()
    {
        QFETCH(QString, caption);
        QFETCH(bool, showAccelChar);
        QFETCH(QString, shownAs);
        QFETCH(QString, before);
        QFETCH(QString, underlined);

        Label label(caption, nullptr, showAccelChar);
        QCOMPARE(label.caption(), caption);
        if (label.textFormat() == Qt::RichText) {
            // Only a marked letter of two UTF-16 units is shown as rich text.
            QVERIFY(underlined.size() == 2 && underlined.at(0).isHighSurrogate());
            QTextDocument document;
            document.setHtml(label.text());
            QCOMPARE(document.toPlainText(), shownAs);
            QString found;
            for (QTextBlock b = document.begin(); b.isValid(); b = b.next()) {
                for (auto it = b.begin(); !it.atEnd(); ++it) {
                    if (it.fragment().charFormat().fontUnderline())
                        found += it.fragment().text();
                }
            }
            QCOMPARE(found, underlined);
            return;
        }
        // Plain text, measured and read as shown. Below the base line, where none of these
        // letters reaches, the painted label differs from one showing the same text unmarked
        // by the underline under the marked letter alone. (Above it the letters after the mark
        // may stand a pixel apart: the underline ends a run of text, which breaks a kerning
        // pair, as rich text does.)
        QCOMPARE(label.textFormat(), Qt::PlainText);
        QCOMPARE(label.text(), shownAs);
        Label unmarked(shownAs, nullptr, false);
        const QImage marked = shot(label);
        const QImage reference = shot(unmarked);
        // Read after shot(), which sets the label's font; any earlier, the metrics would belong to
        // the font the label started with.
        const QFontMetrics metrics(label.font());
        // The text is taken to be centred in the height. In the 30 pixel high image, a font 17
        // high with an ascent of 14 gives (30 - 17) / 2 + 14 = 20, so rows 21 to 29 are compared.
        const int baseLine = (marked.height() - metrics.height()) / 2 + metrics.ascent();
        // Grows into the smallest rectangle around the differing pixels, and stays null if there
        // are none.
        QRect differs;
        for (int y = baseLine + 1; y < marked.height(); ++y)
            for (int x = 0; x < marked.width(); ++x)
                if (marked.pixel(x, y) != reference.pixel(x, y))
                    differs |= QRect(x, y, 1, 1);
        if (underlined.isEmpty()) {
            QVERIFY2(differs.isNull(), "nothing is underlined");
            return;
        }
        QVERIFY2(!differs.isNull(), "the marked letter is underlined");
        // For "Press &Begin" the underline must lie between the width of "Press " and that plus
        // the width of "B", with one pixel of slack at each end.
        const int left = metrics.horizontalAdvance(before);
        const int right = left + metrics.horizontalAdvance(underlined);
        QVERIFY2(differs.left() >= left - 1 && differs.right() <= right + 1,
                 qPrintable(QStringLiteral("underline at x %1 to %2, letter at %3 to %4")
                                .arg(differs.left())
                                .arg(differs.right())
                                .arg(left)
                                .arg(right)));
    }

private:
    static QImage shot(Label &label)
    {
        QFont font(QStringLiteral("Liberation Sans"));
        font.setPixelSize(15);
        label.setFont(font);
        label.resize(260, 30);
        QImage image(label.size(), QImage::Format_ARGB32);
        // A new QImage has undefined pixels; without the fill the two images could differ where
        // neither label paints.
        image.fill(Qt::white);
        label.render(&image);
        return image;
    }
};

QTEST_MAIN(tst_Memo)
#include "tst_memo.moc"
