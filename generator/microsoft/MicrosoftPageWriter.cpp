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

void MicrosoftPageWriter::assemble(const MicrosoftPageContent &content, Lines &buffer,
                                   PageFormat format)
{
    using SharedLines::add;
    const PageLanguage language(content.language, content.wording);
    SharedLines::appendHead(language, content.title, content.wantPhones, buffer);

    buffer.append(bodyLine(content));
    buffer.append(fontLine(AttributeValue::escaped(content.font, format)));
    buffer.append(QString());

    if (content.wantHeadline) {
        buffer.append(headlineLine(content.headline));
        buffer.append(QString());
    }

    if (content.wantMarquee) {
        buffer.append(marqueeLine(content.direction, content.marqueeText));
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
