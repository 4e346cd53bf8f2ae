// SPDX-License-Identifier: MIT

#include "ImageCopies.h"
#include "Language.h"
#include "Lines.h"
#include "MicrosoftPageContent.h"
#include "MicrosoftPageWriter.h"
#include "NetscapePageContent.h"
#include "NetscapePageWriter.h"
#include "PageLines.h"
#include "SharedLines.h"

#include <QTest>

// A page written in another language: its own phrases and the language named on its first
// line, taken from that language's catalogue whatever the interface speaks, while the
// questions around it speak the interface's language.
class tst_PageLanguage : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void netscapePage_data();
    void netscapePage();
    void microsoftPage_data();
    void microsoftPage();
    void pageLanguageIsNotTheInterfaces();
    void questionsSpeakTheInterface();

private:
    void addRows();
};

namespace {
// Used both as the answer given to the writers and in the link the tests look for, so the two
// cannot drift apart.
const QString Email = QStringLiteral("me@example.org");

// The one argument fills both markers: arg() replaces every occurrence of the lowest numbered
// marker, so the address stands in the link's target and in its text.
QString mailLink()
{
    return QStringLiteral("<A HREF=\"mailto:%1\">%1</A>").arg(Email);
}

QString productLink()
{
    return QStringLiteral("<A HREF=\"") + SharedLines::productPage() +
           QStringLiteral("\">HTML <i>Vantrel</i></A>");
}

// Runs the writer straight into a buffer, with no file written. The content asks for links and an
// e-mail address because their phrases are what the Netscape test looks for; without them those
// lines would not be on the page.
QStringList netscapeLines(const QString &language)
{
    NetscapePageContent c = PageLines::startingContent<NetscapePageContent>();
    c.language = language;
    c.wantLinks = true;
    c.linkTitles[0] = QStringLiteral("Zeitung");
    c.linkUrls[0] = QStringLiteral("https://example.org/");
    c.wantEmail = true;
    c.email = Email;
    Lines buffer;
    NetscapePageWriter::assemble(c, ImageAnswers{false, false, {}}, buffer);
    return buffer.all();
}

// Asks for no links, so the links' heading and the maker's title in the shared rows have no use on
// this page.
QStringList microsoftLines(const QString &language)
{
    auto c = PageLines::startingContent<MicrosoftPageContent>();
    c.language = language;
    c.wantEmail = true;
    c.email = Email;
    Lines buffer;
    MicrosoftPageWriter::assemble(c, buffer);
    return buffer.all();
}
} // namespace

// Qt Test calls this after each test function and each data row, also when one fails, so a
// language installed by one test does not reach the next.
void tst_PageLanguage::cleanup()
{
    Language::install(QString());
}

// Both data functions use this one table, so a language is added in one place. The values of a row
// must follow the order of the columns, and each row must fill all six.
void tst_PageLanguage::addRows()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("htmlLine");
    QTest::addColumn<QString>("linksHeading");
    QTest::addColumn<QString>("makerTitle");
    QTest::addColumn<QString>("email");  // with %1 for the address's link
    QTest::addColumn<QString>("footer"); // with %1 for the date, %2 for the product's link

    QTest::newRow("German") << "de"
                            << "<HTML LANG=\"de\">"
                            << "Hier sind einige Links:"
                            << "Die Homepage von Dorvel"
                            << "Sie erreichen mich per E-Mail unter: %1"
                            << "Diese Webseite wurde am %1 mit %2 erstellt";
    // The no-break spaces before the colons belong to the expected text: the lines are compared
    // whole, and an ordinary space there would not match.
    QTest::newRow("French") << "fr"
                            << "<HTML LANG=\"fr\">"
                            << "Voici quelques liens\u00A0:"
                            << "La page d’accueil de Dorvel"
                            << "Vous pouvez m’écrire à l’adresse\u00A0: %1"
                            << "Cette page Web a été créée le %1 avec %2";
    QTest::newRow("Spanish") << "es"
                             << "<HTML LANG=\"es\">"
                             << "Aquí tiene algunos enlaces:"
                             << "La página de Dorvel"
                             << "Puede escribirme a esta dirección: %1"
                             << "Esta página web se creó el %1 con %2";
    // English names no language: the page is the one the program always wrote.
    const QStringList english = {"<HTML>", "Here are some links:", "Dorvel's Homepage",
                                 "You can reach me by e-mail at: %1",
                                 "This Web Page was created on %1 with %2"};
    QTest::newRow("English") << "" << english[0] << english[1] << english[2] << english[3]
                             << english[4];
    // The language is named but has no catalogue, so the page must equal the English one in full,
    // its first line included: no LANG attribute for a language the text is not in.
    QTest::newRow("no catalogue is English")
        << "it" << english[0] << english[1] << english[2] << english[3] << english[4];
}

void tst_PageLanguage::netscapePage_data()
{
    addRows();
}

void tst_PageLanguage::netscapePage()
{
    QFETCH(QString, language);
    QFETCH(QString, htmlLine);
    QFETCH(QString, linksHeading);
    QFETCH(QString, makerTitle);
    QFETCH(QString, email);
    QFETCH(QString, footer);
    const QStringList lines = netscapeLines(language);
    QCOMPARE(lines.first(), htmlLine);
    // Counts the line as well, so a second opening tag further down would fail.
    QCOMPARE(lines.count(htmlLine), 1);
    // contains() matches a whole line and not a part of one. On failure the full page is printed,
    // since the answer alone would not tell which words came out.
    QVERIFY2(lines.contains(QStringLiteral("<H3>%1</H3>").arg(linksHeading)),
             qPrintable(lines.join(u'\n')));
    QVERIFY(lines.contains(QStringLiteral("<LI><A HREF=\"") + NetscapePageWriter::makerHomePage() +
                           QStringLiteral("\">") + makerTitle + QStringLiteral("</a>")));
    QVERIFY(lines.contains(email.arg(mailLink())));
    // The two-argument arg() fills both markers in one pass, so a percent sign inside the
    // product's link is not taken for a marker.
    QVERIFY(lines.contains(footer.arg(PageLines::Date, productLink())));
}

void tst_PageLanguage::microsoftPage_data()
{
    addRows();
}

void tst_PageLanguage::microsoftPage()
{
    QFETCH(QString, language);
    QFETCH(QString, htmlLine);
    QFETCH(QString, email);
    QFETCH(QString, footer);
    const QStringList lines = microsoftLines(language);
    QCOMPARE(lines.first(), htmlLine);
    QVERIFY(lines.contains(email.arg(mailLink())));
    QVERIFY(lines.contains(footer.arg(PageLines::Date, productLink())));
}

void tst_PageLanguage::pageLanguageIsNotTheInterfaces()
{
    // Both pages are taken before the interface changes its language. Taken after it, they would
    // equal the later ones even if the interface's language leaked into the page.
    const QStringList german = netscapeLines(QStringLiteral("de"));
    const QStringList english = netscapeLines(QString());
    Language::install(QStringLiteral("fr"));
    // Proves that French really was installed; otherwise the two comparisons below would pass
    // without testing anything.
    QCOMPARE(Language::current(), QStringLiteral("fr"));
    QCOMPARE(netscapeLines(QStringLiteral("de")), german);
    QCOMPARE(netscapeLines(QString()), english);
}

void tst_PageLanguage::questionsSpeakTheInterface()
{
    const QString path = QStringLiteral("/pictures/cat.gif");
    Language::install(QStringLiteral("de"));
    QCOMPARE(ImageCopies::copyQuestion(path),
             QStringLiteral("Darf das Bild /pictures/cat.gif in den Ordner der HTML-Datei "
                            "kopiert werden?"));
    // Changes the language back within the test, so that the same question is seen to follow the
    // interface both ways.
    Language::install(QString());
    QCOMPARE(ImageCopies::copyQuestion(path),
             QStringLiteral("Is it ok to copy the picture: /pictures/cat.gif to the location "
                            "of the HTML file?"));
}

QTEST_GUILESS_MAIN(tst_PageLanguage)
#include "tst_pagelanguage.moc"
