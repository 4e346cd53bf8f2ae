// SPDX-License-Identifier: MIT

#include "MicrosoftPageWriter.h"

#include "AttributeValue.h"
#include "Lines.h"
#include "SharedLines.h"
#include "TextLimit.h"

namespace {

QString marqueeStart(MicrosoftPageContent::Direction direction)
{
    switch (direction) {
    case MicrosoftPageContent::Direction::Right:
        return QStringLiteral("<MARQUEE DIRECTION=RIGHT>");
    case MicrosoftPageContent::Direction::Alternate:
        return QStringLiteral("<MARQUEE BEHAVIOR=ALTERNATE>");
    case MicrosoftPageContent::Direction::Left:
        break;
    }
    return QStringLiteral("<MARQUEE DIRECTION=LEFT>");
}

// Where the text starts from and how it moves to where it rests, at the left but for a text
// that moves to the right. Each way keeps the whole text within the page's width, so that
// nothing moves out of sight and the page never gets wider than a phone's screen. The movement
// lasts four seconds: a movement shorter than five needs no way to stop it.
QStringList movement(MicrosoftPageContent::Direction direction)
{
    switch (direction) {
    case MicrosoftPageContent::Direction::Right:
        return {QStringLiteral(".scrolling { width: fit-content; margin-left: auto; position: "
                               "relative; left: 0; animation: scrolling 4s linear }"),
                QStringLiteral(
                    "@keyframes scrolling { from { left: -100%; transform: translateX(100%) } }")};
    case MicrosoftPageContent::Direction::Alternate:
        return {QStringLiteral(
                    ".scrolling { width: fit-content; position: relative; left: 0; animation: "
                    "scrolling 4s ease-in-out }"),
                QStringLiteral(
                    "@keyframes scrolling { 50% { left: 100%; transform: translateX(-100%) } }")};
    case MicrosoftPageContent::Direction::Left:
        break;
    }
    return {
        QStringLiteral(".scrolling { width: fit-content; position: relative; left: 0; animation: "
                       "scrolling 4s linear }"),
        QStringLiteral(
            "@keyframes scrolling { from { left: 100%; transform: translateX(-100%) } }")};
}

// Whether the page moves its scrolling text by its own style rather than in a marquee.
bool scrollingStops(const MicrosoftPageContent &content, PageFormat format)
{
    return content.wantMarquee && content.wantPhones && format >= PageFormat::ScrollingTextStops;
}

} // namespace

const QString MicrosoftPageWriter::EmailParagraph = QStringLiteral("<P>");
const QStringList MicrosoftPageWriter::Closing{QStringLiteral("</FONT>"), QStringLiteral("</BODY>"),
                                               QStringLiteral("</HTML>")};

QString MicrosoftPageWriter::bodyLine(const MicrosoftPageContent &content)
{
    QStringList body = {QStringLiteral("<BODY")};
    if (content.customBackground)
        body << QStringLiteral(" BGCOLOR=\"#") << content.backgroundColour << QStringLiteral("\"");
    if (content.noMargins)
        body << QStringLiteral(" LEFTMARGIN=0 TOPMARGIN=0");
    body << QStringLiteral(">");
    return TextLimit::join(body);
}

QString MicrosoftPageWriter::fontLine(const QString &face)
{
    return TextLimit::join({QStringLiteral("<FONT FACE=\""), face, QStringLiteral("\">")});
}

QString MicrosoftPageWriter::headlineLine(const QString &text)
{
    return TextLimit::join({QStringLiteral("<H1 ALIGN=CENTER>"), text, QStringLiteral("</H1>")});
}

QString MicrosoftPageWriter::marqueeLine(MicrosoftPageContent::Direction direction,
                                         const QString &text)
{
    return TextLimit::join({marqueeStart(direction), text, QStringLiteral("</MARQUEE>")});
}

QString MicrosoftPageWriter::scrollingLine(const QString &text)
{
    return TextLimit::join(
        {QStringLiteral("<DIV CLASS=\"scrolling\">"), text, QStringLiteral("</DIV>")});
}

QStringList MicrosoftPageWriter::scrollingStyle(MicrosoftPageContent::Direction direction)
{
    // A browser that knows no style sheets would show the rules as text; the comment hides them.
    return QStringList{QStringLiteral("<STYLE TYPE=\"text/css\"><!--")} + movement(direction) +
           QStringList{QStringLiteral("@media (prefers-reduced-motion: reduce) { .scrolling { "
                                      "animation: none } }"),
                       QStringLiteral("--></STYLE>")};
}

void MicrosoftPageWriter::assemble(const MicrosoftPageContent &content, Lines &buffer,
                                   PageFormat format)
{
    const PageLanguage language(content.language, content.wording);
    const bool stops = scrollingStops(content, format);
    SharedLines::appendHead(language, content.title, content.wantPhones, buffer,
                            stops ? scrollingStyle(content.direction) : QStringList());

    buffer.append(bodyLine(content));
    buffer.append(fontLine(AttributeValue::escaped(content.font, format)));
    buffer.append(QString());

    if (content.wantHeadline) {
        buffer.append(headlineLine(content.headline));
        buffer.append(QString());
    }

    if (content.wantMarquee) {
        buffer.append(stops ? scrollingLine(content.marqueeText)
                            : marqueeLine(content.direction, content.marqueeText));
        buffer.append(QString());
    }

    if (content.wantParagraph) {
        SharedLines::appendParagraph(content.paragraph, buffer);
        buffer.append(QString());
    }

    if (content.wantEmail) {
        // An empty line is no break in a browser: without its own paragraph the sentence would
        // run on from the text above it.
        if (format >= PageFormat::EmailParagraph)
            buffer.append(EmailParagraph);
        SharedLines::appendEmail(content.email, language, buffer, format);
    }

    SharedLines::appendCredit(content.date, language, buffer, format);
    for (const QString &line : Closing)
        buffer.append(line);
}
