// SPDX-License-Identifier: MIT

#include "Errors.h"
#include "FileLayer.h"
#include "NetscapePageWriter.h"
#include "PageBytes.h"
#include "PageLines.h"
#include "PageReader.h"
#include "PageRefused.h"
#include "SharedLines.h"
#include "TestFiles.h"

#include <QDate>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

// Checks that a page written by the program can be read back into the answers it was made from,
// and that other bytes are refused with the line that differs. The builder functions give the
// answers, PageBytes::of turns them into bytes, and PageReader reads those back. A row whose page
// cannot hold each answer is judged by its bytes alone: what was read must write the same page
// again. Stored pages of earlier releases and pages stated line by line keep writer and reader
// from changing together unnoticed. The tests share constants but no changing state.
Q_DECLARE_METATYPE(OpenedPage)
Q_DECLARE_METATYPE(PageFormat)
// What the user set for a page lying in a folder.
using SetInFolder = std::function<OpenedPage(const QString &folder)>;
// The rows of pagesOfTheLastReleaseOpenAsSet hold functions instead of finished pages, because the
// paths of their images depend on a temporary folder that is made only when the row runs.
Q_DECLARE_METATYPE(SetInFolder)

namespace {

// Ends in a slash, so a file name can be joined to it directly. The tests do not create this
// folder: PageReader::read gets the bytes and uses the path to name the images.
const QString Folder = QStringLiteral("/docs/");
// The reader places a page's images in this path's folder. An answer with an image elsewhere would
// therefore not come back equal.
const QString DocumentPath = Folder + QStringLiteral("page.htm");

OpenedPage netscape(const NetscapePageContent &content)
{
    return OpenedPage(content);
}

OpenedPage microsoft(const MicrosoftPageContent &content)
{
    return OpenedPage(content);
}

NetscapePageContent netscapeDefaults()
{
    return PageLines::startingContent<NetscapePageContent>();
}

// Every part of the page, each text as a user would type it, the pictures beside the page.
NetscapePageContent netscapeEverything()
{
    NetscapePageContent c = netscapeDefaults();
    c.background = NetscapePageContent::Background::Colour;
    c.backgroundColour = QStringLiteral("FFFFCC");
    c.wantTextColour = true;
    c.textColour = QStringLiteral("000080");
    // The refusal tests search the page for the text of this rule, <HR WIDTH=75%>, so a new width
    // here must be followed there.
    c.lineWidth1 = QStringLiteral("75");
    c.wantSubheadline = true;
    c.subheadline = QStringLiteral("All about me");
    c.lineWidth2 = QStringLiteral("5");
    c.wantPicture = true;
    c.picLocation = Folder + QStringLiteral("me.png");
    // Both fields must hold the same path: the reader sets both to the file beside the page, and a
    // page with only one of them set would not compare equal.
    c.pictureFileName = c.picLocation;
    // Holds quotes and an ampersand so that the page needs entities: &quot; and &amp;. The refusal
    // tests search for the escaped text as it stands, so the two must be changed together.
    c.picDescription = QStringLiteral("Me on my bike, \"Red Arrow\" & its bell");
    c.lineWidth3 = QStringLiteral("100");
    c.wantParagraph = true;
    // Paragraph lines go to the page as typed. The tags and the bare ampersand must come back
    // unchanged, unlike the same characters in an attribute.
    c.paragraph =
        QStringList{QStringLiteral("I like <b>trains</b>."), QStringLiteral("And cats, & dogs.")};
    c.wantLinks = true;
    c.linkTitles[0] = QStringLiteral("My club");
    c.linkUrls[0] = QStringLiteral("https://club.example/");
    c.linkTitles[1] = QStringLiteral("Trains");
    c.linkUrls[1] = QStringLiteral("https://trains.example/list.html");
    c.wantEmail = true;
    c.email = QStringLiteral("me@home.example");
    return c;
}

// The same parts with nothing centred and no rule.
NetscapePageContent netscapeUnruled()
{
    NetscapePageContent c = netscapeEverything();
    c.background = NetscapePageContent::Background::Image;
    c.imageLocation = Folder + QStringLiteral("back ground.gif");
    c.backgroundFileName = c.imageLocation;
    // A page with a background image names the image and no colour. A colour left here could not
    // be read back, and the comparison with the answers would fail.
    c.backgroundColour.clear();
    c.headlineCentered = false;
    c.picCentered = false;
    c.wantLine1 = c.wantLine2 = c.wantLine3 = c.wantLine4 = c.wantLine5 = false;
    // With no rules on the page their widths are not written, so the reader can only give the
    // starting width of 50. The fourth and fifth widths still have it, as netscapeEverything
    // leaves them alone.
    c.lineWidth1 = c.lineWidth2 = c.lineWidth3 = QStringLiteral("50");
    return c;
}

NetscapePageContent netscapeNonAscii()
{
    NetscapePageContent c = netscapeEverything();
    // Mixes accented letters, a dash and Japanese with a character that takes two UTF-16 code
    // units. Any of them makes the page more than ASCII, and such a page begins with a byte order
    // mark.
    c.title = QStringLiteral("Élodies Seite – 日本 🚂");
    c.headline = QStringLiteral("Grüße aus Köln");
    c.subheadline = QStringLiteral("Ça va? Ωμέγα");
    c.picLocation = Folder + QStringLiteral("zug-🚂.png");
    c.pictureFileName = c.picLocation;
    c.paragraph = QStringList{QStringLiteral("Straße, naïve, 中文"), QStringLiteral("🙂")};
    c.linkTitles[0] = QStringLiteral("Bücher");
    c.linkUrls[0] = QStringLiteral("https://bücher.example/ä");
    c.email = QStringLiteral("jörg@köln.example");
    return c;
}

// Every text at the limit and more, with characters of two code units; the lines are cut.
NetscapePageContent netscapeLongest()
{
    NetscapePageContent c = netscapeEverything();
    const QString pair = QStringLiteral("🚂");
    // 240 letters and 20 characters of two code units make 280 units, more than the 255 the other
    // texts here are given.
    c.title = QString(240, QLatin1Char('t')) + pair.repeated(20);
    c.headline = QString(255, QLatin1Char('h'));
    // 255 characters of two code units each, 510 units in all, so that a cut counted in units
    // falls among the pairs.
    c.subheadline = pair.repeated(255);
    c.picLocation = Folder + QString(200, QLatin1Char('p'));
    c.pictureFileName = c.picLocation;
    c.background = NetscapePageContent::Background::Image;
    c.imageLocation = Folder + QString(250, QLatin1Char('b'));
    c.backgroundFileName = c.imageLocation;
    // Replaces the short paragraph with 101 lines of 255 characters, as many lines as a page
    // holds. The letters run from a to z and start again at the 27th line, which makes
    // neighbouring lines differ.
    c.paragraph.clear();
    for (int k = 0; k < 101; ++k)
        c.paragraph << QString(255, QChar(u'a' + k % 26));
    for (int k = 0; k < 10; ++k) {
        c.linkTitles[k] = QString(255, QLatin1Char('T'));
        // The addresses get shorter by ten each, from 255 characters down to 165 for the tenth
        // link, so the limit cuts the lines at different places: some within the address, others
        // in the title after it.
        c.linkUrls[k] = QString(255 - k * 10, QLatin1Char('u'));
    }
    c.email = QString(255, QLatin1Char('e'));
    return c;
}

// Names and addresses that the page escapes: quotes, ampersands, percent signs, a hash, a
// question mark and a line end.
NetscapePageContent netscapeEscaped()
{
    NetscapePageContent c = netscapeUnruled();
    // Without escaping, the quote would end the attribute and the rest of the name would become an
    // attribute of its own.
    c.imageLocation = c.backgroundFileName = Folder + QStringLiteral("x\" onerror=\"y.gif");
    // The name already holds the text &amp;, which the page must write as &amp;amp;. Escaped any
    // less, it would be read back as a bare ampersand and name another file.
    c.picLocation = c.pictureFileName = Folder + QStringLiteral("100% #1?\n&amp;.png");
    c.linkUrls[0] = QStringLiteral("https://x.example/?a=1&b=\"2\"#top");
    // This address stands on the page twice: escaped in the link's target and as typed in the text
    // shown. Both have to give the same answer.
    c.email = QStringLiteral("me@x.example\" onmouseover=\"alert(1)");
    return c;
}

// A line cut inside an escape: the address reaches the limit with a quote or a percent
// escape that the cut leaves half.
NetscapePageContent netscapeCutInsideEscapes()
{
    NetscapePageContent c = netscapeDefaults();
    c.wantLinks = true;
    c.linkTitles[0] = QStringLiteral("cut in a quote");
    // The opening <LI><A HREF=" takes 13 characters and the letters 240. On a line of 255 that
    // leaves two, so the first quote's &quot; is cut to &q.
    c.linkUrls[0] = QString(240, QLatin1Char('u')) + QStringLiteral("\"\"\"");
    c.wantPicture = true;
    // 245 characters are left after <img src=". The letters take 238 and the two hashes, written
    // %23%23, take six. One remains for the last character's %C2%85: its first percent sign.
    c.picLocation = c.pictureFileName =
        Folder + QString(238, QLatin1Char('p')) + QStringLiteral("##\x85");
    return c;
}

// Fills all ten slots with different titles and addresses, so a link lost or moved to another slot
// would show in the comparison.
NetscapePageContent netscapeTenLinks()
{
    NetscapePageContent c = netscapeDefaults();
    c.wantLinks = true;
    for (int k = 0; k < 10; ++k) {
        c.linkTitles[k] = QStringLiteral("Link %1").arg(k + 1);
        c.linkUrls[k] = QStringLiteral("https://site%1.example/").arg(k + 1);
    }
    return c;
}

// More lines than a page takes, some of them empty: the page holds the first 101 that are
// not.
QStringList longParagraph()
{
    QStringList lines;
    for (int k = 0; k < 130; ++k)
        lines << (k % 9 == 4 ? QString() : QStringLiteral("Line %1").arg(k));
    return lines;
}

MicrosoftPageContent microsoftDefaults()
{
    auto c = PageLines::startingContent<MicrosoftPageContent>();
    // Sets the text but does not ask for the marquee. A page without a marquee does not hold its
    // text, which is why the row "Microsoft, start" cannot be compared as a whole.
    c.marqueeText = QStringLiteral("Welcome to my Home Page!");
    return c;
}

MicrosoftPageContent microsoftEverything(MicrosoftPageContent::Direction direction)
{
    MicrosoftPageContent c = microsoftDefaults();
    c.font = QStringLiteral("Times New Roman");
    c.wantMarquee = true;
    c.direction = direction;
    c.customBackground = true;
    c.backgroundColour = QStringLiteral("336699");
    c.noMargins = true;
    c.wantParagraph = true;
    c.paragraph = QStringList{QStringLiteral("First line"), QStringLiteral("<i>Second</i>")};
    c.wantEmail = true;
    c.email = QStringLiteral("me@home.example");
    return c;
}

MicrosoftPageContent microsoftLongest()
{
    MicrosoftPageContent c = microsoftEverything(MicrosoftPageContent::Direction::Left);
    c.title = QString(255, QLatin1Char('t'));
    // Each ü is one UTF-16 code unit but two bytes in UTF-8, so this headline is 255 characters
    // and 510 bytes: a limit counted in bytes would cut it differently.
    c.headline = QStringLiteral("ü").repeated(255);
    c.font = QString(255, QLatin1Char('f'));
    c.marqueeText = QString(255, QLatin1Char('m'));
    c.paragraph = longParagraph();
    c.email = QString(255, QLatin1Char('e'));
    return c;
}

// `bytes` with the first `from` made `to`, and the line (from 1) where that was.
std::pair<QByteArray, int> changedAt(QByteArray bytes, const char *from, const char *to)
{
    // The text looked for must occur in the bytes. Where it occurs more than once only the first
    // place is changed, so a caller has to pick a text whose first occurrence is the one it means.
    const qsizetype at = bytes.indexOf(from);
    Q_ASSERT(at >= 0);
    bytes.replace(at, qsizetype(qstrlen(from)), to);
    return {bytes, int(bytes.left(at).count('\n')) + 1};
}

} // namespace

// Holds no members: each test builds its own answers, and a test that needs files makes its own
// temporary folder, so the tests can run alone or in any order.
class tst_PageReader : public QObject
{
    Q_OBJECT

private slots:
    void writtenPagesReadBack_data();
    void writtenPagesReadBack();
    void datesOfOtherDaysAndLocales_data();
    void datesOfOtherDaysAndLocales();
    void imagesAreNamedBesideTheDocument();
    void pictureCutInsideAnEscape_data();
    void pictureCutInsideAnEscape();
    void changedOrForeignPagesAreRefused_data();
    void changedOrForeignPagesAreRefused();
    void openRefusesByName_data();
    void openRefusesByName();
    void unreadableFilesCannotBeOpened_data();
    void unreadableFilesCannotBeOpened();
    void pagesWrittenBeforeStillOpen_data();
    void pagesWrittenBeforeStillOpen();
    void pagesOfTheLastReleaseOpenAsSet_data();
    void pagesOfTheLastReleaseOpenAsSet();
    void changedLineEndsAndMarkOpen_data();
    void changedLineEndsAndMarkOpen();
    void refusalNamesTheLineThatDiffers_data();
    void refusalNamesTheLineThatDiffers();
    void statedPagesReadBack_data();
    void statedPagesReadBack();
};

void tst_PageReader::writtenPagesReadBack_data()
{
    QTest::addColumn<OpenedPage>("page");
    // Whether the page holds every answer as it was, so that what is read equals it.
    QTest::addColumn<bool>("whole");

    using Direction = MicrosoftPageContent::Direction;
    QTest::newRow("Netscape, start") << netscape(netscapeDefaults()) << true;
    QTest::newRow("Netscape, every option") << netscape(netscapeEverything()) << true;
    QTest::newRow("Netscape, nothing centred or ruled") << netscape(netscapeUnruled()) << true;
    QTest::newRow("Netscape, non-ASCII") << netscape(netscapeNonAscii()) << true;
    // Not whole, because what the limits cut off is not on the page and cannot come back.
    QTest::newRow("Netscape, longest texts") << netscape(netscapeLongest()) << false;
    QTest::newRow("Netscape, ten links") << netscape(netscapeTenLinks()) << true;
    // A page written in another language: its phrases and its first line say so.
    NetscapePageContent german = netscapeEverything();
    german.language = QStringLiteral("de");
    QTest::newRow("Netscape, in German") << netscape(german) << true;
    // Repeats the longest texts with the phrases of another language, whose lengths differ from
    // the English ones where they share a line with the user's text.
    NetscapePageContent spanish = netscapeLongest();
    spanish.language = QStringLiteral("es");
    QTest::newRow("Netscape, in Spanish, longest texts") << netscape(spanish) << false;
    NetscapePageContent phones = netscapeEverything();
    phones.wantPhones = true;
    QTest::newRow("Netscape, for phones") << netscape(phones) << true;
    NetscapePageContent phonesLong = netscapeLongest();
    phonesLong.wantPhones = true;
    QTest::newRow("Netscape, for phones, longest texts") << netscape(phonesLong) << false;
    // The choice comes back whatever images the page names, and the picture's size with it.
    NetscapePageContent quick = netscapeEverything();
    quick.quickPictures = true;
    // The size is stated here and not measured: there is no picture file behind the path.
    quick.pictureSize = QSize(1200, 1600);
    QTest::newRow("Netscape, pictures quick to load") << netscape(quick) << true;
    // The row before holds its own copy of the page, so changing the variable now gives a new page
    // and leaves that row alone. The rows below reuse their variables in the same way.
    quick.wantPhones = true;
    QTest::newRow("Netscape, pictures quick to load, for phones") << netscape(quick) << true;
    NetscapePageContent quickBoth = netscapeUnruled();
    quickBoth.quickPictures = true;
    quickBoth.pictureSize = QSize(1600, 900);
    QTest::newRow("Netscape, quick to load, background image and picture")
        << netscape(quickBoth) << true;
    // A picture whose size could not be read is named without it.
    quickBoth.pictureSize = QSize();
    quickBoth.language = QStringLiteral("de");
    QTest::newRow("Netscape, quick to load, the picture's size unknown, in German")
        << netscape(quickBoth) << true;
    // Here the only image is the background, whose tag carries no size, so the choice can come
    // back from the page's note alone.
    NetscapePageContent quickBackground = netscapeDefaults();
    quickBackground.background = NetscapePageContent::Background::Image;
    quickBackground.imageLocation = quickBackground.backgroundFileName =
        Folder + QStringLiteral("sand.jpg");
    quickBackground.quickPictures = true;
    QTest::newRow("Netscape, quick to load, background image only")
        << netscape(quickBackground) << true;
    quickBackground.wantPhones = true;
    QTest::newRow("Netscape, quick to load, background image only, for phones")
        << netscape(quickBackground) << true;
    // With no image at all, the note is again the only trace of the choice, and the reader must
    // still bring it back.
    NetscapePageContent quickNone = netscapeDefaults();
    quickNone.quickPictures = true;
    QTest::newRow("Netscape, quick to load, no image") << netscape(quickNone) << true;
    quickNone.wantPhones = true;
    quickNone.language = QStringLiteral("fr");
    QTest::newRow("Netscape, quick to load, no image, for phones, in French")
        << netscape(quickNone) << true;
    // A name long enough to cut the tag inside the size: any size that writes the same line.
    for (const int cut : {0, 3, 9, 14, 20}) {
        NetscapePageContent c = netscapeDefaults();
        c.wantPicture = true;
        c.quickPictures = true;
        c.pictureSize = QSize(1200, 1600);
        // The ten characters of <img src=", the name and its closing quote fill 255 less the cut.
        // For a cut of 9 the name has 235 letters, 246 characters are used, and the line ends in "
        // WIDTH=12". Several sizes begin like that, so the size read back need not be the one set.
        c.picLocation = c.pictureFileName = Folder + QString(244 - cut, QLatin1Char('p'));
        QTest::addRow("Netscape, picture's size cut after %d characters", cut)
            << netscape(c) << false;
    }
    QTest::newRow("Netscape, values the page escapes") << netscape(netscapeEscaped()) << true;
    QTest::newRow("Netscape, lines cut inside escapes")
        << netscape(netscapeCutInsideEscapes()) << false;
    // The longest description beside the longest name; then one whose escapes the line has no
    // room for, which the page shortens and the reading takes as written.
    NetscapePageContent described = netscapeDefaults();
    described.wantPicture = true;
    described.picLocation = described.pictureFileName =
        Folder + QString(72, QLatin1Char('n')) + QStringLiteral(".png");
    // 124 letters and one character of two code units make 126 units, which the page holds whole.
    described.picDescription = QString(124, QLatin1Char('d')) + QStringLiteral("🚂");
    QTest::newRow("Netscape, longest description") << netscape(described) << true;
    // 62 pairs and the x are just 125 characters as typed, but each pair becomes &quot;&amp;, 11
    // characters. The escaped text would take 683, far more than the line has.
    described.picDescription = QStringLiteral("\"&").repeated(62) + QLatin1Char('x');
    QTest::newRow("Netscape, description shortened on its line") << netscape(described) << false;
    NetscapePageContent paragraph = netscapeDefaults();
    paragraph.wantParagraph = true;
    paragraph.paragraph = longParagraph();
    QTest::newRow("Netscape, paragraph past 101 lines") << netscape(paragraph) << false;
    // The parts are still asked for and only their texts are emptied. Each must be recognised on
    // the page by the lines around it and come back as wanted but empty.
    NetscapePageContent empty = netscapeUnruled();
    empty.title.clear();
    empty.headline.clear();
    empty.subheadline.clear();
    empty.paragraph.clear();
    empty.linkTitles = {};
    empty.linkUrls = {};
    empty.email.clear();
    QTest::newRow("Netscape, every part empty") << netscape(empty) << true;
    // Zero, a number over 100, letters and no text at all are not widths the writer can put on the
    // page as they are. The answers read back may differ, but they must give the same bytes.
    NetscapePageContent widths = netscapeEverything();
    widths.lineWidth1 = QStringLiteral("0");
    widths.lineWidth2 = QStringLiteral("250");
    widths.lineWidth3 = QStringLiteral("abc");
    widths.lineWidth4 = QString();
    QTest::newRow("Netscape, widths out of range") << netscape(widths) << false;
    // The two slots lose their titles but keep their addresses, so the page cannot tell what they
    // held. The row asks for the same page again and not for the same slots.
    NetscapePageContent gaps = netscapeTenLinks();
    gaps.linkTitles[0].clear();
    gaps.linkTitles[5].clear();
    QTest::newRow("Netscape, unused link slots") << netscape(gaps) << false;

    QTest::newRow("Microsoft, start") << microsoft(microsoftDefaults()) << false;
    QTest::newRow("Microsoft, every option, left")
        << microsoft(microsoftEverything(Direction::Left)) << true;
    QTest::newRow("Microsoft, every option, right")
        << microsoft(microsoftEverything(Direction::Right)) << true;
    QTest::newRow("Microsoft, every option, alternate")
        << microsoft(microsoftEverything(Direction::Alternate)) << true;
    MicrosoftPageContent foreign = microsoftEverything(Direction::Right);
    // The text beyond ASCII stands in three kinds of place: the title, an attribute value and the
    // paragraph.
    foreign.title = QStringLiteral("Ma page à moi — 🚂");
    foreign.font = QStringLiteral("Schrift «Ü»");
    foreign.paragraph = QStringList{QStringLiteral("日本語")};
    QTest::newRow("Microsoft, non-ASCII") << microsoft(foreign) << true;
    QTest::newRow("Microsoft, longest texts") << microsoft(microsoftLongest()) << false;
    MicrosoftPageContent forPhones = microsoftEverything(Direction::Alternate);
    forPhones.wantPhones = true;
    QTest::newRow("Microsoft, for phones") << microsoft(forPhones) << true;
    forPhones.direction = Direction::Right;
    // The text is the block's as typed, its end tag too.
    forPhones.marqueeText = QStringLiteral("Fish </DIV> & <b>chips</b>");
    QTest::newRow("Microsoft, for phones, right, a text with the block's end tag")
        << microsoft(forPhones) << true;
    MicrosoftPageContent phonesLongest = microsoftLongest();
    phonesLongest.wantPhones = true;
    QTest::newRow("Microsoft, for phones, longest texts") << microsoft(phonesLongest) << false;
    MicrosoftPageContent french = microsoftEverything(Direction::Right);
    french.language = QStringLiteral("fr");
    QTest::newRow("Microsoft, in French") << microsoft(french) << true;
    MicrosoftPageContent quoted = microsoftEverything(Direction::Left);
    quoted.font = QStringLiteral("Font \"A&B\"");
    QTest::newRow("Microsoft, a font the page escapes") << microsoft(quoted) << true;
    MicrosoftPageContent emptyParagraph = microsoftEverything(Direction::Left);
    emptyParagraph.paragraph.clear();
    // A page without a headline holds no text of one, so the text has to be cleared too for the
    // answers to compare equal. The paragraph and the marquee stay asked for, with nothing in
    // them.
    emptyParagraph.wantHeadline = false;
    emptyParagraph.headline.clear();
    emptyParagraph.marqueeText.clear();
    QTest::newRow("Microsoft, empty paragraph and marquee") << microsoft(emptyParagraph) << true;
}

void tst_PageReader::writtenPagesReadBack()
{
    QFETCH(OpenedPage, page);
    QFETCH(bool, whole);

    // The whole way is taken in memory: answers to bytes, bytes to answers, and those to bytes
    // again.
    const QByteArray written = PageBytes::of(page);
    const std::optional<OpenedPage> read = PageReader::read(written, DocumentPath);
    // A failed check returns from the test here, so the lines below never look into an empty
    // result.
    QVERIFY(read);
    QCOMPARE(read->style(), page.style());
    // Holds for every row, the cut ones too: the answers read may differ from the ones given, but
    // they must stand for the same page. Saving an opened page unchanged depends on this.
    QCOMPARE(PageBytes::of(*read), written);
    // Equality of the answers is asked only of pages that hold them in full. The check of the
    // bytes above cannot replace it: an answer that leaves no trace on the page would go unseen
    // there.
    if (whole) {
        QVERIFY(*read == page);
    }
}

void tst_PageReader::datesOfOtherDaysAndLocales_data()
{
    QTest::addColumn<QString>("date");
    // A fixed day keeps the rows the same on whatever day the tests run.
    const QDate day(2026, 3, 9);
    for (const char *name : {"en_US", "de_DE", "fr_FR", "ja_JP", "ar_EG", "fa_IR"})
        QTest::newRow(name)
            << QLocale(QString::fromLatin1(name)).toString(day, QLocale::ShortFormat);
    // With no date the footer's words before and after it stand next to each other, with nothing
    // between but their spaces.
    QTest::newRow("no date") << QString();
    // Contains the word "with", which the English footer also puts after the date. A reader that
    // ended the date at the first one would return "the ninth of March," and lose the rest.
    QTest::newRow("words") << QStringLiteral("the ninth of March, with love");
}

void tst_PageReader::datesOfOtherDaysAndLocales()
{
    QFETCH(QString, date);
    NetscapePageContent page = netscapeEverything();
    page.date = date;
    // Each row tries both styles, as either footer holds the date.
    MicrosoftPageContent other = microsoftEverything(MicrosoftPageContent::Direction::Left);
    other.date = date;

    const std::optional<OpenedPage> read = PageReader::read(PageBytes::of(page), DocumentPath);
    QVERIFY(read);
    QCOMPARE(read->netscape().date, date);
    const std::optional<OpenedPage> readOther =
        PageReader::read(PageBytes::of(other), DocumentPath);
    QVERIFY(readOther);
    QCOMPARE(readOther->microsoft().date, date);
}

void tst_PageReader::imagesAreNamedBesideTheDocument()
{
    // The page names its images by file name alone: they are the files beside the page, where
    // the page was written or wherever it was moved since, whether or not they are there.
    NetscapePageContent c = netscapeUnruled();
    // The two images come from two folders, neither of them the folder the page is read from, so a
    // path kept from the writing would show at once.
    c.imageLocation = c.backgroundFileName = QStringLiteral("/pictures/back.gif");
    c.picLocation = c.pictureFileName = QStringLiteral("/elsewhere/me.png");
    const QByteArray written = PageBytes::of(c);

    const std::optional<OpenedPage> read =
        PageReader::read(written, QStringLiteral("/moved/here/page.htm"));
    QVERIFY(read);
    QCOMPARE(read->netscape().imageLocation, QStringLiteral("/moved/here/back.gif"));
    // The path is checked in both fields of each image, since the reader has to fill the two
    // alike.
    QCOMPARE(read->netscape().backgroundFileName, QStringLiteral("/moved/here/back.gif"));
    QCOMPARE(read->netscape().picLocation, QStringLiteral("/moved/here/me.png"));
    QCOMPARE(read->netscape().pictureFileName, QStringLiteral("/moved/here/me.png"));
}

void tst_PageReader::pictureCutInsideAnEscape_data()
{
    // The picture's line reaches the limit inside the escape of its name's last character:
    // the name read back ends in the first character the address escapes whose escape begins
    // with what the line kept, which writes that line again.
    QTest::addColumn<QString>("last");     // the name's last character, as chosen
    QTest::addColumn<int>("kept");         // how much of its escape the line keeps
    QTest::addColumn<QString>("readBack"); // the last character of the name read back
    // Takes the characters as code points so that control characters can be given by number; each
    // becomes a text of one character.
    const auto row = [](const char *name, char32_t last, int kept, char32_t readBack) {
        QTest::newRow(name) << QString::fromUcs4(&last, 1) << kept
                            << QString::fromUcs4(&readBack, 1);
    };
    // The hash is escaped as %23 and the line keeps just "%". Any escape begins so, and U+0001 is
    // the first character that has one, hence the name read back ends in it.
    row("hash, its percent sign", U'#', 1, 0x01);
    // With "%2" kept, the candidates run from %20 to %2F. The space is written as it is, and the
    // hash is the first of them that the address escapes, so here the name comes back right.
    row("hash, one digit", U'#', 2, U'#');
    row("question mark, one digit", U'?', 2, U'?');
    // U+001B is %1B, of which "%1" stays. U+0010 is the first character whose escape begins with
    // that.
    row("escape, one digit", 0x1B, 2, 0x10);
    row("delete, one digit", 0x7F, 2, 0x7F);
    // U+0085 takes two bytes in UTF-8 and is written %C2%85. The kept "%C", and the longer cuts up
    // to "%C2%8" in the next rows, all begin %C2%80 as well, so U+0080 is the answer each time.
    row("above ASCII, its first digit", 0x85, 2, 0x80);
    row("above ASCII, its first byte", 0x85, 3, 0x80);
    row("above ASCII, the second percent sign", 0x85, 4, 0x80);
    row("above ASCII, one digit of the second byte", 0x85, 5, 0x80);
    // Here the fifth character kept tells more: "%C2%9" begins the escapes of U+0090 to U+009F,
    // and the first of these is taken.
    row("above ASCII, a later sixteen", 0x9A, 5, 0x90);
}

void tst_PageReader::pictureCutInsideAnEscape()
{
    QFETCH(QString, last);
    QFETCH(int, kept);
    QFETCH(QString, readBack);
    // The address takes what the line leaves after <img src=": 245 characters.
    const int before = 245 - kept;
    NetscapePageContent c = netscapeDefaults();
    c.wantPicture = true;
    // The letters end just where the escape must begin. With two characters kept there are 243
    // letters, and the last two places of the line take the "%2" of %23.
    c.picLocation = c.pictureFileName = Folder + QString(before, QLatin1Char('p')) + last;
    const QByteArray written = PageBytes::of(c);
    const std::optional<OpenedPage> read = PageReader::read(written, DocumentPath);
    QVERIFY(read);
    QCOMPARE(read->netscape().picLocation, Folder + QString(before, QLatin1Char('p')) + readBack);
    // The name may have changed its last character, but the page written from it is the same to
    // the byte.
    QCOMPARE(PageBytes::of(*read), written);
}

void tst_PageReader::changedOrForeignPagesAreRefused_data()
{
    QTest::addColumn<QByteArray>("bytes");

    // Each changed page starts from one that the reader accepts, so the single change made in a
    // row is what gets it refused.
    const QByteArray page = PageBytes::of(netscapeEverything());
    const QByteArray other =
        PageBytes::of(microsoftEverything(MicrosoftPageContent::Direction::Left));
    // Leaves out the line number that changedAt gives, as these rows ask only whether the page is
    // refused.
    const auto replaced = [](const QByteArray &bytes, const char *from, const char *to) {
        return changedAt(bytes, from, to).first;
    };

    // The plain <HR> is the footer's rule. The rules under the page's parts carry a width and do
    // not match.
    QTest::newRow("a line added by hand")
        << replaced(page, "<HR>\r\n", "<P>Visit my shop!</P>\r\n<HR>\r\n");
    QTest::newRow("a line added to the other style")
        << replaced(other, "<HR>\r\n", "<P>Visit my shop!</P>\r\n<HR>\r\n");
    QTest::newRow("an attribute added")
        << replaced(page, "<BODY BGCOLOR", "<BODY LINK=\"red\" BGCOLOR");
    QTest::newRow("an attribute changed")
        << replaced(page, "<HR WIDTH=75%>", "<HR WIDTH=75% NOSHADE>");
    // A browser takes 075 and 75 for the same width, but the writer gives only one of the two. The
    // reader goes by the exact text and not by its meaning.
    QTest::newRow("a width written another way")
        << replaced(page, "<HR WIDTH=75%>", "<HR WIDTH=075%>");
    NetscapePageContent quick = netscapeEverything();
    quick.quickPictures = true;
    quick.pictureSize = QSize(1200, 1600);
    // Undescribed, so that the tag does not end in a quote: a tag that does can always be read
    // as a picture named as typed in an earlier release's page.
    quick.picDescription.clear();
    const QByteArray sized = PageBytes::of(quick);
    QTest::newRow("a picture's size written another way")
        << replaced(sized, "WIDTH=1200 HEIGHT=1600>", "WIDTH=1200  HEIGHT=1600>");
    // A picture whose size is not known is named without one, so no answer leads the writer to a
    // size of zero.
    QTest::newRow("a picture's size of nothing")
        << replaced(sized, "WIDTH=1200 HEIGHT=1600>", "WIDTH=0 HEIGHT=0>");
    QTest::newRow("a picture's height alone") << replaced(sized, "WIDTH=1200 HEIGHT", "HEIGHT");
    // The note of the choice is the writer's, where the writer puts it, on a page of the style
    // that has the choice. Without it the page is one a writer gives too: unticked, or, with a
    // size in the picture's tag, as the program wrote it before it noted the choice.
    const QByteArray note = "<!Its pictures were made quick to load>\r\n";
    const QByteArray twice = note + note;
    // The head's two tags share one line on the written page, so the note can stand inside the
    // head only if that line is broken up.
    const QByteArray inHead = "<HEAD>\r\n" + note + "<TITLE>";
    const QByteArray otherNoted = "Vantrel>\r\n" + note;
    QTest::newRow("the note of quick pictures reworded")
        << replaced(sized, "made quick to load>", "made quick to load!>");
    // The note is taken out first and then put into the head, so the page still holds it once and
    // only its place is wrong.
    QTest::newRow("the note of quick pictures in the head")
        << replaced(replaced(sized, note.constData(), ""), "<HEAD><TITLE>", inHead.constData());
    QTest::newRow("the note of quick pictures twice")
        << replaced(sized, note.constData(), twice.constData());
    // The note is put where the Netscape writer puts it, right after the line naming the program.
    // What is wrong is the style: a Microsoft page has no such choice to note.
    QTest::newRow("the note of quick pictures in the other style")
        << replaced(other, "Vantrel>\r\n", otherNoted.constData());
    QTest::newRow("the margins changed") << replaced(other, "LEFTMARGIN=0", "LEFTMARGIN=5");
    MicrosoftPageContent scrolling = microsoftEverything(MicrosoftPageContent::Direction::Left);
    scrolling.wantPhones = true;
    const QByteArray stops = PageBytes::of(scrolling);
    QTest::newRow("the scrolling text made to move longer")
        << replaced(stops, "scrolling 4s linear", "scrolling 4s linear infinite");
    QTest::newRow("the scrolling text's style over a marquee")
        << replaced(stops, "<DIV CLASS=\"scrolling\">Welcome to my Home Page!</DIV>",
                    "<MARQUEE DIRECTION=LEFT>Welcome to my Home Page!</MARQUEE>");
    // Takes away only the line that opens the style. Its rules stay behind as loose lines, which
    // no written head has.
    QTest::newRow("a scrolling text without its style")
        << replaced(stops, "<STYLE TYPE=\"text/css\"><!--\r\n", "");
    QTest::newRow("the maker's link changed")
        << replaced(page, "Dorvel's Homepage", "Somebody's Homepage");
    QTest::newRow("a tag in lower case") << replaced(page, "<UL>", "<ul>");
    // Drops the last CR LF. The line's text is still complete, but a written page ends each line,
    // the last one too.
    QTest::newRow("the last line end missing") << page.chopped(2);
    QTest::newRow("a line end more") << page + "\r\n";
    // Changes one line end and leaves the others as CR LF. A page whose line ends are all LF
    // opens, as changedLineEndsAndMarkOpen shows; a mixture does not.
    QTest::newRow("some lines ended by LF") << QByteArray(page).replace("<UL>\r\n", "<UL>\n");
    QTest::newRow("lines ended by CR") << QByteArray(page).replace("\r\n", "\r");
    // One mark before the page is accepted; the second would be text before the first tag.
    QTest::newRow("two byte order marks") << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF") + page;
    // Skips the three bytes of the byte order mark, so that the row is about the letters alone.
    QByteArray latin1 = PageBytes::of(netscapeNonAscii()).mid(3);
    // In Latin-1 the É of the title becomes the single byte C9 followed by a plain l, which is not
    // valid UTF-8. The page cannot be decoded as it was written.
    latin1 = QString::fromUtf8(latin1).toLatin1();
    QTest::newRow("a non-ASCII page saved in Latin-1") << latin1;
    QTest::newRow("a page of another program")
        << QByteArray("<!DOCTYPE html>\r\n<html lang=\"en\">\r\n<head><title>Hi</title></head>\r\n"
                      "<body><h1>Hi</h1></body>\r\n</html>\r\n");
    // English is named on a page for phones only.
    QTest::newRow("English named, not for phones")
        << replaced(page, "<HTML>", "<HTML LANG=\"en\">");
    NetscapePageContent phones = netscapeEverything();
    phones.wantPhones = true;
    // A page for phones names its language even when that is English, so the bare tag does not go
    // with the rest of this head.
    QTest::newRow("English for phones, not named")
        << replaced(PageBytes::of(phones), "<HTML LANG=\"en\">", "<HTML>");
    QTest::newRow("the list's items held apart otherwise")
        << replaced(PageBytes::of(phones), "LI { margin: 8px 0 }", "LI { margin: 0 }");
    // A description as the wizard writes none: longer than its box takes, in other quotes.
    const char *const alt = "ALT=\"Me on my bike, &quot;Red Arrow&quot; &amp; its bell\"";
    // 130 characters in place of the description, with nothing that needs an entity, so the length
    // alone is at fault.
    QTest::newRow("a description longer than the box")
        << replaced(page, alt, ("ALT=\"" + QByteArray(130, 'd') + "\"").constData());
    QTest::newRow("a description in other quotes") << replaced(page, alt, "ALT='Me'");
    QTest::newRow("a language the program does not write")
        << replaced(page, "<HTML>", "<HTML LANG=\"it\">");
    // The first line promises German while the phrases below are English. The reader takes the
    // language from that line and expects its phrases throughout.
    QTest::newRow("another language's phrases") << replaced(page, "<HTML>", "<HTML LANG=\"de\">");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("binary") << TestFiles::pattern(4096);
    // Cut at the footer's plain rule: the parts of the page are all there, but the footer and the
    // closing tags are missing.
    QTest::newRow("the head of a page only") << page.left(page.indexOf("<HR>"));
    // The first page is complete and readable by itself, so the reader has to notice that more
    // follows its end.
    QTest::newRow("two pages in one") << page + page;
}

void tst_PageReader::changedOrForeignPagesAreRefused()
{
    QFETCH(QByteArray, bytes);
    QVERIFY(!PageReader::read(bytes, DocumentPath));
}

void tst_PageReader::openRefusesByName_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // A sparse file this large would take long and all memory to read whole.
    QTest::addColumn<qint64>("size");
    // The line the refusal names, or none for a document too large to be read.
    QTest::addColumn<int>("line");

    const QByteArray page = PageBytes::of(netscapeEverything());
    // An empty file still gets a line named: the first, which is missing.
    QTest::newRow("empty") << QByteArray() << qint64(0) << 1;
    const QByteArray changed = QByteArray(page).replace("<UL>\r\n", "<UL>\r\n<LI>Mine</LI>\r\n");
    // Counts the line feeds before the added line, so the number is that of the added line itself,
    // where the maker's link should stand.
    QTest::newRow("changed by hand")
        << changed << qint64(0) << int(changed.left(changed.indexOf("<LI>Mine")).count('\n') + 1);
    QTest::newRow("2 MB") << page + QByteArray(2 * 1024 * 1024, ' ') << qint64(0) << 0;
    // The spaces bring the document to one byte more than MaxSize, the smallest one that is
    // refused for its size. Zero in the last column means that the message names no line.
    QTest::newRow("just over 1 MB")
        << page + QByteArray(PageReader::MaxSize - page.size() + 1, ' ') << qint64(0) << 0;
    // The shift is done in 64 bits, as 64 << 30 does not fit an int.
    QTest::newRow("64 GB, sparse") << page << (qint64(64) << 30) << 0;
}

void tst_PageReader::openRefusesByName()
{
    QFETCH(QByteArray, bytes);
    QFETCH(qint64, size);
    QFETCH(int, line);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("page.htm"));
    QVERIFY(TestFiles::write(path, bytes));
    // Stretching a file this way adds a hole that reads as zeros and takes hardly any room on a
    // file system with sparse files. The page's own bytes stay at its start.
    if (size > 0)
        QVERIFY(::truncate(QFile::encodeName(path).constData(), size) == 0);
    try {
        PageReader::open(path);
        // Reached only if open() returns. It fails the test here, as the checks are in the handler
        // and would otherwise be passed over.
        QFAIL("the page was opened");
    } catch (const EPageRefused &error) {
        // The message is compared whole, the path included, so a change to its wording has to be
        // made here too.
        QString expected = QStringLiteral("The page ") + path +
                           QStringLiteral(" was not written by HTML Vantrel, or it "
                                          "was changed since, so it cannot be opened");
        if (line > 0)
            expected += QStringLiteral(": line %1 is not what HTML Vantrel writes").arg(line);
        QCOMPARE(error.message(), expected);
    }
}

void tst_PageReader::unreadableFilesCannotBeOpened_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("missing") << QStringLiteral("missing.htm");
    QTest::newRow("a folder") << QStringLiteral("folder.htm");
    QTest::newRow("a pipe") << QStringLiteral("pipe.htm");
    // 90 letters on top of the temporary folder's path go over the limit on paths, while the name
    // by itself is still one the file system takes.
    QTest::newRow("a path over the limit") << QString(90, QLatin1Char('n'));
}

void tst_PageReader::unreadableFilesCannotBeOpened()
{
    QFETCH(QString, name);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The folder and the pipe are made for each row, though a row opens at most one of them. The
    // missing file's name is simply never made.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder.htm")));
    // Nothing ever writes to this pipe. Opening it in the ordinary blocking way would wait for a
    // writer without end, so the reader has to refuse it before that.
    QVERIFY(::mkfifo(QFile::encodeName(dir.filePath(QStringLiteral("pipe.htm"))).constData(),
                     0600) == 0);
    const QString path = dir.filePath(name);
    // Over the limit the name is refused whole; with it a page beside it would be opened.
    if (!FileLayer::fitsPathLimit(path))
        QVERIFY(TestFiles::write(path, PageBytes::of(netscapeDefaults())));
    // Checks the type of the exception. The second call below repeats the attempt just to compare
    // the message, and can rely on this check for the case that nothing is thrown.
    QVERIFY_THROWS_EXCEPTION(EFOpenError, PageReader::open(path));
    try {
        PageReader::open(path);
    } catch (const EFOpenError &error) {
        QCOMPARE(error.message(), QStringLiteral("Cannot open file ") + path);
    }
}

void tst_PageReader::pagesWrittenBeforeStillOpen_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<Style>("style");
    // The form the file was written in. It is needed to write the page again just as it was,
    // because the current writers would give other bytes.
    QTest::addColumn<PageFormat>("format");
    // What the page says as it is written again, where the language's wording or the form of a
    // part has changed since.
    QTest::addColumn<QStringList>("rewritten");
    // Written by the program in December 2026, one of each style with every part in it.
    QTest::newRow("Netscape") << QStringLiteral("netscape.htm") << Style::Netscape
                              << PageFormat::EscapedAttributes << QStringList();
    QTest::newRow("Microsoft") << QStringLiteral("microsoft.htm") << Style::Microsoft
                               << PageFormat::EscapedAttributes << QStringList();
    // Written by the last release, which wrote attribute values as typed.
    QTest::newRow("Netscape, last release")
        << QStringLiteral("release-netscape.htm") << Style::Netscape << PageFormat::PlainAttributes
        << QStringList();
    QTest::newRow("Netscape, last release, links only")
        << QStringLiteral("release-links.htm") << Style::Netscape << PageFormat::PlainAttributes
        << QStringList();
    QTest::newRow("Microsoft, last release")
        << QStringLiteral("release-microsoft.htm") << Style::Microsoft
        << PageFormat::PlainAttributes << QStringList();
    // Written for phones in January 2027, its scrolling text in a marquee that never stopped;
    // written again, it moves for a few seconds only.
    QTest::newRow("Microsoft, for phones, scrolling text")
        << QStringLiteral("microsoft_phones.htm") << Style::Microsoft << PageFormat::EmailParagraph
        << QStringList{"@keyframes scrolling { from { left: 100%; transform: translateX(-100%) } }",
                       "<DIV CLASS=\"scrolling\">Open day on Saturday!</DIV>"};
    // Written for phones in January 2027 with its pictures made quick to load, which only the
    // picture's size told, its links a line apart; written again, the page notes the choice
    // and holds its links apart.
    QTest::newRow("Netscape, for phones, pictures quick to load, links")
        << QStringLiteral("netscape_quick.htm") << Style::Netscape << PageFormat::ScrollingTextStops
        << QStringList{"<!This page was created with HTML Vantrel>\r\n<!Its pictures were made "
                       "quick to load>\r\n<HEAD>",
                       "--></STYLE>\r\n<STYLE TYPE=\"text/css\"><!-- LI { margin: 8px 0 } "
                       "--></STYLE>\r\n<TITLE>Harbour days",
                       "<img src=\"harbour.jpg\" WIDTH=1600 HEIGHT=1067 ALT=\"The harbour at "
                       "dawn, boats &amp; gulls\">"};
    // In French and Spanish, with links and an e-mail address, in the words the program wrote
    // then: French without the no-break space before a colon, Spanish addressing the reader
    // as tú.
    const QStringList french{"Voici quelques liens\u00A0:", "m’écrire à l’adresse\u00A0: "};
    const QStringList spanish{"Aquí tiene algunos enlaces:", "Puede escribirme a esta dirección: "};
    QTest::newRow("Netscape, French") << QStringLiteral("netscape_fr.htm") << Style::Netscape
                                      << PageFormat::EscapedAttributes << french;
    // The Microsoft page has no links, so the phrase of the links' heading is left out and only
    // the one before the e-mail address is looked for.
    QTest::newRow("Microsoft, French") << QStringLiteral("microsoft_fr.htm") << Style::Microsoft
                                       << PageFormat::EscapedAttributes << french.mid(1);
    QTest::newRow("Netscape, Spanish") << QStringLiteral("netscape_es.htm") << Style::Netscape
                                       << PageFormat::EscapedAttributes << spanish;
    QTest::newRow("Microsoft, Spanish") << QStringLiteral("microsoft_es.htm") << Style::Microsoft
                                        << PageFormat::EscapedAttributes << spanish.mid(1);
}

namespace {

// A page of tests/generator/pages, with the addresses of the build it came from replaced by
// this build's, written to `path`.
QByteArray writtenBefore(const QString &name, const QString &path)
{
    // The folder of the sources comes from the environment, so VANTREL_SOURCE_DIR must be set for
    // the tests that use the stored pages.
    QByteArray bytes = TestFiles::read(qEnvironmentVariable("VANTREL_SOURCE_DIR") +
                                       QStringLiteral("/tests/generator/pages/") + name);
    bytes.replace("https://dorvel.example/vantrel/", SharedLines::productPage().toUtf8());
    // The closing quote is part of the text looked for, so this changes only an address that ends
    // there and not a longer one that begins the same way.
    bytes.replace("https://dorvel.example/\"", NetscapePageWriter::makerHomePage().toUtf8() + '"');
    // A page that could not be written gives an empty result, so the callers' single check for
    // emptiness covers this failure as well.
    if (!TestFiles::write(path, bytes))
        return QByteArray();
    return bytes;
}

} // namespace

void tst_PageReader::pagesWrittenBeforeStillOpen()
{
    QFETCH(QString, name);
    QFETCH(Style, style);
    QFETCH(PageFormat, format);
    QFETCH(QStringList, rewritten);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(name);
    const QByteArray bytes = writtenBefore(name, path);
    QVERIFY(!bytes.isEmpty());

    OpenedPage page = PageReader::open(path);
    QCOMPARE(page.style(), style);
    // The first proof is against the file: written in its own form, the page must give back each
    // byte of it, so nothing in the old page was lost or misread.
    QCOMPARE(PageReader::bytesOf(page, format), bytes);
    if (!rewritten.isEmpty()) {
        // Each holds an e-mail address, which no reading may take for a line of the paragraph.
        QVERIFY(style == Style::Microsoft ? page.microsoft().wantEmail : page.netscape().wantEmail);
    }

    // Finish writes the newest form, in the newest words, and that page opens as the same.
    std::visit([](auto &content) { content.wording = 0; }, page.content);
    // From here on the page is in the newest form. Its bytes can differ from the file's, which is
    // why the format no longer plays a part.
    const QByteArray newest = PageBytes::of(page);
    // Looks for each phrase in the bytes as UTF-8, and prints the page when one is missing. Rows
    // with an empty list have no changed wording to look for.
    for (const QString &words : rewritten)
        QVERIFY2(newest.contains(words.toUtf8()), newest.constData());
    const std::optional<OpenedPage> again = PageReader::read(newest, path);
    QVERIFY(again);
    // The second proof: the change of form must not change any answer.
    QVERIFY(*again == page);
}

void tst_PageReader::pagesOfTheLastReleaseOpenAsSet_data()
{
    QTest::addColumn<QString>("name");
    // Filled with the folder the page lies in.
    QTest::addColumn<SetInFolder>("expected");

    // What the user set in the last release for each of its pages.
    QTest::newRow("Netscape")
        << QStringLiteral("release-netscape.htm") << SetInFolder([](const QString &d) {
               // Begins with the starting answers and sets just what the user changed, so an
               // answer that the page does not hold is expected at its starting value.
               NetscapePageContent c = netscapeDefaults();
               c.title = QStringLiteral("Cats & more");
               c.headline = QStringLiteral("Welcome to my page");
               c.background = NetscapePageContent::Background::Image;
               // The file holds this ampersand unescaped. Read by the newer rules for attributes,
               // the name could come out differently.
               c.imageLocation = c.backgroundFileName = d + QStringLiteral("back&white.gif");
               c.wantTextColour = true;
               c.textColour = QStringLiteral("000080");
               c.wantPicture = true;
               // The hash also stands in the old file as typed. It must be taken as part of the
               // name, not as the start of a fragment.
               c.picLocation = c.pictureFileName = d + QStringLiteral("photo#1.gif");
               c.picCentered = false;
               c.wantParagraph = true;
               c.paragraph = QStringList{QStringLiteral("My cats are called Tom & Kitty."),
                                         QStringLiteral("They like <b>fish</b>.")};
               c.wantLinks = true;
               c.linkTitles[0] = QStringLiteral("Search for cats");
               c.linkUrls[0] = QStringLiteral("https://www.example.org/search?q=cats&lang=en");
               c.linkTitles[1] = QStringLiteral("A quote");
               // The quotes lie inside an attribute that is itself in quotes, so the address
               // cannot simply end at the first quote found.
               c.linkUrls[1] = QStringLiteral("https://www.example.org/say?\"hello\"");
               c.wantEmail = true;
               c.email = QStringLiteral("tom&kitty@example.org");
               // The date is the text in the stored page's footer. It has to be set, as the
               // starting answers carry another one.
               c.date = QStringLiteral("24/12/2026");
               return netscape(c);
           });
    // The links' block reads as a paragraph too, by the current writer: the links win.
    QTest::newRow("Netscape, links only")
        << QStringLiteral("release-links.htm") << SetInFolder([](const QString &) {
               NetscapePageContent c = netscapeDefaults();
               c.title = QStringLiteral("Links & only");
               c.headline = QStringLiteral("My links");
               c.wantLinks = true;
               c.linkTitles[0] = QStringLiteral("Search for cats");
               c.linkUrls[0] = QStringLiteral("https://www.example.org/search?q=cats&lang=en");
               c.date = QStringLiteral("24/12/2026");
               return netscape(c);
           });
    QTest::newRow("Microsoft") << QStringLiteral("release-microsoft.htm")
                               << SetInFolder([](const QString &) {
                                      // This page names no image, so the folder given to the
                                      // function is not used.
                                      MicrosoftPageContent c = microsoftDefaults();
                                      c.title = QStringLiteral("Fish & chips");
                                      c.headline = QStringLiteral("Welcome!");
                                      c.font = QStringLiteral("Times New Roman");
                                      c.wantMarquee = true;
                                      c.marqueeText = QStringLiteral("Fish & chips every Friday");
                                      c.direction = MicrosoftPageContent::Direction::Right;
                                      c.customBackground = true;
                                      c.backgroundColour = QStringLiteral("FFFFCC");
                                      c.wantParagraph = true;
                                      c.paragraph =
                                          QStringList{QStringLiteral("Fresh fish & more")};
                                      c.wantEmail = true;
                                      c.email = QStringLiteral("\"fish&chips\"@example.org");
                                      c.date = QStringLiteral("24/12/2026");
                                      return microsoft(c);
                                  });
}

void tst_PageReader::pagesOfTheLastReleaseOpenAsSet()
{
    QFETCH(QString, name);
    QFETCH(SetInFolder, expected);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(name);
    // Here just the file on disk matters; the bytes returned serve only to tell that it was read
    // and written.
    QVERIFY(!writtenBefore(name, path).isEmpty());

    const OpenedPage page = PageReader::open(path);
    // The path of the temporary folder has no slash at its end, while the functions join file
    // names to it directly.
    const OpenedPage set = expected(dir.path() + QLatin1Char('/'));
    // Compared first because it prints both values on failure; the check of the whole page can
    // only say that the two differ.
    QCOMPARE(page.style(), set.style());
    QVERIFY(page == set);
}

void tst_PageReader::changedLineEndsAndMarkOpen_data()
{
    QTest::addColumn<OpenedPage>("page");
    QTest::addColumn<QByteArray>("bytes");

    const QByteArray mark("\xEF\xBB\xBF");
    // Takes its argument by value, so the caller's bytes keep their CR LF and can be used for the
    // next row.
    const auto lf = [](QByteArray bytes) { return bytes.replace("\r\n", "\n"); };
    const OpenedPage ascii = netscape(netscapeEverything());
    const QByteArray asciiBytes = PageBytes::of(ascii);
    const OpenedPage foreign = netscape(netscapeNonAscii());
    const QByteArray foreignBytes = PageBytes::of(foreign);
    // The rows that drop three bytes rely on the mark being there. Without it they would cut into
    // the first tag and test something else.
    QVERIFY(foreignBytes.startsWith(mark));
    const OpenedPage other = microsoft(microsoftEverything(MicrosoftPageContent::Direction::Left));
    const QByteArray otherBytes = PageBytes::of(other);

    QTest::newRow("lines ended by LF") << ascii << lf(asciiBytes);
    QTest::newRow("the other style, lines ended by LF") << other << lf(otherBytes);
    // The writer puts no mark on a page of plain ASCII, but an editor may add one, and the answers
    // are the same with it.
    QTest::newRow("a byte order mark on plain ASCII") << ascii << mark + asciiBytes;
    QTest::newRow("the mark lost") << foreign << foreignBytes.mid(3);
    QTest::newRow("the mark lost, lines ended by LF") << foreign << lf(foreignBytes.mid(3));
    // Line ends and mark are two separate changes, so they are tried together as well as one at a
    // time.
    QTest::newRow("the mark kept, lines ended by LF") << foreign << lf(foreignBytes);
}

void tst_PageReader::changedLineEndsAndMarkOpen()
{
    QFETCH(OpenedPage, page);
    QFETCH(QByteArray, bytes);
    const std::optional<OpenedPage> read = PageReader::read(bytes, DocumentPath);
    QVERIFY(read);
    QCOMPARE(read->style(), page.style());
    // The bytes are not compared here: written again, the page has the writer's own line ends and
    // mark, not those of the changed file.
    QVERIFY(*read == page);
}

void tst_PageReader::refusalNamesTheLineThatDiffers_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("line");

    const QByteArray page = PageBytes::of(netscapeEverything());
    const QByteArray other =
        PageBytes::of(microsoftEverything(MicrosoftPageContent::Direction::Left));
    const auto changed = changedAt;
    // Takes the changed bytes and their line number together from changedAt, so the expected line
    // follows the page when its builder changes.
    const auto row = [](const char *name, const std::pair<QByteArray, int> &changed) {
        QTest::newRow(name) << changed.first << changed.second;
    };
    row("the head", changed(page, "<HEAD><TITLE>", "<HEAD><META NAME=\"x\"><TITLE>"));
    row("a heading's rule", changed(page, "<HR WIDTH=75%>", "<HR WIDTH=75% NOSHADE>"));
    // The number is where the inserted <P> begins, not where the picture has moved to: the first
    // line that differs is the one to be named.
    row("a line added before the picture", changed(page, "<img src=", "<P>\r\n<img src="));
    row("the list", changed(page, "<UL>", "<ul>"));
    row("the footer", changed(page, "This Web Page was created on", "Made on"));
    // The line ends are changed throughout before the footer is, so the page is a readable one but
    // for that line. Its number is the same as with CR LF.
    row("the footer, lines ended by LF",
        changed(QByteArray(page).replace("\r\n", "\n"), "This Web Page", "My Page"));
    row("the body's end", changed(page, "</BODY>", "</body>"));
    // Replaces the added text by itself. The page is changed by the addition alone, and the call
    // is made for the line number, one past the page's last line.
    row("a line after the end", changed(page + "x\r\n", "x\r\n", "x\r\n"));
    row("the other style's font", changed(other, "<FONT FACE=", "<FONT SIZE=2 FACE="));
    row("the other style's footer", changed(other, "This Web Page", "My Page"));
    // The byte FF occurs nowhere in UTF-8, so the page cannot be decoded as a whole, and the line
    // must be told all the same.
    row("a character no writer writes", changed(page, "<UL>", "<UL\xFF>"));
    // A line no writer could write, whatever it holds, is told as such and read no further.
    QByteArray controls = "<img src=\"" + QByteArray(1000000, '\x01') + "%4\"";
    // The writer escapes such a character as %01, so raw ones cannot come from it. The half escape
    // at the end adds a cut that would have to be completed if the line were worked through.
    row("a picture's name of a million control characters",
        changed(page, "<img src=\"me.png\"", controls.constData()));
}

void tst_PageReader::refusalNamesTheLineThatDiffers()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, line);
    // Starts at a value that is no line number, so a reader that refuses without telling the line
    // fails the comparison.
    int told = -1;
    QVERIFY(!PageReader::read(bytes, DocumentPath, &told));
    QCOMPARE(told, line);
}

namespace {

// A page as stated line by line: every line ended by CR LF, as the writers end them.
QByteArray stated(const QStringList &lines)
{
    QByteArray bytes;
    for (const QString &line : lines)
        bytes += line.toUtf8() + "\r\n";
    return bytes;
}

// In UTF-8 this one character becomes the three bytes EF BB BF. It is joined to the first line, as
// the mark has no line of its own.
const QString ByteOrderMark = QStringLiteral("\uFEFF");

} // namespace

// Pages whose lines are stated here, as the program writes them, read back as the answers they
// were written from: a line the writer and the reader both change, in step, shows here.
void tst_PageReader::statedPagesReadBack_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<OpenedPage>("expected");

    const QStringList end{QStringLiteral("</BODY>"), QStringLiteral("</HTML>")};
    // A Microsoft page also closes the font that it opens right after the body's tag.
    const QStringList microsoftEnd{QStringLiteral("</FONT>"), QStringLiteral("</BODY>"),
                                   QStringLiteral("</HTML>")};
    const QString product = SharedLines::productPage();

    NetscapePageContent typical = netscapeDefaults();
    typical.title = QStringLiteral("Anna's garden");
    typical.headline = QStringLiteral("Welcome to my garden");
    typical.wantPicture = true;
    typical.picLocation = typical.pictureFileName = Folder + QStringLiteral("roses.jpg");
    typical.wantParagraph = true;
    typical.paragraph = QStringList{QStringLiteral("My roses bloom in June."),
                                    QStringLiteral("Come and see them!")};
    typical.wantEmail = true;
    typical.email = QStringLiteral("anna@garden.example");
    // Neighbouring literals without a comma join into one line, so the e-mail's two are a single
    // line of the page. The picture has no description and its tag therefore no ALT.
    QTest::newRow("Netscape, a typical page")
        << PageLines::head(QStringLiteral("Anna's garden")) +
               QStringList{"<BODY>",
                           "",
                           "<CENTER>",
                           "",
                           "<H1>Welcome to my garden</H1>",
                           "",
                           "<HR WIDTH=50%>",
                           "</CENTER>",
                           "",
                           "<CENTER>",
                           "<img src=\"roses.jpg\">",
                           "</CENTER>",
                           "<HR WIDTH=50%>",
                           "",
                           "My roses bloom in June.",
                           "Come and see them!",
                           "<HR WIDTH=50%>",
                           "You can reach me by e-mail at: <A "
                           "HREF=\"mailto:anna@garden.example\">anna@garden.example</A>",
                           ""} +
               PageLines::credit() + end
        << netscape(typical);

    // Its one image the background: the note alone tells the choice.
    NetscapePageContent noted = netscapeDefaults();
    // Both the choice and the text are cleared, as the page can hold neither.
    noted.wantHeadline = false;
    noted.headline.clear();
    noted.background = NetscapePageContent::Background::Image;
    noted.imageLocation = noted.backgroundFileName = Folder + QStringLiteral("sand.jpg");
    noted.wantPhones = true;
    noted.quickPictures = true;
    // The style that holds list items apart is in the head although this page has no list: the
    // head for phones does not depend on the links.
    QTest::newRow("Netscape, quick to load, background image only, for phones")
        << PageLines::noting(
               PageLines::phoneHead(PageLines::StartTitle, PageLines::listItemsApart())) +
               QStringList{"<BODY BACKGROUND=\"sand.jpg\">", ""} + PageLines::credit() + end
        << netscape(noted);

    NetscapePageContent every = netscapeEverything();
    every.wantPhones = true;
    // With this and the next width each of the five rules has its own: 75, 5, 100, 25 and 90. Two
    // widths exchanged between rules would show.
    every.lineWidth4 = QStringLiteral("25");
    every.lineWidth5 = QStringLiteral("90");
    QTest::newRow("Netscape, every part, for phones")
        << PageLines::phoneHead(PageLines::StartTitle, PageLines::listItemsApart()) +
               QStringList{"<BODY BGCOLOR=\"#FFFFCC\" TEXT=\"#000080\">",
                           "",
                           "<CENTER>",
                           "",
                           "<H1>My Headline</H1>",
                           "",
                           "<HR WIDTH=75%>",
                           "</CENTER>",
                           "",
                           "<CENTER>",
                           "",
                           "<H2>All about me</H2>",
                           "",
                           "<HR WIDTH=5%>",
                           "</CENTER>",
                           "",
                           "<CENTER>",
                           "<img src=\"me.png\" ALT=\"Me on my bike, &quot;Red Arrow&quot; &amp; "
                           "its bell\">",
                           "</CENTER>",
                           "<HR WIDTH=100%>",
                           "",
                           "I like <b>trains</b>.",
                           "And cats, & dogs.",
                           "<HR WIDTH=25%>",
                           "",
                           "<H3>Here are some links:</H3>",
                           "<UL>",
                           PageLines::makerItem(),
                           "<LI><A HREF=\"https://club.example/\">My club</A>",
                           "<LI><A HREF=\"https://trains.example/list.html\">Trains</A>",
                           "</UL>",
                           "<HR WIDTH=90%>",
                           "You can reach me by e-mail at: <A "
                           "HREF=\"mailto:me@home.example\">me@home.example</A>",
                           ""} +
               PageLines::credit() + end
        << netscape(every);

    NetscapePageContent german = netscapeDefaults();
    german.language = QStringLiteral("de");
    german.title = QStringLiteral("Jörgs Seite");
    // Without a headline neither its centring nor its rule is written, and the page goes on to the
    // links after two empty lines.
    german.wantHeadline = false;
    german.headline.clear();
    german.wantLinks = true;
    german.linkTitles[0] = QStringLiteral("Mein Verein");
    german.linkUrls[0] = QStringLiteral("https://verein.example/");
    german.wantEmail = true;
    german.email = QStringLiteral("joerg@home.example");
    // States the head and the footer in full, since the shared helpers give the English ones. The
    // mark is there because the ö in the title is not ASCII.
    QTest::newRow("Netscape, links and e-mail, in German")
        << QStringList{ByteOrderMark + "<HTML LANG=\"de\">",
                       "<!This page was created with HTML Vantrel>",
                       "<HEAD><TITLE>Jörgs Seite</TITLE></HEAD>",
                       "<BODY>",
                       "",
                       "",
                       "<H3>Hier sind einige Links:</H3>",
                       "<UL>",
                       "<LI><A HREF=\"" + NetscapePageWriter::makerHomePage() +
                           "\">Die Homepage von Dorvel</a>",
                       "<LI><A HREF=\"https://verein.example/\">Mein Verein</A>",
                       "</UL>",
                       "<HR WIDTH=50%>",
                       "Sie erreichen mich per E-Mail unter: <A "
                       "HREF=\"mailto:joerg@home.example\">joerg@home.example</A>",
                       "",
                       "<HR>",
                       "Diese Webseite wurde am " + PageLines::Date + " mit <A HREF=\"" + product +
                           "\">HTML <i>Vantrel</i></A> erstellt",
                       ""} +
               end
        << netscape(german);

    // Quotes and ampersands of attribute values as entities, the picture's description's too;
    // in the picture's address, the characters an address escapes as percent escapes, and the
    // ampersand once more as an entity. The e-mail address is shown as typed.
    QTest::newRow("Netscape, values the page escapes, nothing centred or ruled")
        << PageLines::head() +
               QStringList{"<BODY BACKGROUND=\"x&quot; onerror=&quot;y.gif\" TEXT=\"#000080\">",
                           "",
                           "",
                           "<H1>My Headline</H1>",
                           "",
                           "",
                           "",
                           "<H2>All about me</H2>",
                           "",
                           "",
                           "<img src=\"100%25 %231%3F%0A&amp;amp;.png\" ALT=\"Me on my bike, "
                           "&quot;Red Arrow&quot; &amp; its bell\">",
                           "",
                           "I like <b>trains</b>.",
                           "And cats, & dogs.",
                           "",
                           "<H3>Here are some links:</H3>",
                           "<UL>",
                           PageLines::makerItem(),
                           "<LI><A HREF=\"https://x.example/?a=1&amp;b=&quot;2&quot;#top\">My "
                           "club</A>",
                           "<LI><A HREF=\"https://trains.example/list.html\">Trains</A>",
                           "</UL>",
                           "You can reach me by e-mail at: <A HREF=\"mailto:me@x.example&quot; "
                           "onmouseover=&quot;alert(1)\">me@x.example\" "
                           "onmouseover=\"alert(1)</A>",
                           ""} +
               PageLines::credit() + end
        << netscape(netscapeEscaped());

    // No marquee: the page holds no text of one.
    auto plain = PageLines::startingContent<MicrosoftPageContent>();
    // Begins with the bare starting answers and not with microsoftDefaults, which adds a marquee
    // text that this page could not give back.
    plain.title = QStringLiteral("Anna's garden");
    plain.headline = QStringLiteral("Welcome to my garden");
    plain.wantParagraph = true;
    plain.paragraph = QStringList{QStringLiteral("My roses bloom in June.")};
    plain.wantEmail = true;
    plain.email = QStringLiteral("anna@garden.example");
    QTest::newRow("Microsoft, a typical page")
        << PageLines::head(QStringLiteral("Anna's garden")) +
               QStringList{"<BODY>",
                           "<FONT FACE=\"Arial\">",
                           "",
                           "<H1 ALIGN=CENTER>Welcome to my garden</H1>",
                           "",
                           "My roses bloom in June.",
                           "",
                           "<P>",
                           "You can reach me by e-mail at: <A "
                           "HREF=\"mailto:anna@garden.example\">anna@garden.example</A>",
                           ""} +
               PageLines::credit() + microsoftEnd
        << microsoft(plain);

    MicrosoftPageContent all = microsoftEverything(MicrosoftPageContent::Direction::Right);
    all.wantPhones = true;
    all.language = QStringLiteral("fr");
    // The scrolling text moves to the right for four seconds, from the left to where it rests
    // at the right, and not at all for a visitor who asked for less motion.
    QStringList frenchHead = PageLines::phoneHead(
        PageLines::StartTitle, PageLines::scrollingStyle(MicrosoftPageContent::Direction::Right));
    // The helper's first line is the English one, so it is replaced by the French tag, with the
    // mark that the accented phrases call for.
    frenchHead.first() = ByteOrderMark + "<HTML LANG=\"fr\">";
    QTest::newRow("Microsoft, every part, for phones, in French")
        << frenchHead +
               QStringList{"<BODY BGCOLOR=\"#336699\" LEFTMARGIN=0 TOPMARGIN=0>",
                           "<FONT FACE=\"Times New Roman\">",
                           "",
                           "<H1 ALIGN=CENTER>My Headline</H1>",
                           "",
                           "<DIV CLASS=\"scrolling\">Welcome to my Home Page!</DIV>",
                           "",
                           "First line",
                           "<i>Second</i>",
                           "",
                           "<P>",
                           "Vous pouvez m’écrire à l’adresse\u00A0: <A "
                           "HREF=\"mailto:me@home.example\">me@home.example</A>",
                           "",
                           "<HR>",
                           "Cette page Web a été créée le " + PageLines::Date + " avec <A HREF=\"" +
                               product + "\">HTML <i>Vantrel</i></A>",
                           ""} +
               microsoftEnd
        << microsoft(all);

    MicrosoftPageContent escaped = microsoftEverything(MicrosoftPageContent::Direction::Alternate);
    escaped.font = QStringLiteral("Font \"A&B\"");
    escaped.marqueeText = QStringLiteral("Fish & <b>chips</b>");
    // The address stands in the target with its quotes and ampersand as entities, and in the text
    // as typed, so the reader has to bring two spellings to one answer.
    escaped.email = QStringLiteral("\"fish&chips\"@example.org");
    // The font and the address as attribute values; the marquee's text and the address shown
    // as typed.
    QTest::newRow("Microsoft, values the page escapes")
        << PageLines::head() +
               QStringList{"<BODY BGCOLOR=\"#336699\" LEFTMARGIN=0 TOPMARGIN=0>",
                           "<FONT FACE=\"Font &quot;A&amp;B&quot;\">",
                           "",
                           "<H1 ALIGN=CENTER>My Headline</H1>",
                           "",
                           "<MARQUEE BEHAVIOR=ALTERNATE>Fish & <b>chips</b></MARQUEE>",
                           "",
                           "First line",
                           "<i>Second</i>",
                           "",
                           "<P>",
                           "You can reach me by e-mail at: <A "
                           "HREF=\"mailto:&quot;fish&amp;chips&quot;@example.org\">\"fish&chips\"@"
                           "example.org</A>",
                           ""} +
               PageLines::credit() + microsoftEnd
        << microsoft(escaped);
}

void tst_PageReader::statedPagesReadBack()
{
    QFETCH(QStringList, lines);
    QFETCH(OpenedPage, expected);
    const QByteArray bytes = stated(lines);
    int differing = -1;
    const std::optional<OpenedPage> read = PageReader::read(bytes, DocumentPath, &differing);
    // On a refusal, prints the line the reader objected to, which leads straight to the stated
    // line that no longer fits.
    QVERIFY2(read, qPrintable(QStringLiteral("line %1").arg(differing)));
    QCOMPARE(read->style(), expected.style());
    QVERIFY(*read == expected);
    // What the writers give for those answers is the very page stated.
    QCOMPARE(PageBytes::of(expected), bytes);
}

// Runs the tests with a core application and without a display. The moc file is included below
// because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(tst_PageReader)
#include "tst_pagereader.moc"
