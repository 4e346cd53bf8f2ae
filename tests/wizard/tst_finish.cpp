// SPDX-License-Identifier: MIT

#include "DialogTexts.h"
#include "FinishFixture.h"
#include "TestFiles.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTest>

using DialogTexts::SaveTitle;

// What Finish on "done" does alike in both styles: the save dialog, the path rules, the line
// buffer, the closing page, and where a refused save leaves the wizard. Each test runs once
// per style; what only one style's page holds is tested with that style.

class tst_Finish : public QObject, private FinishFixture
{
    Q_OBJECT

public:
    tst_Finish() : FinishFixture(Style::Netscape) {}

private slots:
    void init();
    void cleanup();

    void defaultsGiveTheStylesPage_data() { styles(); }
    void defaultsGiveTheStylesPage();
    void cancelChangesNothing_data() { styles(); }
    void cancelChangesNothing();
    void secondFinishWritesOneGeneration_data();
    void secondFinishWritesOneGeneration();
    void longDocumentPathRefusedBeforeAnyCopy_data() { styles(); }
    void longDocumentPathRefusedBeforeAnyCopy();
    void pathNamingADirectoryKeepsWizardOnDone_data();
    void pathNamingADirectoryKeepsWizardOnDone();

private:
    static void styles();
    // With a picture chosen that a copy would find, so that a copy made too early shows.
    void choosePicture();
};

void tst_Finish::styles()
{
    QTest::addColumn<Style>("style");
    QTest::newRow("netscape") << Style::Netscape;
    QTest::newRow("microsoft") << Style::Microsoft;
}

void tst_Finish::init()
{
    QVERIFY(openWizard());
    QFETCH(Style, style);
    useStyle(style);
    placeOnDone();
}

void tst_Finish::cleanup()
{
    closeWizard();
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

void tst_Finish::choosePicture()
{
    const QString pic = m_dir->filePath("pic.gif");
    QVERIFY(TestFiles::write(pic, "GIF89a picture"));
    m_form->piclocation->setText(pic);
    m_form->wantpicture->setTicked(true);
    m_form->locatepic.setFileName(pic);
}

void tst_Finish::defaultsGiveTheStylesPage()
{
    QFETCH(Style, style);
    const QString path = m_dir->filePath("page.htm");
    m_dialogs->expectFile(SaveTitle, path);
    finish();
    VERIFY_DIALOGS(*m_dialogs);

    const QStringList lines = defaultLines(style);
    QCOMPARE(lines.size(), style == Style::Netscape ? 17 : 14);
    QCOMPARE(TestFiles::read(path), documentBytes(lines));
    QCOMPARE(m_form->Memo1.all(), lines);
    verifyOnEnd(path);
    // Nothing but the document, no temporary file left beside it.
    QCOMPARE(TestFiles::entries(m_dir->path()), QStringList{"page.htm"});
}

void tst_Finish::cancelChangesNothing()
{
    TForm1 &form = *m_form;
    choosePicture();
    form.Memo1.append("kept");
    const QStringList before = TestFiles::entries(m_dir->path());

    m_dialogs->expectFileCancel(SaveTitle);
    finish();
    VERIFY_DIALOGS(*m_dialogs);

    verifyOnDone();
    QCOMPARE(form.Memo1.all(), QStringList{"kept"});
    QVERIFY(form.htmlfilename.isEmpty());
    QCOMPARE(form.filelocation->caption(), QStringLiteral("filelocation"));
    QCOMPARE(TestFiles::entries(m_dir->path()), before);
}

void tst_Finish::secondFinishWritesOneGeneration_data()
{
    QTest::addColumn<Style>("style"); // the second Finish's
    QTest::addColumn<Style>("first");
    QTest::newRow("netscape twice") << Style::Netscape << Style::Netscape;
    QTest::newRow("microsoft twice") << Style::Microsoft << Style::Microsoft;
    QTest::newRow("netscape after microsoft") << Style::Netscape << Style::Microsoft;
    QTest::newRow("microsoft after netscape") << Style::Microsoft << Style::Netscape;
}

void tst_Finish::secondFinishWritesOneGeneration()
{
    // The line buffer starts empty each time: what was in it before, or what an earlier
    // Finish of either style left there, is not kept.
    QFETCH(Style, style);
    QFETCH(Style, first);
    const QString firstPath = m_dir->filePath("first.htm");
    const QString secondPath = m_dir->filePath("second.htm");
    m_form->Memo1.append("stale");
    useStyle(first);
    placeOnDone();
    m_dialogs->expectFile(SaveTitle, firstPath);
    finish();
    useStyle(style);
    placeOnDone();
    m_dialogs->expectFile(SaveTitle, secondPath);
    finish();
    VERIFY_DIALOGS(*m_dialogs);

    QCOMPARE(m_form->Memo1.all(), defaultLines(style));
    QCOMPARE(TestFiles::read(firstPath), documentBytes(defaultLines(first)));
    QCOMPARE(TestFiles::read(secondPath), documentBytes(defaultLines(style)));
}

void tst_Finish::longDocumentPathRefusedBeforeAnyCopy()
{
    choosePicture();
    const QString directory = m_dir->filePath(QString(60, 'd'));
    QVERIFY(QDir().mkpath(directory));
    const QString path = directory + "/page.htm";
    QVERIFY(path.size() > FileLayer::MaxPathLength);

    finishRefused(path);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(TestFiles::entries(directory).isEmpty());
}

void tst_Finish::pathNamingADirectoryKeepsWizardOnDone_data()
{
    QTest::addColumn<Style>("style");
    QTest::addColumn<QString>("lastPage");
    QTest::newRow("netscape") << Style::Netscape << Pages::LastNetscape;
    QTest::newRow("microsoft") << Style::Microsoft << Pages::LastMicrosoft;
}

void tst_Finish::pathNamingADirectoryKeepsWizardOnDone()
{
    QFETCH(QString, lastPage);
    const QString path = m_dir->filePath("page.htm");
    QVERIFY(QDir().mkpath(path));

    finishRefused(path);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(QFileInfo(path).isDir());
    QCOMPARE(TestFiles::entries(m_dir->path()), QStringList{"page.htm"});
    // Back leads to the style's last page, so the user can mend what failed.
    m_form->BackButton->click();
    QCOMPARE(m_form->Notebook1->activePage(), lastPage);
}

QTEST_MAIN(tst_Finish)
#include "tst_finish.moc"
