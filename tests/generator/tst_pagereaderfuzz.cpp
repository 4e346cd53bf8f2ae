// SPDX-License-Identifier: MIT

#include "PageBytes.h"
#include "PageReader.h"

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Each run is bounded in time, whatever the machine; the count is what it reaches.
constexpr int Contents = 3000;
// The limit is checked only between rounds, so a round already begun is finished. Each test starts
// its own clock, so the two together can take about twice this long.
constexpr qint64 TimeLimitMs = 20000;

// A seed of its own through VANTREL_SEED repeats a failed run; the same seed gives the same
// contents and the same mutations.
quint32 seed()
{
    bool ok = false;
    // A variable that is unset, empty or not a plain number leaves `ok` false and the built-in
    // seed is used without a message. "0" does parse, so zero is a seed like any other.
    const quint32 given = qEnvironmentVariable("VANTREL_SEED").toUInt(&ok);
    return ok ? given : 20261224;
}

// Random contents of both styles, with the characters and the pieces of markup that make a
// page hard to read back: quotes, ampersands, tags of the page's own, characters of two code
// units, texts longer than a line holds.
class RandomContent
{
public:
    explicit RandomContent(quint32 seed) : m_random(seed) {}

    // Gives 0 to n - 1, so n must be at least 1; callers that pass a size need a list that isn't
    // empty.
    int below(int n) { return int(m_random.bounded(n)); }
    // True about once in `inHowMany` draws: half the time by default, one time in ten for
    // coin(10).
    bool coin(int inHowMany = 2) { return below(inHowMany) == 0; }

    // A text typed between tags: anything but a line end.
    QString text() { return compose(TextPieces); }
    // A text written into an attribute: an address, a file name, a font.
    QString value() { return compose(ValuePieces); }

    QString width()
    {
        // Widths are kept as text, so the list mixes plain numbers with an empty one, a word,
        // signs and leading zeros. Where a page carries "007" as typed, a reader that kept only
        // the number 7 could not give the same bytes back.
        static const QStringList widths{"5",   "50", "100", "0",   "101",
                                        "abc", "",   "-3",  "007", "+20"};
        return widths.at(below(widths.size()));
    }

    QString colour()
    {
        // Padding to six digits keeps small numbers the full length: 255 becomes "0000FF". The
        // bound is exclusive, so the highest is "FFFFFF".
        return QStringLiteral("%1")
            .arg(m_random.bounded(0x1000000), 6, 16, QLatin1Char('0'))
            .toUpper();
    }

    QString date()
    {
        static const QStringList dates{
            "24/12/2026",   "12/24/26", "24.12.26", "2026/12/24", "٢٤‏/١٢‏/٢٠٢٦",
            "24 déc. 2026", ""};
        return coin(4) ? text() : dates.at(below(dates.size()));
    }

    QString language()
    {
        static const QStringList languages{"", "", "de", "fr", "es"};
        return languages.at(below(languages.size()));
    }

    QStringList paragraph()
    {
        // The lines a page writes around its paragraph, put into the paragraph itself.
        static const QStringList pageLines{
            "",
            "<HR>",
            "<HR WIDTH=20%>",
            "<UL>",
            "</UL>",
            "<H3>Here are some links:</H3>",
            "<CENTER>",
            "</CENTER>",
            "You can reach me by e-mail at: <A HREF=\"mailto:a\">a</A>",
            "<LI><A HREF=\"x\">y</A>"};
        QStringList lines;
        // One paragraph in ten may run to 130 lines, the others have at most five. Either draw can
        // give zero, so an empty paragraph is covered too.
        const int count = coin(10) ? below(131) : below(6);
        for (int k = 0; k < count; ++k)
            lines << (coin(5) ? pageLines.at(below(pageLines.size())) : text());
        return lines;
    }

    NetscapePageContent netscape(const QString &elsewhere)
    {
        NetscapePageContent c;
        c.title = text();
        c.background = NetscapePageContent::Background(below(3));
        c.backgroundColour = colour();
        c.imageLocation = c.backgroundFileName = elsewhere + value();
        c.wantTextColour = coin();
        c.textColour = colour();
        c.wantHeadline = coin();
        c.headline = text();
        c.headlineCentered = coin();
        c.wantLine1 = coin();
        c.lineWidth1 = width();
        c.wantSubheadline = coin();
        c.subheadline = text();
        c.wantLine2 = coin();
        c.lineWidth2 = width();
        c.wantPicture = coin();
        c.picLocation = c.pictureFileName = elsewhere + value();
        c.picDescription = coin() ? QString() : value();
        c.picCentered = coin();
        c.wantLine3 = coin();
        c.lineWidth3 = width();
        c.wantParagraph = coin();
        c.paragraph = paragraph();
        c.wantLine4 = coin();
        c.lineWidth4 = width();
        c.wantLinks = coin();
        const int used = below(11);
        for (int k = 0; k < used; ++k) {
            c.linkTitles[k] = coin(8) ? QString() : text();
            c.linkUrls[k] = value();
        }
        c.wantLine5 = coin();
        c.lineWidth5 = width();
        c.wantEmail = coin();
        c.email = value();
        c.wantPhones = coin();
        c.language = language();
        c.date = date();
        return c;
    }

    MicrosoftPageContent microsoft()
    {
        MicrosoftPageContent c;
        c.title = text();
        c.wantHeadline = coin();
        c.headline = text();
        c.font = coin() ? QStringLiteral("Arial") : value();
        c.wantMarquee = coin();
        c.marqueeText = text();
        c.direction = MicrosoftPageContent::Direction(below(3));
        c.customBackground = coin();
        c.backgroundColour = colour();
        c.noMargins = coin();
        c.wantParagraph = coin();
        c.paragraph = paragraph();
        c.wantEmail = coin();
        c.email = value();
        c.wantPhones = coin();
        c.language = language();
        c.date = date();
        return c;
    }

    // One change a hand or a broken disk could make: a byte, a line, a cut.
    QByteArray mutated(QByteArray bytes)
    {
        static const QList<QByteArray> fragments{"\r\n",     "<HR>\r\n", "\"", "&amp;",
                                                 "%23",      "<",        ">",  "\xEF\xBB\xBF",
                                                 "\r\n\r\n", "</UL>\r\n"};
        const int steps = 1 + below(3);
        // One to three changes are made on top of each other. A cut or a removal can leave
        // nothing, and the loop must then stop because below() can't draw from a size of zero.
        for (int step = 0; step < steps && !bytes.isEmpty(); ++step) {
            const int at = below(int(bytes.size()));
            // Splitting at '\n' leaves the '\r' on its line, so a removed or repeated line takes
            // its whole line end along. Even bytes without a '\n' give one line, which keeps the
            // next draw valid.
            QList<QByteArray> lines = bytes.split('\n');
            const int line = below(int(lines.size()));
            switch (below(8)) {
            case 0:
                // Flips a single bit: with bit 5, 'A' (0x41) becomes 'a' (0x61). Inside a
                // character of several bytes this can leave invalid UTF-8.
                bytes[at] = char(bytes[at] ^ (1 << below(8)));
                break;
            case 1:
                bytes.insert(at, char(below(256)));
                break;
            case 2:
                bytes.remove(at, 1 + below(4));
                break;
            case 3:
                lines.removeAt(line);
                bytes = lines.join('\n');
                break;
            case 4:
                lines.insert(below(int(lines.size())), lines.at(line));
                bytes = lines.join('\n');
                break;
            case 5:
                // `at` is below the size, so a cut loses at least the last byte; at 0 it leaves an
                // empty page for the reader.
                bytes.truncate(at);
                break;
            case 6:
                bytes.insert(at, fragments.at(below(fragments.size())));
                break;
            default:
                // A digit is replaced by a digit, so numbers stay numbers and the change is harder
                // to notice. Other bytes become printable ASCII, from space (32) to '~' (126). The
                // draw may also hit the old byte and change nothing.
                if (QChar::isDigit(bytes.at(at)))
                    bytes[at] = char('0' + below(10));
                else
                    bytes[at] = char(' ' + below(95));
                break;
            }
        }
        return bytes;
    }

private:
    QString compose(const QStringList &pieces)
    {
        // One text in twelve aims at 230 to 309 code units, the others at 0 to 23. The last piece
        // is added whole, so the result can overshoot: at 22 of 23, "</TITLE></HEAD>" brings it to
        // 37.
        const int length = coin(12) ? 230 + below(80) : below(24);
        QString text;
        while (text.size() < length)
            text += pieces.at(below(pieces.size()));
        return text;
    }

    // Pieces are drawn evenly, so the space, listed twice, comes up twice as often. Adding,
    // removing or moving a piece changes what a given seed produces.
    inline static const QStringList TextPieces{"a",
                                               "b",
                                               "Z",
                                               "0",
                                               "7",
                                               " ",
                                               " ",
                                               "<",
                                               ">",
                                               "/",
                                               "=",
                                               "\"",
                                               "&",
                                               ";",
                                               "%",
                                               "#",
                                               "?",
                                               "'",
                                               "\t",
                                               "é",
                                               "ß",
                                               "中",
                                               "🚂",
                                               "</TITLE></HEAD>",
                                               "</H1>",
                                               "</H2>",
                                               "</A>",
                                               "\">",
                                               "<HR WIDTH=5%>",
                                               "&amp;",
                                               "&quot;"};
    // What an attribute holds: addresses, file names and fonts with the characters the page
    // escapes, and what looks like an escape already.
    inline static const QStringList ValuePieces{
        "a", "b", "Z",  "0", "7", " ", ".", "/",  ":",   "@",     "-",      "é",   "中",  "🚂",
        "<", ">", "\"", "&", "%", "#", "?", "\n", "%41", "&amp;", "&quot;", "\">", "\x7f"};

    // Every draw comes from this one generator, so a seed repeats a run only while the order and
    // number of draws stay the same. A new draw anywhere shifts all contents after it.
    QRandomGenerator m_random;
};

} // namespace

// Whether a writer gives `bytes` for `page`: the current one or that of an earlier format, the
// byte order mark aside and the line ends of a document that ends none by CR LF restored.
bool writtenByAWriter(const OpenedPage &page, QByteArray bytes)
{
    const QByteArray mark("\xEF\xBB\xBF");
    if (bytes.startsWith(mark))
        bytes.remove(0, mark.size());
    if (!bytes.contains("\r\n"))
        bytes.replace("\n", "\r\n");
    for (const PageFormat format : PageFormats) {
        QByteArray again = PageReader::bytesOf(page, format);
        if (again.startsWith(mark))
            again.remove(0, mark.size());
        if (again == bytes)
            return true;
    }
    return false;
}

// The two tests complement each other: the first demands that every written page is accepted, the
// second lets damaged pages be refused but holds accepted ones to the same byte-for-byte rule.
class tst_PageReaderFuzz : public QObject
{
    Q_OBJECT

private slots:
    void randomPagesReadBack();
    void changedPagesAreReadBackWholeOrRefused();
};

void tst_PageReaderFuzz::randomPagesReadBack()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("page.htm"));
    RandomContent random(seed());
    QElapsedTimer clock;
    clock.start();
    int tried = 0;
    for (; tried < Contents && clock.elapsed() < TimeLimitMs; ++tried) {
        const OpenedPage page =
            random.coin() ? OpenedPage(random.microsoft())
                          : OpenedPage(random.netscape(QStringLiteral("/somewhere/else/")));
        const QByteArray written = PageBytes::of(page);
        const std::optional<OpenedPage> read = PageReader::read(written, path);
        const QByteArray context = "content " + QByteArray::number(tried) + " of seed " +
                                   QByteArray::number(seed()) + ":\n" + written;
        QVERIFY2(read, context.constData());
        QCOMPARE(read->style(), page.style());
        // A paragraph typed as the page's own lines of an earlier format (its e-mail line, say)
        // reads back as those parts, as the older page it then is.
        QVERIFY2(writtenByAWriter(*read, written), context.constData());
    }
    qInfo("%d random pages read back", tried);
    QVERIFY(tried >= 100);
}

void tst_PageReaderFuzz::changedPagesAreReadBackWholeOrRefused()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("page.htm"));
    RandomContent random(seed());
    QList<QByteArray> pages;
    for (int k = 0; k < 40; ++k) {
        // Both are drawn each time, so that a seed gives the pages it gave before.
        const NetscapePageContent netscape = random.netscape(dir.path() + QLatin1Char('/'));
        const MicrosoftPageContent microsoft = random.microsoft();
        pages << (k % 2 ? PageBytes::of(microsoft) : PageBytes::of(netscape));
    }

    QElapsedTimer clock;
    clock.start();
    int accepted = 0;
    int refused = 0;
    for (int tried = 0; tried < Contents && clock.elapsed() < TimeLimitMs; ++tried) {
        const QByteArray bytes = random.mutated(pages.at(tried % pages.size()));
        const std::optional<OpenedPage> read = PageReader::read(bytes, path);
        if (!read) {
            ++refused;
            continue;
        }
        ++accepted;
        const QByteArray context = "mutation " + QByteArray::number(tried) + " of seed " +
                                   QByteArray::number(seed()) + ":\n" + bytes;
        QVERIFY2(writtenByAWriter(*read, bytes), context.constData());
    }
    qInfo("%d changed pages read back whole, %d refused", accepted, refused);
    // A change inside a text leaves a page of ours; most others do not.
    QVERIFY(accepted > 0);
    QVERIFY(refused > accepted);
}

QTEST_GUILESS_MAIN(tst_PageReaderFuzz)
#include "tst_pagereaderfuzz.moc"
