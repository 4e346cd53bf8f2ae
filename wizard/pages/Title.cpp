// SPDX-License-Identifier: MIT

#include "Web1.h"

#include "Focus.h"
#include "Fonts.h"
#include "NetscapePageContent.h"
#include "PageControls.h"
#include "Questions.h"
#include "TextLimit.h"

#include <tuple>

// The title and headline page of the Netscape Navigator style. Each option box stands at the
// left margin with the controls it governs indented below it; at start the controls of an
// option that is off are hidden.

using namespace PageControls;

// Lays out the page title, an optional headline and the rule below it, and moves their state to
// and from a NetscapePageContent. Two options are nested: wantheadline governs the headline
// controls, and wantline1 governs the width row among them. Both start ticked, so nothing is
// hidden while building. titleQuestions passes the boxes to a check that the Internet Explorer
// style's title page uses as well. When a page is shown again, values go in before the ticks that
// reveal them.
void TForm1::buildTitlePage(QWidget *page)
{
    Label13 = label(page, "Label13", tr("I want my title to be:"), {Margin, 8, FullWidth, 18});
    title = textBox(
        page, "title", tr("Title"),
        //: The box's starting text, which the written page shows unless the user changes it.
        tr("My very own Home Page"), tr("Enter title here"),
        {Margin, 28, FullWidth, TextBoxHeight});

    wantheadline = checkBox(page, "wantheadline", tr("I want a headline..."),
                            tr("Check this to have a headline"), true,
                            {Margin, 60, FullWidth, CheckBoxHeight});
    headline = textBox(
        page, "headline", tr("Headline"),
        //: The box's starting text, which the written page shows unless the user changes it.
        tr("My Headline"), tr("Enter headline here"), {Indent, 86, IndentedWidth, TextBoxHeight});
    wantsame1 = pushButton(page, "wantsame1", tr("Make my headline the same as my title"),
                           tr("Click to make the headline the same as the title"),
                           {Indent, 113, IndentedWidth, ButtonHeight});
    wantsame1->setFont(Fonts::arial(12));
    headlinecentered = checkBox(page, "headlinecentered", tr("I want my headline centered."),
                                tr("Check this to center the headline"), true,
                                {Indent, 141, IndentedWidth, CheckBoxHeight});
    wantline1 = checkBox(page, "wantline1", tr("I want a line below my headline"),
                         tr("Check this to include a line below the headline"), true,
                         {Indent, 166, IndentedWidth, CheckBoxHeight});
    headlineRule = widthRow(page, "Label27", "linewidth1", "Label28", tr("Headline rule width"),
                            WidthRowIndent, 192);
    // headlineRule shows and hides the row as a whole, while the content methods read and set the
    // number through linewidth1.
    std::tie(Label27, linewidth1, Label28) = headlineRule.controls();

    addTabOrder(
        {title, wantheadline, headline, wantsame1, headlinecentered, wantline1, linewidth1});

    onTick(wantheadline, &TForm1::wantheadlineClick);
    onClick(wantsame1, &TForm1::wantsame1Click);
    onTick(wantline1, &TForm1::wantline1Click);
    namePage(page, Label13->text());
}

void TForm1::wantheadlineClick(QObject *)
{
    if (wantheadline->ticked()) {
        headline->show();
        Focus::give(headline);
        setShown({headlinecentered, wantsame1, wantline1}, true);
        // Ticking the headline option brings the row back only if the line option is still on; its
        // tick survives while hidden.
        headlineRule.setVisible(wantline1->ticked());
    }
    if (!wantheadline->ticked()) {
        setShown({headline, headlinecentered, wantsame1, wantline1}, false);
        headlineRule.hide();
    }
}

// Copies the title once, cut to the text limit. Later edits to the title do not follow into the
// headline, and whatever the headline held is replaced.
void TForm1::wantsame1Click(QObject *)
{
    headline->setText(TextLimit::cut(title->text()));
}

// Does not check wantheadline: it relies on wantline1 being hidden, and left alone by
// showTitleContent, while the headline is off.
void TForm1::wantline1Click(QObject *)
{
    headlineRule.setVisible(wantline1->ticked());
    if (wantline1->ticked())
        Focus::give(headlineRule.width);
}

bool TForm1::titleQuestions()
{
    return Questions::titleAndHeadlineGiven(*this, title, wantheadline, headline);
}

// Texts and width are copied even when their options are off, so wantHeadline and wantLine1 must
// be read along with them.
void TForm1::titleContent(NetscapePageContent &c) const
{
    using TextLimit::cut;
    c.title = cut(title->text());
    c.wantHeadline = wantheadline->ticked();
    c.headline = cut(headline->text());
    c.headlineCentered = headlinecentered->ticked();
    c.wantLine1 = wantline1->ticked();
    c.lineWidth1 = cut(linewidth1->text());
}

// Expects the handlers to be connected already, since they bring visibility into line with the
// ticks set here. Without a headline, the headline box keeps its present text.
void TForm1::showTitleContent(const NetscapePageContent &c)
{
    title->setText(c.title);
    if (c.wantHeadline)
        headline->setText(c.headline);
    wantheadline->setTicked(c.wantHeadline);
    // The one centring serves the sub-headline too.
    if (c.wantHeadline || c.wantSubheadline)
        headlinecentered->setTicked(c.headlineCentered);
    // Stops before the line option, whose handler would otherwise be able to show the width row
    // without a headline.
    if (!c.wantHeadline)
        return;
    // With wantLine1 false and lineWidth1 "50", the box keeps its earlier number, and the tick
    // below is cleared, which hides the row. Text that is not a number converts to 0.
    if (c.wantLine1)
        linewidth1->setValue(c.lineWidth1.toInt());
    wantline1->setTicked(c.wantLine1);
}
