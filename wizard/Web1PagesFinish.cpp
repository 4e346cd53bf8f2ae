// SPDX-License-Identifier: MIT

#include "Web1.h"

#include "Fonts.h"
#include "PageControls.h"

#include <tuple>

// The closing pages: the list of links, the e-mail address with the invitation to finish, and
// the page that tells where the document was written.

using namespace PageControls;

// Fills three wizard pages with their controls and, once a document path is known, puts it on the
// last of them. Each builder makes its controls on the page it is given and keeps pointers to them
// in the form, where the option handlers and showWhatWasWritten use them without a check, so the
// builders must run first. A builder also sets the starting visibility by hand, to match what the
// handlers would show for the starting ticks.
void TForm1::buildLinksPage(QWidget *page)
{
    wantlinks = checkBox(page, "wantlinks", QStringLiteral("I want a list of links..."),
                         QStringLiteral("Check this to include a list of links"), false,
                         {Margin, 4, FullWidth, CheckBoxHeight});

    // The title, URL, Add button and list are children of this panel, so wantlinksClick shows or
    // hides them all through Panel2, and their positions count from the panel's corner.
    Panel2 = panel(page, "Panel2", {Indent, 29, IndentedWidth, 182});
    constexpr int Inner = 6;
    // Two boxes and three gaps of Inner fill the panel. With an IndentedWidth of 300 a box is (300
    // - 18) / 2 = 141 wide: the left one spans 6 to 147, the right one 153 to 294, and 6 remain.
    constexpr int BoxWidth = (IndentedWidth - 3 * Inner) / 2;
    Label16 = label(Panel2, "Label16", QStringLiteral("Title:"), {Inner, 4, BoxWidth, 18});
    Label23 =
        label(Panel2, "Label23", QStringLiteral("URL:"), {2 * Inner + BoxWidth, 4, BoxWidth, 18});
    linktitletext =
        textBox(Panel2, "linktitletext", QStringLiteral("Link title"), {},
                QStringLiteral("Enter the link title here"), {Inner, 22, BoxWidth, TextBoxHeight});
    linkurltext = textBox(Panel2, "linkurltext", QStringLiteral("Link URL"), {},
                          QStringLiteral("Enter the link URL here"),
                          {2 * Inner + BoxWidth, 22, BoxWidth, TextBoxHeight});
    addbutton = pushButton(Panel2, "addbutton", QStringLiteral("&Add"),
                           QStringLiteral("Click here to add the title and URL to the list"),
                           {(IndentedWidth - 81) / 2, 50, 81, ButtonHeight});
    // Panel2 is the parent, so it deletes the list along with itself.
    ListBox1 = new QListWidget(Panel2);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->setAccessibleName(QStringLiteral("Links added"));
    // The list ends at 80 + 96 = 176, which leaves the gap of 6 above the panel's bottom at 182.
    ListBox1->setGeometry(Inner, 80, IndentedWidth - 2 * Inner, 96);
    // One line per title, 17 pixels high, the text 2 pixels in from the left edge.
    ListBox1->setStyleSheet(
        QStringLiteral("QListWidget::item { height: 17px; padding-left: 2px; }"));
    // Links stay in the order they are inserted rather than being arranged by title.
    ListBox1->setSortingEnabled(false);

    // Ticked although hidden at first, so that ticking wantlinks brings up the width row at once.
    wantline5 = checkBox(page, "wantline5", QStringLiteral("I want a line below my links"),
                         QStringLiteral("Check this to include a line below the links"), true,
                         {Indent, 215, IndentedWidth, CheckBoxHeight});
    linksRule = widthRow(page, "Label34", "linewidth5", "Label33",
                         QStringLiteral("Links rule width"), WidthRowIndent, 241);
    // The order must match the names given to widthRow: label, number box, label. Swapped labels
    // would still compile.
    std::tie(Label34, linewidth5, Label33) = linksRule.controls();

    // wantlinks starts unticked. The line option and the width row lie on the page, not in Panel2,
    // so hiding the panel does not cover them.
    setShown({Panel2, wantline5}, false);
    linksRule.hide();

    // The width box comes before its line option.
    addTabOrder(
        {wantlinks, linktitletext, linkurltext, addbutton, ListBox1, linewidth5, wantline5});
}

// The address box starts hidden because wantemail starts unticked; wantemailClick later shows it
// and gives it the focus.
void TForm1::buildDonePage(QWidget *page)
{
    wantemail =
        checkBox(page, "wantemail", QStringLiteral("I want to include my e-mail address..."),
                 QStringLiteral("Check this to include an e-mail address"), false,
                 {Margin, 4, FullWidth, CheckBoxHeight});
    wantemail->setFont(Fonts::arial(13));
    email = textBox(page, "email", QStringLiteral("E-mail address"), {},
                    QStringLiteral("Enter an e-mail address here"),
                    {Indent, 29, IndentedWidth, TextBoxHeight});
    email->hide();

    Bevel3 = line(page, "Bevel3", {Margin, 62, FullWidth, 2});
    Label15 = wrappedLabel(
        page, "Label15",
        QStringLiteral(
            "There, wasn't that easy. Now all you have to do is press Fi&nish to choose a "
            "filename for your HTML document, and then you are free to master the World "
            "Wide Web."),
        {Margin, 74, FullWidth, 110});

    // Centred on the whole page, hence PageWidth and not FullWidth.
    previewbutton = pushButton(
        page, "previewbutton", QStringLiteral("Pre&view"),
        QStringLiteral("Click this to see your page in your Web browser before you save it"),
        {(PageWidth - 97) / 2, 200, 97, ButtonHeight});

    addTabOrder({wantemail, email, previewbutton});
}

// The path is not known while this page is built, so showWhatWasWritten sets it later and decides
// whether the view button appears.
void TForm1::buildEndPage(QWidget *page)
{
    Label24 = label(page, "Label24", QStringLiteral("Thank You for using HTML Vantrel."),
                    {Margin, 8, FullWidth, 18});
    Label24->setFont(Fonts::arial(13));
    Label25 = wrappedLabel(
        page, "Label25",
        QStringLiteral("Your HTML document was created succcesfully. It is located at:"),
        {Margin, 34, FullWidth, 34});
    Label25->setFont(Fonts::arial(13));

    // A path may hold "&", which is shown as it is, and names too long for one line.
    filelocation = new Label(QStringLiteral("filelocation"), page, false);
    filelocation->setObjectName(QStringLiteral("filelocation"));
    // Room for five lines: the longest path, of the widest letters, after a lone "/".
    filelocation->setGeometry(Margin, 72, FullWidth, 77);
    filelocation->setFont(Fonts::arial(13));
    // A path may have no space to break at, so wrapping between words would not be enough.
    wrapAnywhere(filelocation);

    Label26 = wrappedLabel(
        page, "Label26",
        QStringLiteral("Now you can view your page in any Web viewer such as Internet Explorer or "
                       "Netscape Navigator. You can upload your HTML file to  a Web Server so "
                       "others on the Internet can view your page."),
        {Margin, 156, FullWidth, 92});

    viewbutton = pushButton(page, "viewbutton", QStringLiteral("&View page"),
                            QStringLiteral("Click this to open your page in your Web browser"),
                            {(PageWidth - 97) / 2, 252, 97, ButtonHeight});
    viewbutton->hide();

    // Before the button row, so that Tab reaches the button before Close. The path takes the
    // focus only from a click, for copying.
    addTabOrder({filelocation, viewbutton});
}

// Can be called again for another document. An empty path blanks the label and takes the view
// button away, as there is then no page to open.
void TForm1::showWhatWasWritten(const QString &documentPath)
{
    filelocation->setCaption(documentPath);
    viewbutton->setVisible(!documentPath.isEmpty());
}
