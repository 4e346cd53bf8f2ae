// SPDX-License-Identifier: MIT

#include "Web1.h"

// The table of pages and the Next and Back presses that walk it. Every decision is taken from
// the page shown (its caption, compared exactly), the chosen style and the controls; the
// button captions are only shown, never read.

namespace {

// The button row's captions, translated where they are shown.
const char *const BeginCaption = QT_TRANSLATE_NOOP("TForm1", "Begi&n");
const char *const NextCaption = QT_TRANSLATE_NOOP("TForm1", "&Next");
const char *const FinishCaption = QT_TRANSLATE_NOOP("TForm1", "Fi&nish");

// The same page in every style.
constexpr std::array<const QString *, StyleCount> both(const QString *caption)
{
    std::array<const QString *, StyleCount> route{};
    route.fill(caption);
    return route;
}

// What Next is called on a page: Begin on the greeting, Finish from "done" on, Next between.
const char *nextCaptionOn(const QString &page)
{
    if (page == Pages::Welcome)
        return BeginCaption;
    if (page == Pages::Done || page == Pages::End)
        return FinishCaption;
    return NextCaption;
}

} // namespace

const std::vector<TForm1::Step> &TForm1::steps()
{
    using namespace Pages;
    // Where a route differs between the styles it lists them in the order of Style: Netscape,
    // Microsoft.
    static const std::vector<Step> table = {
        {.caption = &Welcome, .build = &TForm1::buildWelcomePage, .next = both(&HtmlType)},
        {.caption = &HtmlType,
         .build = &TForm1::buildTypePage,
         .next = {&Netscape, &Microsoft},
         .back = both(&Welcome)},

        {.caption = &Microsoft,
         .build = &TForm1::buildMicrosoftTitlePage,
         .asks = &TForm1::microsoftTitleQuestions,
         .next = both(&Microsoft1),
         .back = both(&HtmlType),
         .microsoftContent = &TForm1::microsoftTitleContent,
         .microsoftShow = &TForm1::showMicrosoftTitleContent},
        {.caption = &Microsoft1,
         .build = &TForm1::buildMicrosoftScrollPage,
         .asks = &TForm1::microsoftScrollQuestions,
         .next = both(&Microsoft2),
         .back = both(&Microsoft),
         .microsoftContent = &TForm1::microsoftScrollContent,
         .microsoftShow = &TForm1::showMicrosoftScrollContent},
        {.caption = &Microsoft2,
         .build = &TForm1::buildMicrosoftBackgroundPage,
         .next = both(&LastMicrosoft),
         .back = both(&Microsoft1),
         .microsoftContent = &TForm1::microsoftBackgroundContent,
         .microsoftShow = &TForm1::showMicrosoftBackgroundContent},
        {.caption = &LastMicrosoft,
         .build = &TForm1::buildMicrosoftParagraphPage,
         .asks = &TForm1::microsoftParagraphQuestions,
         .next = both(&Done),
         .back = both(&Microsoft2),
         .microsoftContent = &TForm1::microsoftParagraphContent,
         .microsoftShow = &TForm1::showMicrosoftParagraphContent},

        {.caption = &Netscape,
         .build = &TForm1::buildTitlePage,
         .asks = &TForm1::titleQuestions,
         .next = both(&Netscape2),
         .back = both(&HtmlType),
         .content = &TForm1::titleContent,
         .show = &TForm1::showTitleContent},
        {.caption = &Netscape2,
         .build = &TForm1::buildSubheadlinePicturePage,
         .asks = &TForm1::subheadlinePictureQuestions,
         .next = both(&Netscape3),
         .back = both(&Netscape),
         .content = &TForm1::subheadlinePictureContent,
         .show = &TForm1::showSubheadlinePictureContent},
        {.caption = &Netscape3,
         .build = &TForm1::buildColoursPage,
         .next = both(&Netscape4),
         .back = both(&Netscape2),
         .content = &TForm1::coloursContent,
         .show = &TForm1::showColoursContent},
        {.caption = &Netscape4,
         .build = &TForm1::buildParagraphPage,
         .next = both(&LastNetscape),
         .back = both(&Netscape3),
         .content = &TForm1::paragraphContent,
         .show = &TForm1::showParagraphContent},
        {.caption = &LastNetscape,
         .build = &TForm1::buildLinksPage,
         .asks = &TForm1::linksQuestions,
         .next = both(&Done),
         .back = both(&Netscape4),
         .content = &TForm1::linksContent,
         .show = &TForm1::showLinksContent},

        // Each style's page is written from "done", and leads back to its own last page.
        {.caption = &Done,
         .build = &TForm1::buildDonePage,
         .asks = &TForm1::doneQuestions,
         .back = {&LastNetscape, &LastMicrosoft},
         .instead = &TForm1::GenerateHtmlPage,
         .content = &TForm1::doneContent,
         .microsoftContent = &TForm1::doneContent,
         .show = &TForm1::showDoneContent,
         .microsoftShow = &TForm1::showDoneContent},
        {.caption = &End,
         .build = &TForm1::buildEndPage,
         .back = both(&Done),
         .instead = &TForm1::closeWizard},
    };
    return table;
}

const TForm1::Step *TForm1::stepShown() const
{
    const QString shown = Notebook1->activePage();
    for (const Step &step : steps()) {
        if (*step.caption == shown)
            return &step;
    }
    return nullptr;
}

QStringList TForm1::nextCaptions()
{
    return {tr(BeginCaption), tr(NextCaption), tr(FinishCaption), tr("&Close")};
}

void TForm1::moveTo(const QString *caption)
{
    if (!caption)
        return;
    // The button row changes where the caption of Next does; Back leads nowhere from the
    // greeting, so it is hidden there.
    const char *before = nextCaptionOn(Notebook1->activePage());
    const char *after = nextCaptionOn(*caption);
    if (before != after) {
        NextButton->setText(tr(after));
        BackButton->setVisible(*caption != Pages::Welcome);
    }
    Notebook1->setActivePage(*caption);
}

// A No to one of the page's questions stops the press where it is. Whatever "done" runs in
// place of a move (the document written, cancelled or failed), the press ends there.
void TForm1::nextPress()
{
    const Step *step = stepShown();
    if (!step || (step->asks && !(this->*step->asks)()))
        return;
    if (step->instead) {
        (this->*step->instead)();
        return;
    }
    moveTo(step->next[int(chosenStyle())]);
}

// Back asks nothing, and nothing the user entered is touched.
void TForm1::backPress()
{
    if (const Step *step = stepShown())
        moveTo(step->back[int(chosenStyle())]);
}

void TForm1::closeWizard()
{
    close();
}

void TForm1::FormCreate()
{
    Notebook1->setPageIndex(0);
}

void TForm1::NextButtonClick(QObject *Sender)
{
    // A Begin pressed before the window finished building lands on a built page.
    finishBuilding();
    if (Sender == NextButton)
        nextPress();
    else if (Sender == BackButton)
        backPress();
}
