// SPDX-License-Identifier: MIT

#include "Web1.h"

#include "Dialogs.h"
#include "TextLimit.h"

// The list of links: each add stores the typed title and address in the slot after the last
// one in use, so the slots in use always run unbroken from slot 1. A slot is in use when its
// title is not empty; an add with an empty title therefore leaves its slot free for the next.
void TForm1::addbuttonClick(QObject *)
{
    if (!linktitles[10].isEmpty()) {
        dialogs().error(this, QStringLiteral("Error"),
                        QStringLiteral("There is a limit of 10 links."));
        return;
    }
    int target = 1;
    for (int slot = 9; slot >= 1; --slot) {
        if (!linktitles[slot].isEmpty()) {
            target = slot + 1;
            break;
        }
    }
    // Spaces are kept as typed: a title of blanks is a title.
    linktitles[target] = TextLimit::cut(linktitletext->text());
    linkurls[target] = TextLimit::cut(linkurltext->text());
    ListBox1->addItem(linktitles[target]);
    linktitletext->clear();
    linkurltext->clear();
}
