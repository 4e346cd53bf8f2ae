// SPDX-License-Identifier: MIT

#include "DialogTexts.h"
#include "WizardFixture.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QPushButton>
#include <QTest>

using DialogTexts::SaveTitle;

// The Next and Back presses of the wizard, driven through the buttons' own clicks so that
// the dispatcher is on the way, with every question answered from a script.

namespace {

// The questions in full, as the scripted dialogs expect them. The rows in transitions_data() use
// short keys, which transitions() maps to these texts.
const QString TitleQuestion =
    QStringLiteral("You have not entered a title. Do you want to continue?");
const QString HeadlineQuestion =
    QStringLiteral("You have not entered a headline. Do you want to continue?");
const QString SubheadlineQuestion =
    QStringLiteral("You have not entered a sub-headline. Do you want to continue?");
const QString PictureQuestion =
    QStringLiteral("You have not entered a picture location. Do you want to continue?");
const QString LinksQuestion =
    QStringLiteral("You have not entered any links. Do you want to continue?");
const QString MarqueeQuestion =
    QStringLiteral("You have not entered a scrolling text. Do you want to continue?");
const QString ParagraphQuestion =
    QStringLiteral("You have not entered a paragraph. Do you want to continue?");
const QString EmailQuestion =
    QStringLiteral("You have not entered your e-mail address. Do you want to continue?");

// The Next caption a page has when the wizard is walked to it; "end" as it is before Finish.
QString nextCaption(const QString &page)
{
    // The ampersand stands before an n in all three captions, so Alt+N presses the button on
    // whichever page is shown.
    return page == Pages::Welcome                      ? "Begi&n"
           : page == Pages::Done || page == Pages::End ? "Fi&nish"
                                                       : "&Next";
}

} // namespace

class tst_Navigation : public QObject, private WizardFixture
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void transitions_data();
    void transitions();
    void walkBothStyles_data();
    void walkBothStyles();
    void welcomeAndTypeBackAndForth();
    void focusStaysInTitleAfterNo_data();
    void focusStaysInTitleAfterNo();
    void formCreateShowsFirstPage();
    void walkingKeepsEntries();
    void nextOnEndClosesWithoutQuestion_data();
    void nextOnEndClosesWithoutQuestion();
    void otherSenderDoesNothing();
    void endPageAfterEitherStyle();

private:
    // Jumps to a page without pressing anything; next() and back() are the real presses.
    void place(const QString &page, const QString &style);
    void next() { m_form->NextButton->click(); }
    void back() { m_form->BackButton->click(); }
    void verifyRow(const QString &page, const QString &caption, bool backShown, bool closeShown);
};

void tst_Navigation::init()
{
    // A failure here makes Qt Test leave out the test function, so the tests may use m_form and
    // m_dialogs without checking them.
    QVERIFY(openWizard());
}

void tst_Navigation::cleanup()
{
    closeWizard();
    // Runs after closeWizard(); a dialog or window still open fails the test that left it.
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

void tst_Navigation::place(const QString &page, const QString &style)
{
    // The style is chosen by its radio button. A string other than "microsoft" gives the netscape
    // style.
    if (style == QLatin1String("microsoft"))
        m_form->microsoft->choose();
    else
        m_form->netscape->choose();
    m_form->Notebook1->setActivePage(page);
    // The jump goes past the presses that normally set the caption and the Back button, so both
    // are set by hand. The close button is left as it is, which matters when place() follows a
    // finished page.
    m_form->NextButton->setText(nextCaption(page));
    m_form->BackButton->setVisible(page != Pages::Welcome);
    QCOMPARE(m_form->Notebook1->activePage(), page);
}

// Compares the page and its row of buttons. A failed QCOMPARE marks the test as failed but returns
// from this helper only, so the caller carries on.
void tst_Navigation::verifyRow(const QString &page, const QString &caption, bool backShown,
                               bool closeShown)
{
    QCOMPARE(m_form->Notebook1->activePage(), page);
    QCOMPARE(m_form->NextButton->text(), caption);
    // isVisibleTo() gives the button's own state relative to the form, whether or not the form
    // itself is on screen.
    QCOMPARE(m_form->BackButton->isVisibleTo(m_form), backShown);
    QCOMPARE(m_form->closebutton->isVisibleTo(m_form), closeShown);
}

void tst_Navigation::transitions_data()
{
    // The columns page, button and style say where the press happens; the last four say what
    // verifyRow() must find afterwards.
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("style");
    // What is left empty or set before the press: title, spacetitle, headline, noheadline,
    // subheadline, picture, links, linkadded, email; for the other style mstitle, msheadline,
    // msnoheadline, marquee, marqueeoff, msparagraph, msparagraphoff.
    QTest::addColumn<QStringList>("setup");
    // The dialogs the press shows, in order: a question and its answer, or the save dialog.
    QTest::addColumn<QStringList>("dialogs");
    // The page the press must lead to; it equals the start page where an answer of No holds the
    // wizard back.
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("backShown");
    QTest::addColumn<bool>("closeShown");

    using L = QStringList;
    const QString ns = "netscape", ms = "microsoft";
    const QString N = "Next", B = "Back";

    // Next, the pages without questions.
    QTest::newRow("Welcome next") << Pages::Welcome << N << ns << L{} << L{} << Pages::HtmlType
                                  << "&Next" << true << true;
    // The "HTML type" page is where the ways part: the chosen style decides which page comes next.
    QTest::newRow("type next netscape")
        << Pages::HtmlType << N << ns << L{} << L{} << Pages::Netscape << "&Next" << true << true;
    QTest::newRow("type next microsoft")
        << Pages::HtmlType << N << ms << L{} << L{} << Pages::Microsoft << "&Next" << true << true;
    QTest::newRow("Microsoft next") << Pages::Microsoft << N << ms << L{} << L{}
                                    << Pages::Microsoft1 << "&Next" << true << true;
    QTest::newRow("1 micro next") << Pages::Microsoft1 << N << ms << L{} << L{} << Pages::Microsoft2
                                  << "&Next" << true << true;
    QTest::newRow("2micro next") << Pages::Microsoft2 << N << ms << L{} << L{}
                                 << Pages::LastMicrosoft << "&Next" << true << true;
    // Both styles meet on "done", where the caption turns to "Fi&nish".
    QTest::newRow("lastMicrosoft next") << Pages::LastMicrosoft << N << ms << L{} << L{}
                                        << Pages::Done << "Fi&nish" << true << true;
    // The Internet Explorer style's questions, with the rules of the other style's.
    QTest::newRow("Microsoft title Yes")
        << Pages::Microsoft << N << ms << L{"mstitle"} << L{"title=Yes"} << Pages::Microsoft1
        << "&Next" << true << true;
    // No keeps the page, so the user can fill in what is missing.
    QTest::newRow("Microsoft title No")
        << Pages::Microsoft << N << ms << L{"mstitle"} << L{"title=No"} << Pages::Microsoft
        << "&Next" << true << true;
    // Closing the question without an answer counts as Yes: the wizard goes on.
    QTest::newRow("Microsoft title Closed")
        << Pages::Microsoft << N << ms << L{"mstitle"} << L{"title=Closed"} << Pages::Microsoft1
        << "&Next" << true << true;
    QTest::newRow("Microsoft headline Yes")
        << Pages::Microsoft << N << ms << L{"msheadline"} << L{"headline=Yes"} << Pages::Microsoft1
        << "&Next" << true << true;
    QTest::newRow("Microsoft headline No")
        << Pages::Microsoft << N << ms << L{"msheadline"} << L{"headline=No"} << Pages::Microsoft
        << "&Next" << true << true;
    QTest::newRow("Microsoft headline Closed")
        << Pages::Microsoft << N << ms << L{"msheadline"} << L{"headline=Closed"}
        << Pages::Microsoft1 << "&Next" << true << true;
    // The questions come one at a time, title before headline. A Yes to the first does not carry
    // over to the second, whose No keeps the page.
    QTest::newRow("Microsoft both empty, Yes then No")
        << Pages::Microsoft << N << ms << L{"mstitle", "msheadline"}
        << L{"title=Yes", "headline=No"} << Pages::Microsoft << "&Next" << true << true;
    // A No ends the press at once: the headline is empty as well, but its question must not
    // appear.
    QTest::newRow("Microsoft title No asks no more")
        << Pages::Microsoft << N << ms << L{"mstitle", "msheadline"} << L{"title=No"}
        << Pages::Microsoft << "&Next" << true << true;
    // An empty headline is asked about only while its box is ticked.
    QTest::newRow("Microsoft headline unticked and empty")
        << Pages::Microsoft << N << ms << L{"msnoheadline"} << L{} << Pages::Microsoft1 << "&Next"
        << true << true;
    QTest::newRow("1 micro scrolling text Yes")
        << Pages::Microsoft1 << N << ms << L{"marquee"} << L{"marquee=Yes"} << Pages::Microsoft2
        << "&Next" << true << true;
    QTest::newRow("1 micro scrolling text No")
        << Pages::Microsoft1 << N << ms << L{"marquee"} << L{"marquee=No"} << Pages::Microsoft1
        << "&Next" << true << true;
    QTest::newRow("1 micro scrolling text Closed")
        << Pages::Microsoft1 << N << ms << L{"marquee"} << L{"marquee=Closed"} << Pages::Microsoft2
        << "&Next" << true << true;
    // The text is emptied as in the rows above, but the option is off, so no question is expected.
    QTest::newRow("1 micro scrolling text unticked and empty")
        << Pages::Microsoft1 << N << ms << L{"marqueeoff"} << L{} << Pages::Microsoft2 << "&Next"
        << true << true;
    // The paragraph box starts empty, so ticking the option is enough to bring up the question.
    QTest::newRow("lastMicrosoft paragraph Yes")
        << Pages::LastMicrosoft << N << ms << L{"msparagraph"} << L{"paragraph=Yes"} << Pages::Done
        << "Fi&nish" << true << true;
    QTest::newRow("lastMicrosoft paragraph No")
        << Pages::LastMicrosoft << N << ms << L{"msparagraph"} << L{"paragraph=No"}
        << Pages::LastMicrosoft << "&Next" << true << true;
    QTest::newRow("lastMicrosoft paragraph Closed")
        << Pages::LastMicrosoft << N << ms << L{"msparagraph"} << L{"paragraph=Closed"}
        << Pages::Done << "Fi&nish" << true << true;
    QTest::newRow("lastMicrosoft paragraph unticked and empty")
        << Pages::LastMicrosoft << N << ms << L{"msparagraphoff"} << L{} << Pages::Done << "Fi&nish"
        << true << true;
    QTest::newRow("Netscape3 next")
        << Pages::Netscape3 << N << ns << L{} << L{} << Pages::Netscape4 << "&Next" << true << true;
    QTest::newRow("Netscape4 next") << Pages::Netscape4 << N << ns << L{} << L{}
                                    << Pages::LastNetscape << "&Next" << true << true;

    // "Netscape": the title and the headline question.
    QTest::newRow("Netscape defaults")
        << Pages::Netscape << N << ns << L{} << L{} << Pages::Netscape2 << "&Next" << true << true;
    // The title is three spaces. It is not trimmed before the test for empty, so no question
    // comes.
    QTest::newRow("Netscape title spaces") << Pages::Netscape << N << ns << L{"spacetitle"} << L{}
                                           << Pages::Netscape2 << "&Next" << true << true;
    QTest::newRow("Netscape headline unticked")
        << Pages::Netscape << N << ns << L{"noheadline"} << L{} << Pages::Netscape2 << "&Next"
        << true << true;
    // Pairs an answer with the page it leads to: Yes and Closed go on to "Netscape2", No stays on
    // "Netscape". The title and the headline follow the same rule, so one loop gives six rows.
    for (const auto &[answer, page] :
         {std::pair{"Yes", Pages::Netscape2}, std::pair{"No", Pages::Netscape},
          std::pair{"Closed", Pages::Netscape2}}) {
        // addRow() formats the row's name in printf style. For No the name is "Netscape title No"
        // and the script "title=No".
        QTest::addRow("Netscape title %s", answer)
            << Pages::Netscape << N << ns << L{"title"} << L{QStringLiteral("title=%1").arg(answer)}
            << page << "&Next" << true << true;
        QTest::addRow("Netscape headline %s", answer)
            << Pages::Netscape << N << ns << L{"headline"}
            << L{QStringLiteral("headline=%1").arg(answer)} << page << "&Next" << true << true;
    }
    QTest::newRow("Netscape both, No on title")
        << Pages::Netscape << N << ns << L{"title", "headline"} << L{"title=No"} << Pages::Netscape
        << "&Next" << true << true;
    // The counterpart of the row above: Yes on the title lets the headline question through, and
    // its No still keeps the page.
    QTest::newRow("Netscape both, No on headline")
        << Pages::Netscape << N << ns << L{"title", "headline"} << L{"title=Yes", "headline=No"}
        << Pages::Netscape << "&Next" << true << true;
    // Closing both questions goes on, just as two answers of Yes would.
    QTest::newRow("Netscape both, closed")
        << Pages::Netscape << N << ns << L{"title", "headline"}
        << L{"title=Closed", "headline=Closed"} << Pages::Netscape2 << "&Next" << true << true;

    // "Netscape2": the sub-headline and the picture question.
    QTest::newRow("Netscape2 defaults")
        << Pages::Netscape2 << N << ns << L{} << L{} << Pages::Netscape3 << "&Next" << true << true;
    // The same pairing for this page, giving six more rows: only No stays on "Netscape2".
    for (const auto &[answer, page] :
         {std::pair{"Yes", Pages::Netscape3}, std::pair{"No", Pages::Netscape2},
          std::pair{"Closed", Pages::Netscape3}}) {
        QTest::addRow("Netscape2 sub-headline %s", answer)
            << Pages::Netscape2 << N << ns << L{"subheadline"}
            << L{QStringLiteral("subheadline=%1").arg(answer)} << page << "&Next" << true << true;
        QTest::addRow("Netscape2 picture %s", answer)
            << Pages::Netscape2 << N << ns << L{"picture"}
            << L{QStringLiteral("picture=%1").arg(answer)} << page << "&Next" << true << true;
    }
    // The sub-headline is asked about first, so its No leaves the picture question unasked.
    QTest::newRow("Netscape2 both, No on sub-headline")
        << Pages::Netscape2 << N << ns << L{"subheadline", "picture"} << L{"subheadline=No"}
        << Pages::Netscape2 << "&Next" << true << true;
    QTest::newRow("Netscape2 both, No on picture")
        << Pages::Netscape2 << N << ns << L{"subheadline", "picture"}
        << L{"subheadline=Yes", "picture=No"} << Pages::Netscape2 << "&Next" << true << true;
    QTest::newRow("Netscape2 both, Yes")
        << Pages::Netscape2 << N << ns << L{"subheadline", "picture"}
        << L{"subheadline=Yes", "picture=Yes"} << Pages::Netscape3 << "&Next" << true << true;

    // "lastNetscape": the links question reads slot 1 only while the box is ticked.
    QTest::newRow("lastNetscape defaults")
        << Pages::LastNetscape << N << ns << L{} << L{} << Pages::Done << "Fi&nish" << true << true;
    // With the box unticked nothing is asked, whatever slot 1 holds.
    QTest::newRow("lastNetscape link added, unticked")
        << Pages::LastNetscape << N << ns << L{"linkadded"} << L{} << Pages::Done << "Fi&nish"
        << true << true;
    // Ticked with slot 1 filled, so there is nothing to ask. The rows below tick the box and leave
    // the slot empty.
    QTest::newRow("lastNetscape link added, ticked")
        << Pages::LastNetscape << N << ns << L{"links", "linkadded"} << L{} << Pages::Done
        << "Fi&nish" << true << true;
    QTest::newRow("lastNetscape links Yes")
        << Pages::LastNetscape << N << ns << L{"links"} << L{"links=Yes"} << Pages::Done
        << "Fi&nish" << true << true;
    QTest::newRow("lastNetscape links No")
        << Pages::LastNetscape << N << ns << L{"links"} << L{"links=No"} << Pages::LastNetscape
        << "&Next" << true << true;
    QTest::newRow("lastNetscape links Closed")
        << Pages::LastNetscape << N << ns << L{"links"} << L{"links=Closed"} << Pages::Done
        << "Fi&nish" << true << true;

    // "done": the e-mail question for both styles, before the save dialog.
    QTest::newRow("done netscape, save cancelled")
        << Pages::Done << N << ns << L{} << L{"save=cancel"} << Pages::Done << "Fi&nish" << true
        << true;
    // After a written page the wizard is on "end", with both Back and the close button hidden and
    // only "&Close" left to press.
    QTest::newRow("done netscape, written") << Pages::Done << N << ns << L{} << L{"save=ok"}
                                            << Pages::End << "&Close" << false << false;
    // The order of the script matters: the e-mail question comes first, and the save dialog
    // follows only when the answer lets it. Cancelling the save keeps "done".
    QTest::newRow("done netscape, e-mail Yes")
        << Pages::Done << N << ns << L{"email"} << L{"email=Yes", "save=cancel"} << Pages::Done
        << "Fi&nish" << true << true;
    QTest::newRow("done netscape, e-mail Closed")
        << Pages::Done << N << ns << L{"email"} << L{"email=Closed", "save=ok"} << Pages::End
        << "&Close" << false << false;
    // After No there is no save dialog, so the script holds the question alone.
    QTest::newRow("done netscape, e-mail No")
        << Pages::Done << N << ns << L{"email"} << L{"email=No"} << Pages::Done << "Fi&nish" << true
        << true;
    QTest::newRow("done microsoft, save cancelled")
        << Pages::Done << N << ms << L{} << L{"save=cancel"} << Pages::Done << "Fi&nish" << true
        << true;
    // The microsoft rows repeat the netscape ones, because the e-mail question and the save dialog
    // do not depend on the style.
    QTest::newRow("done microsoft, written") << Pages::Done << N << ms << L{} << L{"save=ok"}
                                             << Pages::End << "&Close" << false << false;
    QTest::newRow("done microsoft, e-mail Yes")
        << Pages::Done << N << ms << L{"email"} << L{"email=Yes", "save=cancel"} << Pages::Done
        << "Fi&nish" << true << true;
    QTest::newRow("done microsoft, e-mail Closed")
        << Pages::Done << N << ms << L{"email"} << L{"email=Closed", "save=ok"} << Pages::End
        << "&Close" << false << false;
    QTest::newRow("done microsoft, e-mail No")
        << Pages::Done << N << ms << L{"email"} << L{"email=No"} << Pages::Done << "Fi&nish" << true
        << true;

    // Back asks nothing, also where Next would.
    QTest::newRow("Welcome back") << Pages::Welcome << B << ns << L{} << L{} << Pages::Welcome
                                  << "Begi&n" << false << true;
    // Going back to "Welcome" restores the first page's row: the "Begi&n" caption and no Back
    // button.
    QTest::newRow("type back") << Pages::HtmlType << B << ns << L{} << L{} << Pages::Welcome
                               << "Begi&n" << false << true;
    QTest::newRow("Microsoft back")
        << Pages::Microsoft << B << ms << L{} << L{} << Pages::HtmlType << "&Next" << true << true;
    QTest::newRow("1 micro back") << Pages::Microsoft1 << B << ms << L{} << L{} << Pages::Microsoft
                                  << "&Next" << true << true;
    QTest::newRow("2micro back") << Pages::Microsoft2 << B << ms << L{} << L{} << Pages::Microsoft1
                                 << "&Next" << true << true;
    QTest::newRow("lastMicrosoft back") << Pages::LastMicrosoft << B << ms << L{} << L{}
                                        << Pages::Microsoft2 << "&Next" << true << true;
    // Title and headline are both empty, which would make Next ask twice; Back must leave without
    // a dialog.
    QTest::newRow("Netscape back") << Pages::Netscape << B << ns << L{"title", "headline"} << L{}
                                   << Pages::HtmlType << "&Next" << true << true;
    // Back from a style's first page returns to "HTML type" even when the other style is chosen by
    // then.
    QTest::newRow("Netscape back, microsoft chosen")
        << Pages::Netscape << B << ms << L{} << L{} << Pages::HtmlType << "&Next" << true << true;
    QTest::newRow("Netscape2 back") << Pages::Netscape2 << B << ns << L{"subheadline"} << L{}
                                    << Pages::Netscape << "&Next" << true << true;
    QTest::newRow("Netscape3 back")
        << Pages::Netscape3 << B << ns << L{} << L{} << Pages::Netscape2 << "&Next" << true << true;
    QTest::newRow("Netscape4 back")
        << Pages::Netscape4 << B << ns << L{} << L{} << Pages::Netscape3 << "&Next" << true << true;
    QTest::newRow("lastNetscape back") << Pages::LastNetscape << B << ns << L{"links"} << L{}
                                       << Pages::Netscape4 << "&Next" << true << true;
    // From "done" the way back depends on the chosen style, as this row and the next one show. The
    // ticked but empty e-mail box causes no question.
    QTest::newRow("done back netscape") << Pages::Done << B << ns << L{"email"} << L{}
                                        << Pages::LastNetscape << "&Next" << true << true;
    QTest::newRow("done back microsoft")
        << Pages::Done << B << ms << L{} << L{} << Pages::LastMicrosoft << "&Next" << true << true;
    // place() shows the Back button on "end" so that it can be pressed, though a finished page
    // hides it. The close button was never hidden here, hence the last true.
    QTest::newRow("end back microsoft")
        << Pages::End << B << ms << L{} << L{} << Pages::Done << "Fi&nish" << true << true;
}

// Runs one row: prepares the options, clears the script, goes to the start page, queues the row's
// dialogs, presses once, and then checks the dialogs, the buttons and the file.
void tst_Navigation::transitions()
{
    QFETCH(QString, page);
    QFETCH(QString, button);
    QFETCH(QString, style);
    QFETCH(QStringList, setup);
    QFETCH(QStringList, dialogs);
    QFETCH(QString, after);
    QFETCH(QString, caption);
    QFETCH(bool, backShown);
    QFETCH(bool, closeShown);

    TForm1 &form = *m_form;
    ScriptedDialogs &d = *m_dialogs;

    // The options are set on their own pages, as the user sets them (ticking gives a box of
    // the page the focus).
    auto on = [&](const QString &page) { form.Notebook1->setActivePage(page); };
    if (setup.contains("title")) {
        on(Pages::Netscape);
        form.title->clear();
    }
    if (setup.contains("spacetitle"))
        form.title->setText("   ");
    if (setup.contains("headline"))
        form.headline->clear();
    // Unticked and emptied, to show that the tick decides and not the empty text.
    if (setup.contains("noheadline")) {
        on(Pages::Netscape);
        form.wantheadline->setTicked(false);
        form.headline->clear();
    }
    // The option is ticked first, so that the empty box is one the wizard has to ask about.
    if (setup.contains("subheadline")) {
        on(Pages::Netscape2);
        form.wantsubheadline->setTicked(true);
        form.subheadline->clear();
    }
    if (setup.contains("picture")) {
        // Ticking runs the picture dialog; the location is then emptied by hand.
        on(Pages::Netscape2);
        // Queued before the tick, because ticking opens the dialog at once.
        d.expectFile("Locate Picture", m_dir->filePath("pic.gif"));
        form.wantpicture->setTicked(true);
        form.piclocation->clear();
    }
    if (setup.contains("links")) {
        on(Pages::LastNetscape);
        form.wantlinks->setTicked(true);
    }
    // Written straight into slot 1, at index 0, without touching the tick, so that a row can
    // combine it with "links" or leave the box unticked.
    if (setup.contains("linkadded")) {
        form.linktitles[0] = "Home";
        form.linkurls[0] = "https://example.org/";
    }
    if (setup.contains("mstitle")) {
        on(Pages::Microsoft);
        form.mstitle->clear();
    }
    if (setup.contains("msheadline"))
        form.msheadline->clear();
    // The same preparation for this style's headline: unticked and then emptied.
    if (setup.contains("msnoheadline")) {
        on(Pages::Microsoft);
        form.mswantheadline->setTicked(false);
        form.msheadline->clear();
    }
    if (setup.contains("marquee") || setup.contains("marqueeoff")) {
        on(Pages::Microsoft1);
        // Ticked while the text is emptied, then set to its final state: "marquee" leaves the
        // option on and "marqueeoff" turns it off, both with an empty text.
        form.wantmarquee->setTicked(true);
        form.marqueetext->clear();
        form.wantmarquee->setTicked(setup.contains("marquee"));
    }
    if (setup.contains("msparagraph") || setup.contains("msparagraphoff")) {
        on(Pages::LastMicrosoft);
        // Both keys leave the paragraph empty and differ only in the tick.
        form.wantmsparagraph->setTicked(setup.contains("msparagraph"));
    }
    if (setup.contains("email")) {
        on(Pages::Done);
        form.wantemail->setTicked(true);
        // The rows rely on the address box starting empty, so that is checked here and not
        // assumed.
        QVERIFY(form.email->text().isEmpty());
    }
    VERIFY_DIALOGS(d);
    // Clears the script after the setup, which may have used the picture dialog, so that the later
    // check concerns the press alone.
    d.reset();

    // Comes after the setup, because the setup itself turns pages and would otherwise leave the
    // wizard somewhere else.
    place(page, style);

    // Maps the short keys of the dialogs column to the full texts. A new question needs an entry
    // here before a row can name it.
    const QHash<QString, QString> questions = {{"title", TitleQuestion},
                                               {"headline", HeadlineQuestion},
                                               {"subheadline", SubheadlineQuestion},
                                               {"picture", PictureQuestion},
                                               {"links", LinksQuestion},
                                               {"marquee", MarqueeQuestion},
                                               {"paragraph", ParagraphQuestion},
                                               {"email", EmailQuestion}};
    const QHash<QString, Answer> answers = {
        {"Yes", Answer::Yes}, {"No", Answer::No}, {"Closed", Answer::Closed}};
    for (const QString &step : dialogs) {
        // Splits a step at the equals sign: "title=Yes" gives the key "title" and the value "Yes".
        const QString key = step.section('=', 0, 0);
        const QString value = step.section('=', 1);
        if (key == QLatin1String("save")) {
            if (value == QLatin1String("ok"))
                d.expectFile(SaveTitle, m_dir->filePath("page.htm"));
            else
                d.expectFileCancel(SaveTitle);
        } else {
            // QHash::value() returns a default for an unknown key, so a misspelled row is stopped
            // here and does not queue an empty question.
            QVERIFY(questions.contains(key) && answers.contains(value));
            d.expectConfirm(questions.value(key), answers.value(value));
        }
    }

    if (button == QLatin1String("Next"))
        next();
    else
        back();

    VERIFY_DIALOGS(d);
    verifyRow(after, caption, backShown, closeShown);
    // No single press in the table closes the window, not even the one that reaches "end".
    QVERIFY(form.isVisible());
    // Checked in both directions: the file must exist after "save=ok" and must be absent after a
    // cancelled save or a press that never got that far.
    QCOMPARE(QFileInfo::exists(m_dir->filePath("page.htm")), dialogs.contains("save=ok"));
}

void tst_Navigation::walkBothStyles_data()
{
    QTest::addColumn<QString>("style");
    // The pages reached by successive presses of Next. "Welcome" is left out, because it is the
    // start: seven presses for netscape, six for microsoft.
    QTest::addColumn<QStringList>("forward");

    QTest::newRow("netscape") << "netscape" << QStringList{Pages::HtmlType,  Pages::Netscape,
                                                           Pages::Netscape2, Pages::Netscape3,
                                                           Pages::Netscape4, Pages::LastNetscape,
                                                           Pages::Done};
    QTest::newRow("microsoft") << "microsoft"
                               << QStringList{Pages::HtmlType,      Pages::Microsoft,
                                              Pages::Microsoft1,    Pages::Microsoft2,
                                              Pages::LastMicrosoft, Pages::Done};
}

void tst_Navigation::walkBothStyles()
{
    QFETCH(QString, style);
    QFETCH(QStringList, forward);
    TForm1 &form = *m_form;
    RadioButton *chosen = style == QLatin1String("microsoft") ? form.microsoft : form.netscape;

    verifyRow("Welcome", "Begi&n", false, true);
    // The second round starts with the style already chosen and the pages already visited, so it
    // shows that the walk leaves nothing behind that changes the route.
    for (int round = 0; round < 2; ++round) {
        QStringList seen;
        for (int k = 0; k < forward.size(); ++k) {
            next();
            // The first press lands on "HTML type", where the style is chosen; it has to be set
            // before the next press, which takes the branch.
            if (k == 0)
                chosen->choose();
            seen << form.Notebook1->activePage();
        }
        QCOMPARE(seen, forward);
        verifyRow("done", "Fi&nish", true, true);

        // Back retraces the same pages.
        seen.clear();
        while (form.Notebook1->activePage() != Pages::Welcome) {
            back();
            // Prepending turns the backward walk into forward order, so it can be compared with
            // the same list.
            seen.prepend(form.Notebook1->activePage());
            // Ends the loop with a failure if Back stops making progress and "Welcome" is never
            // reached.
            QVERIFY(seen.size() <= forward.size());
        }
        // Going back passes the forward pages without "done", plus "Welcome" in front. For
        // microsoft that is "Welcome" and the first five of six pages, again six in all.
        QCOMPARE(seen, QStringList{Pages::Welcome} + forward.mid(0, forward.size() - 1));
        verifyRow("Welcome", "Begi&n", false, true);
    }

    // And on to the end: each style writes its page.
    for (int k = 0; k < forward.size(); ++k)
        next();
    // The wizard stands on "done" again, and one more press opens the save dialog. Nothing else is
    // queued, so the default entries must get through without a question.
    m_dialogs->expectFile(SaveTitle, m_dir->filePath("walk.htm"));
    next();
    verifyRow("end", "&Close", false, false);
    VERIFY_DIALOGS(*m_dialogs);
    QVERIFY(QFileInfo::exists(m_dir->filePath("walk.htm")));
}

void tst_Navigation::welcomeAndTypeBackAndForth()
{
    // Repeated four times, so that the caption and the Back button must be restored on each pass
    // and not just on the first.
    for (int k = 0; k < 4; ++k) {
        next();
        verifyRow("HTML type", "&Next", true, true);
        back();
        verifyRow("Welcome", "Begi&n", false, true);
    }
    VERIFY_DIALOGS(*m_dialogs);
}

void tst_Navigation::focusStaysInTitleAfterNo_data()
{
    QTest::addColumn<QString>("style");
    // True empties the title, so its question comes first; false keeps the title, so the headline
    // question is the one that appears.
    QTest::addColumn<bool>("emptyTitle");
    QTest::newRow("No on the title question") << "netscape" << true;
    QTest::newRow("No on the headline question") << "netscape" << false;
    QTest::newRow("Microsoft, No on the title question") << "microsoft" << true;
    QTest::newRow("Microsoft, No on the headline question") << "microsoft" << false;
}

void tst_Navigation::focusStaysInTitleAfterNo()
{
    QFETCH(QString, style);
    QFETCH(bool, emptyTitle);
    TForm1 &form = *m_form;
    const bool ms = style == QLatin1String("microsoft");
    QLineEdit *title = ms ? form.mstitle : form.title;
    // A control on the same page as the title, which differs between the styles; the cast gives
    // both branches one type.
    QWidget *elsewhere = ms ? static_cast<QWidget *>(form.msfont) : form.linewidth1;
    // The page is set before the focus, so the control that takes the focus belongs to the page
    // shown. The headline is emptied in both cases; with an empty title the No comes before it
    // matters.
    place(ms ? Pages::Microsoft : Pages::Netscape, style);
    (ms ? form.msheadline : form.headline)->clear();
    if (emptyTitle)
        title->clear();
    // The focus starts elsewhere on the page, so only the press can have moved it.
    elsewhere->setFocus();
    QCOMPARE(form.focusWidget(), elsewhere);

    if (emptyTitle)
        m_dialogs->expectConfirm(TitleQuestion, Answer::No);
    else
        m_dialogs->expectConfirm(HeadlineQuestion, Answer::No);
    next();

    VERIFY_DIALOGS(*m_dialogs);
    verifyRow(ms ? Pages::Microsoft : Pages::Netscape, "&Next", true, true);
    // The focus goes to the title box also when the question was about the headline.
    QCOMPARE(form.focusWidget(), title);
}

void tst_Navigation::formCreateShowsFirstPage()
{
    TForm1 &form = *m_form;
    verifyRow("Welcome", "Begi&n", false, true);
    form.Notebook1->setActivePage(Pages::Netscape3);
    // Called again on a wizard that has moved on, so that returning to "Welcome" is the work of
    // FormCreate() and not just the starting state.
    form.FormCreate();
    QCOMPARE(form.Notebook1->activePage(), Pages::Welcome);
}

void tst_Navigation::walkingKeepsEntries()
{
    TForm1 &form = *m_form;
    // Turns the entries into one list of strings, with ticks as 0 or 1, so that a single
    // comparison covers them. The form is captured by reference, so each call reads the current
    // state.
    auto snapshot = [&form] {
        return QStringList{form.title->text(),
                           form.headline->text(),
                           QString::number(form.wantheadline->ticked()),
                           QString::number(form.headlinecentered->ticked()),
                           form.subheadline->text(),
                           form.piclocation->text(),
                           QString::number(form.RGBbgcolor->chosen()),
                           form.color1,
                           QString::number(form.wanttextcolor->ticked()),
                           form.paragraph->toPlainText(),
                           form.linewidth4->text(),
                           QString::number(form.wantlinks->ticked()),
                           form.linktitles[0],
                           form.linkurls[0],
                           form.email->text(),
                           QString::number(form.wantemail->ticked())};
    };

    // No style is chosen in this test; reaching the netscape pages relies on that style being the
    // default.
    next();
    next();
    // Two spaces count as a title, so no question interrupts the walk, and they show that the text
    // is kept untrimmed.
    form.title->setText("  ");
    form.headline->setText("Hello & <welcome>");
    form.headlinecentered->setTicked(false);
    next();
    form.subheadline->setText("below");
    next();
    form.RGBbgcolor->choose();
    // Set directly after the custom colour is chosen, without going through a colour dialog.
    form.color1 = "FF8000";
    next();
    form.wantparagraph->setTicked(true);
    // A paragraph of two lines, so that the line break has to survive the walk as well.
    form.paragraph->setPlainText("one\ntwo");
    form.linewidth4->setValue(75);
    next();
    form.wantlinks->setTicked(true);
    // Filling slot 1 keeps the links question away while the option is ticked, both on this press
    // and on the second walk.
    form.linktitles[0] = "Home";
    form.linkurls[0] = "https://example.org/";
    next();
    form.wantemail->setTicked(true);
    form.email->setText("me@example.org");
    QCOMPARE(form.Notebook1->activePage(), Pages::Done);
    const QStringList before = snapshot();

    // Stops on "Welcome" and compares there first, so a loss on the way back is told apart from
    // one on the way forward.
    while (form.Notebook1->activePage() != Pages::Welcome)
        back();
    QCOMPARE(snapshot(), before);
    // Seven presses lead from "Welcome" to "done": "HTML type", the five netscape pages and "done"
    // itself.
    for (int k = 0; k < 7; ++k)
        next();
    QCOMPARE(form.Notebook1->activePage(), Pages::Done);
    QCOMPARE(snapshot(), before);
    VERIFY_DIALOGS(*m_dialogs);
}

void tst_Navigation::nextOnEndClosesWithoutQuestion_data()
{
    QTest::addColumn<QString>("style");
    QTest::newRow("after a written document") << "netscape";
    QTest::newRow("after the other style's document") << "microsoft";
}

void tst_Navigation::nextOnEndClosesWithoutQuestion()
{
    QFETCH(QString, style);
    place(Pages::Done, style);
    m_dialogs->expectFile(SaveTitle, m_dir->filePath("page.htm"));
    next();
    // Confirms that the first press wrote the page and left the window open, so that the closing
    // can be put down to the second press.
    QCOMPARE(m_form->Notebook1->activePage(), Pages::End);
    QVERIFY(m_form->isVisible());

    next();
    QVERIFY(!m_form->isVisible());
    // Closing hides the window but leaves the notebook on "end"; the script holds no question for
    // this press.
    QCOMPARE(m_form->Notebook1->activePage(), Pages::End);
    VERIFY_DIALOGS(*m_dialogs);
}

void tst_Navigation::otherSenderDoesNothing()
{
    TForm1 &form = *m_form;
    for (const QString &page : {Pages::Welcome, Pages::Netscape, Pages::Done, Pages::End}) {
        place(page, "netscape");
        // An empty title would make a real press on "Netscape" ask, so silence here shows that the
        // handler stopped before its checks.
        form.title->clear();
        // The handler is called directly with senders other than its own buttons, a null one
        // included. They must change neither the page nor the caption, and must not close the
        // window on "end".
        form.NextButtonClick(form.closebutton);
        form.NextButtonClick(nullptr);
        form.NextButtonClick(&form);
        QCOMPARE(form.Notebook1->activePage(), page);
        QCOMPARE(form.NextButton->text(), nextCaption(page));
        QVERIFY(form.isVisible());
    }
    VERIFY_DIALOGS(*m_dialogs);
}

void tst_Navigation::endPageAfterEitherStyle()
{
    // Both styles end on the same page, also when the one follows the other's Finish.
    TForm1 &form = *m_form;
    // Read before the first Finish, so the loop can show that finishing does not rewrite this
    // caption.
    const QString written = form.Label25->caption();
    QStringList seen;
    // With this order each style follows the other at least once within the same wizard.
    for (const QString &style :
         {QStringLiteral("microsoft"), QStringLiteral("netscape"), QStringLiteral("microsoft")}) {
        place(Pages::Done, style);
        // An earlier Finish has hidden the close button and place() does not bring it back.
        // Showing it here means that the hidden state found below comes from this press.
        form.closebutton->show();
        // The number of finished rounds keeps the names apart: microsoft0.htm, netscape1.htm,
        // microsoft2.htm. A shared name would let an older file satisfy the check that the file
        // exists.
        const QString path = m_dir->filePath(style + QString::number(seen.size()) + ".htm");
        m_dialogs->expectFile(SaveTitle, path);
        next();
        VERIFY_DIALOGS(*m_dialogs);
        verifyRow("end", "&Close", false, false);
        QCOMPARE(form.Label25->caption(), written);
        QVERIFY(form.Label25->isVisibleTo(&form));
        QVERIFY(form.filelocation->isVisibleTo(&form));
        QVERIFY(form.Label26->isVisibleTo(&form));
        // The page names the file just written, so the path must change with each round.
        QCOMPARE(form.filelocation->caption(), path);
        QVERIFY(QFileInfo::exists(path));
        seen << style;
    }
}

// The include below brings in moc's output for the Q_OBJECT class, which is declared in this
// source file and not in a header, so it has to come after the class.
QTEST_MAIN(tst_Navigation)
#include "tst_navigation.moc"
