// SPDX-License-Identifier: MIT

#include "Lines.h"
#include "MicrosoftPageContent.h"
#include "MicrosoftPageWriter.h"
#include "PageLines.h"
#include "SharedLines.h"
#include "TestFiles.h"

#include <QTemporaryDir>
#include <QTest>

// The data table stores its columns as meta types, which addColumn and QFETCH need for this
// structure.
Q_DECLARE_METATYPE(MicrosoftPageContent)

namespace {

// The wizard's starting state, with the texts it shows at start.
MicrosoftPageContent defaults()
{
    // The marquee's text is present from the start, but it reaches the page only in rows that set
    // wantMarquee.
    auto c = PageLines::startingContent<MicrosoftPageContent>();
    c.marqueeText = QStringLiteral("Welcome to my Home Page!");
    return c;
}

// A page without the headline, so that each row shows only what it is about.
MicrosoftPageContent bare()
{
    MicrosoftPageContent c = defaults();
    c.wantHeadline = false;
    return c;
}

// The lines of a page: the head with `title`, `body` and `font` lines, the empty line, then
// `middle` and the foot.
QStringList page(const QStringList &middle, const QString &body = QStringLiteral("<BODY>"),
                 const QString &font = QStringLiteral("<FONT FACE=\"Arial\">"),
                 const QString &title = PageLines::StartTitle)
{
    // The head takes three lines, so the title stands at index 2, the body tag at 3, the font tag
    // at 4 and the empty line at 5. Rows that expect a cut title overwrite index 2.
    return PageLines::head(title) + QStringList{body, font, QString()} + middle +
           PageLines::credit() +
           QStringList{QStringLiteral("</FONT>"), QStringLiteral("</BODY>"),
                       QStringLiteral("</HTML>")};
}

} // namespace

// One table drives most of the checks: each row pairs a content with the full list of lines that
// assemble() must put into the buffer. Two further tests save the buffer and look at the bytes,
// for line ends and encoding.
class tst_MicrosoftPageWriter : public QObject
{
    Q_OBJECT

private slots:
    void defaultDocumentIsSavedByteForByte();
    void document_data();
    void document();
    void savedAsUtf8();
};

// The expected text is spelled out instead of built with page(), so that a mistake in the helpers
// cannot hide one in the writer. It also fixes the CR LF after each line, the last included.
void tst_MicrosoftPageWriter::defaultDocumentIsSavedByteForByte()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    Lines buffer;
    MicrosoftPageWriter::assemble(defaults(), buffer);
    buffer.saveToFile(dir.filePath(QStringLiteral("page.htm")));

    const QByteArray expected = "<HTML>\r\n"
                                "<!This page was created with HTML Vantrel>\r\n"
                                "<HEAD><TITLE>My very own Home Page</TITLE></HEAD>\r\n"
                                "<BODY>\r\n"
                                "<FONT FACE=\"Arial\">\r\n"
                                "\r\n"
                                "<H1 ALIGN=CENTER>My Headline</H1>\r\n"
                                "\r\n"
                                "<HR>\r\n"
                                "This Web Page was created on 22/12/2026 with <A HREF=\"" +
                                SharedLines::productPage().toUtf8() +
                                "\">HTML <i>Vantrel</i></A>\r\n"
                                "\r\n"
                                "</FONT>\r\n"
                                "</BODY>\r\n"
                                "</HTML>\r\n";
    // Fourteen lines: three of the head, body, font, an empty one, headline, an empty one, three
    // of the credit with its empty line, and three end tags.
    QCOMPARE(buffer.count(), 14);
    QCOMPARE(TestFiles::read(dir.filePath(QStringLiteral("page.htm"))), expected);
}

// Within a block one content is changed from row to row. Each row stores a copy, so later changes
// do not reach it, but a setting made for one row stays on for the next unless it is set back.
// Keep this in mind when adding or moving rows.
void tst_MicrosoftPageWriter::document_data()
{
    QTest::addColumn<MicrosoftPageContent>("content");
    QTest::addColumn<QStringList>("expected");

    const QString headline = QStringLiteral("<H1 ALIGN=CENTER>My Headline</H1>");
    QTest::newRow("defaults") << defaults() << page({headline, QString()});
    QTest::newRow("no headline") << bare() << page({});
    {
        MicrosoftPageContent c = defaults();
        c.wantPhones = true;
        // The phone variant is derived from the ordinary page, so that both rows expect the same
        // body.
        QTest::newRow("for phones") << c << PageLines::onPhones(page({headline, QString()}));
    }

    for (const char *font :
         {"Arial", "Times New Roman", "Courier New", "Verdana", "Georgia", "Comic Sans MS"}) {
        MicrosoftPageContent c = bare();
        c.font = QString::fromLatin1(font);
        QTest::addRow("font %s", font)
            << c
            << page({}, QStringLiteral("<BODY>"), QStringLiteral("<FONT FACE=\"%1\">").arg(c.font));
    }

    // On a page for phones the head's style moves the text for a few seconds, and the text
    // stands in the body alike whatever its direction; the marquee moved it for ever.
    const struct
    {
        const char *name;
        MicrosoftPageContent::Direction direction;
        const char *start;
    } directions[] = {
        {"right to left", MicrosoftPageContent::Direction::Left, "<MARQUEE DIRECTION=LEFT>"},
        {"left to right", MicrosoftPageContent::Direction::Right, "<MARQUEE DIRECTION=RIGHT>"},
        {"back and forth", MicrosoftPageContent::Direction::Alternate,
         "<MARQUEE BEHAVIOR=ALTERNATE>"},
    };
    // The marquee comes after the headline and brings its own empty line. In the phone row the
    // direction shows in the style alone.
    for (const auto &row : directions) {
        MicrosoftPageContent c = defaults();
        c.wantMarquee = true;
        c.direction = row.direction;
        QTest::addRow("scrolling %s", row.name)
            << c
            << page({headline, QString(),
                     QString::fromLatin1(row.start) +
                         QStringLiteral("Welcome to my Home Page!</MARQUEE>"),
                     QString()});
        c.wantPhones = true;
        QTest::addRow("for phones, scrolling %s", row.name)
            << c
            << PageLines::onPhones(
                   page({headline, QString(),
                         QStringLiteral("<DIV CLASS=\"scrolling\">Welcome to my Home Page!</DIV>"),
                         QString()}),
                   PageLines::StartTitle, PageLines::scrollingStyle(row.direction));
    }
    {
        // The text may be empty when the user answered the question with Yes.
        MicrosoftPageContent c = bare();
        // The tick decides, not the text: the empty element and its empty line are still written.
        c.wantMarquee = true;
        c.marqueeText.clear();
        QTest::newRow("scrolling text empty")
            << c << page({QStringLiteral("<MARQUEE DIRECTION=LEFT></MARQUEE>"), QString()});
    }
    {
        MicrosoftPageContent c = bare();
        c.customBackground = true;
        c.backgroundColour = QStringLiteral("FF8000");
        QTest::newRow("colour") << c << page({}, QStringLiteral("<BODY BGCOLOR=\"#FF8000\">"));
        // The margins follow the colour within the same body tag.
        c.noMargins = true;
        QTest::newRow("colour and margins")
            << c << page({}, QStringLiteral("<BODY BGCOLOR=\"#FF8000\" LEFTMARGIN=0 TOPMARGIN=0>"));
        c.customBackground = false;
        QTest::newRow("margins, standard colour")
            << c << page({}, QStringLiteral("<BODY LEFTMARGIN=0 TOPMARGIN=0>"));
        c.noMargins = false;
        // The colour FF8000 is still in the content here, but without customBackground it must not
        // be written.
        QTest::newRow("colour chosen, then standard again") << c << page({});
    }
    {
        MicrosoftPageContent c = bare();
        c.wantParagraph = true;
        QStringList lines;
        for (int k = 0; k < 120; ++k) {
            c.paragraph.append(k % 10 == 3 ? QString() : QStringLiteral("line %1").arg(k));
            if (k <= 100 && k % 10 != 3)
                lines.append(c.paragraph.last());
        }
        // An empty line closes the paragraph.
        lines.append(QString());
        // Lines 0 to 100 go in, the empty ones left out.
        QTest::newRow("paragraph of 120 lines") << c << page(lines);
        // Both lines are left out, yet the closing empty line remains, since the paragraph is
        // ticked.
        c.paragraph = QStringList{QString(), QString()};
        QTest::newRow("paragraph empty") << c << page({QString()});
        c.wantParagraph = false;
        c.paragraph = QStringList{QStringLiteral("not ticked")};
        QTest::newRow("paragraph unticked") << c << page({});
    }
    {
        MicrosoftPageContent c = bare();
        c.title = QString(250, QChar(u't'));
        QStringList lines = page({});
        // The two start tags take 13 characters, so 255 - 13 = 242 of the title fit and both end
        // tags are lost.
        lines[2] = QStringLiteral("<HEAD><TITLE>") + QString(242, QChar(u't'));
        QTest::newRow("title of 250 characters") << c << lines;
        c.wantPhones = true;
        lines = PageLines::onPhones(page({}), c.title);
        // In the phone head the title has a line of its own, at index 5. Its start tag takes 7
        // characters, which leaves 248.
        lines[5] = QStringLiteral("<TITLE>") + QString(248, QChar(u't'));
        QTest::newRow("for phones, title of 250 characters") << c << lines;
        c.wantPhones = false;
        // A short title again, so that the following rows have no other line cut than the
        // scrolling one.
        c.title = QStringLiteral("Home");
        c.wantMarquee = true;
        // The start tag takes 24 characters, so 231 of the 240 remain and the end tag falls away.
        c.marqueeText = QString(240, QChar(u'm'));
        QTest::newRow("scrolling line cut at 255")
            << c
            << page({(QStringLiteral("<MARQUEE DIRECTION=LEFT>") + c.marqueeText).left(255),
                     QString()},
                    QStringLiteral("<BODY>"), QStringLiteral("<FONT FACE=\"Arial\">"),
                    QStringLiteral("Home"));
        c.wantPhones = true;
        // The DIV's start tag takes 23 characters here, so 232 of the 250 remain.
        c.marqueeText = QString(250, QChar(u'm'));
        QTest::newRow("for phones, scrolling line cut at 255")
            << c
            << PageLines::onPhones(
                   page({(QStringLiteral("<DIV CLASS=\"scrolling\">") + c.marqueeText).left(255),
                         QString()},
                        QStringLiteral("<BODY>"), QStringLiteral("<FONT FACE=\"Arial\">"),
                        QStringLiteral("Home")),
                   QStringLiteral("Home"), PageLines::scrollingStyle(c.direction));
    }
    {
        MicrosoftPageContent c = defaults();
        // The texts mix accented letters, characters of three UTF-8 bytes, an emoji that needs a
        // surrogate pair and a no-break space. The headline's own markup and its ampersand must go
        // in as typed.
        c.title = QStringLiteral("Café 日本 😀");
        c.headline = QStringLiteral("Grüße <b>&</b>");
        c.wantMarquee = true;
        c.marqueeText = QStringLiteral("Ça défile → 😀");
        c.wantParagraph = true;
        c.paragraph = QStringList{QStringLiteral("Zweite Zeile ½ \u00a0Ende")};
        QTest::newRow("non-ASCII text, markup unchanged")
            << c
            << page({QStringLiteral("<H1 ALIGN=CENTER>Grüße <b>&</b></H1>"), QString(),
                     QStringLiteral("<MARQUEE DIRECTION=LEFT>Ça défile → 😀</MARQUEE>"), QString(),
                     QStringLiteral("Zweite Zeile ½ \u00a0Ende"), QString()},
                    QStringLiteral("<BODY>"), QStringLiteral("<FONT FACE=\"Arial\">"), c.title);
    }
    {
        MicrosoftPageContent c = bare();
        c.wantEmail = true;
        c.email = QStringLiteral("me@home.example");
        // The sentence opens a paragraph of its own: an empty line would not part it from the
        // text above.
        QTest::newRow("e-mail") << c
                                << page({QStringLiteral("<P>"),
                                         QStringLiteral(
                                             "You can reach me by e-mail at: <A "
                                             "HREF=\"mailto:me@home.example\">me@home.example</A>"),
                                         QString()});
    }
    {
        // The address in the attribute is escaped, the one shown stays as typed.
        MicrosoftPageContent c = bare();
        c.wantEmail = true;
        // Unescaped, the quote would end the HREF value and the rest would become an attribute of
        // its own.
        c.email = QStringLiteral("me@x.example\" onmouseover=\"alert(1)&");
        QTest::newRow("e-mail with a quote")
            << c
            << page({QStringLiteral("<P>"),
                     QStringLiteral("You can reach me by e-mail at: <A HREF=\"mailto:me@x.example"
                                    "&quot; onmouseover=&quot;alert(1)&amp;\">") +
                         c.email + QStringLiteral("</A>"),
                     QString()});
    }
    {
        // A NUL pasted into a box is dropped, in every text.
        MicrosoftPageContent c = bare();
        // QStringLiteral takes its length from the literal, so the NUL really is inside the
        // string; a conversion from a plain char pointer would stop at it.
        c.title = QStringLiteral("My\0 page");
        c.wantMarquee = true;
        c.marqueeText = QStringLiteral("\0Hi\0");
        c.wantParagraph = true;
        c.paragraph = QStringList{QStringLiteral("a\0b")};
        QTest::newRow("NUL characters")
            << c
            << page({QStringLiteral("<MARQUEE DIRECTION=LEFT>Hi</MARQUEE>"), QString(),
                     QStringLiteral("ab"), QString()},
                    QStringLiteral("<BODY>"), QStringLiteral("<FONT FACE=\"Arial\">"),
                    QStringLiteral("My page"));
    }
    {
        // Every option on: the rows stand in their order.
        MicrosoftPageContent c = defaults();
        // Expected order of the middle: headline, marquee, paragraph, e-mail, each closed by an
        // empty line.
        c.font = QStringLiteral("Georgia");
        c.wantMarquee = true;
        c.direction = MicrosoftPageContent::Direction::Alternate;
        c.customBackground = true;
        c.backgroundColour = QStringLiteral("0A0B0C");
        c.noMargins = true;
        c.wantParagraph = true;
        c.paragraph = QStringList{QStringLiteral("one"), QStringLiteral("two")};
        c.wantEmail = true;
        c.email = QStringLiteral("a@b.example");
        QTest::newRow("everything")
            << c
            << page({headline, QString(),
                     QStringLiteral("<MARQUEE BEHAVIOR=ALTERNATE>Welcome to my Home "
                                    "Page!</MARQUEE>"),
                     QString(), QStringLiteral("one"), QStringLiteral("two"), QString(),
                     QStringLiteral("<P>"),
                     QStringLiteral("You can reach me by e-mail at: <A "
                                    "HREF=\"mailto:a@b.example\">a@b.example</A>"),
                     QString()},
                    QStringLiteral("<BODY BGCOLOR=\"#0A0B0C\" LEFTMARGIN=0 TOPMARGIN=0>"),
                    QStringLiteral("<FONT FACE=\"Georgia\">"));
    }
}

void tst_MicrosoftPageWriter::document()
{
    QFETCH(MicrosoftPageContent, content);
    QFETCH(QStringList, expected);
    Lines buffer;
    MicrosoftPageWriter::assemble(content, buffer);
    QCOMPARE(buffer.all(), expected);
    // The limit counts characters and not UTF-16 units, hence toUcs4(): an emoji counts as one
    // although it takes two units in a QString.
    for (const QString &line : buffer.all())
        QVERIFY2(line.toUcs4().size() <= 255, qPrintable(line));
}

void tst_MicrosoftPageWriter::savedAsUtf8()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    MicrosoftPageContent c = defaults();
    // The bytes looked for begin and end with CR LF, so the title must stand on a line of its own
    // and be encoded as UTF-8.
    c.title = QStringLiteral("Café 日本 😀");
    Lines buffer;
    MicrosoftPageWriter::assemble(c, buffer);
    buffer.saveToFile(dir.filePath(QStringLiteral("page.htm")));
    const QByteArray saved = TestFiles::read(dir.filePath(QStringLiteral("page.htm")));
    QVERIFY(saved.contains("\r\n<HEAD><TITLE>Caf\xC3\xA9 \xE6\x97\xA5\xE6\x9C\xAC "
                           "\xF0\x9F\x98\x80</TITLE></HEAD>\r\n"));
    QVERIFY(saved.endsWith("</HTML>\r\n"));
}

QTEST_MAIN(tst_MicrosoftPageWriter)
#include "tst_microsoftpagewriter.moc"
