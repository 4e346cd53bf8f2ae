// SPDX-License-Identifier: MIT

#include "Chromium.h"
#include "DialogTexts.h"
#include "LocalHttpServer.h"
#include "NetscapePageWriter.h"
#include "PhonePhotos.h"
#include "SharedLines.h"
#include "SiteFixture.h"
#include "StartUp.h"
#include "TestImages.h"
#include "Web1.h"
#include "WizardSession.h"

#include <QDir>
#include <QJsonArray>
#include <QTest>
#include <QUrl>

using DialogTexts::copyQuestion;
using DialogTexts::SaveTitle;

// The pages the program writes, as a reader's browser shows them: Debian's Chromium, headless,
// opens the written file and reports its texts, links, computed colours and loaded images.
class tst_Browser : public QObject, private SiteFixture
{
    Q_OBJECT
private slots:
    void initTestCase();
    // Qt Test runs this before each test function, and before each row of phonePhoto(), with
    // cleanup() after it, so no case sees the folders or the window state another one left.
    void init();
    void cleanup();

    void customColoursTextsAndPicture();
    void backgroundImageAndPictureNextToThePage();
    void internetExplorerStyle();
    void servedByAWebServerThatNamesNoCharacterSet();
    void phonePhoto_data();
    void phonePhoto();

private:
    // Walks from "Welcome" to "Netscape2" with the given title and headline typed.
    void toPictures(WizardSession &user, const QString &title, const QString &headline);
};

namespace {

// Typed as title and headline: accents, Japanese and an emoji outside the 16-bit range.
const QString UnicodeTitle = QStringLiteral("Caf\u00E9 \u65E5\u672C \U0001F600");
// Unlike the title's Japanese and emoji, all of these characters exist in Latin-1, so the two
// strings together cover text that fits the old character set and text that does not.
const QString UnicodeHeadline = QStringLiteral("Gr\u00FC\u00DFe aus K\u00F6ln");

// Fully encoded, because the result is compared as plain text with the address the browser
// reports: a space in the path, for instance, has to read %20 on both sides.
QString fileUrl(const QString &path)
{
    return QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded);
}

} // namespace

// A skip here, in initTestCase(), skips all the test functions, so a machine without the browser
// reports a skip and not a row of failures.
void tst_Browser::initTestCase()
{
    if (Chromium::executable().isEmpty())
        QSKIP("chromium is not on PATH (the Makefile's test target installs it)");
}

void tst_Browser::init()
{
    makeFolders(QDir::tempPath() + QStringLiteral("/vb-XXXXXX"));
    // A check that fails inside a helper returns from that helper only. Without this test init()
    // would go on to write images into folders that may not exist.
    if (QTest::currentTestFailed())
        return;
    // The two images differ in size, 3 by 2 and 5 by 4 pixels, so the sizes the browser reports
    // later also tell which image it loaded.
    QVERIFY(TestImages::write(path(QStringLiteral("src/pic.gif")), TestImages::gif(3, 2, Qt::red)));
    QVERIFY(TestImages::writeJpeg(path(QStringLiteral("src/tile.jpg")), 5, 4, Qt::blue));
    // A new window for each case: toPictures() counts its clicks from the first page and relies on
    // nothing being chosen yet.
    m_window = StartUp::createMainWindow(m_dialogs);
}

void tst_Browser::cleanup()
{
    // Called after a failed test as well, so the early returns in the tests need no clean-up of
    // their own.
    removeFolders();
}

// Needs a window still on its first page. Its checks return from this function only, so each
// caller has to ask QTest::currentTestFailed() afterwards and stop; otherwise it would go on
// clicking on the wrong page.
void tst_Browser::toPictures(WizardSession &user, const QString &title, const QString &headline)
{
    TForm1 &form = user.form();
    QVERIFY(user.activate());
    USER(user, click(form.NextButton));
    // Leaves the page where the style is chosen without touching it: the Netscape style is the one
    // already selected, whereas internetExplorerStyle() has to click the other at this point.
    USER(user, click(form.NextButton));
    user.type(form.title, title);
    user.type(form.headline, headline);
    USER(user, click(form.NextButton));
    QCOMPARE(user.page(), Pages::Netscape2);
}

// Fills in the optional parts page by page, saves, and then checks the result twice: dumpDom()
// gives the markup as the browser understood it, for texts and links, and inspect() gives what it
// made of it, for colours and loaded images.
void tst_Browser::customColoursTextsAndPicture()
{
    TForm1 &form = *m_window;
    WizardSession user(form);
    toPictures(user, UnicodeTitle, UnicodeHeadline);
    if (QTest::currentTestFailed())
        return;

    // Ticking the box has to put the focus into the field beside it, as typeText() types without
    // clicking first. The paragraph and e-mail steps below depend on the same thing.
    USER(user, click(form.wantsubheadline));
    WizardSession::typeText(form.subheadline, QStringLiteral("\u00C0 la carte"));
    USER(user, choosePicture(QStringLiteral("pic.gif")));
    USER(user, click(form.NextButton));

    USER(user, click(form.RGBbgcolor));
    // The three channels differ in both colours, so a mix-up of red and blue would show. FF 80 00
    // must come back as rgb(255, 128, 0), and 0F A0 FF, with its leading zero digit, as rgb(15,
    // 160, 255).
    USER(user, chooseColour(form.SpeedButton1, QColor(0xFF, 0x80, 0x00)));
    USER(user, click(form.wanttextcolor));
    USER(user, chooseColour(form.SpeedButton2, QColor(0x0F, 0xA0, 0xFF)));
    USER(user, click(form.NextButton));

    USER(user, click(form.wantparagraph));
    WizardSession::typeText(form.paragraph,
                            QStringLiteral("Premi\u00E8re ligne\nZweite \u65E5\u672C \U0001F600"));
    USER(user, click(form.NextButton));

    USER(user, click(form.wantlinks));
    user.type(form.linktitletext, QStringLiteral("\u00C9cole"));
    user.type(form.linkurltext, QStringLiteral("https://ecole.example/"));
    // The two fields become a link of the page through this button; the text typed into them is
    // looked for later as one complete anchor.
    USER(user, click(form.addbutton));
    USER(user, click(form.NextButton));
    USER(user, click(form.wantemail));
    WizardSession::typeText(form.email, QStringLiteral("me@example.org"));

    const QString site = path(QStringLiteral("site"));
    // The answers are queued before the click, since the dialogs open and must be answered while
    // the click is still being handled. The name is typed without an extension; the page is then
    // expected as colours.htm.
    user.dialogs()
        .typeFileName(SaveTitle, site + QStringLiteral("/colours"))
        .question(copyQuestion(path(QStringLiteral("src/pic.gif"))), QMessageBox::Yes);
    USER(user, click(form.NextButton));
    QCOMPARE(user.page(), Pages::End);
    const QString page = site + QStringLiteral("/colours.htm");

    // Opened as a reader opens it: the markup declares no character set, and the browser must
    // still show the typed text as typed.
    QString error;
    // The two lines of the paragraph are looked for separately, so the check does not depend on
    // the markup the program puts between them.
    const QString dom = Chromium::dumpDom(page, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    for (const QString &expected :
         {QStringLiteral("<title>%1</title>").arg(UnicodeTitle),
          QStringLiteral("<h1>%1</h1>").arg(UnicodeHeadline),
          QStringLiteral("<h2>\u00C0 la carte</h2>"), QStringLiteral("Premi\u00E8re ligne"),
          QStringLiteral("Zweite \u65E5\u672C \U0001F600"),
          QStringLiteral("<a href=\"https://ecole.example/\">\u00C9cole</a>"),
          QStringLiteral("<a href=\"%1\">Dorvel's Homepage</a>")
              .arg(NetscapePageWriter::makerHomePage()),
          QStringLiteral("<a href=\"mailto:me@example.org\">me@example.org</a>"),
          QStringLiteral("<a href=\"%1\">HTML <i>Vantrel</i></a>").arg(SharedLines::productPage())})
        QVERIFY2(dom.contains(expected),
                 qPrintable(QStringLiteral("%1 not in:\n%2").arg(expected, dom.left(4000))));

    const QJsonObject seen = Chromium::inspect(page, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // A failure can arrive in two ways: as text in `error`, or as an "error" entry in the object
    // returned. Both are ruled out before any value is read, so that the cause is printed and not
    // a puzzling mismatch.
    QVERIFY2(!seen.contains(QLatin1String("error")),
             qPrintable(seen.value(QLatin1String("error")).toString()));
    QCOMPARE(seen.value(QLatin1String("title")).toString(), UnicodeTitle);
    QCOMPARE(seen.value(QLatin1String("background")).toString(),
             QStringLiteral("rgb(255, 128, 0)"));
    QCOMPARE(seen.value(QLatin1String("color")).toString(), QStringLiteral("rgb(15, 160, 255)"));
    const QJsonArray images = seen.value(QLatin1String("images")).toArray();
    QCOMPARE(images.size(), 1);
    const QJsonObject picture = images.first().toObject();
    // The address must be that of the copy in the site folder, not of the original in src.
    QCOMPARE(picture.value(QLatin1String("url")).toString(),
             fileUrl(site + QStringLiteral("/pic.gif")));
    QCOMPARE(picture.value(QLatin1String("width")).toInt(), 3);
    QCOMPARE(picture.value(QLatin1String("height")).toInt(), 2);
    // Four links: the one added by hand, the mail address, and the maker's and the product's
    // pages, which the test did not type.
    QCOMPARE(seen.value(QLatin1String("links")).toArray().size(), 4);
}

// Both kinds of image, the one behind the page and the one in it, must be copied beside the page
// and found there by the browser.
void tst_Browser::backgroundImageAndPictureNextToThePage()
{
    TForm1 &form = *m_window;
    WizardSession user(form);
    toPictures(user, QStringLiteral("Images"), QStringLiteral("Two pictures"));
    if (QTest::currentTestFailed())
        return;

    USER(user, choosePicture(QStringLiteral("pic.gif")));
    USER(user, click(form.NextButton));
    USER(user, chooseBackgroundImage(QStringLiteral("tile.jpg")));
    // Three steps from the background page: to the paragraph, to the links, and on to "Done". The
    // optional parts on the way stay unticked.
    USER(user, click(form.NextButton, 3));
    QCOMPARE(user.page(), Pages::Done);

    const QString site = path(QStringLiteral("site"));
    // Steps are answered in the order they are queued, so this also fixes the order of the
    // program's questions: the name first, then the background, then the picture.
    user.dialogs()
        .typeFileName(SaveTitle, site + QStringLiteral("/images"))
        .question(copyQuestion(path(QStringLiteral("src/tile.jpg"))), QMessageBox::Yes)
        .question(copyQuestion(path(QStringLiteral("src/pic.gif"))), QMessageBox::Yes);
    USER(user, click(form.NextButton));
    QCOMPARE(user.page(), Pages::End);

    // The sources go away: what the page shows must come from the copies beside it.
    QVERIFY(QDir(path(QStringLiteral("src"))).removeRecursively());

    QString error;
    const QJsonObject seen = Chromium::inspect(site + QStringLiteral("/images.htm"), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY2(!seen.contains(QLatin1String("error")),
             qPrintable(seen.value(QLatin1String("error")).toString()));
    QCOMPARE(seen.value(QLatin1String("title")).toString(), QStringLiteral("Images"));
    QCOMPARE(seen.value(QLatin1String("h1")).toArray(), QJsonArray{QStringLiteral("Two pictures")});
    QCOMPARE(seen.value(QLatin1String("backgroundImage")).toString(),
             QStringLiteral("url(\"%1\")").arg(fileUrl(site + QStringLiteral("/tile.jpg"))));
    // The natural size of tile.jpg as init() wrote it, which shows that the image was really
    // loaded and not merely named in the style.
    QCOMPARE(seen.value(QLatin1String("backgroundSize")).toArray(), QJsonArray({5, 4}));
    const QJsonArray images = seen.value(QLatin1String("images")).toArray();
    // The background does not count as an image of the page, so only the picture is listed.
    QCOMPARE(images.size(), 1);
    QCOMPARE(images.first().toObject().value(QLatin1String("url")).toString(),
             fileUrl(site + QStringLiteral("/pic.gif")));
    QCOMPARE(images.first().toObject().value(QLatin1String("width")).toInt(), 3);
}

void tst_Browser::internetExplorerStyle()
{
    // The other style through its four pages, the real colour chooser and the real save
    // dialog: the browser shows the chosen font, the scrolling text, the colour and no margins.
    TForm1 &form = *m_window;
    WizardSession user(form);
    QVERIFY(user.activate());
    USER(user, click(form.NextButton));
    // Has to come between the two clicks on Next, because the style chosen here decides which page
    // the second one leads to.
    USER(user, click(form.microsoft));
    USER(user, click(form.NextButton));
    QCOMPARE(user.page(), Pages::Microsoft);
    const QString title = QStringLiteral("Caf\u00E9 \u65E5\u672C");
    user.type(form.mstitle, title);
    user.type(form.msheadline, QStringLiteral("Gr\u00FC\u00DFe"));
    // Tab on to the font list, then two steps down the list: "Courier New".
    USER(user, key(Qt::Key_Tab));
    // key() sends a key to wherever the focus is, so the focus is checked before the arrow keys;
    // elsewhere they would leave the font unchanged.
    QCOMPARE(form.focusWidget(), form.msfont);
    USER(user, key(Qt::Key_Down));
    USER(user, key(Qt::Key_Down));
    QCOMPARE(form.msfont->currentText(), QStringLiteral("Courier New"));
    USER(user, click(form.NextButton));

    USER(user, click(form.wantmarquee));
    WizardSession::typeText(form.marqueetext, QStringLiteral("Hello \u00E0 tous"));
    USER(user, click(form.marqueealternate));
    USER(user, click(form.NextButton));

    USER(user, click(form.mscustombgcolor));
    USER(user, chooseColour(form.MSSpeedButton, QColor(0x33, 0x66, 0x99)));
    USER(user, click(form.wantnomargins));
    USER(user, click(form.NextButton));

    USER(user, click(form.wantmsparagraph));
    WizardSession::typeText(form.msparagraph, QStringLiteral("Erste Zeile\nSecond line"));
    USER(user, click(form.NextButton));
    QCOMPARE(user.page(), Pages::Done);

    const QString site = path(QStringLiteral("site"));
    user.dialogs().typeFileName(SaveTitle, site + QStringLiteral("/explorer"));
    USER(user, click(form.NextButton));
    QCOMPARE(user.page(), Pages::End);
    // The end page must show the full name, with the extension that was not typed.
    QCOMPARE(form.filelocation->caption(), site + QStringLiteral("/explorer.htm"));
    const QString page = site + QStringLiteral("/explorer.htm");

    QString error;
    const QString dom = Chromium::dumpDom(page, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    for (const QString &expected : {QStringLiteral("Erste Zeile"), QStringLiteral("Second line")})
        QVERIFY2(dom.contains(expected), qPrintable(expected + " not in:\n" + dom.left(4000)));

    const QJsonObject seen = Chromium::inspect(page, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY2(!seen.contains(QLatin1String("error")),
             qPrintable(seen.value(QLatin1String("error")).toString()));
    QCOMPARE(seen.value(QLatin1String("title")).toString(), title);
    QCOMPARE(seen.value(QLatin1String("h1")).toArray(),
             QJsonArray{QStringLiteral("Gr\u00FC\u00DFe")});
    // The quotation marks belong to the value: the browser reports a font name that contains a
    // space in quotes.
    QCOMPARE(seen.value(QLatin1String("fontFamily")).toString(), QStringLiteral("\"Courier New\""));
    const QJsonArray marquees = seen.value(QLatin1String("marquees")).toArray();
    QCOMPARE(marquees.size(), 1);
    const QJsonObject marquee = marquees.first().toObject();
    // Shows that the browser made a real marquee of the tag; a tag it does not know would become
    // an HTMLUnknownElement.
    QCOMPARE(marquee.value(QLatin1String("element")).toString(),
             QStringLiteral("HTMLMarqueeElement"));
    // The attribute as written; the browser matches it without regard to case.
    QCOMPARE(marquee.value(QLatin1String("behavior")).toString().toLower(),
             QStringLiteral("alternate"));
    QCOMPARE(marquee.value(QLatin1String("text")).toString(), QStringLiteral("Hello \u00E0 tous"));
    // The colour picked above, 33 66 99 in hexadecimal, as decimal numbers.
    QCOMPARE(seen.value(QLatin1String("background")).toString(),
             QStringLiteral("rgb(51, 102, 153)"));
    // Browsers give a page's body a margin of 8 pixels by default, so zeros appear only if the
    // page asked for them.
    QCOMPARE(seen.value(QLatin1String("margins")).toArray(),
             QJsonArray({QStringLiteral("0px"), QStringLiteral("0px")}));
}

// Put on a Web server that names no character set, as the end page tells the user to do, the
// page still shows what was typed: the browser must not fall back to its Latin-1 guess.
void tst_Browser::servedByAWebServerThatNamesNoCharacterSet()
{
    TForm1 &form = *m_window;
    WizardSession user(form);
    toPictures(user, UnicodeTitle, UnicodeHeadline);
    if (QTest::currentTestFailed())
        return;
    USER(user, click(form.NextButton, 2));
    QCOMPARE(user.page(), Pages::Netscape4);
    USER(user, click(form.wantparagraph));
    // The dash and the euro sign do not exist in Latin-1. As UTF-8 read as Latin-1, the è would
    // turn into two characters, C3 and A8, and the comparison below would fail.
    WizardSession::typeText(form.paragraph, QStringLiteral("Premi\u00E8re ligne \u2013 \u20AC 5"));
    USER(user, click(form.NextButton, 2));
    QCOMPARE(user.page(), Pages::Done);
    const QString site = path(QStringLiteral("site"));
    user.dialogs().typeFileName(SaveTitle, site + QStringLiteral("/served"));
    USER(user, click(form.NextButton));
    QCOMPARE(user.page(), Pages::End);

    LocalHttpServer server(site);
    QVERIFY(server.begin());
    // The condition the whole test rests on: with a character set in this header the browser would
    // have nothing to guess, and the test would pass whatever the page says.
    QCOMPARE(LocalHttpServer::contentType(QStringLiteral("served.htm")), QByteArray("text/html"));
    QString error;
    const QString dom = Chromium::dumpDom(server.url(QStringLiteral("served.htm")), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // Proves that the text came through the server, with status 200, and not from the file or an
    // error page.
    QVERIFY2(server.requests().contains(QStringLiteral("GET /served.htm 200")),
             qPrintable(server.requests().join(QLatin1Char('\n'))));
    for (const QString &expected : {QStringLiteral("<title>%1</title>").arg(UnicodeTitle),
                                    QStringLiteral("<h1>%1</h1>").arg(UnicodeHeadline),
                                    QStringLiteral("Premi\u00E8re ligne \u2013 \u20AC 5")})
        QVERIFY2(dom.contains(expected),
                 qPrintable(QStringLiteral("%1 not in:\n%2").arg(expected, dom.left(4000))));
}

void tst_Browser::phonePhoto_data()
{
    QTest::addColumn<bool>("quick");
    QTest::newRow("quick to load") << true;
    QTest::newRow("as it is") << false;
}

// A phone's photo through the window, with the choice ticked and not, as the browser shows the
// page: made quick to load it comes at 1200 by 1600 pixels, upright, its tag naming that size,
// and a phone shows it within its screen; as it is, the browser turns the photo itself.
void tst_Browser::phonePhoto()
{
    QFETCH(bool, quick);
    const QString photo = path(QStringLiteral("src/photo.jpg"));
    // An empty string means the photo was written; otherwise the comparison prints the text
    // returned.
    QCOMPARE(PhonePhotos::writePhoneJpeg(photo, PhonePhotos::scene(QSize(1500, 2000)), true),
             QString());
    TForm1 &form = *m_window;
    WizardSession user(form);
    toPictures(user, QStringLiteral("Holidays"), QStringLiteral("At the sea"));
    if (QTest::currentTestFailed())
        return;
    USER(user, choosePicture(QStringLiteral("photo.jpg")));
    // Four steps from the picture page to "Done", through background, paragraph and links, all
    // left as they are.
    USER(user, click(form.NextButton, 4));
    QCOMPARE(user.page(), Pages::Done);
    USER(user, click(form.wantphones));
    if (quick)
        USER(user, click(form.wantquickpictures));
    // In the row without the click this checks that the choice is off by itself and that ticking
    // the one for phones did not switch it on.
    QCOMPARE(form.wantquickpictures->ticked(), quick);

    const QString site = path(QStringLiteral("site"));
    // Making the photo shows its progress, with the program's real delay, only when a busy
    // machine takes that long: watched, not required.
    user.dialogs()
        .watchProgress()
        .typeFileName(SaveTitle, site + QStringLiteral("/holidays"))
        .question(copyQuestion(photo), QMessageBox::Yes);
    USER(user, click(form.NextButton));
    QCOMPARE(user.page(), Pages::End);

    const QString page = site + QStringLiteral("/holidays.htm");
    QString error;
    const QJsonObject seen = Chromium::inspect(page, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    const QJsonArray images = seen.value(QLatin1String("images")).toArray();
    QCOMPARE(images.size(), 1);
    const QJsonObject picture = images.first().toObject();
    // 1500 by 2000 scaled by 0.8 gives 1200 by 1600, so the proportions are kept. Unscaled, the
    // browser must still report the upright size, width before height.
    QCOMPARE(picture.value(QLatin1String("width")).toInt(), quick ? 1200 : 1500);
    QCOMPARE(picture.value(QLatin1String("height")).toInt(), quick ? 1600 : 2000);
    // Compared as a list, so nothing else may stand in the tag: the size is named only for the
    // picture the program made itself.
    const QJsonArray attributes = quick ? QJsonArray{"src", "width", "height"} : QJsonArray{"src"};
    QCOMPARE(picture.value(QLatin1String("attributes")).toArray(), attributes);
    const QJsonObject phone = Chromium::layout(page, Chromium::Phone, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    const QJsonObject shown = phone.value(QLatin1String("images")).toArray().at(0).toObject();
    // Asked of both rows: the untouched photo, 1500 pixels wide and without a size in its tag, has
    // to fit the phone's screen too.
    QVERIFY(shown.value(QLatin1String("shown")).toDouble() <= Chromium::Phone.width);
    // Works in both directions: the picture made quick to load must have lost these tags, and the
    // plain copy must still have them, which shows that the photo had some to lose.
    QCOMPARE(PhonePhotos::revealingTags(site + QStringLiteral("/photo.jpg")).isEmpty(), quick);
}

QTEST_MAIN(tst_Browser)
#include "tst_browser.moc"
