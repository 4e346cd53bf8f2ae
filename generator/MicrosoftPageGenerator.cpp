// SPDX-License-Identifier: MIT

#include "MicrosoftPageGenerator.h"

#include "AttributeValue.h"
#include "HtmlPageGenerator.h"
#include "Lines.h"
#include "Program.h"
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

void MicrosoftPageGenerator::assemble(const MicrosoftPageContent &content, Lines &buffer)
{
    const QString empty;
    const PageLanguage language(content.language);
    // Every line is one text: joined from its pieces and cut at the limit, later pieces lost.
    const auto add = [&buffer](const QStringList &pieces) {
        buffer.append(TextLimit::join(pieces));
    };

    add({language.htmlLine()});
    add({QStringLiteral("<!This page was created with ") + Program::Name + QLatin1Char('>')});
    HtmlPageGenerator::appendHead(content.title, content.wantPhones, buffer);

    QStringList body = {QStringLiteral("<BODY")};
    if (content.customBackground)
        body << QStringLiteral(" BGCOLOR=\"#") << content.backgroundColour << QStringLiteral("\"");
    if (content.noMargins)
        body << QStringLiteral(" LEFTMARGIN=0 TOPMARGIN=0");
    body << QStringLiteral(">");
    add(body);
    add({QStringLiteral("<FONT FACE=\""), AttributeValue::escaped(content.font),
         QStringLiteral("\">")});
    add({empty});

    if (content.wantHeadline) {
        add({QStringLiteral("<H1 ALIGN=CENTER>"), content.headline, QStringLiteral("</H1>")});
        add({empty});
    }

    if (content.wantMarquee) {
        add({marqueeStart(content.direction), content.marqueeText, QStringLiteral("</MARQUEE>")});
        add({empty});
    }

    if (content.wantParagraph) {
        HtmlPageGenerator::appendParagraph(content.paragraph, buffer);
        add({empty});
    }

    if (content.wantEmail) {
        buffer.append(HtmlPageGenerator::emailLine(content.email, language));
        add({empty});
    }

    add({QStringLiteral("<HR>")});
    buffer.append(HtmlPageGenerator::footerLine(content.date, language));
    add({empty});
    add({QStringLiteral("</FONT>")});
    add({QStringLiteral("</BODY>")});
    add({QStringLiteral("</HTML>")});
}
