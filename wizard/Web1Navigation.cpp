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
        {&Welcome, &TForm1::buildWelcomePage, nullptr, both(&HtmlType), both(nullptr)},
        {&HtmlType, &TForm1::buildTypePage, nullptr, {&Netscape, &Microsoft}, both(&Welcome)},

        {&Microsoft, &TForm1::buildMicrosoftTitlePage, &TForm1::microsoftTitleQuestions,
         both(&Microsoft1), both(&HtmlType), nullptr, nullptr, &TForm1::microsoftTitleContent,
         nullptr, &TForm1::showMicrosoftTitleContent},
        {&Microsoft1, &TForm1::buildMicrosoftScrollPage, &TForm1::microsoftScrollQuestions,
         both(&Microsoft2), both(&Microsoft), nullptr, nullptr, &TForm1::microsoftScrollContent,
         nullptr, &TForm1::showMicrosoftScrollContent},
        {&Microsoft2, &TForm1::buildMicrosoftBackgroundPage, nullptr, both(&LastMicrosoft),
         both(&Microsoft1), nullptr, nullptr, &TForm1::microsoftBackgroundContent, nullptr,
         &TForm1::showMicrosoftBackgroundContent},
        {&LastMicrosoft, &TForm1::buildMicrosoftParagraphPage, &TForm1::microsoftParagraphQuestions,
         both(&Done), both(&Microsoft2), nullptr, nullptr, &TForm1::microsoftParagraphContent,
         nullptr, &TForm1::showMicrosoftParagraphContent},

        {&Netscape, &TForm1::buildTitlePage, &TForm1::titleQuestions, both(&Netscape2),
         both(&HtmlType), nullptr, &TForm1::titleContent, nullptr, &TForm1::showTitleContent},
        {&Netscape2, &TForm1::buildSubheadlinePicturePage, &TForm1::subheadlinePictureQuestions,
         both(&Netscape3), both(&Netscape), nullptr, &TForm1::subheadlinePictureContent, nullptr,
         &TForm1::showSubheadlinePictureContent},
        {&Netscape3, &TForm1::buildColoursPage, nullptr, both(&Netscape4), both(&Netscape2),
         nullptr, &TForm1::coloursContent, nullptr, &TForm1::showColoursContent},
        {&Netscape4, &TForm1::buildParagraphPage, nullptr, both(&LastNetscape), both(&Netscape3),
         nullptr, &TForm1::paragraphContent, nullptr, &TForm1::showParagraphContent},
        {&LastNetscape, &TForm1::buildLinksPage, &TForm1::linksQuestions, both(&Done),
         both(&Netscape4), nullptr, &TForm1::linksContent, nullptr, &TForm1::showLinksContent},

        // Each style's page is written from "done", and leads back to its own last page.
        {&Done,
         &TForm1::buildDonePage,
         &TForm1::doneQuestions,
         both(nullptr),
         {&LastNetscape, &LastMicrosoft},
         &TForm1::GenerateHtmlPage,
         &TForm1::doneContent,
         &TForm1::doneContent,
         &TForm1::showDoneContent,
         &TForm1::showDoneContent},
        {&End, &TForm1::buildEndPage, nullptr, both(nullptr), both(&Done), &TForm1::closeWizard},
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
