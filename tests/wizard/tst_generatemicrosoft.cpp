// SPDX-License-Identifier: MIT

#include "DialogTexts.h"
#include "FinishFixture.h"
#include "PageLines.h"
#include "TestFiles.h"

#include <QApplication>
#include <QTest>

using DialogTexts::SaveTitle;

// Finish on "done" with the Internet Explorer style: the document every option gives, and
// that only this style's controls reach it.

class tst_GenerateMicrosoft : public QObject, private FinishFixture
{
    Q_OBJECT

public:
    // Passes the style to the fixture base, so the tests below never choose one themselves; their
    // expected text comes from defaultLines() for the same style.
    tst_GenerateMicrosoft() : FinishFixture(Style::Microsoft) {}

private slots:
    void init();
    void cleanup();

    void everyControlReachesThePage();
    void otherStyleControlsAreNotRead();
};

void tst_GenerateMicrosoft::init()
{
    // QVERIFY returns from init() on failure, so placeOnDone() is not reached without a window,
    // and Qt Test then leaves out the test function.
    QVERIFY(openWizard());
    placeOnDone();
}

void tst_GenerateMicrosoft::cleanup()
{
    closeWizard();
    // Checked after closeWizard(), so a window or dialog left behind fails the test that left it
    // instead of disturbing the next one.
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

// Every option on, each with a value of its own, set on its page as the user sets it.
void tst_GenerateMicrosoft::everyControlReachesThePage()
{
    TForm1 &form = *m_form;
    auto on = [&form](const QString &page) { form.Notebook1->setActivePage(page); };

    on(Pages::Microsoft);
    form.mstitle->setText("T");
    form.msheadline->setText("H");
    form.msfont->setCurrentIndex(form.msfont->findText("Courier New"));
    on(Pages::Microsoft1);
    form.wantmarquee->setTicked(true);
    form.marqueetext->setText("M");
    form.marqueeright->click();
    on(Pages::Microsoft2);
    form.mscustombgcolor->click();
    m_dialogs->expectColor(QColor(0x10, 0x20, 0x30));
    form.MSSpeedButton->click();
    form.wantnomargins->setTicked(true);
    on(Pages::LastMicrosoft);
    form.wantmsparagraph->setTicked(true);
    const QStringList paragraph = longParagraph();
    form.msparagraph->setPlainText(paragraph.join('\n'));
    on(Pages::Done);
    form.wantemail->setTicked(true);
    form.email->setText("e@x");
    form.wantphones->setTicked(true);
    placeOnDone();

    const QString path = m_dir->filePath("all.htm");
    m_dialogs->expectFile(SaveTitle, path);
    finish();
    VERIFY_DIALOGS(*m_dialogs);

    // For phones, the scrolling text moves to the right for a few seconds and rests there.
    QStringList expected = PageLines::phoneHead(
        QStringLiteral("T"), PageLines::scrollingStyle(MicrosoftPageContent::Direction::Right));
    expected << QStringList{"<BODY BGCOLOR=\"#102030\" LEFTMARGIN=0 TOPMARGIN=0>",
                            "<FONT FACE=\"Courier New\">",
                            "",
                            "<H1 ALIGN=CENTER>H</H1>",
                            "",
                            "<DIV CLASS=\"scrolling\">M</DIV>",
                            ""};
    expected << writtenParagraph(paragraph);
    expected << ""
             << "<P>"
             << "You can reach me by e-mail at: <A HREF=\"mailto:e@x\">e@x</A>"
             << "";
    expected << defaultLines(Style::Microsoft).mid(8);
    QCOMPARE(form.Memo1.all(), expected);
    QCOMPARE(TestFiles::read(path), documentBytes(expected));
    verifyOnEnd(path);
}

void tst_GenerateMicrosoft::otherStyleControlsAreNotRead()
{
    // The other style's title, headline, colour and paragraph stay out of this style's page,
    // and the hidden controls of this style's options that are off stay out too.
    TForm1 &form = *m_form;
    auto on = [&form](const QString &page) { form.Notebook1->setActivePage(page); };
    on(Pages::Netscape);
    form.title->setText("other title");
    form.wantheadline->setTicked(false);
    on(Pages::Netscape3);
    form.RGBbgcolor->choose();
    form.color1 = "FFFFFF";
    on(Pages::Netscape4);
    form.paragraph->setPlainText("other paragraph");
    form.wantparagraph->setTicked(true);
    form.marqueetext->setText("not ticked");
    form.msparagraph->setPlainText("not ticked");
    form.msrvalue->setValue(255);
    // The first style's choice of pictures quick to load, hidden in this style, which names no
    // image.
    form.wantquickpictures->setTicked(true);
    placeOnDone();

    const QString path = m_dir->filePath("page.htm");
    m_dialogs->expectFile(SaveTitle, path);
    finish();
    VERIFY_DIALOGS(*m_dialogs);
    QCOMPARE(TestFiles::read(path), documentBytes(defaultLines(Style::Microsoft)));
}

QTEST_MAIN(tst_GenerateMicrosoft)
#include "tst_generatemicrosoft.moc"
