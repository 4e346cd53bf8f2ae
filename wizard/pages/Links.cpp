// SPDX-License-Identifier: MIT

#include "Web1.h"

#include "Dialogs.h"
#include "Focus.h"
#include "NetscapePageContent.h"
#include "PageControls.h"
#include "Questions.h"
#include "TextLimit.h"

#include <tuple>

// The last page of the Netscape Navigator style: the list of links.

using namespace PageControls;

void TForm1::buildLinksPage(QWidget *page)
{
    wantlinks = checkBox(page, "wantlinks", tr("I want a list of links..."),
                         tr("Check this to include a list of links"), false,
                         {Margin, 4, FullWidth, CheckBoxHeight});

    Panel2 = panel(page, "Panel2", {Indent, 29, IndentedWidth, 182});
    constexpr int Inner = 6;
    constexpr int BoxWidth = (IndentedWidth - 3 * Inner) / 2;
    Label16 = label(Panel2, "Label16", tr("Title:"), {Inner, 4, BoxWidth, 18});
    Label23 = label(Panel2, "Label23", tr("URL:"), {2 * Inner + BoxWidth, 4, BoxWidth, 18});
    linktitletext = textBox(Panel2, "linktitletext", tr("Link title"), {},
                            tr("Enter the link title here"), {Inner, 22, BoxWidth, TextBoxHeight});
    linkurltext = textBox(Panel2, "linkurltext", tr("Link URL"), {}, tr("Enter the link URL here"),
                          {2 * Inner + BoxWidth, 22, BoxWidth, TextBoxHeight});
    addbutton = pushButton(Panel2, "addbutton", tr("&Add"),
                           tr("Click here to add the title and URL to the list"),
                           {(IndentedWidth - 81) / 2, 50, 81, ButtonHeight});
    widenForCaptions(addbutton, {addbutton->text()}, Widen::BothWays);
    ListBox1 = new QListWidget(Panel2);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->setAccessibleName(tr("Links added"));
    ListBox1->setGeometry(Inner, 80, IndentedWidth - 2 * Inner, 96);
    // One line per title, 17 pixels high, the text 2 pixels in from the left edge.
    ListBox1->setStyleSheet(
        QStringLiteral("QListWidget::item { height: 17px; padding-left: 2px; }"));
    ListBox1->setSortingEnabled(false);

    wantline5 = checkBox(page, "wantline5", tr("I want a line below my links"),
                         tr("Check this to include a line below the links"), true,
                         {Indent, 215, IndentedWidth, CheckBoxHeight});
    linksRule = widthRow(page, "Label34", "linewidth5", "Label33", tr("Links rule width"),
                         WidthRowIndent, 241);
    std::tie(Label34, linewidth5, Label33) = linksRule.controls();

    setShown({Panel2, wantline5}, false);
    linksRule.hide();

    // The width box comes before its line option.
    addTabOrder(
        {wantlinks, linktitletext, linkurltext, addbutton, ListBox1, linewidth5, wantline5});

    onTick(wantlinks, &TForm1::wantlinksClick);
    onClick(addbutton, &TForm1::addbuttonClick);
    onTick(wantline5, &TForm1::wantline5Click);
    namePage(page, wantlinks->text());
}

void TForm1::wantlinksClick(QObject *)
{
    if (wantlinks->ticked()) {
        setShown({Panel2, wantline5}, true);
        Focus::give(linktitletext);
        linksRule.setVisible(wantline5->ticked());
    }
    if (!wantlinks->ticked()) {
        setShown({Panel2, wantline5}, false);
        linksRule.hide();
    }
}

void TForm1::wantline5Click(QObject *)
{
    linksRule.setVisible(wantline5->ticked());
}

// The list of links: each add stores the typed title and address in the slot after the last
// one in use, so the slots in use always run unbroken from slot 1. A slot is in use when its
// title is not empty; an add with an empty title therefore leaves its slot free for the next.
void TForm1::addbuttonClick(QObject *)
{
    if (!linktitles.back().isEmpty()) {
        dialogs().error(this, tr("Error"), tr("There is a limit of 10 links."));
        return;
    }
    // The last slot is free: step back over the free ones before it.
    std::size_t target = linktitles.size() - 1;
    while (target > 0 && linktitles[target - 1].isEmpty())
        --target;
    // Spaces are kept as typed: a title of blanks is a title.
    linktitles[target] = TextLimit::cut(linktitletext->text());
    linkurls[target] = TextLimit::cut(linkurltext->text());
    ListBox1->addItem(linktitles[target]);
    linktitletext->clear();
    linkurltext->clear();
}

bool TForm1::linksQuestions()
{
    return !wantlinks->ticked() || !linktitles.front().isEmpty() ||
           Questions::goOn(*this, tr("You have not entered any links. Do you want to continue?"));
}

void TForm1::linksContent(NetscapePageContent &c) const
{
    using TextLimit::cut;
    c.wantLinks = wantlinks->ticked();
    for (std::size_t slot = 0; slot < linktitles.size(); ++slot) {
        c.linkTitles[slot] = cut(linktitles[slot]);
        c.linkUrls[slot] = cut(linkurls[slot]);
    }
    c.wantLine5 = wantline5->ticked();
    c.lineWidth5 = cut(linewidth5->text());
}

void TForm1::showLinksContent(const NetscapePageContent &c)
{
    if (c.wantLinks) {
        // The page's links take the slots from the first, and the list shows their titles.
        ListBox1->clear();
        linktitles = c.linkTitles;
        linkurls = c.linkUrls;
        for (const QString &title : linktitles) {
            if (!title.isEmpty())
                ListBox1->addItem(title);
        }
        if (c.wantLine5)
            linewidth5->setValue(c.lineWidth5.toInt());
    }
    wantlinks->setTicked(c.wantLinks);
    if (c.wantLinks)
        wantline5->setTicked(c.wantLine5);
}
