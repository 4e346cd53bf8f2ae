// SPDX-License-Identifier: MIT

#include "DialogTexts.h"
#include "FileLayer.h"
#include "FinishFixture.h"
#include "HtmlPageGenerator.h"
#include "TestFiles.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTest>

using DialogTexts::SaveTitle;

// Finish on "done" with the Internet Explorer style: the same save dialog, path rules, line
// buffer and closing page as the other style, with this style's document, and what a failure
// leaves behind.

namespace {

QStringList defaultLines()
{
    return {"<HTML>",
            "<!This page was created with HTML Vantrel>",
            "<HEAD><TITLE>My very own Home Page</TITLE></HEAD>",
            "<BODY>",
            "<FONT FACE=\"Arial\">",
            "",
            "<H1 ALIGN=CENTER>My Headline</H1>",
            "",
            "<HR>",
            "This Web Page was created on " + FileLayer::today() + " with <A HREF=\"" +
                HtmlPageGenerator::productPage() + "\">HTML <i>Vantrel</i></A>",
            "",
            "</FONT>",
            "</BODY>",
            "</HTML>"};
}

} // namespace

class tst_GenerateMicrosoft : public QObject, private FinishFixture
{
    Q_OBJECT

public:
    tst_GenerateMicrosoft() : FinishFixture(&TForm1::microsoft) {}

private slots:
    void init();
    void cleanup();

    void defaultsGiveFourteenLines();
    void cancelChangesNothing();
    void everyControlReachesThePage();
    void otherStyleControlsAreNotRead();
    void secondFinishWritesOneGeneration();
    void longDocumentPathRefused();
    void saveFailureKeepsWizardOnDone();

private:
    void verifyOnEnd(const QString &path);
};

void tst_GenerateMicrosoft::init()
{
    QVERIFY(openWizard());
    placeOnDone();
}

void tst_GenerateMicrosoft::cleanup()
{
    closeWizard();
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

// The closing page with this style's notice.
void tst_GenerateMicrosoft::verifyOnEnd(const QString &path)
{
    TForm1 &form = *m_form;
    FinishFixture::verifyOnEnd(path);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(form.Label26->isVisibleTo(&form));
    QCOMPARE(form.Label25->caption(),
             QStringLiteral("Your HTML document was created succcesfully. It is located at:"));
}

void tst_GenerateMicrosoft::defaultsGiveFourteenLines()
{
    const QString path = m_dir->filePath("page.htm");
    m_dialogs->expectFile(SaveTitle, path);
    finish();
    VERIFY_DIALOGS(*m_dialogs);

    const QStringList lines = defaultLines();
    QCOMPARE(lines.size(), 14);
    QCOMPARE(TestFiles::read(path), documentBytes(lines));
    QCOMPARE(m_form->Memo1.all(), lines);
    verifyOnEnd(path);
    // Nothing but the document, no temporary file left beside it.
    QCOMPARE(TestFiles::entries(m_dir->path()), QStringList{"page.htm"});
}

void tst_GenerateMicrosoft::cancelChangesNothing()
{
    TForm1 &form = *m_form;
    form.Memo1.append("kept");
    m_dialogs->expectFileCancel(SaveTitle);
    finish();
    VERIFY_DIALOGS(*m_dialogs);

    verifyOnDone();
    QCOMPARE(form.Memo1.all(), QStringList{"kept"});
    QVERIFY(form.htmlfilename.isEmpty());
    QCOMPARE(form.filelocation->caption(), QStringLiteral("filelocation"));
    QVERIFY(TestFiles::entries(m_dir->path()).isEmpty());
}

// Every option on, each with a value of its own, set on its page as the user sets it.
void tst_GenerateMicrosoft::everyControlReachesThePage()
{
    TForm1 &form = *m_form;
    auto on = [&form](int index) { form.Notebook1->setPageIndex(index); };

    on(2);
    form.mstitle->setText("T");
    form.msheadline->setText("H");
    form.msfont->setCurrentIndex(form.msfont->findText("Courier New"));
    on(3);
    form.wantmarquee->setTicked(true);
    form.marqueetext->setText("M");
    form.marqueeright->click();
    on(4);
    form.mscustombgcolor->click();
    m_dialogs->expectColor(QColor(0x10, 0x20, 0x30));
    form.MSSpeedButton->click();
    form.wantnomargins->setTicked(true);
    on(5);
    form.wantmsparagraph->setTicked(true);
    const QStringList paragraph = longParagraph();
    form.msparagraph->setPlainText(paragraph.join('\n'));
    on(11);
    form.wantemail->setTicked(true);
    form.email->setText("e@x");
    form.wantphones->setTicked(true);
    placeOnDone();

    const QString path = m_dir->filePath("all.htm");
    m_dialogs->expectFile(SaveTitle, path);
    finish();
    VERIFY_DIALOGS(*m_dialogs);

    QStringList expected = {"<HTML>",
                            "<!This page was created with HTML Vantrel>",
                            "<HEAD>",
                            HtmlPageGenerator::viewportLine(),
                            HtmlPageGenerator::pictureWidthLine(),
                            "<TITLE>T</TITLE></HEAD>",
                            "<BODY BGCOLOR=\"#102030\" LEFTMARGIN=0 TOPMARGIN=0>",
                            "<FONT FACE=\"Courier New\">",
                            "",
                            "<H1 ALIGN=CENTER>H</H1>",
                            "",
                            "<MARQUEE DIRECTION=RIGHT>M</MARQUEE>",
                            ""};
    expected << writtenParagraph(paragraph);
    expected << ""
             << "You can reach me by e-mail at: <A HREF=\"mailto:e@x\">e@x</A>"
             << "";
    expected << defaultLines().mid(8);
    QCOMPARE(form.Memo1.all(), expected);
    QCOMPARE(TestFiles::read(path), documentBytes(expected));
    verifyOnEnd(path);
}

void tst_GenerateMicrosoft::otherStyleControlsAreNotRead()
{
    // The other style's title, headline, colour and paragraph stay out of this style's page,
    // and the hidden controls of this style's options that are off stay out too.
    TForm1 &form = *m_form;
    auto on = [&form](int index) { form.Notebook1->setPageIndex(index); };
    on(6);
    form.title->setText("other title");
    form.wantheadline->setTicked(false);
    on(8);
    form.RGBbgcolor->choose();
    form.color1 = "FFFFFF";
    on(9);
    form.paragraph->setPlainText("other paragraph");
    form.wantparagraph->setTicked(true);
    form.marqueetext->setText("not ticked");
    form.msparagraph->setPlainText("not ticked");
    form.msrvalue->setValue(255);
    placeOnDone();

    const QString path = m_dir->filePath("page.htm");
    m_dialogs->expectFile(SaveTitle, path);
    finish();
    VERIFY_DIALOGS(*m_dialogs);
    QCOMPARE(TestFiles::read(path), documentBytes(defaultLines()));
}

void tst_GenerateMicrosoft::secondFinishWritesOneGeneration()
{
    // Memo1 starts empty each time: what an earlier Finish of either style left is not kept.
    const QString first = m_dir->filePath("first.htm");
    const QString second = m_dir->filePath("second.htm");
    m_form->netscape->choose();
    m_form->Memo1.append("stale");
    m_dialogs->expectFile(SaveTitle, first);
    finish();
    placeOnDone();
    m_dialogs->expectFile(SaveTitle, second);
    finish();
    VERIFY_DIALOGS(*m_dialogs);

    QCOMPARE(m_form->Memo1.all(), defaultLines());
    QCOMPARE(TestFiles::read(second), documentBytes(defaultLines()));
    QVERIFY(!TestFiles::read(first).contains("stale"));
    QVERIFY(!TestFiles::read(first).contains("FONT"));
}

void tst_GenerateMicrosoft::longDocumentPathRefused()
{
    const QString directory = m_dir->filePath(QString(60, 'd'));
    QVERIFY(QDir().mkpath(directory));
    const QString path = directory + "/page.htm";
    QVERIFY(path.size() > FileLayer::MaxPathLength);

    finishRefused(path);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(TestFiles::entries(directory).isEmpty());
}

void tst_GenerateMicrosoft::saveFailureKeepsWizardOnDone()
{
    // The path names a directory: the save is refused and the wizard stays where it was.
    const QString path = m_dir->filePath("page.htm");
    QVERIFY(QDir().mkpath(path));

    finishRefused(path);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(TestFiles::entries(m_dir->path()), QStringList{"page.htm"});
    // Back leads to the style's last page, so the user can mend what failed.
    m_form->BackButton->click();
    QCOMPARE(m_form->Notebook1->activePage(), Pages::LastMicrosoft);
}

QTEST_MAIN(tst_GenerateMicrosoft)
#include "tst_generatemicrosoft.moc"
