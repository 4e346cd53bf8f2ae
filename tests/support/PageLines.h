// SPDX-License-Identifier: MIT

#pragma once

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
// rule that holds pictures to the screen's width, before the title.
inline QStringList phoneHead(const QString &title = StartTitle)
{
    return {
        QStringLiteral("<HTML LANG=\"en\">"),
        QStringLiteral("<!This page was created with HTML Vantrel>"),
        QStringLiteral("<HEAD>"),
        QStringLiteral("<META NAME=\"viewport\" CONTENT=\"width=device-width, initial-scale=1\">"),
        QStringLiteral("<STYLE TYPE=\"text/css\"><!-- IMG { max-width: 100%; height: auto } "
                       "--></STYLE>"),
        QStringLiteral("<TITLE>") + title + QStringLiteral("</TITLE></HEAD>")};
}

// The lines of `page`, written with the head of a page for phones.
inline QStringList onPhones(const QStringList &page, const QString &title = StartTitle)
{
    return phoneHead(title) + page.mid(head(title).size());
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
