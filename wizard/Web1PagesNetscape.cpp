// SPDX-License-Identifier: MIT

#include "Web1.h"

#include "Fonts.h"
#include "PageControls.h"

#include <tuple>

// The title and headline page and the sub-headline and picture page. Each option box stands at
// the left margin with the controls it governs indented below it; at start the controls of an
// option that is off are hidden.

using namespace PageControls;

// Builds two pages of options, storing their controls in the form for the click handlers to show,
// hide and read. The width controls of a line are kept twice: as a row object, which the handlers
// show or hide in one call, and as separate pointers taken out of it. The first page starts with
// its option on and hides nothing; the second starts with both options off and hides what they
// govern. Both must be built before a handler runs.
void TForm1::buildNetscapePage(QWidget *page)
{
    Label13 = label(page, "Label13", QStringLiteral("I want my title to be:"),
                    {Margin, 8, FullWidth, 18});
    title = textBox(page, "title", QStringLiteral("Title"), QStringLiteral("My very own Home Page"),
                    QStringLiteral("Enter title here"), {Margin, 28, FullWidth, TextBoxHeight});

    wantheadline = checkBox(page, "wantheadline", QStringLiteral("I want a headline..."),
                            QStringLiteral("Check this to have a headline"), true,
                            {Margin, 60, FullWidth, CheckBoxHeight});
    headline =
        textBox(page, "headline", QStringLiteral("Headline"), QStringLiteral("My Headline"),
                QStringLiteral("Enter headline here"), {Indent, 86, IndentedWidth, TextBoxHeight});
    // wantsame1Click copies the title into the headline once, cut by TextLimit; later edits of the
    // title do not follow.
    wantsame1 =
        pushButton(page, "wantsame1", QStringLiteral("Make my headline the same as my title"),
                   QStringLiteral("Click to make the headline the same as the title"),
                   {Indent, 113, IndentedWidth, ButtonHeight});
    wantsame1->setFont(Fonts::arial(12));
    headlinecentered =
        checkBox(page, "headlinecentered", QStringLiteral("I want my headline centered."),
                 QStringLiteral("Check this to center the headline"), true,
                 {Indent, 141, IndentedWidth, CheckBoxHeight});
    // The width row shows only while both this box and wantheadline are ticked. Both start ticked,
    // so the row is left visible.
    wantline1 = checkBox(page, "wantline1", QStringLiteral("I want a line below my headline"),
                         QStringLiteral("Check this to include a line below the headline"), true,
                         {Indent, 166, IndentedWidth, CheckBoxHeight});
    headlineRule = widthRow(page, "Label27", "linewidth1", "Label28",
                            QStringLiteral("Headline rule width"), WidthRowIndent, 192);
    // The order is that of the names passed to widthRow: label, number box, label.
    std::tie(Label27, linewidth1, Label28) = headlineRule.controls();

    addTabOrder(
        {title, wantheadline, headline, wantsame1, headlinecentered, wantline1, linewidth1});
}

// Two separate options share this page, one on each side of Bevel4. Within each, the controls
// stand 25 pixels apart: 4, 29, 54, 79 above the line and 115, 140, 165, 190, 215 below it. A
// control added to the upper half means moving everything beneath it.
void TForm1::buildNetscape2Page(QWidget *page)
{
    wantsubheadline = checkBox(page, "wantsubheadline", QStringLiteral("I want a sub-headline..."),
                               QStringLiteral("Check this to have a sub-headline"), false,
                               {Margin, 4, FullWidth, CheckBoxHeight});
    subheadline = textBox(
        page, "subheadline", QStringLiteral("Sub-headline"), QStringLiteral("My sub-headline"),
        QStringLiteral("Enter the sub-headline here"), {Indent, 29, IndentedWidth, TextBoxHeight});
    // Ticked while still hidden, so ticking wantsubheadline also brings up the width row.
    wantline2 = checkBox(page, "wantline2", QStringLiteral("I want a line below my sub-headline"),
                         QStringLiteral("Check this to include a line below the sub-headline"),
                         true, {Indent, 54, IndentedWidth, CheckBoxHeight});
    subheadlineRule = widthRow(page, "Label29", "linewidth2", "Label30",
                               QStringLiteral("Sub-headline rule width"), WidthRowIndent, 79);
    std::tie(Label29, linewidth2, Label30) = subheadlineRule.controls();

    Bevel4 = line(page, "Bevel4", {Margin, 109, FullWidth, 2});

    wantpicture = checkBox(page, "wantpicture", QStringLiteral("I want a picture on my page..."),
                           QStringLiteral("Check this to include a picture"), false,
                           {Margin, 115, FullWidth, CheckBoxHeight});
    // Must start empty: wantpictureClick opens the file dialog only when there is no path here, so
    // a default text would keep the dialog from appearing.
    piclocation = textBox(page, "piclocation", QStringLiteral("Picture location"), {}, {},
                          {Indent, 140, IndentedWidth, TextBoxHeight});
    wantpiccentered =
        checkBox(page, "wantpiccentered", QStringLiteral("I want my picture centered."),
                 QStringLiteral("Check this to center the picture"), true,
                 {Indent, 165, IndentedWidth, CheckBoxHeight});
    wantline3 = checkBox(page, "wantline3", QStringLiteral("I want a line below my picture"),
                         QStringLiteral("Check this to include a line below the picture"), true,
                         {Indent, 190, IndentedWidth, CheckBoxHeight});
    pictureRule = widthRow(page, "Label31", "linewidth3", "Label32",
                           QStringLiteral("Picture rule width"), WidthRowIndent, 215);
    std::tie(Label31, linewidth3, Label32) = pictureRule.controls();

    // Puts the page in the state the two handlers give for unticked boxes. The width rows are
    // separate objects and need their own hide calls.
    setShown({subheadline, wantline2}, false);
    subheadlineRule.hide();
    setShown({piclocation, wantpiccentered, wantline3}, false);
    pictureRule.hide();

    // The two width boxes come last, after the picture controls, and not beside their line
    // options. Tab passes over hidden controls, so at the start only wantsubheadline and
    // wantpicture are reached.
    addTabOrder({wantsubheadline, subheadline, wantline2, wantpicture, piclocation, wantpiccentered,
                 wantline3, linewidth2, linewidth3});
}
