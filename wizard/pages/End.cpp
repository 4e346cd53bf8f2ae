// SPDX-License-Identifier: MIT

#include "Web1.h"

#include "Fonts.h"
#include "PageControls.h"
#include "Program.h"

// The page that tells where the document was written.

using namespace PageControls;

void TForm1::buildEndPage(QWidget *page)
{
    Label24 = label(page, "Label24", tr("Thank You for using %1.").arg(Program::Name),
                    {Margin, 8, FullWidth, 18});
    Label24->setFont(Fonts::arial(13));
    Label25 = wrappedLabel(page, "Label25",
                           tr("Your HTML document was created succcesfully. It is located at:"),
                           {Margin, 34, FullWidth, 34});
    Label25->setFont(Fonts::arial(13));

    // A path may hold "&", which is shown as it is, and names too long for one line.
    filelocation = new Label(QStringLiteral("filelocation"), page, false);
    filelocation->setObjectName(QStringLiteral("filelocation"));
    // Room for five lines: the longest path, of the widest letters, after a lone "/".
    filelocation->setGeometry(Margin, 72, FullWidth, 77);
    filelocation->setFont(Fonts::arial(13));
    wrapAnywhere(filelocation);

    Label26 =
        wrappedLabel(page, "Label26",
                     tr("Now you can view your page in any Web viewer such as Internet Explorer or "
                        "Netscape Navigator. You can upload your HTML file to  a Web Server so "
                        "others on the Internet can view your page."),
                     {Margin, 156, FullWidth, 92});

    // The two buttons side by side, in the middle of the page.
    constexpr int ViewWidth = 97;
    constexpr int PublishWidth = 130;
    constexpr int ButtonsLeft = (PageWidth - ViewWidth - Margin - PublishWidth) / 2;
    viewbutton = pushButton(page, "viewbutton", tr("&View page"),
                            tr("Click this to open your page in your Web browser"),
                            {ButtonsLeft, 252, ViewWidth, ButtonHeight});
    viewbutton->hide();
    publishbutton =
        pushButton(page, "publishbutton", tr("Put on the &Web..."),
                   tr("Click this to copy your page and its pictures to your Web space"),
                   {ButtonsLeft + ViewWidth + Margin, 252, PublishWidth, ButtonHeight});
    publishbutton->hide();

    // Before the button row, so that Tab reaches the buttons before Close. The path takes the
    // focus only from a click, for copying.
    addTabOrder({filelocation, viewbutton, publishbutton});

    onClick(viewbutton, &TForm1::viewbuttonClick);
    onClick(publishbutton, &TForm1::publishbuttonClick);
    namePage(page, Label24->text());
}

void TForm1::showWhatWasWritten(const QString &documentPath)
{
    filelocation->setCaption(documentPath);
    viewbutton->setVisible(!documentPath.isEmpty());
    publishbutton->setVisible(!documentPath.isEmpty());
}
