// SPDX-License-Identifier: MIT

#include "Language.h"
#include "MicrosoftPageContent.h"
#include "NetscapePageContent.h"
#include "Pages.h"
#include "TestFiles.h"
#include "Wizard.h"

#include <QTemporaryDir>
#include <QTest>
#include <algorithm>

// The wizard in another language: the texts its boxes start with, its questions, and the page
// Finish writes, which speaks the wizard's language and names it.
class tst_InterfaceLanguage : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void speaksTheLanguage_data();
    void speaksTheLanguage();
};

// QTest calls this after each row, also after one whose check failed, so no row leaves its
// language installed behind it.
void tst_InterfaceLanguage::cleanup()
{
    Language::install(QString());
}

void tst_InterfaceLanguage::speaksTheLanguage_data()
{
    // Each row gives the language's short name and the texts expected in it.
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("title");    // the title box at start
    QTest::addColumn<QString>("marquee");  // the scrolling text at start
    QTest::addColumn<QString>("question"); // Next on the title page with the title emptied
    QTest::addColumn<QString>("htmlLine");
    QTest::addColumn<QString>("footer"); // the footer's start

    QTest::newRow("German") << "de"
                            << "Meine eigene Homepage"
                            << "Willkommen auf meiner Homepage!"
                            << "Sie haben keinen Titel eingegeben. Möchten Sie trotzdem "
                               "fortfahren?"
                            << "<HTML LANG=\"de\">"
                            << "Diese Webseite wurde am ";
    // The no-break spaces before the exclamation and question marks belong to the expected texts;
    // plain spaces would fail the comparison.
    QTest::newRow("French") << "fr"
                            << "Ma page personnelle"
                            << "Bienvenue sur ma page personnelle\u00A0!"
                            << "Vous n’avez pas saisi de titre. Voulez-vous continuer\u00A0?"
                            << "<HTML LANG=\"fr\">"
                            << "Cette page Web a été créée le ";
    QTest::newRow("Spanish") << "es"
                             << "Mi propia página personal"
                             << "¡Bienvenido a mi página personal!"
                             << "No ha escrito ningún título. ¿Quiere continuar?"
                             << "<HTML LANG=\"es\">"
                             << "Esta página web se creó el ";
    // The empty name stands for English: the content's language is empty then too, and the HTML
    // tag carries no LANG.
    QTest::newRow("English") << ""
                             << "My very own Home Page"
                             << "Welcome to my Home Page!"
                             << "You have not entered a title. Do you want to continue?"
                             << "<HTML>"
                             << "This Web Page was created on ";
}

void tst_InterfaceLanguage::speaksTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, title);
    QFETCH(QString, marquee);
    QFETCH(QString, question);
    QFETCH(QString, htmlLine);
    QFETCH(QString, footer);
    // Installed before the wizard is built, because the first checks read the texts its boxes
    // start with.
    Language::install(language);

    Wizard wizard;
    TForm1 &form = wizard.form;
    form.Notebook1->setActivePage(Pages::Netscape);
    QCOMPARE(form.title->text(), title);
    QCOMPARE(form.marqueetext->text(), marquee);
    // Both styles' contents carry the language, whichever style is chosen.
    QCOMPARE(form.pageContent().language, language);
    QCOMPARE(form.microsoftPageContent().language, language);

    form.title->clear();
    // The answer is set up before the click, since the question is put while the click is handled.
    wizard.dialogs.expectConfirm(question, Answer::No);
    wizard.click(QStringLiteral("NextButton"));
    VERIFY_DIALOGS(wizard.dialogs);

    // Finish: the caption is only shown, the page decides.
    form.title->setText(title);
    form.Notebook1->setActivePage(Pages::Done);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("page.htm"));
    // The dialog's title is read from the form, as it may be in the wizard's language too.
    wizard.dialogs.expectFile(form.htmlsave.title(), path);
    wizard.click(QStringLiteral("NextButton"));
    VERIFY_DIALOGS(wizard.dialogs);
    // The page's lines end in CR LF; splitting on the pair leaves no stray CR to upset the
    // whole-line comparisons below.
    const QStringList lines =
        QString::fromUtf8(TestFiles::read(path)).split(QStringLiteral("\r\n"));
    // remove() changes the string it is called on, so it gets a copy of the first line. A byte
    // order mark there, if one is left, does not count.
    QString first = lines.first();
    QCOMPARE(first.remove(QChar(0xFEFF)), htmlLine);
    QVERIFY(lines.contains(QStringLiteral("<HEAD><TITLE>") + title +
                           QStringLiteral("</TITLE></HEAD>")));
    // Only the start of the line is compared, because the rest changes with the day. A failure
    // prints the whole page.
    QVERIFY2(std::any_of(lines.begin(), lines.end(),
                         [&](const QString &line) { return line.startsWith(footer); }),
             qPrintable(lines.join(u'\n')));
}

// The class is declared in this source file, so its moc output has to be included at the end,
// after the declaration.
QTEST_MAIN(tst_InterfaceLanguage)
#include "tst_interfacelanguage.moc"
