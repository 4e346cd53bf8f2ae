// SPDX-License-Identifier: MIT

#include "CurrentTemporaryDirectory.h"
#include "DialogTexts.h"
#include "FakeOpener.h"
#include "FileLayer.h"
#include "Label.h"
#include "Memo.h"
#include "OpenedPage.h"
#include "PageReader.h"
#include "RawHttp.h"
#include "SpinEdit.h"
#include "TestFiles.h"
#include "Wizard.h"

#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QTest>
#include <QUrl>

using DialogTexts::OpenTitle;
using DialogTexts::SaveTitle;

// Opening a page written before: every control comes back as the user left it, the wizard
// stands on the style's first page, and Finish writes the same page where it was. A page the
// controls could not write again is refused, and nothing changes.

namespace {

// How a test sets up the wizard that writes the page, as the user does, page by page.
using Answers = void (*)(Wizard &, const QString &site);

void on(Wizard &w, const QString &page)
{
    w.form.Notebook1->setActivePage(page);
}

void type(QWidget *box, const QString &text)
{
    if (auto *line = qobject_cast<QLineEdit *>(box))
        line->setText(text);
}

void addLink(Wizard &w, const QString &title, const QString &url)
{
    w.form.linktitletext->setText(title);
    w.form.linkurltext->setText(url);
    w.click(QStringLiteral("addbutton"));
}

void netscapeEverything(Wizard &w, const QString &site)
{
    TForm1 &f = w.form;
    on(w, Pages::Netscape);
    type(f.title, QStringLiteral("Jörg's trains"));
    type(f.headline, QStringLiteral("All about trains"));
    f.headlinecentered->setTicked(false);
    f.linewidth1->setValue(75);
    on(w, Pages::Netscape2);
    f.wantsubheadline->setTicked(true);
    type(f.subheadline, QStringLiteral("Steam & diesel"));
    f.wantline2->setTicked(false);
    w.dialogs.expectFile(QStringLiteral("Locate Picture"), site + QStringLiteral("/loco.gif"));
    f.wantpicture->setTicked(true);
    f.wantpiccentered->setTicked(false);
    f.linewidth3->setValue(30);
    on(w, Pages::Netscape3);
    f.RGBbgcolor->choose();
    f.rvalue->setValue(255);
    f.gvalue->setValue(255);
    f.bvalue->setValue(204);
    // A text colour close to the background: the warning shows.
    f.wanttextcolor->setTicked(true);
    f.rvalue2->setValue(250);
    f.gvalue2->setValue(250);
    f.bvalue2->setValue(190);
    on(w, Pages::Netscape4);
    f.wantparagraph->setTicked(true);
    f.paragraph->setPlainText(QStringLiteral("It ran at 203 km/h.\nI saw it in <b>York</b>."));
    f.wantline4->setTicked(false);
    on(w, Pages::LastNetscape);
    f.wantlinks->setTicked(true);
    addLink(w, QStringLiteral("The museum"), QStringLiteral("https://museum.example/"));
    addLink(w, QStringLiteral("Timetables"), QStringLiteral("https://trains.example/t.html"));
    f.linewidth5->setValue(100);
    on(w, Pages::Done);
    f.wantemail->setTicked(true);
    type(f.email, QStringLiteral("jorg@home.example"));
    f.wantphones->setTicked(true);
}

void netscapeImage(Wizard &w, const QString &site)
{
    TForm1 &f = w.form;
    on(w, Pages::Netscape);
    f.wantheadline->setTicked(false);
    on(w, Pages::Netscape2);
    f.wantsubheadline->setTicked(true);
    on(w, Pages::Netscape3);
    w.dialogs.expectFile(QStringLiteral("Locate Background Image"),
                         site + QStringLiteral("/clouds.gif"));
    f.bgimage->choose();
    on(w, Pages::Netscape4);
    f.wantparagraph->setTicked(true);
    f.paragraph->setPlainText(QStringLiteral("One line"));
}

void netscapeStart(Wizard &, const QString &) {}

void microsoftEverything(Wizard &w, const QString &)
{
    TForm1 &f = w.form;
    f.microsoft->choose();
    on(w, Pages::Microsoft);
    type(f.mstitle, QStringLiteral("Ma page à moi"));
    type(f.msheadline, QStringLiteral("Bonjour"));
    f.msfont->setCurrentText(QStringLiteral("Georgia"));
    on(w, Pages::Microsoft1);
    f.wantmarquee->setTicked(true);
    type(f.marqueetext, QStringLiteral("Welcome & goodbye"));
    f.marqueeright->choose();
    on(w, Pages::Microsoft2);
    f.mscustombgcolor->choose();
    f.msrvalue->setValue(51);
    f.msgvalue->setValue(102);
    f.msbvalue->setValue(153);
    f.wantnomargins->setTicked(true);
    on(w, Pages::LastMicrosoft);
    f.wantmsparagraph->setTicked(true);
    f.msparagraph->setPlainText(QStringLiteral("First\nSecond"));
    on(w, Pages::Done);
    f.wantemail->setTicked(true);
    type(f.email, QStringLiteral("moi@maison.example"));
    f.wantphones->setTicked(true);
}

void microsoftStart(Wizard &w, const QString &)
{
    w.form.microsoft->choose();
    on(w, Pages::Microsoft);
    w.form.mswantheadline->setTicked(false);
}

// Whether a control shows on its page, whichever page the container shows.
bool shownOnItsPage(const QWidget *control)
{
    for (const QWidget *w = control; w && !qobject_cast<const Notebook *>(w);
         w = w->parentWidget()) {
        if (w->isHidden() && !qobject_cast<const Notebook *>(w->parentWidget()))
            return false;
    }
    return true;
}

// Every control of every page as the user sees it, with the values the window keeps beside
// them, one line each.
QStringList controls(const TForm1 &form)
{
    QStringList state;
    for (const QWidget *control : form.Notebook1->findChildren<QWidget *>()) {
        const QString name = control->objectName();
        if (name.isEmpty() || name.startsWith(QLatin1String("qt_")))
            continue;
        QString value;
        if (const auto *box = qobject_cast<const QLineEdit *>(control))
            value = box->text();
        else if (const auto *spin = qobject_cast<const SpinEdit *>(control))
            value = spin->text();
        else if (const auto *button = qobject_cast<const QAbstractButton *>(control))
            value = button->isCheckable() && button->isChecked() ? QStringLiteral("on") : QString();
        else if (const auto *memo = qobject_cast<const Memo *>(control))
            value = memo->toPlainText();
        else if (const auto *combo = qobject_cast<const QComboBox *>(control))
            value = combo->currentText();
        else if (const auto *label = qobject_cast<const QLabel *>(control))
            value = label->text();
        else if (const auto *list = qobject_cast<const QListWidget *>(control))
            for (int k = 0; k < list->count(); ++k)
                value += list->item(k)->text() + QLatin1Char('|');
        state << name +
                     (shownOnItsPage(control) ? QStringLiteral(" shown: ")
                                              : QStringLiteral(" hidden: ")) +
                     value;
    }
    // In the order of their names: a control raised on its page moves among its siblings.
    state.sort();
    for (std::size_t slot = 0; slot < form.linktitles.size(); ++slot)
        state << QStringLiteral("slot %1: %2 %3")
                     .arg(slot)
                     .arg(form.linktitles[slot], form.linkurls[slot]);
    state << QStringLiteral("color1: ") + form.color1
          << QStringLiteral("colortext: ") + form.colortext
          << QStringLiteral("mscolor: ") + form.mscolor
          << QStringLiteral("locatepic: ") + form.locatepic.fileName()
          << QStringLiteral("locatebgimage: ") + form.locatebgimage.fileName();
    return state;
}

// Where the wizard stands: the page, the caption of Next, whether Back shows.
QString standing(const TForm1 &form)
{
    return form.Notebook1->activePage() + QStringLiteral(", ") + form.NextButton->text() +
           (form.BackButton->isVisibleTo(&form) ? QStringLiteral(", Back") : QString());
}

} // namespace

Q_DECLARE_METATYPE(Answers)

class tst_OpenPage : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void buttonAndDialog();
    void everyAnswerComesBack_data();
    void everyAnswerComesBack();
    void finishWritesThePageWhereItWas();
    void missingPictureIsTakenAsNamed();
    void pageKeepsItsLanguage();
    void previewWorksAtOnce();
    void refusedPagesChangeNothing_data();
    void refusedPagesChangeNothing();

private:
    // The page the answers make, written where the wizard's Finish would write it.
    QString written(Answers answers);

    std::unique_ptr<CurrentTemporaryDirectory> m_dir;
    QString m_site;
};

void tst_OpenPage::init()
{
    m_dir = std::make_unique<CurrentTemporaryDirectory>(QStringLiteral("/tmp/vo-XXXXXX"));
    QVERIFY(m_dir->isValid());
    m_site = m_dir->filePath(QStringLiteral("site"));
    QVERIFY(QDir().mkdir(m_site));
    QVERIFY(TestFiles::write(m_site + QStringLiteral("/loco.gif"), "GIF89a loco"));
    QVERIFY(TestFiles::write(m_site + QStringLiteral("/clouds.gif"), "GIF89a clouds"));
}

void tst_OpenPage::cleanup()
{
    m_dir.reset();
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

QString tst_OpenPage::written(Answers answers)
{
    Wizard writer;
    answers(writer, m_site);
    const QString path = m_site + QStringLiteral("/index.htm");
    // The pictures lie beside the page: Finish asks nothing and copies nothing.
    writer.dialogs.expectFile(SaveTitle, path);
    writer.form.Notebook1->setActivePage(Pages::Done);
    writer.form.GenerateHtmlPage();
    if (!writer.dialogs.problems().isEmpty())
        qWarning("%s", qPrintable(writer.dialogs.problems()));
    return path;
}

void tst_OpenPage::buttonAndDialog()
{
    Wizard w;
    TForm1 &f = w.form;
    QCOMPARE(f.openbutton->text(), QStringLiteral("&Open a page..."));
    QCOMPARE(f.openbutton->toolTip(),
             QStringLiteral("Click this to change a page that HTML Vantrel wrote before"));
    QVERIFY(w.shown(f.openbutton));
    // Below the sentence, above the prompt, within the page, over nothing else.
    const QRect place = f.openbutton->geometry();
    QVERIFY(place.top() >= f.Label9->geometry().bottom());
    QVERIFY(QRect(QPoint(), f.openbutton->parentWidget()->size()).contains(place));
    for (const QWidget *other : f.openbutton->parentWidget()->findChildren<QWidget *>(
             QString(), Qt::FindDirectChildrenOnly)) {
        if (other != f.openbutton)
            QVERIFY2(!other->geometry().intersects(place), qPrintable(other->objectName()));
    }
    QCOMPARE(f.htmlopen.kind(), FileDialog::Kind::Open);
    QCOMPARE(f.htmlopen.title(), OpenTitle);
    QCOMPARE(f.htmlopen.nameFilters(), (QStringList{QStringLiteral("HTML documents (*.htm *.html)"),
                                                    QStringLiteral("All files (*)")}));

    // Cancel changes nothing.
    const QStringList before = controls(f);
    w.dialogs.expectFileCancel(OpenTitle);
    w.click(QStringLiteral("openbutton"));
    VERIFY_DIALOGS(w.dialogs);
    QCOMPARE(controls(f), before);
    QCOMPARE(standing(f), QStringLiteral("Welcome, Begi&n"));
}

void tst_OpenPage::everyAnswerComesBack_data()
{
    QTest::addColumn<Answers>("answers");
    QTest::addColumn<QString>("first");
    QTest::newRow("Netscape, every option") << Answers(netscapeEverything) << Pages::Netscape;
    QTest::newRow("Netscape, background image") << Answers(netscapeImage) << Pages::Netscape;
    QTest::newRow("Netscape, as it starts") << Answers(netscapeStart) << Pages::Netscape;
    QTest::newRow("Microsoft, every option") << Answers(microsoftEverything) << Pages::Microsoft;
    QTest::newRow("Microsoft, no headline") << Answers(microsoftStart) << Pages::Microsoft;
}

void tst_OpenPage::everyAnswerComesBack()
{
    QFETCH(Answers, answers);
    QFETCH(QString, first);
    const QString path = written(answers);
    Wizard writer;
    answers(writer, m_site);

    Wizard reader;
    reader.dialogs.expectFile(OpenTitle, path);
    reader.click(QStringLiteral("openbutton"));
    VERIFY_DIALOGS(reader.dialogs);

    // Every control, shown or hidden, as the user who wrote the page left it.
    const QStringList expected = controls(writer.form);
    const QStringList shown = controls(reader.form);
    for (qsizetype k = 0; k < qMin(expected.size(), shown.size()); ++k)
        QCOMPARE(shown.at(k), expected.at(k));
    QCOMPARE(shown.size(), expected.size());
    QCOMPARE(standing(reader.form), first + QStringLiteral(", &Next, Back"));
    QCOMPARE(reader.form.htmlfilename, path);
    QCOMPARE(QDir::currentPath(), m_site);
}

void tst_OpenPage::finishWritesThePageWhereItWas()
{
    const QString path = written(netscapeEverything);
    const QByteArray before = TestFiles::read(path);

    Wizard w;
    w.form.openPage(path);
    // Next through the pages as the user goes, then Finish: the save dialog offers the page,
    // and its pictures, already beside it, are asked about no more.
    for (int press = 0; press < 5; ++press)
        w.click(QStringLiteral("NextButton"));
    QCOMPARE(standing(w.form), QStringLiteral("done, Fi&nish, Back"));
    w.dialogs.expectFile(SaveTitle, path);
    w.click(QStringLiteral("NextButton"));
    VERIFY_DIALOGS(w.dialogs);
    QCOMPARE(w.dialogs.offeredFileNames().constLast(), path);
    QCOMPARE(w.form.Notebook1->activePage(), Pages::End);
    QCOMPARE(TestFiles::read(path), before);
    QCOMPARE(TestFiles::entries(m_site), (QStringList{"clouds.gif", "index.htm", "loco.gif"}));
}

void tst_OpenPage::pageKeepsItsLanguage()
{
    // Written in German, opened and finished in another language: written in German again.
    OpenedPage german;
    german.netscape.title = QStringLiteral("Meine Seite");
    german.netscape.headline = QStringLiteral("Willkommen");
    german.netscape.wantLinks = true;
    german.netscape.wantEmail = true;
    german.netscape.email = QStringLiteral("ich@heim.example");
    german.netscape.date = FileLayer::today();
    german.netscape.language = QStringLiteral("de");
    const QString path = m_site + QStringLiteral("/seite.htm");
    const QByteArray bytes = PageReader::bytesOf(german, path);
    QVERIFY(bytes.startsWith("<HTML LANG=\"de\">"));
    QVERIFY(TestFiles::write(path, bytes));

    Wizard w;
    w.form.openPage(path);
    w.form.Notebook1->setActivePage(Pages::Done);
    w.dialogs.expectFile(SaveTitle, path);
    w.click(QStringLiteral("NextButton"));
    VERIFY_DIALOGS(w.dialogs);
    QCOMPARE(TestFiles::read(path), bytes);
}

void tst_OpenPage::missingPictureIsTakenAsNamed()
{
    const QString path = written(netscapeEverything);
    QVERIFY(QFile::remove(m_site + QStringLiteral("/loco.gif")));

    Wizard w;
    w.form.openPage(path);
    QCOMPARE(w.form.piclocation->text(), m_site + QStringLiteral("/loco.gif"));
    // Finish then reports it as for any picture that is not there.
    w.form.Notebook1->setActivePage(Pages::Done);
    w.dialogs.expectFile(SaveTitle, path);
    w.dialogs.expectConfirm(DialogTexts::copyQuestion(m_site + QStringLiteral("/loco.gif")),
                            Answer::Yes);
    w.dialogs.expectError(QStringLiteral("Cannot open file ") + m_site +
                          QStringLiteral("/loco.gif."));
    w.click(QStringLiteral("NextButton"));
    VERIFY_DIALOGS(w.dialogs);
}

void tst_OpenPage::previewWorksAtOnce()
{
    const QString path = written(netscapeEverything);
    FakeOpener opener;
    QVERIFY(opener.isValid());

    Wizard w;
    w.form.openPage(path);
    w.form.Notebook1->setActivePage(Pages::Done);
    w.click(QStringLiteral("previewbutton"));
    VERIFY_DIALOGS(w.dialogs);
    QTRY_COMPARE(opener.opened().size(), 1);
    const QUrl address = opener.opened().constFirst();
    QCOMPARE(RawHttp::get(address).body, TestFiles::read(path));
    QCOMPARE(RawHttp::get(address.resolved(QUrl(QStringLiteral("loco.gif")))).body,
             QByteArray("GIF89a loco"));
}

void tst_OpenPage::refusedPagesChangeNothing_data()
{
    QTest::addColumn<QByteArray>("from"); // what is replaced in the written page, empty for all
    QTest::addColumn<QByteArray>("to");
    QTest::addColumn<QString>("error"); // "refusal" or "open"
    QTest::newRow("a line added by hand")
        << QByteArray("<HR>\r\n") << QByteArray("<P>Mine</P>\r\n<HR>\r\n") << "refusal";
    // Both write the same page again, but no control can show them.
    QTest::newRow("a font the list lacks")
        << QByteArray("FACE=\"Georgia\"") << QByteArray("FACE=\"Papyrus\"") << "refusal";
    QTest::newRow("a colour in small letters")
        << QByteArray("#336699") << QByteArray("#abcdef") << "refusal";
    QTest::newRow("another program's page")
        << QByteArray() << QByteArray("<html></html>\r\n") << "refusal";
    QTest::newRow("no file") << QByteArray() << QByteArray() << "open";
}

void tst_OpenPage::refusedPagesChangeNothing()
{
    QFETCH(QByteArray, from);
    QFETCH(QByteArray, to);
    QFETCH(QString, error);
    const QString path = written(microsoftEverything);
    QByteArray bytes = TestFiles::read(path);
    if (from.isEmpty())
        bytes = to;
    else
        bytes.replace(from, to);
    if (error == QLatin1String("open"))
        QVERIFY(QFile::remove(path));
    else
        QVERIFY(TestFiles::write(path, bytes));

    Wizard w;
    netscapeImage(w, m_site);
    on(w, Pages::Welcome);
    const QStringList before = controls(w.form);
    w.dialogs.expectFile(OpenTitle, path);
    w.dialogs.expectError(error == QLatin1String("open")
                              ? QStringLiteral("Cannot open file ") + path + QLatin1Char('.')
                              : DialogTexts::refusal(path));
    w.click(QStringLiteral("openbutton"));
    VERIFY_DIALOGS(w.dialogs);
    QCOMPARE(controls(w.form), before);
    QCOMPARE(standing(w.form), QStringLiteral("Welcome, Begi&n"));
    QVERIFY(w.form.htmlfilename.isEmpty());
}

QTEST_MAIN(tst_OpenPage)
#include "tst_openpage.moc"
