// SPDX-License-Identifier: MIT

#include "Questions.h"

#include "Dialogs.h"
#include "Focus.h"
#include "Web1.h"

namespace Questions {

bool goOn(TForm1 &form, const QString &question)
{
    return form.dialogs().confirm(&form, question) != Answer::No;
}

bool givenOrGoOn(TForm1 &form, const CheckBox *wanted, const QString &text, const QString &question)
{
    // Evaluation stops at the first true, so the box appears only for a ticked option whose text
    // is empty; spaces count as text.
    return !wanted->ticked() || !text.isEmpty() || goOn(form, question);
}

bool titleAndHeadlineGiven(TForm1 &form, QLineEdit *title, const CheckBox *wantHeadline,
                           const QLineEdit *headline)
{
    Focus::give(title);
    // A No here skips the headline check; after any other answer an empty, ticked headline brings
    // a second question in the same press.
    if (title->text().isEmpty() &&
        !goOn(form, TForm1::tr("You have not entered a title. Do you want to continue?")))
        return false;
    return givenOrGoOn(form, wantHeadline, headline->text(),
                       TForm1::tr("You have not entered a headline. Do you want to continue?"));
}

} // namespace Questions
