// SPDX-License-Identifier: MIT

#include "MicrosoftPageGenerator.h"

#include "AttributeValue.h"
#include "Lines.h"
#include "SharedLines.h"

namespace {

// The reader's marquee() looks for these three tags character for character, so a change to one
// must be made there too. Left leaves the switch and takes the return below it.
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

// Writes the parts in the one order MicrosoftPageReader looks for them: head, body and font tags,
// headline, marquee, paragraph, e-mail sentence, credit, closing tags. The empty line after the
// headline, marquee or paragraph tells the reader where that part ends, so it comes and goes with
// its part.
void MicrosoftPageGenerator::assemble(const MicrosoftPageContent &content, Lines &buffer,
                                      PageFormat format)
{
    using SharedLines::add;
    const PageLanguage language(content.language, content.wording);
    SharedLines::appendHead(language, content.title, content.wantPhones, buffer);

    QStringList body = {QStringLiteral("<BODY")};
    // The hash is added here, so the colour is held without it: FF8000 is written as #FF8000. The
    // reader's pattern expects the colour before the margins.
    if (content.customBackground)
        body << QStringLiteral(" BGCOLOR=\"#") << content.backgroundColour << QStringLiteral("\"");
    if (content.noMargins)
        body << QStringLiteral(" LEFTMARGIN=0 TOPMARGIN=0");
    body << QStringLiteral(">");
    add(buffer, body);
    // The font name stands between quotes, so it is escaped as the format asks; PlainAttributes
    // keeps it as typed.
    add(buffer, {QStringLiteral("<FONT FACE=\""), AttributeValue::escaped(content.font, format),
                 QStringLiteral("\">")});
    buffer.append(QString());

    if (content.wantHeadline) {
        add(buffer,
            {QStringLiteral("<H1 ALIGN=CENTER>"), content.headline, QStringLiteral("</H1>")});
        buffer.append(QString());
    }

    if (content.wantMarquee) {
        add(buffer,
            {marqueeStart(content.direction), content.marqueeText, QStringLiteral("</MARQUEE>")});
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
            buffer.append(QStringLiteral("<P>"));
        SharedLines::appendEmail(content.email, language, buffer, format);
    }

    SharedLines::appendCredit(content.date, language, buffer, format);
    buffer.append(QStringLiteral("</FONT>"));
    buffer.append(QStringLiteral("</BODY>"));
    buffer.append(QStringLiteral("</HTML>"));
}
