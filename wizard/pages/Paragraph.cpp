// SPDX-License-Identifier: MIT

#include "Web1.h"

#include "Focus.h"
#include "NetscapePageContent.h"
#include "PageControls.h"
#include "TextLimit.h"

#include <tuple>

// The paragraph page of the Netscape Navigator style; the paragraph can be typed or loaded from
// a text file.

using namespace PageControls;

// Lays out an option to include a paragraph, with a memo, a load button and a rule width row that
// depend on it, and moves their state to and from a NetscapePageContent. Ticking wantparagraph
// reveals the dependent controls, and wantline4 in turn governs the width row. Text from a file
// lands in the same memo as typed text, so paragraphContent has one source to read.
// showParagraphContent fills the controls first and sets the ticks last, letting the click
// handlers settle what is visible.
void TForm1::buildParagraphPage(QWidget *page)
{
    wantparagraph = checkBox(page, "wantparagraph", tr("I want to include a paragraph..."),
                             tr("Check this to include a paragraph"), false,
                             {Margin, 4, FullWidth, CheckBoxHeight});
    loadparagraph =
        pushButton(page, "loadparagraph", tr("Load..."),
                   tr("Click this to import text from a file"), {Indent, 29, 81, ButtonHeight});
    paragraph = new Memo(page);
    paragraph->setObjectName(QStringLiteral("paragraph"));
    paragraph->setGeometry(Indent, 58, IndentedWidth, 138);
    paragraph->setToolTip(tr("Enter the paragraph here"));
    paragraph->setAccessibleName(tr("Paragraph"));
    wantline4 = checkBox(page, "wantline4", tr("I want a line below my paragraph"),
                         tr("Check this to include a line below the paragraph"), true,
                         {Indent, 200, IndentedWidth, CheckBoxHeight});
    paragraphRule = widthRow(page, "Label35", "linewidth4", "Label36", tr("Paragraph rule width"),
                             WidthRowIndent, 226);
    std::tie(Label35, linewidth4, Label36) = paragraphRule.controls();

    // wantline4 starts ticked, yet its width row is hidden too, because the paragraph option above
    // both starts off.
    setShown({loadparagraph, paragraph, wantline4}, false);
    paragraphRule.hide();

    addTabOrder({wantparagraph, paragraph, loadparagraph, wantline4, linewidth4});

    onTick(wantparagraph, &TForm1::wantparagraphClick);
    onClick(loadparagraph, &TForm1::loadparagraphClick);
    onTick(wantline4, &TForm1::wantline4Click);
    namePage(page, wantparagraph->text());
}

void TForm1::wantparagraphClick(QObject *)
{
    if (wantparagraph->ticked()) {
        paragraph->show();
        Focus::give(paragraph);
        setShown({loadparagraph, wantline4}, true);
        // The row needs both options on, so the line option's remembered tick decides whether it
        // returns with the memo.
        paragraphRule.setVisible(wantline4->ticked());
    }
    if (!wantparagraph->ticked()) {
        setShown({paragraph, loadparagraph, wantline4}, false);
        paragraphRule.hide();
    }
}

void TForm1::loadparagraphClick(QObject *)
{
    if (!locatetext.execute(dialogs(), this))
        return;
    // A refused or unreadable file raises here, leaving the text and the file name as they were.
    paragraph->loadFromFile(locatetext.fileName());
    // Reached only after a successful load; the text now lives in the memo, so the name is
    // dropped.
    locatetext.setFileName(QString());
}

void TForm1::wantline4Click(QObject *)
{
    paragraphRule.setVisible(wantline4->ticked());
}

void TForm1::paragraphContent(NetscapePageContent &c) const
{
    c.wantParagraph = wantparagraph->ticked();
    c.paragraph = paragraph->lines().all();
    c.wantLine4 = wantline4->ticked();
    c.lineWidth4 = TextLimit::cut(linewidth4->text());
}

void TForm1::showParagraphContent(const NetscapePageContent &c)
{
    if (c.wantParagraph) {
        paragraph->setLines(c.paragraph);
        if (c.wantLine4)
            linewidth4->setValue(c.lineWidth4.toInt());
    }
    wantparagraph->setTicked(c.wantParagraph);
    // wantline4Click looks at its own tick alone, so changing that tick with the paragraph off
    // could reveal a width row under a hidden memo.
    if (c.wantParagraph)
        wantline4->setTicked(c.wantLine4);
}
