// SPDX-License-Identifier: MIT

#include "Web1.h"

#include "Focus.h"
#include "MicrosoftPageContent.h"
#include "PageControls.h"
#include "Questions.h"
#include "TextLimit.h"

// The Internet Explorer style's first page: title, headline and font. Its pages are laid out
// as the other style's are: an option box at the margin, what it governs indented below it and
// hidden while it is off; hidden, the controls keep their text.

using namespace PageControls;

void TForm1::buildMicrosoftTitlePage(QWidget *page)
{
    label14 = label(page, "label14", tr("I want my title to be:"), {Margin, 8, FullWidth, 18});
    mstitle = textBox(
        page, "mstitle", tr("Microsoft title"),
        //: The box's starting text, which the written page shows unless the user changes it.
        tr("My very own Home Page"), tr("Enter the title of your page here"),
        {Margin, 28, FullWidth, TextBoxHeight});

    mswantheadline = checkBox(page, "mswantheadline", tr("I want a &headline..."),
                              tr("Check this to have a headline"), true,
                              {Margin, 60, FullWidth, CheckBoxHeight});
    msheadline = textBox(
        page, "msheadline", tr("Microsoft headline"),
        //: The box's starting text, which the written page shows unless the user changes it.
        tr("My Headline"), tr("Enter your headline here"),
        {Indent, 86, IndentedWidth, TextBoxHeight});

    msfontlabel = label(page, "msfontlabel", tr("I want my page written in the font:"),
                        {Margin, 120, FullWidth, 18});
    msfont = new QComboBox(page);
    msfont->setObjectName(QStringLiteral("msfont"));
    msfont->setGeometry(Margin, 140, 180, ButtonHeight);
    msfont->setEditable(false);
    msfont->addItems({QStringLiteral("Arial"), QStringLiteral("Times New Roman"),
                      QStringLiteral("Courier New"), QStringLiteral("Verdana"),
                      QStringLiteral("Georgia"), QStringLiteral("Comic Sans MS")});
    msfont->setCurrentIndex(0);
    msfont->setToolTip(tr("Choose the font of your page"));
    msfont->setAccessibleName(tr("Microsoft font"));

    addTabOrder({mstitle, mswantheadline, msheadline, msfont});

    onTick(mswantheadline, &TForm1::mswantheadlineClick);
    // The two styles' title pages begin alike, so the style tells them apart.
    //: The name assistive tools give the first page of the Internet Explorer style; %1 is its
    //: first label.
    namePage(page, tr("Internet Explorer: %1").arg(label14->text()));
}

void TForm1::mswantheadlineClick(QObject *)
{
    msheadline->setVisible(mswantheadline->ticked());
    if (mswantheadline->ticked())
        Focus::give(msheadline);
}

bool TForm1::microsoftTitleQuestions()
{
    return Questions::titleAndHeadlineGiven(*this, mstitle, mswantheadline, msheadline);
}

void TForm1::microsoftTitleContent(MicrosoftPageContent &c) const
{
    using TextLimit::cut;
    c.title = cut(mstitle->text());
    c.wantHeadline = mswantheadline->ticked();
    c.headline = cut(msheadline->text());
    c.font = cut(msfont->currentText());
}

void TForm1::showMicrosoftTitleContent(const MicrosoftPageContent &c)
{
    mstitle->setText(c.title);
    if (c.wantHeadline)
        msheadline->setText(c.headline);
    mswantheadline->setTicked(c.wantHeadline);
    // A font the list lacks is not chosen; such a page is not opened.
    msfont->setCurrentText(c.font);
}
