// SPDX-License-Identifier: MIT

#include "Chromium.h"
#include "Lines.h"
#include "MicrosoftPageWriter.h"
#include "NetscapePageWriter.h"
#include "TestImages.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTest>

// The written pages as a visitor who cannot see them meets them: axe-core, the accessibility
// checker of the npm registry that `make test` installs, runs in Debian's headless Chromium on
// each page and judges it by its rules for WCAG 2's levels A and AA. A page as the program
// wrote it before the picture could be described shows the two faults the checker finds there:
// a picture without a text and a page without a language; a description mends the one, a page
// for phones the other. A page with every part, written for phones and with the picture
// described, has none, in either style and every language. The one part the checker faults
// is the second style's scrolling text, which moves with no way to stop it (WCAG 2.2.2): it
// is shown as such.
class tst_Accessibility : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();

    void faults_data();
    void faults();

private:
    QTemporaryDir m_dir;
    QByteArray m_checker;
};

namespace {

// WCAG 2.0 and 2.1, levels A and AA.
const QStringList Levels = {"wcag2a", "wcag2aa", "wcag21a", "wcag21aa"};

const QString Picture = QStringLiteral("train.gif");

QStringList paragraph()
{
    return {QStringLiteral("I have liked trains since I was six."),
            QStringLiteral("<P>This is my <b>favourite</b> one.")};
}

// Every part of the Netscape Navigator style's page, in colours that read well together.
NetscapePageContent netscapeEverything(const QString &directory)
{
    NetscapePageContent c;
    c.title = QStringLiteral("My trains");
    c.background = NetscapePageContent::Background::Colour;
    c.backgroundColour = QStringLiteral("FFFFCC");
    c.wantTextColour = true;
    c.textColour = QStringLiteral("000080");
    c.headline = QStringLiteral("All about trains");
    c.wantSubheadline = true;
    c.subheadline = QStringLiteral("Steam & diesel");
    c.wantPicture = true;
    c.picLocation = c.pictureFileName = directory + QLatin1Char('/') + Picture;
    c.picDescription = QStringLiteral("A red steam engine at the station");
    c.wantParagraph = true;
    c.paragraph = paragraph();
    c.wantLinks = true;
    c.linkTitles[0] = QStringLiteral("The museum");
    c.linkUrls[0] = QStringLiteral("https://museum.example/");
    c.wantEmail = true;
    c.email = QStringLiteral("me@home.example");
    c.wantPhones = true;
    c.date = QStringLiteral("02/01/2027");
    return c;
}

MicrosoftPageContent microsoftEverything()
{
    MicrosoftPageContent c;
    c.title = QStringLiteral("My trains");
    c.headline = QStringLiteral("All about trains");
    c.font = QStringLiteral("Georgia");
    // Everything but the scrolling text, which a row of its own shows.
    c.marqueeText = QStringLiteral("Welcome to my Home Page!");
    c.customBackground = true;
    c.backgroundColour = QStringLiteral("FFFFCC");
    c.noMargins = true;
    c.wantParagraph = true;
    c.paragraph = paragraph();
    c.wantEmail = true;
    c.email = QStringLiteral("me@home.example");
    c.wantPhones = true;
    c.date = QStringLiteral("02/01/2027");
    return c;
}

QStringList netscapeLines(const NetscapePageContent &c)
{
    Lines buffer;
    // The picture already lies beside the page: nothing is copied.
    NetscapePageWriter::assemble(c, {}, buffer);
    return buffer.all();
}

QStringList microsoftLines(const MicrosoftPageContent &c)
{
    Lines buffer;
    MicrosoftPageWriter::assemble(c, buffer);
    return buffer.all();
}

// The rules a check faulted, with how grave each is, sorted: "image-alt critical".
QStringList faulted(const QJsonObject &found)
{
    QStringList rules;
    for (const QJsonValue &violation : found.value(QLatin1String("violations")).toArray()) {
        const QJsonObject v = violation.toObject();
        rules << v.value(QLatin1String("id")).toString() + QLatin1Char(' ') +
                     v.value(QLatin1String("impact")).toString();
    }
    rules.sort();
    return rules;
}

} // namespace

void tst_Accessibility::initTestCase()
{
    if (Chromium::executable().isEmpty())
        QSKIP("chromium is not on PATH (the Makefile's test target installs it)");
    QFile checker(QStringLiteral(VANTREL_AXE_SCRIPT));
    QVERIFY2(checker.open(QIODevice::ReadOnly),
             qPrintable(checker.fileName() + QStringLiteral(" is missing: `make test` installs "
                                                            "axe-core there with npm ci")));
    m_checker = checker.readAll();
    QVERIFY(m_checker.contains("axe"));
    QVERIFY(m_dir.isValid());
    QVERIFY(TestImages::write(m_dir.filePath(Picture), TestImages::gif(320, 200, Qt::red)));
}

void tst_Accessibility::faults_data()
{
    QTest::addColumn<QStringList>("page");
    QTest::addColumn<QStringList>("expected");

    // Today's page with a picture: the checker runs and finds what it must.
    NetscapePageContent before;
    before.title = QStringLiteral("My very own Home Page");
    before.headline = QStringLiteral("My Headline");
    before.wantPicture = true;
    before.picLocation = before.pictureFileName = m_dir.filePath(Picture);
    QTest::newRow("a picture, undescribed, English")
        << netscapeLines(before)
        << QStringList{QStringLiteral("html-has-lang serious"),
                       QStringLiteral("image-alt critical")};
    NetscapePageContent described = before;
    described.picDescription = QStringLiteral("Me and my bike");
    QTest::newRow("a picture, described, English")
        << netscapeLines(described) << QStringList{QStringLiteral("html-has-lang serious")};
    NetscapePageContent forPhones = before;
    forPhones.wantPhones = true;
    QTest::newRow("a picture, undescribed, English, for phones")
        << netscapeLines(forPhones) << QStringList{QStringLiteral("image-alt critical")};
    MicrosoftPageContent scrolling = microsoftEverything();
    scrolling.wantMarquee = true;
    QTest::newRow("Internet Explorer style, scrolling text")
        << microsoftLines(scrolling) << QStringList{QStringLiteral("marquee serious")};

    for (const QString &language :
         {QString(), QStringLiteral("de"), QStringLiteral("fr"), QStringLiteral("es")}) {
        const QString name = language.isEmpty() ? QStringLiteral("en") : language;
        NetscapePageContent netscape = netscapeEverything(m_dir.path());
        netscape.language = language;
        QTest::newRow(qPrintable(QStringLiteral("Netscape Navigator style, everything, ") + name))
            << netscapeLines(netscape) << QStringList();
        MicrosoftPageContent microsoft = microsoftEverything();
        microsoft.language = language;
        QTest::newRow(qPrintable(QStringLiteral("Internet Explorer style, everything, ") + name))
            << microsoftLines(microsoft) << QStringList();
    }
}

void tst_Accessibility::faults()
{
    QFETCH(QStringList, page);
    QFETCH(QStringList, expected);
    const QString path = m_dir.filePath(QStringLiteral("page.html"));
    Lines(page).saveToFile(path);
    QString error;
    const QJsonObject found = Chromium::checkAccessibility(path, m_checker, Levels, &error);
    QVERIFY2(!found.isEmpty(), qPrintable(error));
    QVERIFY2(faulted(found) == expected,
             QJsonDocument(found).toJson(QJsonDocument::Indented).constData());
}

QTEST_MAIN(tst_Accessibility)
#include "tst_accessibility.moc"
