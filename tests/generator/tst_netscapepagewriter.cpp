// SPDX-License-Identifier: MIT

#include "CopyFileTo.h"
#include "DialogTexts.h"
#include "Errors.h"
#include "ImageCopies.h"
#include "LargestContent.h"
#include "Lines.h"
#include "NetscapePageContent.h"
#include "NetscapePageWriter.h"
#include "PageLines.h"
#include "PhonePhotos.h"
#include "SharedLines.h"
#include "TestFiles.h"
#include "TextLimit.h"
#include "WebPicture.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

using DialogTexts::copyQuestion;
using DialogTexts::replaceQuestion;

// Both structures serve as columns of data tables, which store their values as meta types.
Q_DECLARE_METATYPE(NetscapePageContent)
Q_DECLARE_METATYPE(ImageAnswers)

namespace {

using PageLines::Date;
using PageLines::head;
// Just a path: the tests that use it record the copies and save nothing, so the folder need not
// exist. Its folder part, with the closing separator, is the destination in the recorded copies.
const QString DocumentPath = QStringLiteral("/docs/page.html");

// The lines of `page`, written with this style's head of a page for phones.
QStringList onPhones(const QStringList &page, const QString &title = PageLines::StartTitle)
{
    // The third argument adds the list style that this page's phone head carries, so its title
    // line lies one further down than in a head without it.
    return PageLines::onPhones(page, title, PageLines::listItemsApart());
}

// Answers the copy questions from a list (No once it runs out) and records the questions and
// the copies asked for, each copy as "source -> destination".
struct Session
{
    // Taken from the front, one per question of either kind, copy or replace. The order must
    // therefore be that in which the questions come up, with the background's before the
    // picture's.
    QList<bool> answers;
    QStringList questions;
    QStringList copies;

    // The function returned holds a pointer to this Session, which must outlive it and stay where
    // it is. The same goes for copier().
    ImageCopies::CopyQuestion asker()
    {
        return [this](const QString &question) {
            questions << question;
            // The test for an empty list comes first, as takeFirst() must not be called on one.
            return !answers.isEmpty() && answers.takeFirst();
        };
    }
    ImageCopies::Copier copier()
    {
        // The work handed over is not run, so no file is touched and the copy counts as done.
        // Tests that need real files pass copyFile instead.
        return [this](const QString &source, const QString &destination,
                      const ImageCopies::FileWork &) {
            copies << source + QStringLiteral(" -> ") + destination;
        };
    }
};

// The page as Finish writes it: the copies offered, then the lines written.
QList<NetscapePageWriter::Image> assembleAsking(const NetscapePageContent &content,
                                                const QString &documentPath, Lines &buffer,
                                                const ImageCopies::CopyQuestion &askCopy,
                                                const ImageCopies::Copier &copy)
{
    // The argument is evaluated before the call: all questions and copies are over before the
    // first line goes into the buffer. A copier that throws therefore leaves the buffer as it was.
    return NetscapePageWriter::assemble(
        content, ImageCopies::offer(content, documentPath, askCopy, copy), buffer);
}

// The copy as the wizard makes it, without its progress dialog.
void copyFile(const QString &, const QString &, const ImageCopies::FileWork &work)
{
    // The work knows its files already, so the two names go unused. It is called directly, and
    // whatever it throws passes through here.
    work({});
}

NetscapePageContent defaults()
{
    return PageLines::startingContent<NetscapePageContent>();
}

// A page without the headline block, so that each row shows only what it is about.
NetscapePageContent bare()
{
    NetscapePageContent c = defaults();
    c.wantHeadline = false;
    return c;
}

QStringList foot()
{
    // The credit brings its own rule and empty line. There is no font tag to close on this page.
    return PageLines::credit() + QStringList{QStringLiteral("</BODY>"), QStringLiteral("</HTML>")};
}

// A bare page: the head, a body start tag (none when empty), the empty line, then `middle`.
QStringList page(const QString &body, const QStringList &middle,
                 const QString &title = PageLines::StartTitle)
{
    // The three lines of the head come first, so the body tag, where there is one, stands at index
    // 3. Without it the empty line moves up to that place, which is the page expected after a
    // refused background image.
    QStringList lines = head(title);
    if (!body.isEmpty())
        lines << body;
    lines << QString();
    return lines + middle + foot();
}

QString linkItem(const QString &url, const QString &title)
{
    // The address goes in as given, so a caller that expects escapes has to pass it escaped. The
    // title is the text between the tags and stays as typed.
    return QStringLiteral("<LI><A HREF=\"") + url + QStringLiteral("\">") + title +
           QStringLiteral("</A>");
}

// Tells whether a cut has split a character outside the basic plane. Such a character is a high
// surrogate followed by a low one; a high one at the end or before anything else, or a low one
// without its partner, is a half. An emoji cut after its first unit leaves such a high surrogate
// at the end.
bool hasLoneSurrogate(const QString &text)
{
    for (qsizetype k = 0; k < text.size(); ++k) {
        if (text.at(k).isHighSurrogate()) {
            if (k + 1 >= text.size() || !text.at(k + 1).isLowSurrogate())
                return true;
            // Steps over the second half of a complete pair, which would otherwise be taken for a
            // low one standing alone.
            ++k;
        } else if (text.at(k).isLowSurrogate()) {
            return true;
        }
    }
    return false;
}

// The background image as its dialog leaves it: the box shows the file chosen.
void chooseBackgroundImage(NetscapePageContent &c, const QString &path)
{
    // Two fields hold the path and serve different ends: the location is what is asked about and
    // copied, the file name is what the tag's address is taken from. Rows that need them to differ
    // set them by hand.
    c.background = NetscapePageContent::Background::Image;
    c.imageLocation = path;
    c.backgroundFileName = path;
}

// The picture as its dialog leaves it.
void choosePicture(NetscapePageContent &c, const QString &path)
{
    // As with the background, the location feeds question and copy, and the file name feeds the
    // tag.
    c.wantPicture = true;
    c.picLocation = path;
    c.pictureFileName = path;
}

} // namespace

// A page is made in two steps: ImageCopies::offer asks about the images and has them copied, then
// NetscapePageWriter::assemble writes the lines according to the answers. Session stands in for
// the user and the copying in most tests, and copyFile does real copies where the files on disk
// matter. The helpers above build the expected lines, and the tests of the picture's size and of
// the quick pictures' note call assemble without asking.
class tst_NetscapePageWriter : public QObject
{
    Q_OBJECT

private slots:
    void defaultDocumentIsSavedByteForByte();
    void settingsAreWebAddresses();
    void document_data();
    void document();
    void attributeValuesAreEscaped_data();
    void attributeValuesAreEscaped();
    void noNulIsWritten();
    void escapedLineIsCutAsWritten();
    void pictureDescription_data();
    void pictureDescription();
    void savedAsUtf8();
    void largestDocument();
    void pictureTagNamesItsSize_data();
    void pictureTagNamesItsSize();
    void quickPicturesAreNoted_data();
    void quickPicturesAreNoted();
    void copyErrorStopsTheAssembly();
    void acceptedImagesAreCopiedNextToTheDocument();
    void imagesBesideTheDocumentAreNotAsked();
    void quickPicturesAreMadeBesideTheDocument();
    void differentFileAtTheDestination_data();
    void differentFileAtTheDestination();
};

// Spelled out in full and not built with page(), so that helper and writer cannot share a mistake
// unnoticed. The path is a real one here, because the buffer is saved and its bytes are read back.
void tst_NetscapePageWriter::defaultDocumentIsSavedByteForByte()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    Session session;
    Lines buffer;
    assembleAsking(defaults(), dir.filePath(QStringLiteral("page.html")), buffer, session.asker(),
                   session.copier());
    buffer.saveToFile(dir.filePath(QStringLiteral("page.html")));

    const QByteArray expected = "<HTML>\r\n"
                                "<!This page was created with HTML Vantrel>\r\n"
                                "<HEAD><TITLE>My very own Home Page</TITLE></HEAD>\r\n"
                                "<BODY>\r\n"
                                "\r\n"
                                "<CENTER>\r\n"
                                "\r\n"
                                "<H1>My Headline</H1>\r\n"
                                "\r\n"
                                "<HR WIDTH=50%>\r\n"
                                "</CENTER>\r\n"
                                "\r\n"
                                "<HR>\r\n"
                                "This Web Page was created on 22/12/2026 with <A HREF=\"" +
                                SharedLines::productPage().toUtf8() +
                                "\">HTML <i>Vantrel</i></A>\r\n"
                                "\r\n"
                                "</BODY>\r\n"
                                "</HTML>\r\n";
    QCOMPARE(buffer.count(), 17);
    QCOMPARE(TestFiles::read(dir.filePath(QStringLiteral("page.html"))), expected);
    // No image is chosen in the starting state, so there is nothing to ask or copy.
    QCOMPARE(session.questions, QStringList());
    QCOMPARE(session.copies, QStringList());
}

void tst_NetscapePageWriter::settingsAreWebAddresses()
{
    for (const QString &address :
         {NetscapePageWriter::makerHomePage(), SharedLines::productPage()}) {
        // Strict mode rejects what the tolerant one would quietly mend. The host is checked as
        // well, since a bare word is a valid relative URL but no Web address.
        const QUrl url(address, QUrl::StrictMode);
        QVERIFY2(url.isValid() && !url.host().isEmpty(), qPrintable(address));
    }
}

// Each row gives a content, the user's answers, and the lines, questions and copies to expect.
// Within a block the content is changed from row to row: a row stores a copy, but its settings
// carry over to the rows after it.
void tst_NetscapePageWriter::document_data()
{
    QTest::addColumn<NetscapePageContent>("content");
    QTest::addColumn<QList<bool>>("answers");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QStringList>("questions");
    QTest::addColumn<QStringList>("copies");

    const QStringList none;
    const QList<bool> noAnswers;

    {
        NetscapePageContent c = bare();
        c.background = NetscapePageContent::Background::Colour;
        // With no colour picked yet the tag holds the number sign alone.
        QTest::newRow("colour, color1 still empty")
            << c << noAnswers << page(QStringLiteral("<BODY BGCOLOR=\"#\">"), {}) << none << none;
        c.backgroundColour = QStringLiteral("FF8000");
        c.wantTextColour = true;
        c.textColour = QStringLiteral("0000FF");
        QTest::newRow("colour with text colour")
            << c << noAnswers
            << page(QStringLiteral("<BODY BGCOLOR=\"#FF8000\" TEXT=\"#0000FF\">"), {}) << none
            << none;
    }
    {
        NetscapePageContent c = bare();
        // A text colour needs no background colour: it becomes the body tag's only attribute.
        c.wantTextColour = true;
        c.textColour = QStringLiteral("00FF00");
        QTest::newRow("standard with text colour")
            << c << noAnswers << page(QStringLiteral("<BODY TEXT=\"#00FF00\">"), {}) << none
            << none;
    }
    {
        // The copy and the question take the box's text; the tag names the file last chosen.
        NetscapePageContent c = bare();
        c.background = NetscapePageContent::Background::Image;
        c.imageLocation = QStringLiteral("/pics/edited/other.gif");
        c.backgroundFileName = QStringLiteral("/pics/chosen/back.gif");
        // The two names differ on purpose: the question shows other.gif, while the tag of the
        // accepted rows below names back.gif. Refused, the image takes the whole body tag with it.
        QTest::newRow("background image refused")
            << c << QList<bool>{false} << page(QString(), {})
            << QStringList{copyQuestion(QStringLiteral("/pics/edited/other.gif"))} << none;
        // The text colour belongs to the same tag, so a refused image drops it as well.
        c.wantTextColour = true;
        c.textColour = QStringLiteral("123456");
        QTest::newRow("background image refused, text colour not written")
            << c << QList<bool>{false} << page(QString(), {})
            << QStringList{copyQuestion(QStringLiteral("/pics/edited/other.gif"))} << none;
        QTest::newRow("background image accepted with text colour")
            << c << QList<bool>{true}
            << page(QStringLiteral("<BODY BACKGROUND=\"back.gif\" TEXT=\"#123456\">"), {})
            << QStringList{copyQuestion(QStringLiteral("/pics/edited/other.gif"))}
            << QStringList{QStringLiteral("/pics/edited/other.gif -> /docs/")};
        c.wantTextColour = false;
        // The question shows the expanded path; the copy takes the text unchanged.
        c.imageLocation = QStringLiteral("pics/./old/../back.gif");
        // The dots are resolved for the question, so that pics/./old/../back.gif is shown as
        // pics/back.gif below the current directory. The copier gets the text as it stands in the
        // box.
        QTest::newRow("background image accepted, relative path")
            << c << QList<bool>{true} << page(QStringLiteral("<BODY BACKGROUND=\"back.gif\">"), {})
            << QStringList{copyQuestion(QDir::currentPath() + QStringLiteral("/pics/back.gif"))}
            << QStringList{QStringLiteral("pics/./old/../back.gif -> /docs/")};
    }
    {
        NetscapePageContent c = bare();
        c.wantPicture = true;
        c.picLocation = QStringLiteral("/pics/edited/me.png");
        c.pictureFileName = QStringLiteral("/pics/chosen/portrait.png");
        // The rule below the picture belongs to the picture's block. The refused row shows that
        // the centring and the rule vanish with the image, and leave no empty line behind.
        c.lineWidth3 = QStringLiteral("75");
        const QStringList asked{copyQuestion(QStringLiteral("/pics/edited/me.png"))};
        QTest::newRow("picture refused, centred and ruled")
            << c << QList<bool>{false} << page(QStringLiteral("<BODY>"), {}) << asked << none;
        QTest::newRow("picture accepted, centred and ruled")
            << c << QList<bool>{true}
            << page(QStringLiteral("<BODY>"),
                    {QStringLiteral("<CENTER>"), QStringLiteral("<img src=\"portrait.png\">"),
                     QStringLiteral("</CENTER>"), QStringLiteral("<HR WIDTH=75%>")})
            << asked << QStringList{QStringLiteral("/pics/edited/me.png -> /docs/")};
        // Without centring and rule the block shrinks to the picture's single line.
        c.picCentered = false;
        c.wantLine3 = false;
        QTest::newRow("picture accepted, plain")
            << c << QList<bool>{true}
            << page(QStringLiteral("<BODY>"), {QStringLiteral("<img src=\"portrait.png\">")})
            << asked << QStringList{QStringLiteral("/pics/edited/me.png -> /docs/")};
    }
    {
        NetscapePageContent c = bare();
        chooseBackgroundImage(c, QStringLiteral("/pics/back.gif"));
        choosePicture(c, QStringLiteral("/pics/me.png"));
        c.wantLine3 = false;
        c.picCentered = false;
        // Two questions, the background's first. The second comes even when the first was refused,
        // as the row with the answers No and Yes shows.
        const QStringList asked{copyQuestion(QStringLiteral("/pics/back.gif")),
                                copyQuestion(QStringLiteral("/pics/me.png"))};
        QTest::newRow("both images accepted, background first")
            << c << QList<bool>{true, true}
            << page(QStringLiteral("<BODY BACKGROUND=\"back.gif\">"),
                    {QStringLiteral("<img src=\"me.png\">")})
            << asked
            << QStringList{QStringLiteral("/pics/back.gif -> /docs/"),
                           QStringLiteral("/pics/me.png -> /docs/")};
        QTest::newRow("background refused, picture accepted")
            << c << QList<bool>{false, true}
            << page(QString(), {QStringLiteral("<img src=\"me.png\">")}) << asked
            << QStringList{QStringLiteral("/pics/me.png -> /docs/")};
    }
    {
        // Paths typed but their options not chosen: nothing is asked.
        NetscapePageContent c = defaults();
        // The answers are both Yes, so that a question asked by mistake would also be followed by
        // a copy and be seen twice over.
        c.imageLocation = QStringLiteral("/pics/back.gif");
        c.picLocation = QStringLiteral("/pics/me.png");
        c.wantHeadline = false;
        QTest::newRow("images not chosen, no question")
            << c << QList<bool>{true, true} << page(QStringLiteral("<BODY>"), {}) << none << none;
    }
    {
        NetscapePageContent c = bare();
        // The headline is off but its centring still on: the centre tags then enclose the
        // sub-headline.
        c.wantSubheadline = true;
        c.subheadline = QStringLiteral("Second");
        QTest::newRow("sub-headline centred without headline")
            << c << noAnswers
            << page(QStringLiteral("<BODY>"),
                    {QStringLiteral("<CENTER>"), QString(), QStringLiteral("<H2>Second</H2>"),
                     QString(), QStringLiteral("<HR WIDTH=50%>"), QStringLiteral("</CENTER>"),
                     QString()})
            << none << none;
        // Each heading is written as an empty line, the heading, an empty line, its rule if wanted
        // and a closing empty line. The headline has no rule here, so three empty lines come
        // between the two headings.
        c.wantHeadline = true;
        c.headlineCentered = false;
        c.wantLine1 = false;
        // Read as a number, so that the leading zeros do not reach the page.
        c.lineWidth2 = QStringLiteral("007");
        QTest::newRow("both headings, not centred")
            << c << noAnswers
            << page(QStringLiteral("<BODY>"),
                    {QString(), QStringLiteral("<H1>My Headline</H1>"), QString(), QString(),
                     QString(), QStringLiteral("<H2>Second</H2>"), QString(),
                     QStringLiteral("<HR WIDTH=7%>"), QString()})
            << none << none;
    }
    {
        // A width box holds any text its keys allow; the rule gets the number the box reads
        // as, a whole number held within 5 to 100, anything else the minimum.
        const QList<std::pair<const char *, int>> widths{
            {"", 5},    {"abc", 5}, {"+", 5},     {"-", 5},
            {"1.5", 5}, {"1,5", 5}, {"007", 7},   {"+7", 7},
            {"-20", 5}, {"3", 5},   {"300", 100}, {"99999999999999999999999", 100}};
        // Signs alone, decimal numbers and other text give the minimum of 5. A number too long for
        // any integer type is still a whole number above the range and gives 100, not the minimum.
        for (const auto &[typed, written] : widths) {
            NetscapePageContent c = defaults();
            c.lineWidth1 = QString::fromLatin1(typed);
            QTest::addRow("headline rule width \"%s\"", typed)
                << c << noAnswers
                << page(QStringLiteral("<BODY>"),
                        {QStringLiteral("<CENTER>"), QString(),
                         QStringLiteral("<H1>My Headline</H1>"), QString(),
                         QStringLiteral("<HR WIDTH=%1%>").arg(written), QStringLiteral("</CENTER>"),
                         QString()})
                << none << none;
        }

        // The rows from here on repeat the check for the boxes of the other rules, one per section
        // of the page, because each section writes its own.
        NetscapePageContent c = bare();
        c.wantSubheadline = true;
        c.subheadline = QStringLiteral("Second");
        c.lineWidth2 = QString();
        QTest::newRow("sub-headline rule width empty")
            << c << noAnswers
            << page(QStringLiteral("<BODY>"),
                    {QStringLiteral("<CENTER>"), QString(), QStringLiteral("<H2>Second</H2>"),
                     QString(), QStringLiteral("<HR WIDTH=5%>"), QStringLiteral("</CENTER>"),
                     QString()})
            << none << none;
        c = bare();
        // The rule is written with an accepted picture alone, hence the answer Yes and the
        // recorded copy.
        choosePicture(c, QStringLiteral("/pics/me.png"));
        c.lineWidth3 = QStringLiteral("+");
        QTest::newRow("picture rule width a sign alone")
            << c << QList<bool>{true}
            << page(QStringLiteral("<BODY>"),
                    {QStringLiteral("<CENTER>"), QStringLiteral("<img src=\"me.png\">"),
                     QStringLiteral("</CENTER>"), QStringLiteral("<HR WIDTH=5%>")})
            << QStringList{copyQuestion(QStringLiteral("/pics/me.png"))}
            << QStringList{QStringLiteral("/pics/me.png -> /docs/")};
        c = bare();
        c.wantParagraph = true;
        c.paragraph = QStringList{QStringLiteral("Hello")};
        c.lineWidth4 = QStringLiteral("1.5");
        QTest::newRow("paragraph rule width a decimal number")
            << c << noAnswers
            << page(QStringLiteral("<BODY>"),
                    {QString(), QStringLiteral("Hello"), QStringLiteral("<HR WIDTH=5%>")})
            << none << none;
        c = bare();
        // No link is added: the list then holds the maker's item alone, and the rule follows the
        // list.
        c.wantLinks = true;
        c.lineWidth5 = QStringLiteral("300");
        QTest::newRow("links rule width above the maximum")
            << c << noAnswers
            << page(QStringLiteral("<BODY>"),
                    {QString(), QStringLiteral("<H3>Here are some links:</H3>"),
                     QStringLiteral("<UL>"), PageLines::makerItem(), QStringLiteral("</UL>"),
                     QStringLiteral("<HR WIDTH=100%>")})
            << none << none;
    }
    {
        // 120 lines: blank ones among them, a line of 300 characters, a line of spaces (not
        // empty) and non-empty lines after line 100, which are never written.
        NetscapePageContent c = bare();
        c.wantParagraph = true;
        QStringList written;
        for (int k = 0; k < 120; ++k) {
            QString line;
            if (k == 3)
                line = QString(300, QChar(u'x'));
            else if (k == 4)
                line = QStringLiteral("   ");
            else if (k % 5 != 0)
                line = QStringLiteral("line %1").arg(k);
            c.paragraph << line;
            if (k <= 100 && !line.isEmpty())
                written << (k == 3 ? QString(255, QChar(u'x')) : line);
        }
        QVERIFY(!c.paragraph.at(101).isEmpty());
        c.lineWidth4 = QStringLiteral("30");
        QTest::newRow("paragraph of 120 lines")
            << c << noAnswers
            << page(QStringLiteral("<BODY>"), QStringList{QString()} + written +
                                                  QStringList{QStringLiteral("<HR WIDTH=30%>")})
            << none << none;
        // The empty line that opens the paragraph is written even when there is no text to follow
        // it.
        c.paragraph.clear();
        c.wantLine4 = false;
        QTest::newRow("paragraph empty, no rule")
            << c << noAnswers << page(QStringLiteral("<BODY>"), {QString()}) << none << none;
    }
    {
        NetscapePageContent c = bare();
        c.wantLinks = true;
        // The start shared by the rows with links: the maker's own item stands first, whether or
        // not the user has added any.
        const QStringList open{QString(), QStringLiteral("<H3>Here are some links:</H3>"),
                               QStringLiteral("<UL>"), PageLines::makerItem()};
        QTest::newRow("links ticked, none added")
            << c << noAnswers
            << page(QStringLiteral("<BODY>"),
                    open + QStringList{QStringLiteral("</UL>"), QStringLiteral("<HR WIDTH=50%>")})
            << none << none;
        c.wantLine5 = false;
        QTest::newRow("links ticked, none added, no rule")
            << c << noAnswers
            << page(QStringLiteral("<BODY>"), open + QStringList{QStringLiteral("</UL>")}) << none
            << none;

        QStringList items;
        // Fills the ten slots. The rule was switched off for the row before and stays off here, so
        // the list's end tag is the last line.
        for (int k = 0; k < 10; ++k) {
            c.linkTitles[k] = QStringLiteral("Site %1").arg(k + 1);
            c.linkUrls[k] = QStringLiteral("http://site%1.example/").arg(k + 1);
            items << linkItem(c.linkUrls[k], c.linkTitles[k]);
        }
        QTest::newRow("ten links")
            << c << noAnswers
            << page(QStringLiteral("<BODY>"), open + items + QStringList{QStringLiteral("</UL>")})
            << none << none;

        // A slot is used when its title is not empty, whatever its address holds.
        NetscapePageContent gap = bare();
        gap.wantLinks = true;
        gap.wantLine5 = false;
        gap.linkTitles[0] = QStringLiteral("First");
        gap.linkUrls[0] = QStringLiteral("http://first.example/");
        // An address without a title leaves the slot unused, so the item is skipped and the third
        // slot follows the first directly. The third has a title and no address, and is written
        // with an empty HREF.
        gap.linkUrls[1] = QStringLiteral("http://no-title.example/");
        gap.linkTitles[2] = QStringLiteral("Third");
        gap.linkUrls[2] = QString();
        QTest::newRow("empty slot between used ones")
            << gap << noAnswers
            << page(QStringLiteral("<BODY>"),
                    open + QStringList{linkItem(QStringLiteral("http://first.example/"),
                                                QStringLiteral("First")),
                                       linkItem(QString(), QStringLiteral("Third")),
                                       QStringLiteral("</UL>")})
            << none << none;
    }
    {
        NetscapePageContent c = bare();
        c.title = QString(250, QChar(u't'));
        QStringList lines = page(QStringLiteral("<BODY>"), {});
        // Index 2 is the title's line. Its two start tags take 13 characters, which leaves 242 for
        // the title and none for the end tags.
        lines[2] = QStringLiteral("<HEAD><TITLE>") + QString(242, QChar(u't'));
        QTest::newRow("title of 250 characters") << c << noAnswers << lines << none << none;
    }
    {
        NetscapePageContent c = bare();
        // Title and headline are text between tags, where the user may write markup. Neither the
        // angle brackets nor an entity typed by hand may be escaped.
        c.title = QStringLiteral("Fish & <Chips> \"now\"");
        c.wantHeadline = true;
        c.headlineCentered = false;
        c.wantLine1 = false;
        c.headline = QStringLiteral("<B>&amp;</B>");
        QTest::newRow("markup goes in unchanged")
            << c << noAnswers
            << page(QStringLiteral("<BODY>"),
                    {QString(), QStringLiteral("<H1><B>&amp;</B></H1>"), QString(), QString()},
                    QStringLiteral("Fish & <Chips> \"now\""))
            << none << none;
    }
    {
        NetscapePageContent c = bare();
        c.wantEmail = true;
        c.email = QStringLiteral("me@home.example");
        QTest::newRow("e-mail twice")
            << c << noAnswers
            << page(QStringLiteral("<BODY>"),
                    {QStringLiteral("You can reach me by e-mail at: <A "
                                    "HREF=\"mailto:me@home.example\">me@home.example</A>"),
                     QString()})
            << none << none;
        // The second address is cut where the line reaches 255 and the closing tag is lost.
        c.email = QString(120, QChar(u'm'));
        // The text up to the first address takes 47 characters, the address 120 and the end of the
        // tag 2, together 169. Of the second address 255 - 169 = 86 characters are left.
        const QString line = QStringLiteral("You can reach me by e-mail at: <A HREF=\"mailto:") +
                             c.email + QStringLiteral("\">") + c.email;
        QTest::newRow("e-mail line cut at 255")
            << c << noAnswers << page(QStringLiteral("<BODY>"), {line.left(255), QString()}) << none
            << none;
    }
    {
        NetscapePageContent c = bare();
        c.title = QStringLiteral("Café 日本 😀");
        QTest::newRow("non-ASCII title")
            << c << noAnswers << page(QStringLiteral("<BODY>"), {}, c.title) << none << none;
        // The limit counts characters: an emoji as the 255th is kept whole, as the 256th it
        // goes whole.
        const QString emoji = QStringLiteral("😀");
        // 13 characters of tags and 241 letters make 254, so the emoji is the 255th and the letter
        // after it is dropped. Counted in UTF-16 units this line has 256.
        c.title = QString(241, QChar(u'a')) + emoji + QStringLiteral("b");
        QStringList kept = page(QStringLiteral("<BODY>"), {});
        kept[2] = QStringLiteral("<HEAD><TITLE>") + QString(241, QChar(u'a')) + emoji;
        QTest::newRow("emoji as 255th character") << c << noAnswers << kept << none << none;
        // One letter more and the line is full at 255, so that neither half of the emoji may
        // remain.
        c.title = QString(242, QChar(u'a')) + emoji;
        QStringList dropped = page(QStringLiteral("<BODY>"), {});
        dropped[2] = QStringLiteral("<HEAD><TITLE>") + QString(242, QChar(u'a'));
        QTest::newRow("emoji as 256th character") << c << noAnswers << dropped << none << none;
    }
    {
        // The phone lines change the head only; the picture line stays as it is.
        NetscapePageContent c = defaults();
        // The expected page is the ordinary one passed through onPhones(), which leaves the
        // headline block as it is.
        c.wantPhones = true;
        const QStringList headline{QStringLiteral("<CENTER>"),
                                   QString(),
                                   QStringLiteral("<H1>My Headline</H1>"),
                                   QString(),
                                   QStringLiteral("<HR WIDTH=50%>"),
                                   QStringLiteral("</CENTER>"),
                                   QString()};
        QTest::newRow("for phones, defaults")
            << c << noAnswers << onPhones(page(QStringLiteral("<BODY>"), headline)) << none << none;
        c = bare();
        c.wantPhones = true;
        choosePicture(c, QStringLiteral("/pics/wide.png"));
        c.wantLine3 = false;
        QTest::newRow("for phones, picture")
            << c << QList<bool>{true}
            << onPhones(page(QStringLiteral("<BODY>"),
                             {QStringLiteral("<CENTER>"), QStringLiteral("<img src=\"wide.png\">"),
                              QStringLiteral("</CENTER>")}))
            << QStringList{copyQuestion(QStringLiteral("/pics/wide.png"))}
            << QStringList{QStringLiteral("/pics/wide.png -> /docs/")};
        // A title cut at the limit loses its end tag, never the lines before it.
        c = bare();
        c.wantPhones = true;
        c.title = QString(250, QChar(u't'));
        QStringList cut = onPhones(page(QStringLiteral("<BODY>"), {}));
        // In this page's phone head the title stands at index 6. Its start tag takes 7 characters,
        // so 248 of the 250 are left and the end tag is gone.
        cut[6] = QStringLiteral("<TITLE>") + QString(248, QChar(u't'));
        QTest::newRow("for phones, title of 250 characters")
            << c << noAnswers << cut << none << none;
    }
    {
        // A long path makes a long question, cut like every text.
        NetscapePageContent c = bare();
        c.wantPicture = true;
        // The location has 241 characters, and with the question's own words it passes the limit.
        // It is answered No, so that the cut question is all this row shows.
        c.picLocation = QStringLiteral("/") + QString(240, QChar(u'p'));
        c.pictureFileName = QStringLiteral("/pics/p.png");
        QTest::newRow("question cut at 255")
            << c << QList<bool>{false} << page(QStringLiteral("<BODY>"), {})
            << QStringList{copyQuestion(c.picLocation).left(255)} << none;
    }
}

// Checks a row from both sides: the lines in the buffer, and the questions and copies that the
// Session has recorded, in their order.
void tst_NetscapePageWriter::document()
{
    QFETCH(NetscapePageContent, content);
    QFETCH(QList<bool>, answers);
    QFETCH(QStringList, expected);
    QFETCH(QStringList, questions);
    QFETCH(QStringList, copies);

    Session session;
    session.answers = answers;
    Lines buffer;
    assembleAsking(content, DocumentPath, buffer, session.asker(), session.copier());
    QCOMPARE(buffer.all(), expected);
    QCOMPARE(session.questions, questions);
    QCOMPARE(session.copies, copies);
    for (const QString &line : buffer.all()) {
        // Counted in characters, as the limit is. A line that ends in an emoji may have more than
        // 255 UTF-16 units, so size() would be too strict here.
        QVERIFY2(line.toUcs4().size() <= 255, qPrintable(line));
        QVERIFY2(!hasLoneSurrogate(line), qPrintable(line));
    }
    for (const QString &asked : session.questions)
        QVERIFY(asked.toUcs4().size() <= 255);
}

// An image's file name is escaped in two steps: characters with a meaning in an address, such as
// the number sign, the question mark and the percent sign, and control characters become percent
// escapes, then quotes and ampersands become entities. A link's address and an e-mail are taken as
// the user wrote them and get the entities alone, so the two columns differ in the later rows.
void tst_NetscapePageWriter::attributeValuesAreEscaped_data()
{
    QTest::addColumn<QString>("value");   // a picture's file name, a link's address, an e-mail
    QTest::addColumn<QString>("address"); // the file name as the page's address of the image
    QTest::addColumn<QString>("escaped"); // any other value as written

    QTest::newRow("plain") << "me.png"
                           << "me.png"
                           << "me.png";
    QTest::newRow("space") << "my pic.gif"
                           << "my pic.gif"
                           << "my pic.gif";
    QTest::newRow("non-ASCII") << "fl\u00F6te.gif"
                               << "fl\u00F6te.gif"
                               << "fl\u00F6te.gif";
    // Left as it is, the first quote would close the attribute and the rest would be read as
    // further attributes of the tag.
    QTest::newRow("quote") << "x\" onerror=\"document.title='owned'\" y=\".gif"
                           << "x&quot; onerror=&quot;document.title='owned'&quot; y=&quot;.gif"
                           << "x&quot; onerror=&quot;document.title='owned'&quot; y=&quot;.gif";
    QTest::newRow("ampersand") << "a&b.gif"
                               << "a&amp;b.gif"
                               << "a&amp;b.gif";
    // The name itself contains an entity. Its ampersand is escaped again, so that a browser
    // decoding the value once gets the file's real name back.
    QTest::newRow("entity") << "&amp;.gif"
                            << "&amp;amp;.gif"
                            << "&amp;amp;.gif";
    // A browser would take what follows the sign for a fragment and ask for the file "a".
    QTest::newRow("hash") << "a#b.gif"
                          << "a%23b.gif"
                          << "a#b.gif";
    QTest::newRow("question mark") << "a?b=1.gif"
                                   << "a%3Fb=1.gif"
                                   << "a?b=1.gif";
    // Without the escape a browser would decode %41 to the letter A and look for another file.
    QTest::newRow("percent escape") << "%41.gif"
                                    << "%2541.gif"
                                    << "%41.gif";
    QTest::newRow("newline and tab") << "a\nb\t.gif"
                                     << "a%0Ab%09.gif"
                                     << "a\nb\t.gif";
    // A percent escape stands for a byte of the UTF-8 form, so this one character becomes two of
    // them.
    QTest::newRow("C1 control") << "a\u0085.gif"
                                << "a%C2%85.gif"
                                << "a\u0085.gif";
}

// One value goes through four places of the same page: the background's and the picture's address,
// a link and an e-mail. The copies are merely recorded, so names that a file system might refuse
// do no harm.
void tst_NetscapePageWriter::attributeValuesAreEscaped()
{
    QFETCH(QString, value);
    QFETCH(QString, address);
    QFETCH(QString, escaped);

    NetscapePageContent c = bare();
    chooseBackgroundImage(c, QStringLiteral("/pics/") + value);
    choosePicture(c, QStringLiteral("/pics/") + value);
    c.picCentered = false;
    c.wantLine3 = false;
    c.wantLinks = true;
    c.linkTitles[0] = QStringLiteral("A \"title\" & <b>markup</b>");
    c.linkUrls[0] = value;
    c.wantEmail = true;
    c.email = value;

    Session session;
    session.answers = {true, true};
    Lines buffer;
    assembleAsking(c, DocumentPath, buffer, session.asker(), session.copier());
    const QStringList lines = buffer.all();
    // Index 3 is the body tag's line, after the three lines of the head. value() gives an empty
    // string when the page is shorter, so the comparison fails without a crash.
    QCOMPARE(lines.value(3),
             QStringLiteral("<BODY BACKGROUND=\"") + address + QStringLiteral("\">"));
    QVERIFY2(lines.contains(QStringLiteral("<img src=\"") + address + QStringLiteral("\">")),
             qPrintable(lines.join(u'|')));
    // Text between tags stays as typed: the user may write markup there.
    QVERIFY2(lines.contains(linkItem(escaped, c.linkTitles[0])), qPrintable(lines.join(u'|')));
    // The same address stands in one line twice: escaped in the attribute and as typed between the
    // tags.
    QVERIFY2(lines.contains(QStringLiteral("You can reach me by e-mail at: <A HREF=\"mailto:") +
                            escaped + QStringLiteral("\">") + value + QStringLiteral("</A>")),
             qPrintable(lines.join(u'|')));
    // The preview places the images under the names of the real files.
    const QList<NetscapePageWriter::Image> images = NetscapePageWriter::images(c);
    // Background first, then picture. The names must be free of any escape, since they stand for
    // files and not for addresses.
    QCOMPARE(images.size(), 2);
    QCOMPARE(images.at(0).name, value);
    QCOMPARE(images.at(1).name, value);
}

void tst_NetscapePageWriter::noNulIsWritten()
{
    // A NUL stands in the middle, at the start and at the end of the texts, and within attributes
    // as well as between tags. QStringLiteral keeps it, as it takes the length from the literal.
    NetscapePageContent c = defaults();
    c.title = QStringLiteral("My\0 page");
    c.headline = QStringLiteral("\0Head");
    c.wantParagraph = true;
    c.paragraph = QStringList{QStringLiteral("one\0two")};
    c.wantLinks = true;
    c.linkTitles[0] = QStringLiteral("ti\0tle");
    c.linkUrls[0] = QStringLiteral("https://a.example/\0");
    c.wantEmail = true;
    c.email = QStringLiteral("me\0@a.example");

    Session session;
    Lines buffer;
    assembleAsking(c, DocumentPath, buffer, session.asker(), session.copier());
    // Looks at the bytes that would be saved, so that no line can be missed. The checks after it
    // show that the characters around a dropped NUL have closed up.
    QVERIFY(!buffer.encoded().contains('\0'));
    const QStringList lines = buffer.all();
    QCOMPARE(lines.value(2), QStringLiteral("<HEAD><TITLE>My page</TITLE></HEAD>"));
    QVERIFY(lines.contains(QStringLiteral("<H1>Head</H1>")));
    QVERIFY(lines.contains(QStringLiteral("onetwo")));
    QVERIFY(
        lines.contains(linkItem(QStringLiteral("https://a.example/"), QStringLiteral("title"))));
    QVERIFY(lines.contains(QStringLiteral("You can reach me by e-mail at: <A "
                                          "HREF=\"mailto:me@a.example\">me@a.example</A>")));
}

void tst_NetscapePageWriter::escapedLineIsCutAsWritten()
{
    // Each "&" is written as five characters; the line keeps its first 255 as written, and
    // a NUL dropped counts for nothing.
    NetscapePageContent c = bare();
    c.wantLinks = true;
    c.linkTitles[0] = QStringLiteral("t");
    c.linkUrls[0] = QString(100, QChar(u'&')) + QChar(u'\0');
    Session session;
    Lines buffer;
    assembleAsking(c, DocumentPath, buffer, session.asker(), session.copier());
    // The item starts with 13 characters before the address, so 242 are left for it: 48 whole
    // escapes of five characters and the first two of the next. The cut falls inside an escape
    // here, unlike that of a picture's description.
    const QString written = linkItem(QStringLiteral("&amp;").repeated(100), QStringLiteral("t"));
    QVERIFY(written.size() > 255);
    QVERIFY(buffer.all().contains(written.left(255)));
}

void tst_NetscapePageWriter::pictureDescription_data()
{
    // The picture's line with its description: escaped as every attribute value, held to the
    // box's length, and shortened rather than cut, so that the tag always closes.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("line");

    QTest::newRow("none: the tag as before") << "me.png" << QString() << "<img src=\"me.png\">";
    QTest::newRow("plain") << "me.png"
                           << "My cat asleep on the sofa"
                           << "<img src=\"me.png\" ALT=\"My cat asleep on the sofa\">";
    QTest::newRow("quotes and ampersands")
        << "me.png"
        << "Tom & \"Jerry\" <b>"
        << "<img src=\"me.png\" ALT=\"Tom &amp; &quot;Jerry&quot; <b>\">";
    // Spaces count as a description and are kept; an empty text alone leaves the attribute out.
    QTest::newRow("spaces only") << "me.png"
                                 << "   "
                                 << "<img src=\"me.png\" ALT=\"   \">";
    // The longest name a dialog gives (the path holds at most 79 characters) and the longest
    // description the box takes fit the line whole.
    const QString longName = QString(74, QLatin1Char('n')) + QStringLiteral(".png");
    // 124 letters and one emoji make 125 characters, the most that is kept. With the name's 78
    // characters and 19 of markup the line comes to 222.
    const QString longest = QString(124, QLatin1Char('d')) + QStringLiteral("🚂");
    QTest::newRow("longest name, longest description")
        << longName << longest
        << QStringLiteral("<img src=\"") + longName + QStringLiteral("\" ALT=\"") + longest +
               QStringLiteral("\">");
    // Cut to 125 characters although the line has room for all 130: the box's limit holds by
    // itself.
    QTest::newRow("longer than the box takes")
        << "me.png" << QString(130, QLatin1Char('d'))
        << QStringLiteral("<img src=\"me.png\" ALT=\"") + QString(125, QLatin1Char('d')) +
               QStringLiteral("\">");
    // 158 characters are left for the description; each quote takes six, and the one that
    // would pass the limit is left out whole.
    QTest::newRow("escapes longer than the line")
        << longName << QString(125, QLatin1Char('"'))
        << QStringLiteral("<img src=\"") + longName + QStringLiteral("\" ALT=\"") +
               QStringLiteral("&quot;").repeated(26) + QStringLiteral("\">");
    // A name that fills the line leaves no room: the line is cut as any, without a
    // description.
    const QString filling = QString(250, QLatin1Char('p'));
    // The tag's start takes 10 characters and the name 250, so the line is over the limit before
    // any description. It keeps 245 characters of the name and no end.
    QTest::newRow("a name that fills the line")
        << filling << "My cat" << (QStringLiteral("<img src=\"") + filling).left(255);
}

void tst_NetscapePageWriter::pictureDescription()
{
    QFETCH(QString, name);
    QFETCH(QString, description);
    QFETCH(QString, line);
    NetscapePageContent c = bare();
    choosePicture(c, QStringLiteral("/pics/") + name);
    c.picDescription = description;
    c.picCentered = false;
    c.wantLine3 = false;
    Session session;
    session.answers = {true};
    Lines buffer;
    assembleAsking(c, DocumentPath, buffer, session.asker(), session.copier());
    // Filtering by the tag's start also proves that the picture is written once and that its
    // description did not spill onto another line.
    QCOMPARE(buffer.all().filter(QStringLiteral("<img")), QStringList{line});
    QVERIFY(TextLimit::length(line) <= 255);
    // Refused, the picture takes its description with it.
    Session refusing;
    // The same content with the answer No: neither the picture nor its ALT text may turn up
    // anywhere on the page.
    refusing.answers = {false};
    Lines refused;
    assembleAsking(c, DocumentPath, refused, refusing.asker(), refusing.copier());
    QVERIFY(!refused.all().join(u'|').contains(QLatin1String("ALT=")));
}

void tst_NetscapePageWriter::savedAsUtf8()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    NetscapePageContent c = bare();
    // Characters outside ASCII make the saved file start with a byte order mark. The default page
    // is expected without one: its bytes begin with the HTML tag at once.
    c.title = QStringLiteral("Café 日本 😀");
    Lines buffer;
    Session session;
    assembleAsking(c, dir.filePath(QStringLiteral("page.html")), buffer, session.asker(),
                   session.copier());
    buffer.saveToFile(dir.filePath(QStringLiteral("page.html")));
    const QByteArray saved = TestFiles::read(dir.filePath(QStringLiteral("page.html")));
    // The byte order mark, so that a Web server naming no character set cannot spoil it.
    QVERIFY(saved.startsWith("\xEF\xBB\xBF<HTML>\r\n"));
    QVERIFY(saved.contains("\r\n<HEAD><TITLE>Caf\xC3\xA9 \xE6\x97\xA5\xE6\x9C\xAC "
                           "\xF0\x9F\x98\x80</TITLE></HEAD>\r\n"));
}

void tst_NetscapePageWriter::largestDocument()
{
    Session session;
    session.answers = {true, true};
    Lines buffer;
    assembleAsking(largestContent(), DocumentPath, buffer, session.asker(), session.copier());
    // Fixes the number of lines with both images accepted, so that a line added to or lost from
    // any section shows here.
    QCOMPARE(buffer.count(), 149);
    QCOMPARE(session.copies.size(), 2);
    for (const QString &line : buffer.all())
        QVERIFY(line.size() <= 255);
}

// The size is written when quick pictures are ticked and the size is known; a default QSize is
// invalid and stands for an unknown one. The tag in each row is the complete line to expect.
void tst_NetscapePageWriter::pictureTagNamesItsSize_data()
{
    QTest::addColumn<bool>("quick");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("tag");
    QTest::newRow("quick, size known")
        << true << QSize(1200, 1600) << QString()
        << QStringLiteral("<img src=\"portrait.jpg\" WIDTH=1200 HEIGHT=1600>");
    QTest::newRow("quick, size unknown")
        << true << QSize() << QString() << QStringLiteral("<img src=\"portrait.jpg\">");
    // The description follows the size.
    QTest::newRow("quick and described")
        << true << QSize(1200, 1600) << QStringLiteral("Me & \"Red\"")
        << QStringLiteral("<img src=\"portrait.jpg\" WIDTH=1200 HEIGHT=1600 ALT=\"Me &amp; "
                          "&quot;Red&quot;\">");
    // Unticked, the page is as it always was, whatever lies beside it.
    QTest::newRow("not quick") << false << QSize(1200, 1600) << QString()
                               << QStringLiteral("<img src=\"portrait.jpg\">");
}

// With pictures quick to load the picture's tag names the size of the file beside the page, so
// that the page does not jump while it loads.
void tst_NetscapePageWriter::pictureTagNamesItsSize()
{
    QFETCH(bool, quick);
    QFETCH(QSize, size);
    QFETCH(QString, description);
    QFETCH(QString, tag);
    NetscapePageContent c = bare();
    choosePicture(c, QStringLiteral("/pics/portrait.jpg"));
    c.picDescription = description;
    c.picCentered = false;
    c.wantLine3 = false;
    c.quickPictures = quick;
    // The size is read from the content. Nothing is measured in this test, and the picture's file
    // need not exist.
    c.pictureSize = size;
    for (const bool phones : {false, true}) {
        c.wantPhones = phones;
        Lines buffer;
        // Default answers let the lines of the images through, as if the copies had been accepted,
        // so no Session is needed.
        NetscapePageWriter::assemble(c, {}, buffer);
        const QStringList lines = page(QStringLiteral("<BODY>"), {tag});
        const QStringList shaped = phones ? onPhones(lines) : lines;
        // The note is expected as soon as the option is ticked, also in the row where the size is
        // unknown. It is added after the shaping for phones, so it has to find its place in either
        // head.
        QCOMPARE(buffer.all(), quick ? PageLines::noting(shaped) : shaped);
    }
}

// The last row differs from the one before it by its answers alone: with both copies refused the
// page names no image, yet the note is still expected.
void tst_NetscapePageWriter::quickPicturesAreNoted_data()
{
    QTest::addColumn<bool>("background");
    QTest::addColumn<bool>("picture");
    QTest::addColumn<ImageAnswers>("answers");
    QTest::newRow("no image") << false << false << ImageAnswers();
    QTest::newRow("the background image only") << true << false << ImageAnswers();
    QTest::newRow("the picture only") << false << true << ImageAnswers();
    QTest::newRow("both images") << true << true << ImageAnswers();
    QTest::newRow("both, their copies refused") << true << true << ImageAnswers{false, false, {}};
}

// Ticked, the page notes the choice below the line that names the program, whatever images it
// names and whether or not the picture's size is known; it differs from the unticked page in
// that line alone.
void tst_NetscapePageWriter::quickPicturesAreNoted()
{
    QFETCH(bool, background);
    QFETCH(bool, picture);
    QFETCH(ImageAnswers, answers);
    NetscapePageContent c = bare();
    if (background)
        chooseBackgroundImage(c, QStringLiteral("/pics/back.jpg"));
    if (picture)
        choosePicture(c, QStringLiteral("/pics/photo.jpg"));
    for (const bool phones : {false, true}) {
        c.wantPhones = phones;
        c.quickPictures = false;
        Lines unticked;
        // The unticked page is made by the writer too, so this test shows the difference between
        // the two and not whether the rest of the page is right. No size is set, so the picture's
        // tag is the same in both.
        NetscapePageWriter::assemble(c, answers, unticked);
        c.quickPictures = true;
        Lines ticked;
        NetscapePageWriter::assemble(c, answers, ticked);
        QCOMPARE(ticked.all(), PageLines::noting(unticked.all()));
    }
}

// The background copies well and the picture fails, so the error arises halfway through the
// images. It must reach the caller with its own type and message.
void tst_NetscapePageWriter::copyErrorStopsTheAssembly()
{
    NetscapePageContent c = bare();
    chooseBackgroundImage(c, QStringLiteral("/pics/back.gif"));
    c.wantSubheadline = true;
    c.subheadline = QStringLiteral("Before");
    c.wantPicture = true;
    c.picLocation = QStringLiteral("/pics/missing.png");
    c.wantParagraph = true;
    c.paragraph = {QStringLiteral("After")};

    Session session;
    session.answers = {true, true};
    QStringList copied;
    // Takes the place of the Session's copier, which cannot fail. It throws before noting the
    // source, so the list holds successful copies alone.
    const auto copier = [&copied](const QString &source, const QString &,
                                  const ImageCopies::FileWork &) {
        if (source.contains(QStringLiteral("missing")))
            throw EFOpenError(source);
        copied << source;
    };
    Lines buffer;
    try {
        assembleAsking(c, DocumentPath, buffer, session.asker(), copier);
        QFAIL("the copy error did not reach the caller");
    } catch (const EFOpenError &error) {
        QCOMPARE(error.message(), QStringLiteral("Cannot open file /pics/missing.png"));
    }
    // The first image was copied before the second failed.
    QCOMPARE(copied, QStringList{QStringLiteral("/pics/back.gif")});
    // The copies come before the page: no line of it is written.
    QCOMPARE(buffer.count(), 0);
}

void tst_NetscapePageWriter::acceptedImagesAreCopiedNextToTheDocument()
{
    QTemporaryDir pictures;
    QTemporaryDir documents;
    QVERIFY(pictures.isValid() && documents.isValid());
    // The two files differ in length and pattern, so that images swapped or cut short on the way
    // would be noticed.
    const QByteArray backBytes = TestFiles::pattern(9000, 1);
    const QByteArray picBytes = TestFiles::pattern(20000, 2);
    QVERIFY(TestFiles::write(pictures.filePath(QStringLiteral("back.gif")), backBytes));
    QVERIFY(TestFiles::write(pictures.filePath(QStringLiteral("me.png")), picBytes));

    NetscapePageContent c = bare();
    chooseBackgroundImage(c, pictures.filePath(QStringLiteral("back.gif")));
    choosePicture(c, pictures.filePath(QStringLiteral("me.png")));
    c.picCentered = false;
    c.wantLine3 = false;

    Session session;
    session.answers = {true, true};
    Lines buffer;
    const QString document = documents.filePath(QStringLiteral("page.html"));
    // Passing copyFile makes the copies real; the questions are still answered by the Session.
    assembleAsking(c, document, buffer, session.asker(), copyFile);
    buffer.saveToFile(document);

    QCOMPARE(TestFiles::read(documents.filePath(QStringLiteral("back.gif"))), backBytes);
    QCOMPARE(TestFiles::read(documents.filePath(QStringLiteral("me.png"))), picBytes);
    // The complete listing: the two images under their own names and the page, with no temporary
    // file left among them.
    QCOMPARE(TestFiles::entries(documents.path()),
             (QStringList{QStringLiteral("back.gif"), QStringLiteral("me.png"),
                          QStringLiteral("page.html")}));
    QVERIFY(buffer.all().contains(QStringLiteral("<BODY BACKGROUND=\"back.gif\">")));
    QVERIFY(buffer.all().contains(QStringLiteral("<img src=\"me.png\">")));
}

// With pictures quick to load both images are made so as they are brought beside the page,
// and the page names the picture's size. Finish again finds them there as it made them, and
// asks no more than the copy questions; a picture that lies there already is measured.
void tst_NetscapePageWriter::quickPicturesAreMadeBesideTheDocument()
{
    QTemporaryDir pictures;
    QTemporaryDir documents;
    QVERIFY(pictures.isValid() && documents.isValid());
    const QString photo = pictures.filePath(QStringLiteral("photo.jpg"));
    // An empty text means that the photo was written. The picture is larger than the page will
    // carry: 1800 by 2400 becomes 1200 by 1600, two thirds of each side.
    QCOMPARE(PhonePhotos::writePhoneJpeg(photo, PhonePhotos::scene(QSize(1800, 2400)), true),
             QString());
    const QString back = pictures.filePath(QStringLiteral("back.png"));
    QVERIFY(PhonePhotos::scene(QSize(2400, 600)).save(back, "png"));
    // Kept for the end, to show that the user's own photo was read and not altered.
    const QByteArray photoBytes = TestFiles::read(photo);

    NetscapePageContent c = bare();
    chooseBackgroundImage(c, back);
    choosePicture(c, photo);
    c.picCentered = false;
    c.wantLine3 = false;
    c.quickPictures = true;
    const QString document = documents.filePath(QStringLiteral("page.html"));
    // The second round meets the files made by the first. They differ from the originals in folder
    // "pictures", yet no question about replacing them may come up.
    for (int finish = 0; finish < 2; ++finish) {
        Session session;
        session.answers = {true, true};
        const ImageAnswers answers = ImageCopies::offer(c, document, session.asker(), copyFile);
        QCOMPARE(session.questions, (QStringList{copyQuestion(back), copyQuestion(photo)}));
        QCOMPARE(answers.pictureSize, QSize(1200, 1600));
        // The offer returns the measured size with its answers, but the writer reads it from the
        // content. Without this step the tag would carry no size.
        c.pictureSize = answers.pictureSize;
        Lines buffer;
        NetscapePageWriter::assemble(c, answers, buffer);
        QVERIFY(buffer.all().contains(
            QStringLiteral("<img src=\"photo.jpg\" WIDTH=1200 HEIGHT=1600>")));
    }
    const QString made = documents.filePath(QStringLiteral("photo.jpg"));
    QCOMPARE(WebPicture::shownSize(made), QSize(1200, 1600));
    // The photo made for the page must carry none of the tags that this helper looks for.
    QCOMPARE(PhonePhotos::revealingTags(made), QStringList());
    // Scaled to four fifths on both sides, 2400 to 1920 and 600 to 480, so the proportions are
    // kept.
    QCOMPARE(WebPicture::shownSize(documents.filePath(QStringLiteral("back.png"))),
             QSize(1920, 480));
    QCOMPARE(TestFiles::read(photo), photoBytes);

    // The page opened again names its picture where it lies.
    choosePicture(c, made);
    c.background = NetscapePageContent::Background::Standard;
    // No answers are prepared: a question would be recorded and answered No. The size still has to
    // come back, read from the file beside the page.
    Session session;
    QCOMPARE(ImageCopies::offer(c, document, session.asker(), copyFile).pictureSize,
             QSize(1200, 1600));
    QCOMPARE(session.questions, QStringList());
}

void tst_NetscapePageWriter::imagesBesideTheDocumentAreNotAsked()
{
    // The images of a page opened again lie beside it: they are the files the page names, so
    // there is nothing to ask and nothing to copy. A link elsewhere to one of them is the same
    // file too.
    QTemporaryDir documents;
    QTemporaryDir elsewhere;
    QVERIFY(documents.isValid() && elsewhere.isValid());
    QVERIFY(TestFiles::write(documents.filePath(QStringLiteral("back.gif")), "GIF89a"));
    QVERIFY(TestFiles::write(documents.filePath(QStringLiteral("me.png")), "PNG"));
    // The picture is chosen through a link in another folder that leads to the file beside the
    // document. Comparing the paths alone would take it for a different file.
    QVERIFY(QFile::link(documents.filePath(QStringLiteral("me.png")),
                        elsewhere.filePath(QStringLiteral("me.png"))));
    NetscapePageContent c = bare();
    chooseBackgroundImage(c, documents.filePath(QStringLiteral("back.gif")));
    choosePicture(c, elsewhere.filePath(QStringLiteral("me.png")));

    // The page's lines, written when nothing is asked and nothing copied.
    const auto unasked = [&] {
        // A fresh Session per call, so that the second use does not see the records of the first.
        Session session;
        Lines buffer;
        assembleAsking(c, documents.filePath(QStringLiteral("page.html")), buffer, session.asker(),
                       session.copier());
        // What was asked or copied is returned in place of the lines, so that a failed comparison
        // shows it.
        if (!session.questions.isEmpty() || !session.copies.isEmpty())
            return QStringList{session.questions + session.copies};
        return buffer.all();
    };
    const QStringList lines = unasked();
    QVERIFY(lines.contains(QStringLiteral("<BODY BACKGROUND=\"back.gif\">")));
    QVERIFY(lines.contains(QStringLiteral("<img src=\"me.png\">")));

    // One named beside the document that has gone since is still the file the page names
    // there: no copy could bring it back, so none is offered.
    QVERIFY(QFile::remove(documents.filePath(QStringLiteral("back.gif"))));
    // The file is gone but the page stays the same, its body tag included.
    QCOMPARE(unasked(), lines);
}

// Both images have the same file name, so the second copy meets the first at the destination. The
// last answer of a row with a "replace" step belongs to that question; a No there counts like a
// refused copy for the image concerned.
void tst_NetscapePageWriter::differentFileAtTheDestination_data()
{
    // Folders "a" and "b" each hold an x.gif; "doc" is the document's. Each image is named by
    // its folder, empty for none; `stranger` is a file x.gif already in "doc".
    QTest::addColumn<QString>("background");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<bool>("stranger");
    QTest::addColumn<bool>("sameBytes"); // whether b/x.gif holds a/x.gif's bytes
    QTest::addColumn<QList<bool>>("answers");
    QTest::addColumn<QStringList>("asked"); // "copy <folder>" or "replace", in order
    QTest::addColumn<QString>("left");      // whose bytes doc/x.gif holds at the end
    QTest::addColumn<bool>("backgroundNamed");
    QTest::addColumn<bool>("pictureNamed");

    // The background is handled before the picture, so the folder that is asked about first is the
    // background's.
    const QStringList both{"copy a", "copy b", "replace"};
    const QStringList swapped{"copy b", "copy a", "replace"};
    // The mirrored order is needed because it is the role that decides which comes first, not the
    // folder's name.
    QTest::newRow("picture b replaces background a")
        << "a"
        << "b" << false << false << QList<bool>{true, true, true} << both << "b" << true << true;
    QTest::newRow("picture b kept out, background a stays")
        << "a"
        << "b" << false << false << QList<bool>{true, true, false} << both << "a" << true << false;
    QTest::newRow("picture a replaces background b")
        << "b"
        << "a" << false << false << QList<bool>{true, true, true} << swapped << "a" << true << true;
    QTest::newRow("picture a kept out, background b stays")
        << "b"
        << "a" << false << false << QList<bool>{true, true, false} << swapped << "b" << true
        << false;
    // The second file already lies at the destination byte for byte, so no replacing is asked
    // about and both images are named. "a" and "b" are equally right for what is left.
    QTest::newRow("same bytes in both folders ask nothing")
        << "a"
        << "b" << false << true << QList<bool>{true, true} << QStringList{"copy a", "copy b"} << "a"
        << true << true;
    QTest::newRow("stranger's file kept, background refused")
        << "a"
        << "" << true << false << QList<bool>{true, false} << QStringList{"copy a", "replace"}
        << "stranger" << false << false;
    QTest::newRow("stranger's file replaced by the picture")
        << ""
        << "b" << true << false << QList<bool>{true, true} << QStringList{"copy b", "replace"}
        << "b" << false << true;
}

void tst_NetscapePageWriter::differentFileAtTheDestination()
{
    QFETCH(QString, background);
    QFETCH(QString, picture);
    QFETCH(bool, stranger);
    QFETCH(bool, sameBytes);
    QFETCH(QList<bool>, answers);
    QFETCH(QStringList, asked);
    QFETCH(QString, left);
    QFETCH(bool, backgroundNamed);
    QFETCH(bool, pictureNamed);

    QTemporaryDir root;
    QVERIFY(root.isValid());
    QVERIFY(QDir(root.path()).mkpath(QStringLiteral("a")) &&
            QDir(root.path()).mkpath(QStringLiteral("b")) &&
            QDir(root.path()).mkpath(QStringLiteral("doc")));
    // Files a and b have the same length and differ by their pattern, so the code under test has
    // to compare contents and not sizes. With sameBytes both get the same pattern.
    const QMap<QString, QByteArray> bytes{{"a", TestFiles::pattern(9000, 1)},
                                          {"b", TestFiles::pattern(9000, sameBytes ? 1 : 2)},
                                          {"stranger", TestFiles::pattern(500, 3)}};
    auto image = [&root](const QString &folder) {
        return root.filePath(folder + QStringLiteral("/x.gif"));
    };
    QVERIFY(TestFiles::write(image("a"), bytes["a"]));
    QVERIFY(TestFiles::write(image("b"), bytes["b"]));
    // Put there before the page is assembled, as a file that neither image has brought.
    if (stranger)
        QVERIFY(TestFiles::write(image("doc"), bytes["stranger"]));

    NetscapePageContent c = bare();
    if (!background.isEmpty())
        chooseBackgroundImage(c, image(background));
    if (!picture.isEmpty())
        choosePicture(c, image(picture));
    c.picCentered = false;
    c.wantLine3 = false;
    Session session;
    session.answers = answers;
    Lines buffer;
    // Real copies are needed: whether the second one meets a different file depends on what the
    // first has left on the disk.
    assembleAsking(c, root.filePath(QStringLiteral("doc/page.htm")), buffer, session.asker(),
                   copyFile);

    QStringList questions;
    // Turns the short steps into full questions. mid(5) drops the word "copy" with its space and
    // leaves the folder's name; a replace question names the file at the destination.
    for (const QString &step : asked)
        questions << (step == QLatin1String("replace") ? ImageCopies::replaceQuestion(image("doc"))
                                                       : copyQuestion(image(step.mid(5))));
    QCOMPARE(session.questions, questions);
    // The wording that the program shows has to agree with the one in DialogTexts, which the name
    // without a qualifier refers to.
    QCOMPARE(ImageCopies::replaceQuestion(image("doc")), replaceQuestion(image("doc")));

    // A refused replacement leaves the lines of a refused copy question.
    const QString body = backgroundNamed        ? QStringLiteral("<BODY BACKGROUND=\"x.gif\">")
                         : background.isEmpty() ? QStringLiteral("<BODY>")
                                                : QString();
    // Centring and rule are off, so the picture's block is either this one line or nothing.
    const QStringList middle =
        pictureNamed ? QStringList{QStringLiteral("<img src=\"x.gif\">")} : QStringList();
    QCOMPARE(buffer.all(), page(body, middle));
    // The bytes tell which file won, which the lines cannot show, as the name is x.gif in any
    // case.
    QCOMPARE(TestFiles::read(image("doc")), bytes[left]);
    // The page itself is not saved in this test, so x.gif is the only entry; anything more would
    // be a leftover of a copy or a replacement.
    QCOMPARE(TestFiles::entries(root.filePath(QStringLiteral("doc"))),
             QStringList{QStringLiteral("x.gif")});
}

QTEST_MAIN(tst_NetscapePageWriter)
#include "tst_netscapepagewriter.moc"
