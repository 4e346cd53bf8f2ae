// SPDX-License-Identifier: MIT

#include "Web1.h"

#include "Dialogs.h"
#include "Focus.h"

// The Next and Back presses. Every decision is taken from the page shown (its caption,
// compared exactly, or its index) and from the controls; the button captions are only shown,
// never read.

namespace {

const QString BeginCaption = QStringLiteral("Begi&n");
const QString NextCaption = QStringLiteral("&Next");
const QString FinishCaption = QStringLiteral("Fi&nish");

// Asks a "Do you want to continue?" question; only No stops the press, so a box closed from
// its frame lets the press go on.
bool goOn(TForm1 &form, const QString &question)
{
    return form.dialogs().confirm(&form, question) != Answer::No;
}

// The checks of each style's first page, which differ only in its boxes. The focus moves
// first, so it rests in the title whichever question is answered No. False when a No stops the
// press.
bool titleAndHeadlineGiven(TForm1 &form, QLineEdit *title, const CheckBox *wantHeadline,
                           const QLineEdit *headline)
{
    Focus::give(title);
    if (title->text().isEmpty() &&
        !goOn(form, QStringLiteral("You have not entered a title. Do you want to continue?")))
        return false;
    return !wantHeadline->ticked() || !headline->text().isEmpty() ||
           goOn(form, QStringLiteral("You have not entered a headline. Do you want to continue?"));
}

// Runs the steps in their fixed order; each looks at the page shown at that moment, so one
// press may run two of them (a step that does not end the press falls through to the move to
// the next index).
void nextPress(TForm1 &form)
{
    Notebook &book = *form.Notebook1;

    if (book.pageIndex() == 0) {
        form.NextButton->setText(NextCaption);
        form.BackButton->show();
    }

    if (book.activePage() == Pages::Netscape &&
        !titleAndHeadlineGiven(form, form.title, form.wantheadline, form.headline))
        return;

    if (book.activePage() == Pages::Microsoft &&
        !titleAndHeadlineGiven(form, form.mstitle, form.mswantheadline, form.msheadline))
        return;

    if (book.activePage() == Pages::Microsoft1) {
        if (form.wantmarquee->ticked() && form.marqueetext->text().isEmpty() &&
            !goOn(form, QStringLiteral(
                            "You have not entered a scrolling text. Do you want to continue?")))
            return;
    }

    if (book.activePage() == Pages::Netscape2) {
        if (form.wantsubheadline->ticked() && form.subheadline->text().isEmpty() &&
            !goOn(form,
                  QStringLiteral("You have not entered a sub-headline. Do you want to continue?")))
            return;
        if (form.wantpicture->ticked() && form.piclocation->text().isEmpty() &&
            !goOn(form, QStringLiteral(
                            "You have not entered a picture location. Do you want to continue?")))
            return;
    }

    // With the other style chosen the press goes on to the move to the next index, which is
    // that style's first page.
    if (book.pageIndex() == 1 && form.netscape->chosen()) {
        book.setActivePage(Pages::Netscape);
        return;
    }

    if (book.activePage() == Pages::LastMicrosoft) {
        if (form.wantmsparagraph->ticked() && form.msparagraph->toPlainText().isEmpty() &&
            !goOn(form,
                  QStringLiteral("You have not entered a paragraph. Do you want to continue?")))
            return;
        book.setActivePage(Pages::Done);
        form.NextButton->setText(FinishCaption);
        return;
    }

    if (book.activePage() == Pages::LastNetscape) {
        if (form.wantlinks->ticked() && form.linktitles[1].isEmpty() &&
            !goOn(form, QStringLiteral("You have not entered any links. Do you want to continue?")))
            return;
        form.NextButton->setText(FinishCaption);
    }

    if (book.activePage() == Pages::Done) {
        if (form.wantemail->ticked() && form.email->text().isEmpty() &&
            !goOn(form, QStringLiteral(
                            "You have not entered your e-mail address. Do you want to continue?")))
            return;
        if (form.netscape->chosen() || form.microsoft->chosen()) {
            // Each style writes its own page. Whatever the generator did (written, cancelled
            // or failed), the press ends here.
            form.GenerateHtmlPage();
            return;
        }
    }

    if (book.activePage() == Pages::End)
        form.close();

    // From "end" this names no page and moves nowhere.
    book.setPageIndex(book.pageIndex() + 1);
}

// The first step that matches ends the press. Nothing the user entered is touched.
void backPress(TForm1 &form)
{
    Notebook &book = *form.Notebook1;

    if (book.pageIndex() == 1) {
        form.NextButton->setText(BeginCaption);
        form.BackButton->hide();
        book.setPageIndex(book.pageIndex() - 1);
    } else if (book.activePage() == Pages::Microsoft || book.activePage() == Pages::Netscape) {
        // Each style's first page leads back to the choice of style, not to the page before.
        book.setPageIndex(1);
    } else if (book.activePage() == Pages::Done && form.microsoft->chosen()) {
        book.setActivePage(Pages::LastMicrosoft);
        form.NextButton->setText(NextCaption);
    } else if (book.activePage() == Pages::Done && form.netscape->chosen()) {
        book.setActivePage(Pages::LastNetscape);
        form.NextButton->setText(NextCaption);
    } else {
        // From "Welcome" this names no page and moves nowhere.
        book.setPageIndex(book.pageIndex() - 1);
    }
}

} // namespace

void TForm1::FormCreate()
{
    Notebook1->setPageIndex(0);
}

void TForm1::NextButtonClick(QObject *Sender)
{
    if (Sender == NextButton)
        nextPress(*this);
    else if (Sender == BackButton)
        backPress(*this);
}
