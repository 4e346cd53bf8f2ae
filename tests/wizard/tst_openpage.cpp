// SPDX-License-Identifier: MIT

#include "CurrentTemporaryDirectory.h"
#include "DialogTexts.h"
#include "FakeOpener.h"
#include "FileLayer.h"
#include "Label.h"
#include "Language.h"
#include "Memo.h"
#include "NetscapePageWriter.h"
#include "OpenedPage.h"
#include "PageReader.h"
#include "RawHttp.h"
#include "SharedLines.h"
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

// Turns to the page directly instead of pressing Next, so a test can visit pages in an order of
// its own.
void on(Wizard &w, const QString &page)
{
    w.form.Notebook1->setActivePage(page);
}

// Takes a plain QWidget and fills it only if it is a QLineEdit; any other kind of control is left
// as it was.
void type(QWidget *box, const QString &text)
{
    if (auto *line = qobject_cast<QLineEdit *>(box))
        line->setText(text);
}

// Both boxes have to be filled before the button is pressed, as the press takes the link from
// them.
void addLink(Wizard &w, const QString &title, const QString &url)
{
    w.form.linktitletext->setText(title);
    w.form.linkurltext->setText(url);
    w.click(QStringLiteral("addbutton"));
}

// The fullest page of this style. The line widths differ from one another (75, 30 and 100), so a
// reader that mixed up two lines would be caught by the comparison of controls.
void netscapeEverything(Wizard &w, const QString &site)
{
    TForm1 &f = w.form;
    on(w, Pages::Netscape);
    type(f.title, QStringLiteral("Jörg's trains"));
    // A letter outside ASCII and an apostrophe, to show that both survive writing and reading.
    type(f.headline, QStringLiteral("All about trains"));
    f.headlinecentered->setTicked(false);
    f.linewidth1->setValue(75);
    on(w, Pages::Netscape2);
    f.wantsubheadline->setTicked(true);
    type(f.subheadline, QStringLiteral("Steam & diesel"));
    f.wantline2->setTicked(false);
    // The file dialog comes up as soon as the picture is ticked, so its answer has to be ready
    // before that.
    w.dialogs.expectFile(QStringLiteral("Locate Picture"), site + QStringLiteral("/loco.gif"));
    f.wantpicture->setTicked(true);
    // Quotes and an ampersand in a text that goes into an attribute: they must come back as typed,
    // not in their escaped form.
    type(f.picdescription, QStringLiteral("The \"Flying Scotsman\" & me at York"));
    f.wantpiccentered->setTicked(false);
    f.linewidth3->setValue(30);
    on(w, Pages::Netscape3);
    f.RGBbgcolor->choose();
    f.rvalue->setValue(255);
    f.gvalue->setValue(255);
    f.bvalue->setValue(204);
    // A text colour close to the background: the warning shows.
    f.wanttextcolor->setTicked(true);
    // Only 5, 5 and 14 away from the background's 255, 255 and 204. The warning is one of the
    // controls compared, so the opened page has to bring it up again.
    f.rvalue2->setValue(250);
    f.gvalue2->setValue(250);
    f.bvalue2->setValue(190);
    on(w, Pages::Netscape4);
    f.wantparagraph->setTicked(true);
    // Two lines, the second with a tag typed by the user: the paragraph must come back with its
    // line break and with the tag as text.
    f.paragraph->setPlainText(QStringLiteral("It ran at 203 km/h.\nI saw it in <b>York</b>."));
    f.wantline4->setTicked(false);
    on(w, Pages::LastNetscape);
    f.wantlinks->setTicked(true);
    // Two links, so that their order and their slots are tested as well.
    addLink(w, QStringLiteral("The museum"), QStringLiteral("https://museum.example/"));
    addLink(w, QStringLiteral("Timetables"), QStringLiteral("https://trains.example/t.html"));
    f.linewidth5->setValue(100);
    on(w, Pages::Done);
    f.wantemail->setTicked(true);
    type(f.email, QStringLiteral("jorg@home.example"));
    f.wantphones->setTicked(true);
}

// A page with a background image in place of a colour, no headline, and a subheadline that is
// ticked while its text stays as it started.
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
    // Choosing the image asks for the file at once, so the answer is set up just before.
    f.bgimage->choose();
    on(w, Pages::Netscape4);
    f.wantparagraph->setTicked(true);
    f.paragraph->setPlainText(QStringLiteral("One line"));
}

// Builds on netscapeImage and then goes back a page for the picture. The background image is thus
// chosen first here, while the order in missingPicturesAreTold is that of the page.
void netscapeBothImages(Wizard &w, const QString &site)
{
    netscapeImage(w, site);
    on(w, Pages::Netscape2);
    w.dialogs.expectFile(QStringLiteral("Locate Picture"), site + QStringLiteral("/loco.gif"));
    w.form.wantpicture->setTicked(true);
}

// A real picture beside the page, made quick to load: its tag names its size.
void netscapeQuickPicture(Wizard &w, const QString &site)
{
    // The other pictures of these tests are a few bytes of text with no size to read, so this one
    // is drawn and saved as a true JPEG of 300 by 400. It has to be on disk before the wizard is
    // given its name. everyAnswerComesBack runs these answers twice; the second run writes the
    // same picture over the first.
    QImage photo(300, 400, QImage::Format_RGB32);
    photo.fill(Qt::darkGreen);
    photo.save(site + QStringLiteral("/photo.jpg"), "jpeg");
    on(w, Pages::Netscape2);
    w.dialogs.expectFile(QStringLiteral("Locate Picture"), site + QStringLiteral("/photo.jpg"));
    w.form.wantpicture->setTicked(true);
    on(w, Pages::Done);
    w.form.wantquickpictures->setTicked(true);
}

// Touches nothing, so the page is the one a new wizard gives.
void netscapeStart(Wizard &, const QString &) {}

// The choice comes back also where the page names no picture whose size would tell it.
void quickToLoad(Wizard &w)
{
    on(w, Pages::Done);
    w.form.wantquickpictures->setTicked(true);
}

// Quick to load with a background image but no picture: no picture's size in the page can tell the
// choice.
void netscapeQuickBackground(Wizard &w, const QString &site)
{
    netscapeImage(w, site);
    quickToLoad(w);
}

// Quick to load with no image whatever, the barest page the choice can be read back from.
void netscapeQuickNoImage(Wizard &w, const QString &)
{
    quickToLoad(w);
}

// The fullest page of this style, and the one refusedPagesChangeNothing spoils. That test looks
// for the texts made here, the font Georgia and the colour #336699, so a change to either has to
// be made there too.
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
    // 51, 102 and 153 are 33, 66 and 99 in hexadecimal, which the page writes as #336699.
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

// The style has to be chosen first, as a new wizard starts with the other one. The headline is the
// only answer changed.
void microsoftStart(Wizard &w, const QString &)
{
    w.form.microsoft->choose();
    on(w, Pages::Microsoft);
    w.form.mswantheadline->setTicked(false);
}

// Whether a control shows on its page, whichever page the container shows.
bool shownOnItsPage(const QWidget *control)
{
    // Climbs from the control to the notebook and looks for something hidden on the way. A page,
    // whose parent is the notebook, is passed over: the notebook hides the pages it does not show,
    // which says nothing about the controls on them. isVisible() would not do here, as it is false
    // for whatever lies on a page not in front.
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
    // findChildren goes down through all levels, so controls inside groups are found too. Widgets
    // without a name, and those Qt makes for itself with names starting in qt_, are left out, as
    // they are parts of other controls.
    for (const QWidget *control : form.Notebook1->findChildren<QWidget *>()) {
        const QString name = control->objectName();
        if (name.isEmpty() || name.startsWith(QLatin1String("qt_")))
            continue;
        // The kind of control decides what counts as its value. A kind not listed, or a button
        // that cannot be checked, keeps an empty value but still gets its line, so whether it
        // shows is compared all the same.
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
        // For instance "title shown: My trains", or the same with "hidden" where the control does
        // not show on its page.
        state << name +
                     (shownOnItsPage(control) ? QStringLiteral(" shown: ")
                                              : QStringLiteral(" hidden: ")) +
                     value;
    }
    // In the order of their names: a control raised on its page moves among its siblings.
    state.sort();
    // Added after the sort, so the slots stand in their own order, and a link that came back in
    // another slot makes a difference. The number is filled in first and the two texts together in
    // one call, so a percent sign in a title or address is not taken for a place to fill.
    for (std::size_t slot = 0; slot < form.linktitles.size(); ++slot)
        state << QStringLiteral("slot %1: %2 %3")
                     .arg(slot)
                     .arg(form.linktitles[slot], form.linkurls[slot]);
    // Values without a box of their own, which the loop over the controls cannot see.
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
    // isVisibleTo() tells whether the button would show if the window did, so this works for a
    // window that was never shown. A new wizard gives "Welcome, Begi&n", with no Back.
    return form.Notebook1->activePage() + QStringLiteral(", ") + form.NextButton->text() +
           (form.BackButton->isVisibleTo(&form) ? QStringLiteral(", Back") : QString());
}

} // namespace

// Lets a pointer to one of the functions above be a column of test data. The macro specialises a
// Qt template, so it has to stand outside the unnamed namespace, and before the first use as a
// column.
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
    void windowAnswersWhileAPageIsRead();
    void lastReleasePagesAreWrittenAnew_data();
    void lastReleasePagesAreWrittenAnew();
    void missingPicturesAreTold_data();
    void missingPicturesAreTold();
    void pageKeepsItsLanguage_data();
    void pageKeepsItsLanguage();
    void previewWorksAtOnce();
    void refusedPagesChangeNothing_data();
    void refusedPagesChangeNothing();

private:
    // The page the answers make, written where the wizard's Finish would write it.
    QString written(Answers answers);

    // Made anew by init() and released by cleanup(), so no test sees the files of another.
    std::unique_ptr<CurrentTemporaryDirectory> m_dir;
    // The folder inside m_dir where the page and its pictures lie, without a slash at its end.
    QString m_site;
};

void tst_OpenPage::init()
{
    m_dir = std::make_unique<CurrentTemporaryDirectory>(QStringLiteral("/tmp/vo-XXXXXX"));
    QVERIFY(m_dir->isValid());
    // A folder of its own inside the temporary one, so finishWritesThePageWhereItWas can list it
    // and find only the page and its pictures.
    m_site = m_dir->filePath(QStringLiteral("site"));
    QVERIFY(QDir().mkdir(m_site));
    // The two contents differ, so a test can tell which picture it got; previewWorksAtOnce
    // compares these very bytes.
    QVERIFY(TestFiles::write(m_site + QStringLiteral("/loco.gif"), "GIF89a loco"));
    QVERIFY(TestFiles::write(m_site + QStringLiteral("/clouds.gif"), "GIF89a clouds"));
}

void tst_OpenPage::cleanup()
{
    // pageKeepsItsLanguage installs French in one of its rows; the tests after it expect English
    // captions and dialog titles.
    Language::install(QString());
    m_dir.reset();
    // The test's wizards were local to it and are gone by now, so a window still there was left
    // behind by the program.
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

// The wizard lives only as long as this call. What the caller goes on with is the file alone, so
// nothing can pass from the writer to the reader except through the page.
QString tst_OpenPage::written(Answers answers)
{
    Wizard writer;
    answers(writer, m_site);
    const QString path = m_site + QStringLiteral("/index.htm");
    // The pictures lie beside the page: Finish asks nothing and copies nothing.
    writer.dialogs.expectFile(SaveTitle, path);
    writer.form.Notebook1->setActivePage(Pages::Done);
    writer.form.GenerateHtmlPage();
    // QVERIFY leaves its function with a bare return, which does not compile in one that gives
    // back a value. So trouble with the dialogs is only printed here, and the path is returned all
    // the same.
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
    // Only the button's siblings are looked at, as their geometry is in the same coordinates as
    // its own; that of widgets deeper down is relative to their own parents.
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
    // The dialog is expected and cancelled, so the test also fails if the button does not bring it
    // up.
    w.dialogs.expectFileCancel(OpenTitle);
    w.click(QStringLiteral("openbutton"));
    VERIFY_DIALOGS(w.dialogs);
    QCOMPARE(controls(f), before);
    QCOMPARE(standing(f), QStringLiteral("Welcome, Begi&n"));
}

void tst_OpenPage::everyAnswerComesBack_data()
{
    QTest::addColumn<Answers>("answers");
    // The first page of the style, where the wizard must stand once the page is open.
    QTest::addColumn<QString>("first");
    QTest::newRow("Netscape, every option") << Answers(netscapeEverything) << Pages::Netscape;
    QTest::newRow("Netscape, background image") << Answers(netscapeImage) << Pages::Netscape;
    QTest::newRow("Netscape, pictures quick to load")
        << Answers(netscapeQuickPicture) << Pages::Netscape;
    QTest::newRow("Netscape, background image quick to load")
        << Answers(netscapeQuickBackground) << Pages::Netscape;
    QTest::newRow("Netscape, quick to load, no image")
        << Answers(netscapeQuickNoImage) << Pages::Netscape;
    QTest::newRow("Netscape, as it starts") << Answers(netscapeStart) << Pages::Netscape;
    QTest::newRow("Microsoft, every option") << Answers(microsoftEverything) << Pages::Microsoft;
    QTest::newRow("Microsoft, no headline") << Answers(microsoftStart) << Pages::Microsoft;
}

void tst_OpenPage::everyAnswerComesBack()
{
    QFETCH(Answers, answers);
    QFETCH(QString, first);
    // The answers are given twice: to a wizard that writes the page and is gone, and to a second
    // one that never finishes. The second shows the controls as the user left them, without
    // anything Finish might do to them.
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
    // Compared line by line up to the shorter list, so a failure shows the one control that
    // differs. The sizes come after, to catch a control that only one wizard has.
    for (qsizetype k = 0; k < qMin(expected.size(), shown.size()); ++k)
        QCOMPARE(shown.at(k), expected.at(k));
    QCOMPARE(shown.size(), expected.size());
    QCOMPARE(standing(reader.form), first + QStringLiteral(", &Next, Back"));
    QCOMPARE(reader.form.htmlfilename, path);
    // Opening the page also makes its folder the current one.
    QCOMPARE(QDir::currentPath(), m_site);
}

void tst_OpenPage::finishWritesThePageWhereItWas()
{
    const QString path = written(netscapeEverything);
    const QByteArray before = TestFiles::read(path);

    Wizard w;
    // Opens the page without the dialog, which everyAnswerComesBack already covers.
    w.form.openPage(path);
    // Next through the pages as the user goes, then Finish: the save dialog offers the page,
    // and its pictures, already beside it, are asked about no more.
    for (int press = 0; press < 5; ++press)
        w.click(QStringLiteral("NextButton"));
    QCOMPARE(standing(w.form), QStringLiteral("done, Fi&nish, Back"));
    w.dialogs.expectFile(SaveTitle, path);
    w.click(QStringLiteral("NextButton"));
    VERIFY_DIALOGS(w.dialogs);
    // The last name offered is that of the save dialog, the only dialog in this test: the full
    // path of the page opened.
    QCOMPARE(w.dialogs.offeredFileNames().constLast(), path);
    QCOMPARE(w.form.Notebook1->activePage(), Pages::End);
    // The same bytes, not merely a page that reads the same.
    QCOMPARE(TestFiles::read(path), before);
    // The full list of the folder, so a copied picture or a file left over from saving would be
    // noticed.
    QCOMPARE(TestFiles::entries(m_site), (QStringList{"clouds.gif", "index.htm", "loco.gif"}));
}

void tst_OpenPage::windowAnswersWhileAPageIsRead()
{
    const QString path = written(netscapeEverything);
    Wizard w;
    // Posted before the page is opened: the window's thread takes it while the page is read
    // elsewhere, the pointer showing the program busy, and the page is not yet shown.
    bool whileReading = false;
    // A queued call waits in the event queue until the window's thread handles events, which
    // nothing here does before openPage(). The flag can thus turn true only if openPage() lets
    // events through while it works.
    QMetaObject::invokeMethod(
        &w.form,
        [&] {
            // True only if all three hold at that moment: no file name yet, an override cursor
            // set, and its shape the busy one. The cursor is tested for null before its shape is
            // asked for.
            whileReading = w.form.htmlfilename.isEmpty() && QApplication::overrideCursor() &&
                           QApplication::overrideCursor()->shape() == Qt::BusyCursor;
        },
        Qt::QueuedConnection);
    // Comes back only when the page is shown, so the checks below need not wait.
    w.form.openPage(path);
    QVERIFY(whileReading);
    QCOMPARE(w.form.htmlfilename, path);
    // Every override has been taken back; one too many would leave the pointer busy for good.
    QVERIFY(!QApplication::overrideCursor());
}

void tst_OpenPage::lastReleasePagesAreWrittenAnew_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("from"); // a line of the page as the release wrote it
    QTest::addColumn<QByteArray>("to");   // as Finish writes it now
    // A # in an address starts its fragment, so the picture's name has to carry it as %23 to be
    // found.
    QTest::newRow("Netscape") << QStringLiteral("release-netscape.htm")
                              << QByteArray("<img src=\"photo#1.gif\">")
                              << QByteArray("<img src=\"photo%231.gif\">");
    // Here the newest form has one line more, the paragraph tag before the e-mail sentence.
    QTest::newRow("Microsoft") << QStringLiteral("release-microsoft.htm")
                               << QByteArray("\r\nYou can reach me")
                               << QByteArray("\r\n<P>\r\nYou can reach me");
}

void tst_OpenPage::lastReleasePagesAreWrittenAnew()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, from);
    QFETCH(QByteArray, to);
    // As the last release wrote it, with this build's addresses for those of its build.
    QByteArray bytes = TestFiles::read(qEnvironmentVariable("VANTREL_SOURCE_DIR") +
                                       QStringLiteral("/tests/generator/pages/") + name);
    bytes.replace("https://dorvel.example/vantrel/", SharedLines::productPage().toUtf8());
    // The closing quote is part of the text looked for, so only an address that ends right there
    // is replaced, not a longer one that begins the same.
    bytes.replace("https://dorvel.example/\"", NetscapePageWriter::makerHomePage().toUtf8() + '"');
    const QString path = m_site + QStringLiteral("/index.htm");
    QVERIFY(TestFiles::write(path, bytes));
    // The pictures the page names have to lie beside it, or the notice about missing pictures
    // would come up unexpected.
    QVERIFY(TestFiles::write(m_site + QStringLiteral("/photo#1.gif"), "GIF89a photo"));
    QVERIFY(TestFiles::write(m_site + QStringLiteral("/back&white.gif"), "GIF89a back"));

    Wizard w;
    w.dialogs.expectFile(OpenTitle, path);
    w.click(QStringLiteral("openbutton"));
    VERIFY_DIALOGS(w.dialogs);
    if (name.contains(QLatin1String("netscape"))) {
        // The links are the page's own, not lines of its paragraph.
        QVERIFY(w.form.wantlinks->ticked());
        QCOMPARE(w.form.ListBox1->count(), 2);
        QCOMPARE(w.form.paragraph->lines().all(),
                 (QStringList{QStringLiteral("My cats are called Tom & Kitty."),
                              QStringLiteral("They like <b>fish</b>.")}));
        // The box shows the file's own name with its #, not the escaped form an address needs.
        QCOMPARE(w.form.piclocation->text(), m_site + QStringLiteral("/photo#1.gif"));
    }

    // Finish writes the newest form, today's date in the footer.
    w.form.Notebook1->setActivePage(Pages::Done);
    w.dialogs.expectFile(SaveTitle, path);
    w.click(QStringLiteral("NextButton"));
    VERIFY_DIALOGS(w.dialogs);
    QCOMPARE(w.form.Notebook1->activePage(), Pages::End);
    // The expected page is made from the old one by naming each difference, so a change anywhere
    // else in what Finish writes fails the comparison.
    QByteArray expected = bytes;
    expected.replace(from, to);
    expected.replace("24/12/2026", FileLayer::today().toUtf8());
    if (name.contains(QLatin1String("netscape"))) {
        // An ampersand inside an attribute is now written as &amp;. Each text is replaced with
        // enough around it to leave ampersands elsewhere alone, such as the one in the paragraph
        // about the cats.
        expected.replace("back&white", "back&amp;white");
        expected.replace("q=cats&lang", "q=cats&amp;lang");
        // Of the two quotes at the end, the first belongs to the address and is escaped; the
        // second closes the attribute and stays. So say?"hello"" becomes say?&quot;hello&quot;".
        expected.replace("say?\"hello\"\"", "say?&quot;hello&quot;\"");
        expected.replace("mailto:tom&kitty", "mailto:tom&amp;kitty");
    } else {
        // The other style's page has quotes and an ampersand in its e-mail address, and both are
        // escaped in the link.
        expected.replace("mailto:\"fish&chips\"@", "mailto:&quot;fish&amp;chips&quot;@");
    }
    QCOMPARE(TestFiles::read(path), expected);
}

void tst_OpenPage::pageKeepsItsLanguage_data()
{
    // The language of the wizard that opens the page; the page itself is German in each row.
    QTest::addColumn<QString>("interface");
    QTest::newRow("English") << QString();
    QTest::newRow("French") << QStringLiteral("fr");
}

void tst_OpenPage::pageKeepsItsLanguage()
{
    // Written in German, opened and finished in another language: written in German again,
    // its date as German writes it.
    QFETCH(QString, interface);
    Language::install(interface);
    // Filled in by hand and turned into bytes without a wizard, so the German page does not depend
    // on the language installed.
    OpenedPage german;
    german.netscape().title = QStringLiteral("Meine Seite");
    german.netscape().headline = QStringLiteral("Willkommen");
    german.netscape().wantLinks = true;
    german.netscape().wantEmail = true;
    german.netscape().email = QStringLiteral("ich@heim.example");
    // The date is today's, in the German form. Finish writes the day anew, so any other day would
    // make the two pages differ.
    german.netscape().date = FileLayer::today(QLocale(QStringLiteral("de_DE")));
    german.netscape().language = QStringLiteral("de");
    const QString path = m_site + QStringLiteral("/seite.htm");
    const QByteArray bytes = PageReader::bytesOf(german);
    // Makes sure the page names its language before the test relies on it.
    QVERIFY(bytes.startsWith("<HTML LANG=\"de\">"));
    QVERIFY(TestFiles::write(path, bytes));

    Wizard w;
    w.form.openPage(path);
    w.form.Notebook1->setActivePage(Pages::Done);
    // Read from the form, because in the French row the title need not be the English SaveTitle.
    w.dialogs.expectFile(w.form.htmlsave.title(), path);
    w.click(QStringLiteral("NextButton"));
    VERIFY_DIALOGS(w.dialogs);
    // The same bytes again: neither the tag, nor the footer, nor the date has gone over to the
    // wizard's language.
    QCOMPARE(TestFiles::read(path), bytes);
}

void tst_OpenPage::missingPicturesAreTold_data()
{
    QTest::addColumn<Answers>("answers");
    // The pictures to remove, in the order the notice names them, since they fill %1 and %2 in
    // turn.
    QTest::addColumn<QStringList>("gone");
    QTest::addColumn<QString>("notice"); // %1 and %2 the pictures' full paths
    const QString one = QStringLiteral("The picture %1 of this page is missing. Put it back, or "
                                       "choose another picture, before you finish the page.");
    // Opened with the button, or named on the command line ("given").
    QTest::addColumn<bool>("given");
    QTest::newRow("the picture") << Answers(netscapeEverything) << QStringList{"loco.gif"} << one
                                 << false;
    QTest::newRow("the background image, named on the command line")
        << Answers(netscapeImage) << QStringList{"clouds.gif"} << one << true;
    // The background image is named before the picture, though the wizard asks for the picture on
    // an earlier page.
    QTest::newRow("both, in the page's order")
        << Answers(netscapeBothImages) << QStringList{"clouds.gif", "loco.gif"}
        << QStringLiteral("The pictures %1 and %2 of this page are missing. Put them back, or "
                          "choose other pictures, before you finish the page.")
        << false;
}

void tst_OpenPage::missingPicturesAreTold()
{
    QFETCH(Answers, answers);
    QFETCH(QStringList, gone);
    QFETCH(QString, notice);
    QFETCH(bool, given);
    // The page is written while its pictures are still there; they are removed only afterwards.
    const QString path = written(answers);
    const QByteArray before = TestFiles::read(path);
    QString told = notice;
    for (const QString &name : std::as_const(gone)) {
        QVERIFY(QFile::remove(m_site + u'/' + name));
        // arg() fills the lowest number still open, so the first name goes to %1 and the second to
        // %2.
        told = told.arg(m_site + u'/' + name);
    }

    // The notice names what is gone, and the boxes keep the names.
    Wizard w;
    if (!given)
        w.dialogs.expectFile(OpenTitle, path);
    w.dialogs.expectInform(told, QString(), false);
    // A page named on the command line brings up no file dialog, but the notice has to come all
    // the same.
    if (given)
        w.form.openPageAsChosen(path);
    else
        w.click(QStringLiteral("openbutton"));
    VERIFY_DIALOGS(w.dialogs);
    // The box keeps the full path of a picture that is gone, so the user can see what to put back.
    if (gone.contains(QStringLiteral("loco.gif")))
        QCOMPARE(w.form.piclocation->text(), m_site + QStringLiteral("/loco.gif"));
    if (gone.contains(QStringLiteral("clouds.gif")))
        QCOMPARE(w.form.imagelocation->text(), m_site + QStringLiteral("/clouds.gif"));

    // Finish asks nothing of a picture that would be copied onto itself: the page is written
    // again as it was, naming the pictures where they belong.
    w.form.Notebook1->setActivePage(Pages::Done);
    w.dialogs.expectFile(SaveTitle, path);
    w.click(QStringLiteral("NextButton"));
    VERIFY_DIALOGS(w.dialogs);
    QCOMPARE(w.form.Notebook1->activePage(), Pages::End);
    QCOMPARE(TestFiles::read(path), before);
}

void tst_OpenPage::previewWorksAtOnce()
{
    const QString path = written(netscapeEverything);
    // Stands in for the program that opens addresses and keeps those it is given. It is set up
    // before the preview is asked for.
    FakeOpener opener;
    QVERIFY(opener.isValid());

    Wizard w;
    w.form.openPage(path);
    w.form.Notebook1->setActivePage(Pages::Done);
    w.click(QStringLiteral("previewbutton"));
    VERIFY_DIALOGS(w.dialogs);
    // The address can arrive some time after the click, so this tries again until it is there or
    // the time runs out. constFirst() below relies on it, as it may not be called on an empty
    // list.
    QTRY_COMPARE(opener.opened().size(), 1);
    const QUrl address = opener.opened().constFirst();
    // The page is fetched over HTTP, as a browser would do it, and has to match the file byte for
    // byte.
    QCOMPARE(RawHttp::get(address).body, TestFiles::read(path));
    // The picture's bare name is resolved against the page's address, so it takes the place of the
    // page's name there. The answer shows that files beside the page are served too.
    QCOMPARE(RawHttp::get(address.resolved(QUrl(QStringLiteral("loco.gif")))).body,
             QByteArray("GIF89a loco"));
}

void tst_OpenPage::refusedPagesChangeNothing_data()
{
    QTest::addColumn<QByteArray>("from"); // what is replaced in the written page, empty for all
    QTest::addColumn<QByteArray>("to");
    QTest::addColumn<QString>("error"); // "refusal" or "open"
    QTest::addColumn<int>("line");      // the line the refusal names, where it names one
    // A line number of 0 means the test works out the line itself from where the change begins.
    QTest::newRow("a line added by hand")
        << QByteArray("<HR>\r\n") << QByteArray("<P>Mine</P>\r\n<HR>\r\n") << "refusal" << 0;
    // Both write the same page again, but no control can show them.
    QTest::newRow("a font the list lacks")
        << QByteArray("FACE=\"Georgia\"") << QByteArray("FACE=\"Papyrus\"") << "refusal" << 0;
    QTest::newRow("a colour in small letters")
        << QByteArray("#336699") << QByteArray("#abcdef") << "refusal" << 0;
    QTest::newRow("another program's page")
        << QByteArray() << QByteArray("<html></html>\r\n") << "refusal" << 1;
    // Here the file is removed, and the message is the one for a file that cannot be opened, with
    // no line.
    QTest::newRow("no file") << QByteArray() << QByteArray() << "open" << 0;
}

void tst_OpenPage::refusedPagesChangeNothing()
{
    QFETCH(QByteArray, from);
    QFETCH(QByteArray, to);
    QFETCH(QString, error);
    QFETCH(int, line);
    // A page the wizard could open is spoilt in one place, so that the change alone is the reason
    // for the refusal.
    const QString path = written(microsoftEverything);
    QByteArray bytes = TestFiles::read(path);
    if (from.isEmpty()) {
        bytes = to;
    } else {
        // The refusal names the line changed.
        if (line == 0)
            line = int(bytes.left(bytes.indexOf(from)).count('\n')) + 1;
        bytes.replace(from, to);
    }
    if (error == QLatin1String("open"))
        QVERIFY(QFile::remove(path));
    else
        QVERIFY(TestFiles::write(path, bytes));

    Wizard w;
    // This wizard holds answers of the other style than the page's, so even a part of the refused
    // page taken over would change the controls.
    netscapeImage(w, m_site);
    // The button for opening is on this page, and the wizard has to be standing here afterwards
    // too.
    on(w, Pages::Welcome);
    const QStringList before = controls(w.form);
    w.dialogs.expectFile(OpenTitle, path);
    // A file that cannot be read and a page that cannot be taken over give different messages;
    // only the second names a line.
    w.dialogs.expectError(error == QLatin1String("open")
                              ? QStringLiteral("Cannot open file ") + path + QLatin1Char('.')
                              : DialogTexts::refusal(path, line));
    w.click(QStringLiteral("openbutton"));
    VERIFY_DIALOGS(w.dialogs);
    QCOMPARE(controls(w.form), before);
    QCOMPARE(standing(w.form), QStringLiteral("Welcome, Begi&n"));
    // The refused page's name is not kept either, so the wizard does not hold it as the page it
    // works on.
    QVERIFY(w.form.htmlfilename.isEmpty());
}

QTEST_MAIN(tst_OpenPage)
#include "tst_openpage.moc"
