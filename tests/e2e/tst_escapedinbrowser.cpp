// SPDX-License-Identifier: MIT

#include "Chromium.h"
#include "DialogTexts.h"
#include "PreviewFixture.h"
#include "ScratchFolder.h"
#include "TestImages.h"

#include <QApplication>
#include <QDir>
#include <QJsonArray>
#include <QTest>

using DialogTexts::copyQuestion;
using DialogTexts::SaveTitle;

// Pictures named as files from any downloaded archive may be named, and an e-mail address
// typed with a quote: in the browser, the preview and the written page show each picture and
// give no element an attribute the user did not ask for.

class tst_EscapedInBrowser : public QObject, private PreviewFixture
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void namesShownAsTheyAre_data();
    void namesShownAsTheyAre();

private:
    // What the browser made of `page`: every picture loaded and no attribute added.
    void verifySeen(const QUrl &page);
};

namespace {

// Written raw into an href, the quote after "example" would end the attribute, and the rest would
// become an onmouseover attribute of its own, which verifySeen would find in the link's attribute
// list.
const QString Email = QStringLiteral("me@x.example\" onmouseover=\"alert(1)");

} // namespace

void tst_EscapedInBrowser::initTestCase()
{
    // In Qt Test a skip raised here skips the test functions of the class as well, so a machine
    // without the browser reports a skip and not failures.
    if (Chromium::executable().isEmpty())
        QSKIP("chromium is not on PATH (the Makefile's test target installs it)");
}

void tst_EscapedInBrowser::init()
{
    openOnDone();
}

void tst_EscapedInBrowser::cleanup()
{
    closeAll();
}

void tst_EscapedInBrowser::verifySeen(const QUrl &page)
{
    QString error;
    const QJsonObject seen = Chromium::inspect(page, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // The title is a probe too: in the "quote" row the file name carries a script that would set
    // it to "owned" if the name broke out of its src attribute.
    QCOMPARE(seen.value(QLatin1String("title")).toString(),
             QStringLiteral("My very own Home Page"));
    QCOMPARE(seen.value(QLatin1String("bodyAttributes")).toArray(), QJsonArray{"background"});
    // The sizes are those of the images the test writes, 4 by 4 for the tile and 3 wide for the
    // picture, so an image that did not load, or the two swapped, shows here.
    QCOMPARE(seen.value(QLatin1String("backgroundSize")).toArray(), QJsonArray({4, 4}));
    const QJsonArray images = seen.value(QLatin1String("images")).toArray();
    QCOMPARE(images.size(), 1);
    const QJsonObject picture = images.first().toObject();
    QCOMPARE(picture.value(QLatin1String("attributes")).toArray(), QJsonArray{"src"});
    QCOMPARE(picture.value(QLatin1String("width")).toInt(), 3);
    // The loop also passes when no link carries the address, or when there are no links; the flag
    // makes a missing mail link fail.
    bool mail = false;
    for (const QJsonValue &value : seen.value(QLatin1String("links")).toArray()) {
        const QJsonObject link = value.toObject();
        QCOMPARE(link.value(QLatin1String("attributes")).toArray(), QJsonArray{"href"});
        if (link.value(QLatin1String("text")).toString() == Email) {
            mail = true;
            QCOMPARE(link.value(QLatin1String("href")).toString(),
                     QStringLiteral("mailto:") + Email);
        }
    }
    QVERIFY(mail);
}

void tst_EscapedInBrowser::namesShownAsTheyAre_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("plain") << "pic.gif";
    QTest::newRow("quote") << "x\" onerror=\"document.title='owned'\" y=\".gif";
    QTest::newRow("ampersand") << "a&b.gif";
    QTest::newRow("entity") << "&amp;.gif";
    QTest::newRow("hash") << "a#b.gif";
    QTest::newRow("question mark") << "a?b.gif";
    // In a URL "%41" stands for "A", so a name put there without escaping its percent sign would
    // ask for "A.gif".
    QTest::newRow("percent escape") << "%41.gif";
    QTest::newRow("newline") << "a\nb.gif";
}

void tst_EscapedInBrowser::namesShownAsTheyAre()
{
    QFETCH(QString, name);
    // Short paths: the longest name must still fit the limit of 79 characters.
    const QString site = m_dir->filePath(QStringLiteral("s"));
    QVERIFY(QDir().mkpath(site));
    const QString picture = m_dir->filePath(name);
    // The prefix keeps the two files apart in one folder, and neither lies in "s", so Finish has
    // to ask about copying both.
    const QString tile = m_dir->filePath(QStringLiteral("t") + name);
    QVERIFY(TestImages::write(picture, TestImages::gif(3, 2, Qt::red)));
    QVERIFY(TestImages::write(tile, TestImages::gif(4, 4, Qt::blue)));
    m_dialogs->expectFile(QStringLiteral("Locate Picture"), picture);
    m_form->wantpicture->setTicked(true);
    m_dialogs->expectFile(QStringLiteral("Locate Background Image"), tile);
    m_form->bgimage->choose();
    m_form->wantemail->setTicked(true);
    m_form->email->setText(Email);

    m_form->previewbutton->click();
    VERIFY_DIALOGS(*m_dialogs);
    QTRY_COMPARE(opened().size(), 1);
    // The preview from the program's own server.
    QVERIFY2(!previewFile(opened().first()).isEmpty(), qPrintable(opened().first().toString()));
    verifySeen(opened().first());
    // A failed check in verifySeen returns from verifySeen alone, so the failure has to be looked
    // for here before the test goes on to Finish.
    if (QTest::currentTestFailed())
        return;

    m_dialogs->expectFile(SaveTitle, site + QStringLiteral("/page.htm"));
    m_dialogs->expectConfirm(copyQuestion(tile), Answer::Yes);
    m_dialogs->expectConfirm(copyQuestion(picture), Answer::Yes);
    m_form->NextButton->click();
    VERIFY_DIALOGS(*m_dialogs);
    QCOMPARE(m_form->Notebook1->activePage(), Pages::End);
    verifySeen(QUrl::fromLocalFile(site + QStringLiteral("/page.htm")));
}

QTEST_MAIN(tst_EscapedInBrowser)
#include "tst_escapedinbrowser.moc"
