// SPDX-License-Identifier: MIT

#include "Chromium.h"
#include "Lines.h"
#include "MicrosoftPageContent.h"
#include "MicrosoftPageWriter.h"
#include "NetscapePageWriter.h"
#include "TestImages.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

Q_DECLARE_METATYPE(MicrosoftPageContent::Direction)

// The written pages as a visitor who cannot see them meets them: axe-core, the accessibility
// checker of the npm registry that `make test` installs, runs in Debian's headless Chromium on
// each page and judges it by its rules for WCAG 2's levels A and AA. A page as the program
// wrote it before the picture could be described shows the two faults the checker finds there:
// a picture without a text and a page without a language; a description mends the one, a page
// for phones the other. A page with every part, written for phones and with the picture
// described, has none, in either style and every language, also by WCAG 2.2's level AA, on a
// phone's screen: its links stand far enough apart for a finger, where the page for phones
// written before held them a line apart (target-size). The second style's scrolling text
// is a marquee on any other page, which moves with no way to stop it (WCAG 2.2.2), and the
// checker faults it; on a page for phones it moves for a few seconds only and then rests
// where it can be read, as the browser shows in real time, and moves not at all for a visitor
// who asked for less motion.
class tst_Accessibility : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();

    void faults_data();
    void faults();

    void scrollingTextComesToRest_data();
    void scrollingTextComesToRest();

private:
    QTemporaryDir m_dir;
    QByteArray m_checker;
};

namespace {

// WCAG 2.0 and 2.1, levels A and AA.
const QStringList Levels = {"wcag2a", "wcag2aa", "wcag21a", "wcag21aa"};
// And WCAG 2.2's level AA, whose rules the pages written before it took no care of: links a
// finger cannot tell apart among them.
const QStringList AllLevels = Levels + QStringList{"wcag22aa"};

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
    c.wantMarquee = true;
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

QStringList netscapeLines(const NetscapePageContent &c, PageFormat format = NewestPageFormat)
{
    Lines buffer;
    // The picture already lies beside the page: nothing is copied.
    NetscapePageWriter::assemble(c, {}, buffer, format);
    return buffer.all();
}

QStringList microsoftLines(const MicrosoftPageContent &c, PageFormat format = NewestPageFormat)
{
    Lines buffer;
    MicrosoftPageWriter::assemble(c, buffer, format);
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
    QTest::addColumn<bool>("phone"); // on a phone's screen, else on a desktop's
    QTest::addColumn<QStringList>("levels");
    QTest::addColumn<QStringList>("expected");

    // Today's page with a picture: the checker runs and finds what it must.
    NetscapePageContent before;
    before.title = QStringLiteral("My very own Home Page");
    before.headline = QStringLiteral("My Headline");
    before.wantPicture = true;
    before.picLocation = before.pictureFileName = m_dir.filePath(Picture);
    QTest::newRow("a picture, undescribed, English")
        << netscapeLines(before) << false << Levels
        << QStringList{QStringLiteral("html-has-lang serious"),
                       QStringLiteral("image-alt critical")};
    NetscapePageContent described = before;
    described.picDescription = QStringLiteral("Me and my bike");
    QTest::newRow("a picture, described, English")
        << netscapeLines(described) << false << Levels
        << QStringList{QStringLiteral("html-has-lang serious")};
    NetscapePageContent forPhones = before;
    forPhones.wantPhones = true;
    QTest::newRow("a picture, undescribed, English, for phones")
        << netscapeLines(forPhones) << true << Levels
        << QStringList{QStringLiteral("image-alt critical")};
    // The scrolling text in a marquee: on a page not for phones, and on one for phones as the
    // program wrote it before.
    MicrosoftPageContent marquee = microsoftEverything();
    marquee.wantPhones = false;
    QTest::newRow("Internet Explorer style, scrolling text, English")
        << microsoftLines(marquee) << false << Levels
        << QStringList{QStringLiteral("html-has-lang serious"), QStringLiteral("marquee serious")};
    marquee.language = QStringLiteral("de");
    QTest::newRow("Internet Explorer style, scrolling text, German")
        << microsoftLines(marquee) << false << Levels
        << QStringList{QStringLiteral("marquee serious")};
    QTest::newRow("Internet Explorer style, scrolling text, for phones, as written before")
        << microsoftLines(microsoftEverything(), PageFormat::EmailParagraph) << true << Levels
        << QStringList{QStringLiteral("marquee serious")};

    // The text scrolls each way in some language.
    using Direction = MicrosoftPageContent::Direction;
    const struct
    {
        const char *language;
        const char *name;
        Direction direction;
    } languages[] = {{"", "en", Direction::Left},
                     {"de", "de", Direction::Right},
                     {"fr", "fr", Direction::Alternate},
                     {"es", "es", Direction::Right}};
    for (const auto &row : languages) {
        const QString language = QString::fromLatin1(row.language);
        NetscapePageContent netscape = netscapeEverything(m_dir.path());
        netscape.language = language;
        QTest::addRow("Netscape Navigator style, everything, %s", row.name)
            << netscapeLines(netscape) << true << AllLevels << QStringList();
        MicrosoftPageContent microsoft = microsoftEverything();
        microsoft.language = language;
        microsoft.direction = row.direction;
        QTest::addRow("Internet Explorer style, everything, %s", row.name)
            << microsoftLines(microsoft) << true << AllLevels << QStringList();
    }
    // Opened on a desktop's screen too.
    QTest::newRow("Netscape Navigator style, everything, en, on a desktop")
        << netscapeLines(netscapeEverything(m_dir.path())) << false << AllLevels << QStringList();
    // Its links as the page for phones held them before: a line apart, too close for a finger.
    QTest::newRow("Netscape Navigator style, everything, en, as written before")
        << netscapeLines(netscapeEverything(m_dir.path()), PageFormat::ScrollingTextStops) << true
        << AllLevels << QStringList{QStringLiteral("target-size serious")};
}

void tst_Accessibility::faults()
{
    QFETCH(QStringList, page);
    QFETCH(bool, phone);
    QFETCH(QStringList, levels);
    QFETCH(QStringList, expected);
    const QString path = m_dir.filePath(QStringLiteral("page.html"));
    Lines(page).saveToFile(path);
    QString error;
    const QJsonObject found = Chromium::checkAccessibility(
        path, m_checker, levels, phone ? Chromium::Phone : Chromium::Desktop, &error);
    QVERIFY2(!found.isEmpty(), qPrintable(error));
    QVERIFY2(faulted(found) == expected,
             QJsonDocument(found).toJson(QJsonDocument::Indented).constData());
}

void tst_Accessibility::scrollingTextComesToRest_data()
{
    QTest::addColumn<MicrosoftPageContent::Direction>("direction");
    QTest::addColumn<bool>("lessMotion");
    using Direction = MicrosoftPageContent::Direction;
    QTest::newRow("right to left") << Direction::Left << false;
    QTest::newRow("left to right") << Direction::Right << false;
    QTest::newRow("back and forth") << Direction::Alternate << false;
    QTest::newRow("back and forth, less motion asked for") << Direction::Alternate << true;
    QTest::newRow("left to right, less motion asked for") << Direction::Right << true;
}

void tst_Accessibility::scrollingTextComesToRest()
{
    using Direction = MicrosoftPageContent::Direction;
    QFETCH(Direction, direction);
    QFETCH(bool, lessMotion);
    MicrosoftPageContent c = microsoftEverything();
    c.direction = direction;
    const QString path = m_dir.filePath(QStringLiteral("scrolling.html"));
    Lines(microsoftLines(c)).saveToFile(path);
    QString error;
    const QJsonObject seen =
        Chromium::followMovement(path, c.marqueeText, Chromium::Phone, lessMotion, &error);
    QVERIFY2(!seen.isEmpty(), qPrintable(error));
    const QByteArray shown = QJsonDocument(seen).toJson(QJsonDocument::Compact);
    const QJsonArray animations = seen.value(QLatin1String("animations")).toArray();
    const QJsonArray samples = seen.value(QLatin1String("samples")).toArray();
    QCOMPARE(seen.value(QLatin1String("running")).toInt(-1), 0);
    QVERIFY2(samples.size() >= 2, shown.constData());

    // The whole text is on the screen and in sight all the while, where it rests too.
    QList<double> lefts;
    for (qsizetype k = 0; k < samples.size(); ++k) {
        const QJsonObject sample = samples.at(k).toObject();
        const QByteArray which = QByteArray::number(k) + " of " +
                                 QByteArray::number(samples.size()) + ": " +
                                 QJsonDocument(sample).toJson(QJsonDocument::Compact);
        QVERIFY2(sample.value(QLatin1String("within")).toBool(), which.constData());
        QVERIFY2(sample.value(QLatin1String("seen")).toBool(), which.constData());
        lefts << sample.value(QLatin1String("left")).toDouble();
    }
    const double first = lefts.first();
    const double rest = lefts.last();
    if (lessMotion) {
        QVERIFY2(animations.isEmpty(), shown.constData());
        QVERIFY2(std::all_of(lefts.cbegin(), lefts.cend(), [&](double x) { return x == rest; }),
                 shown.constData());
        return;
    }
    // It moves once, for less than five seconds, and ends when the page says it does.
    QCOMPARE(animations.size(), 1);
    const double endTime = animations.first().toObject().value(QLatin1String("endTime")).toDouble();
    QVERIFY2(endTime > 0 && endTime < 5000, shown.constData());
    QVERIFY2(samples.size() >= 8, shown.constData());
    // From one sample to the next it goes the way chosen (back and forth: to the right), and
    // back and forth turns once, where it is furthest to the right; within a pixel, as a box
    // that moves stands between pixels.
    const auto furthest = std::max_element(lefts.cbegin(), lefts.cend());
    const qsizetype turn =
        direction == Direction::Alternate ? furthest - lefts.cbegin() : lefts.size() - 1;
    const double way = direction == Direction::Left ? -1 : 1;
    for (qsizetype k = 1; k < lefts.size(); ++k) {
        const double step = way * (lefts.at(k) - lefts.at(k - 1));
        QVERIFY2(k <= turn ? step > -1 : step < 1,
                 qPrintable(QStringLiteral("step %1: %2").arg(k).arg(step)));
    }
    switch (direction) {
    case Direction::Left:
        QVERIFY2(first > rest + 100, shown.constData());
        break;
    case Direction::Right:
        QVERIFY2(first + 100 < rest, shown.constData());
        break;
    case Direction::Alternate:
        QVERIFY2(*furthest > first + 100 && qAbs(rest - first) < 1, shown.constData());
        break;
    }
}

QTEST_MAIN(tst_Accessibility)
#include "tst_accessibility.moc"
