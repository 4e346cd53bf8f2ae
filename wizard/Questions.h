// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

class CheckBox;
class QLineEdit;
class TForm1;

// The questions a page's Next asks about what was left empty.
namespace Questions {

// Asks a "Do you want to continue?" question; only No stops the press, so a box closed from
// its frame lets the press go on.
bool goOn(TForm1 &form, const QString &question);

// Asks `question` when `wanted` is ticked and `text` is empty. False when a No stops the press.
bool givenOrGoOn(TForm1 &form, const CheckBox *wanted, const QString &text,
                 const QString &question);

// The checks of each style's title page, which differ only in its boxes. The focus moves
// first, so it rests in the title whichever question is answered No.
bool titleAndHeadlineGiven(TForm1 &form, QLineEdit *title, const CheckBox *wantHeadline,
                           const QLineEdit *headline);

} // namespace Questions
