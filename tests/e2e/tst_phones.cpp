// SPDX-License-Identifier: MIT

#include "Chromium.h"
#include "Lines.h"
#include "MicrosoftPageWriter.h"
#include "NetscapePageWriter.h"
#include "TestImages.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTest>

// The written pages on a phone: Debian's Chromium, headless, emulating a phone's screen of 390
// by 844 CSS pixels, lays out a page written for phones at the screen's width, with its text
// as large as on a desktop and nothing wider than the screen, a wide picture and the list of
// links included; a page written as before is laid out at the width phones take for a page
// that names none.
class tst_Phones : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();

    void layout_data();
    void layout();

private:
    QTemporaryDir m_dir;
};

namespace {

// Far wider than a phone's screen.
constexpr int PictureWidth = 1200;
const QString Picture = QStringLiteral("wide.gif");

QStringList paragraph()
{
    return {QStringLiteral("A few words about me, long enough to fill more than one line on a "
                           "phone's screen and a desktop's alike."),
            QStringLiteral("<P>And a second one.")};
}

// Either style's page with the wide picture, written next to it.
QString write(const QString &directory, const QString &style, bool forPhones)
{
    const QString path =
        directory + QStringLiteral("/%1-%2.html").arg(style, forPhones ? "phones" : "plain");
    Lines buffer;
    if (style == QLatin1String("netscape")) {
        NetscapePageContent c;
        c.title = QStringLiteral("On a phone");
        c.headline = QStringLiteral("My Headline");
        c.wantPicture = true;
        c.picLocation = directory + QLatin1Char('/') + Picture;
        c.pictureFileName = c.picLocation;
        c.wantParagraph = true;
        c.paragraph = paragraph();
        // The list's items, held apart on a page for phones, the longer one over more lines.
        c.wantLinks = true;
        c.linkTitles[0] = QStringLiteral("The club where we meet on Saturdays to talk about "
                                         "trains, old and new, and much else");
        c.linkUrls[0] = QStringLiteral("https://club.example/");
        c.linkTitles[1] = QStringLiteral("Timetables");
        c.linkUrls[1] = QStringLiteral("https://trains.example/times.html");
        c.wantEmail = true;
        c.email = QStringLiteral("me@example.org");
        c.wantPhones = forPhones;
        // The picture already lies beside the page: nothing is copied.
        NetscapePageWriter::assemble(c, {}, buffer);
    } else {
        // This style names no picture of its own; the user may type one into the paragraph.
        MicrosoftPageContent c;
        c.title = QStringLiteral("On a phone");
        c.headline = QStringLiteral("My Headline");
        c.wantMarquee = true;
        c.marqueeText = QStringLiteral("Welcome to my Home Page!");
        c.wantParagraph = true;
        c.paragraph =
            paragraph() << QStringLiteral("<img src=\"") + Picture + QStringLiteral("\">");
        c.wantPhones = forPhones;
        MicrosoftPageWriter::assemble(c, buffer);
    }
    buffer.saveToFile(path);
    return path;
}

QString shown(const QJsonObject &layout)
{
    return QString::fromUtf8(QJsonDocument(layout).toJson(QJsonDocument::Compact));
}

} // namespace

void tst_Phones::initTestCase()
{
    if (Chromium::executable().isEmpty())
        QSKIP("chromium is not on PATH (the Makefile's test target installs it)");
    QVERIFY(m_dir.isValid());
    QVERIFY(TestImages::write(m_dir.filePath(Picture), TestImages::gif(PictureWidth, 40, Qt::red)));
}

void tst_Phones::layout_data()
{
    QTest::addColumn<QString>("style");
    QTest::newRow("Netscape Navigator style") << QStringLiteral("netscape");
    QTest::newRow("Internet Explorer style") << QStringLiteral("microsoft");
}

void tst_Phones::layout()
{
    QFETCH(QString, style);
    const QString forPhones = write(m_dir.path(), style, true);
    const QString plain = write(m_dir.path(), style, false);
    QString error;

    const QJsonObject phone = Chromium::layout(forPhones, Chromium::Phone, &error);
    QVERIFY2(!phone.isEmpty(), qPrintable(error));
    QCOMPARE(phone.value(QLatin1String("layoutWidth")).toInt(), Chromium::Phone.width);
    QVERIFY2(phone.value(QLatin1String("contentWidth")).toInt() <= Chromium::Phone.width,
             qPrintable(shown(phone)));
    QVERIFY2(
        phone.value(QLatin1String("widest")).toObject().value(QLatin1String("right")).toDouble() <=
            Chromium::Phone.width,
        qPrintable(shown(phone)));
    // The picture loaded at its full size and is shown within the screen.
    const QJsonArray images = phone.value(QLatin1String("images")).toArray();
    QCOMPARE(images.size(), 1);
    QCOMPARE(images.at(0).toObject().value(QLatin1String("natural")).toInt(), PictureWidth);
    QVERIFY2(images.at(0).toObject().value(QLatin1String("shown")).toDouble() <=
                 Chromium::Phone.width,
             qPrintable(shown(phone)));

    const QJsonObject desktop = Chromium::layout(forPhones, Chromium::Desktop, &error);
    QVERIFY2(!desktop.isEmpty(), qPrintable(error));
    const double desktopText = desktop.value(QLatin1String("textSize")).toDouble();
    QVERIFY2(desktopText > 0, qPrintable(shown(desktop)));
    QVERIFY2(phone.value(QLatin1String("textSize")).toDouble() >= desktopText,
             qPrintable(shown(phone) + QLatin1Char(' ') + shown(desktop)));

    const QJsonObject before = Chromium::layout(plain, Chromium::Phone, &error);
    QVERIFY2(!before.isEmpty(), qPrintable(error));
    QCOMPARE(before.value(QLatin1String("layoutWidth")).toInt(), 980);
}

QTEST_MAIN(tst_Phones)
#include "tst_phones.moc"
