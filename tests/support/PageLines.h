// SPDX-License-Identifier: MIT

#pragma once

#include "MicrosoftPageContent.h"
#include "NetscapePageWriter.h"
#include "SharedLines.h"

#include <QString>
#include <QStringList>

// What the pages of both styles share, for the tests of their writers and of Finish: the texts
// the wizard starts with, the lines a page opens with and the credit before it closes, as
// the page holds them.
namespace PageLines {

inline const QString Date = QStringLiteral("22/12/2026");
inline const QString StartTitle = QStringLiteral("My very own Home Page");

// The wizard's starting state of either style, with the texts it shows at start.
template <class Content> Content startingContent()
{
    Content c;
    c.title = StartTitle;
    c.headline = QStringLiteral("My Headline");
    c.date = Date;
    return c;
}

inline QStringList head(const QString &title = StartTitle)
{
    return {QStringLiteral("<HTML>"), QStringLiteral("<!This page was created with HTML Vantrel>"),
            QStringLiteral("<HEAD><TITLE>") + title + QStringLiteral("</TITLE></HEAD>")};
}

// The head of a page for phones: its language named, English too, then the viewport and the
// rule that holds pictures to the screen's width, the lines of `style` the page adds, then the
// title.
inline QStringList phoneHead(const QString &title = StartTitle, const QStringList &style = {})
{
    return QStringList{
               QStringLiteral("<HTML LANG=\"en\">"),
               QStringLiteral("<!This page was created with HTML Vantrel>"),
               QStringLiteral("<HEAD>"),
               QStringLiteral(
                   "<META NAME=\"viewport\" CONTENT=\"width=device-width, initial-scale=1\">"),
               QStringLiteral("<STYLE TYPE=\"text/css\"><!-- IMG { max-width: 100%; "
                              "height: auto } --></STYLE>")} +
           style +
           QStringList{QStringLiteral("<TITLE>") + title + QStringLiteral("</TITLE></HEAD>")};
}

// The style a page for phones adds to its head for a scrolling text that moves `direction`: for
// four seconds, within the page's width, from where it starts to where it rests (at the right
// for a text that moves to the right, else at the left), and not at all for a visitor who asked
// for less motion.
inline QStringList scrollingStyle(MicrosoftPageContent::Direction direction)
{
    QStringList movement;
    switch (direction) {
    case MicrosoftPageContent::Direction::Left:
        movement = {".scrolling { width: fit-content; position: relative; left: 0; animation: "
                    "scrolling 4s linear }",
                    "@keyframes scrolling { from { left: 100%; transform: translateX(-100%) } }"};
        break;
    case MicrosoftPageContent::Direction::Right:
        movement = {".scrolling { width: fit-content; margin-left: auto; position: relative; "
                    "left: 0; animation: scrolling 4s linear }",
                    "@keyframes scrolling { from { left: -100%; transform: translateX(100%) } }"};
        break;
    case MicrosoftPageContent::Direction::Alternate:
        movement = {".scrolling { width: fit-content; position: relative; left: 0; animation: "
                    "scrolling 4s ease-in-out }",
                    "@keyframes scrolling { 50% { left: 100%; transform: translateX(-100%) } }"};
        break;
    }
    return QStringList{"<STYLE TYPE=\"text/css\"><!--"} + movement +
           QStringList{"@media (prefers-reduced-motion: reduce) { .scrolling { animation: none } }",
                       "--></STYLE>"};
}

// The style the first style's page for phones adds to its head: its list's items, its links
// among them, stand 8 pixels apart, more than 24 pixels from centre to centre.
inline QStringList listItemsApart()
{
    return {QStringLiteral("<STYLE TYPE=\"text/css\"><!-- LI { margin: 8px 0 } --></STYLE>")};
}

// The item of the maker's home page that heads every list of links of the first style, in
// English.
inline QString makerItem()
{
    return QStringLiteral("<LI><A HREF=\"") + NetscapePageWriter::makerHomePage() +
           QStringLiteral("\">Dorvel's Homepage</a>");
}

// The lines of `page`, written with the head of a page for phones that adds `style`.
inline QStringList onPhones(const QStringList &page, const QString &title = StartTitle,
                            const QStringList &style = {})
{
    return phoneHead(title, style) + page.mid(head(title).size());
}

// The lines of `page` with the line below the one that names the program that notes its
// pictures were made quick to load.
inline QStringList noting(QStringList page)
{
    page.insert(2, QStringLiteral("<!Its pictures were made quick to load>"));
    return page;
}

// The rule, the line that names the program and `date`, and the empty line after them.
inline QStringList credit(const QString &date = Date)
{
    return {QStringLiteral("<HR>"),
            QStringLiteral("This Web Page was created on ") + date +
                QStringLiteral(" with <A HREF=\"") + SharedLines::productPage() +
                QStringLiteral("\">HTML <i>Vantrel</i></A>"),
            QString()};
}

} // namespace PageLines
