// SPDX-License-Identifier: MIT

#include "SharedLines.h"

#include "AttributeValue.h"
#include "Lines.h"
#include "PageLimits.h"
#include "Program.h"
#include "TextLimit.h"

namespace {

// Appends one line made of `pieces`.
void add(Lines &buffer, const QStringList &pieces)
{
    buffer.append(TextLimit::join(pieces));
}

} // namespace

namespace SharedLines {

QString productPage()
{
    return QString::fromUtf8(VANTREL_PRODUCT_PAGE);
}

QString ruleLine(const QString &percent)
{
    return QStringLiteral("<HR WIDTH=") + percent + QStringLiteral("%>");
}

void appendHead(const PageLanguage &language, const QString &title, bool forPhones, Lines &buffer,
                const QStringList &style, bool quickPictures)
{
    // A page for phones is one for today's browsers, and screen readers choose their voice by
    // the language it names; any other English page stays as the program always wrote it.
    buffer.append(language.htmlLine(forPhones));
    buffer.append(programLine());
    // The choice is noted apart from the pictures' tags, which tell it only for a picture whose
    // size was known: it comes back with the page however many images it names.
    if (quickPictures)
        buffer.append(quickPicturesLine());
    if (!forPhones) {
        add(buffer, {QStringLiteral("<HEAD><TITLE>"), title, QStringLiteral("</TITLE></HEAD>")});
        return;
    }
    // The phone lines come before the title: a title cut at the line limit loses its end tag,
    // and a browser then takes the rest of the document as the title.
    buffer.append(QStringLiteral("<HEAD>"));
    buffer.append(viewportLine());
    buffer.append(pictureWidthLine());
    for (const QString &line : style)
        buffer.append(line);
    add(buffer, {QStringLiteral("<TITLE>"), title, QStringLiteral("</TITLE></HEAD>")});
}

QString programLine()
{
    return QStringLiteral("<!This page was created with ") + Program::Name + QLatin1Char('>');
}

// Written as the line that names the program is: a browser shows neither.
QString quickPicturesLine()
{
    return QStringLiteral("<!Its pictures were made quick to load>");
}

QString viewportLine()
{
    return QStringLiteral(
        "<META NAME=\"viewport\" CONTENT=\"width=device-width, initial-scale=1\">");
}

QString pictureWidthLine()
{
    // A browser that knows no style sheets would show the rule as text; the comment hides it.
    return QStringLiteral(
        "<STYLE TYPE=\"text/css\"><!-- IMG { max-width: 100%; height: auto } --></STYLE>");
}

void appendParagraph(const QStringList &paragraph, Lines &buffer)
{
    // Read as the box's lines are: each cut to the limit, those past the last one empty.
    const Lines lines(paragraph);
    for (int k = 0; k < PageLimits::ParagraphLines; ++k) {
        const QString line = lines.line(k);
        if (!line.isEmpty())
            buffer.append(line);
    }
}

void appendEmail(const QString &email, const PageLanguage &language, Lines &buffer,
                 PageFormat format)
{
    // The address shown stays as typed, as every text between tags.
    const QString link = QStringLiteral("<A HREF=\"mailto:") +
                         AttributeValue::escaped(email, format) + QStringLiteral("\">") + email +
                         QStringLiteral("</A>");
    buffer.append(TextLimit::cut(language.emailInvitation(link)));
    buffer.append(QString());
}

void appendCredit(const QString &date, const PageLanguage &language, Lines &buffer,
                  PageFormat format)
{
    buffer.append(QStringLiteral("<HR>"));
    const QString link = QStringLiteral("<A HREF=\"") +
                         AttributeValue::escaped(productPage(), format) +
                         QStringLiteral("\">HTML <i>Vantrel</i></A>");
    buffer.append(TextLimit::cut(language.footer(date, link)));
    buffer.append(QString());
}

} // namespace SharedLines
