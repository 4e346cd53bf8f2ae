// SPDX-License-Identifier: MIT

#include "Web1.h"

#include "Focus.h"
#include "MicrosoftPageContent.h"
#include "PageControls.h"
#include "Questions.h"

// The Internet Explorer style's last page: a paragraph.

using namespace PageControls;

// Offers one optional paragraph and carries it between the memo and MicrosoftPageContent. The memo
// starts hidden to match the unticked box; after that wantmsparagraphClick makes its visibility
// follow the tick. The text itself stays in the memo while it is hidden, so unticking and ticking
// again loses nothing.
void TForm1::buildMicrosoftParagraphPage(QWidget *page)
{
    Label17 =
        wrappedLabel(page, "Label17", tr("Almost done! You can add a paragraph to your page."),
                     {Margin, 8, FullWidth, 42});
    wantmsparagraph = checkBox(page, "wantmsparagraph", tr("I want to include a &paragraph..."),
                               tr("Check this to include a paragraph"), false,
                               {Margin, 58, FullWidth, CheckBoxHeight});
    msparagraph = new Memo(page);
    msparagraph->setObjectName(QStringLiteral("msparagraph"));
    msparagraph->setGeometry(Indent, 84, IndentedWidth, 180);
    msparagraph->setToolTip(tr("Type your paragraph here"));
    msparagraph->setAccessibleName(tr("Microsoft paragraph"));
    msparagraph->hide();

    addTabOrder({wantmsparagraph, msparagraph});

    onTick(wantmsparagraph, &TForm1::wantmsparagraphClick);
    namePage(page, Label17->text());
}

void TForm1::wantmsparagraphClick(QObject *)
{
    msparagraph->setVisible(wantmsparagraph->ticked());
    if (wantmsparagraph->ticked())
        Focus::give(msparagraph);
}

bool TForm1::microsoftParagraphQuestions()
{
    // The chain stops at the first true part, so the question comes only when the box is ticked
    // and the memo holds nothing. A single space already counts as text, since nothing is trimmed.
    return !wantmsparagraph->ticked() || !msparagraph->toPlainText().isEmpty() ||
           Questions::goOn(*this, tr("You have not entered a paragraph. Do you want to continue?"));
}

void TForm1::microsoftParagraphContent(MicrosoftPageContent &c) const
{
    c.wantParagraph = wantmsparagraph->ticked();
    // Copied whatever the tick says; wantParagraph tells whether the text is meant to be used.
    c.paragraph = msparagraph->lines().all();
}

void TForm1::showMicrosoftParagraphContent(const MicrosoftPageContent &c)
{
    if (c.wantParagraph)
        msparagraph->setLines(c.paragraph);
    wantmsparagraph->setTicked(c.wantParagraph);
}
