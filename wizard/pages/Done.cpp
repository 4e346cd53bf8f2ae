// SPDX-License-Identifier: MIT

#include "Web1.h"

#include "Focus.h"
#include "Fonts.h"
#include "MicrosoftPageContent.h"
#include "NetscapePageContent.h"
#include "PageControls.h"
#include "Questions.h"
#include "TextLimit.h"

// The page both styles end on: the e-mail address, the choice of a page that phones show at
// their screen's width, the choice of pictures quick to load, and the invitation to finish.

using namespace PageControls;

// Asks the questions of the last page before the document is written and carries the answers
// between the controls and the content of either style. buildDonePage has to run first, since the
// other functions use its controls without checking them. From then on ticking wantemail shows or
// hides the address box, doneContent copies the controls into a content object, and
// showDoneContent puts such an object back into them. The overload is picked by the content's
// type, and the one for MicrosoftPageContent leaves the picture choice out.
void TForm1::buildDonePage(QWidget *page)
{
    wantemail = checkBox(page, "wantemail", tr("I want to include my e-mail address..."),
                         tr("Check this to include an e-mail address"), false,
                         {Margin, 4, FullWidth, CheckBoxHeight});
    wantemail->setFont(Fonts::arial(13));
    email = textBox(page, "email", tr("E-mail address"), {}, tr("Enter an e-mail address here"),
                    {Indent, 29, IndentedWidth, TextBoxHeight});
    email->hide();
    // Below the room of the address, which shows only once its option is ticked.
    wantphones = checkBox(page, "wantphones", tr("Make my page easy to read on &phones"),
                          tr("Check this so that your page fits the screen of a phone"), false,
                          {Margin, 58, FullWidth, CheckBoxHeight});
    wantphones->setFont(Fonts::arial(13));
    // Only the first style's page has pictures.
    wantquickpictures =
        checkBox(page, "wantquickpictures", tr("Make my pictures &quick to load"),
                 tr("Check this to make your pictures smaller and upright, without hidden camera "
                    "data; the pictures you chose are not changed"),
                 false, {Margin, 82, FullWidth, CheckBoxHeight});
    wantquickpictures->setFont(Fonts::arial(13));
    // toggled reports only later changes, so the state at building time is set here. The netscape
    // button must therefore exist before this page is built.
    wantquickpictures->setVisible(netscape->isChecked());
    connect(netscape, &QAbstractButton::toggled, wantquickpictures, &QWidget::setVisible);

    Bevel3 = line(page, "Bevel3", {Margin, 114, FullWidth, 2});
    Label15 = wrappedLabel(
        page, "Label15",
        tr("There, wasn't that easy. Now all you have to do is press Fi&nish to choose a "
           "filename for your HTML document, and then you are free to master the World "
           "Wide Web."),
        {Margin, 122, FullWidth, 100});

    previewbutton =
        pushButton(page, "previewbutton", tr("Pre&view"),
                   tr("Click this to see your page in your Web browser before you save it"),
                   {(PageWidth - 97) / 2, 232, 97, ButtonHeight});

    addTabOrder({wantemail, email, wantphones, wantquickpictures, previewbutton});

    onTick(wantemail, &TForm1::wantemailClick);
    onClick(previewbutton, &TForm1::previewbuttonClick);
    namePage(page, wantemail->text());
}

// Hiding the box does not clear it, so an address typed earlier is back when the option is ticked
// again.
void TForm1::wantemailClick(QObject *)
{
    if (wantemail->ticked()) {
        email->show();
        Focus::give(email);
    }
    if (!wantemail->ticked())
        email->hide();
}

bool TForm1::doneQuestions()
{
    return Questions::givenOrGoOn(
        *this, wantemail, email->text(),
        tr("You have not entered your e-mail address. Do you want to continue?"));
}

void TForm1::doneContent(NetscapePageContent &c) const
{
    c.wantEmail = wantemail->ticked();
    // The address is copied even when the option is unticked, so wantEmail alone tells whether it
    // is meant to be used.
    c.email = TextLimit::cut(email->text());
    c.wantPhones = wantphones->ticked();
    c.quickPictures = wantquickpictures->ticked();
}

// A tick left in wantquickpictures from the other style stays in the hidden box and does not reach
// this content.
void TForm1::doneContent(MicrosoftPageContent &c) const
{
    c.wantEmail = wantemail->ticked();
    c.email = TextLimit::cut(email->text());
    c.wantPhones = wantphones->ticked();
}

namespace {
// The page's share of "done", the same for both styles.
void showDone(TForm1 &form, bool wantEmail, const QString &address, bool wantPhones)
{
    // The text goes in before the tick, so the address is already there when the option turns on.
    // With wantEmail false the box keeps the text it had, and the content's address is not shown.
    if (wantEmail)
        form.email->setText(address);
    form.wantemail->setTicked(wantEmail);
    form.wantphones->setTicked(wantPhones);
}
} // namespace

void TForm1::showDoneContent(const NetscapePageContent &c)
{
    showDone(*this, c.wantEmail, c.email, c.wantPhones);
    wantquickpictures->setTicked(c.quickPictures);
}

void TForm1::showDoneContent(const MicrosoftPageContent &c)
{
    showDone(*this, c.wantEmail, c.email, c.wantPhones);
}
