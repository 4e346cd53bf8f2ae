// SPDX-License-Identifier: MIT

#include "NetscapePageWriter.h"

#include "AttributeValue.h"
#include "FileLayer.h"
#include "Lines.h"
#include "PageLimits.h"
#include "SharedLines.h"
#include "SpinNumber.h"
#include "TextLimit.h"

namespace {

// The width is written as the number its box reads as, so an emptied box or a stray sign
// never makes a broken tag.
QString rule(const QString &width)
{
    const int percent = SpinNumber::readAs(width, NetscapePageWriter::MinimumRuleWidth,
                                           NetscapePageWriter::MaximumRuleWidth);
    return SharedLines::ruleLine(QString::number(percent));
}

// The body tag names what is chosen of the background colour, the background image and the
// text colour.
QStringList bodyTag(const NetscapePageContent &content, PageFormat format)
{
    QStringList tag{QStringLiteral("<BODY")};
    switch (content.background) {
    case NetscapePageContent::Background::Standard:
        break;
    case NetscapePageContent::Background::Colour:
        tag << QStringLiteral(" BGCOLOR=\"#") << content.backgroundColour << QStringLiteral("\"");
        break;
    case NetscapePageContent::Background::Image:
        tag << QStringLiteral(" BACKGROUND=\"")
            << AttributeValue::fileAddress(FileLayer::fileNamePart(content.backgroundFileName),
                                           format)
            << QStringLiteral("\"");
        break;
    }
    if (content.wantTextColour)
        tag << QStringLiteral(" TEXT=\"#") << content.textColour << QStringLiteral("\"");
    tag << QStringLiteral(">");
    return tag;
}

// A heading between empty lines with its rule below it, centred with the rule when asked, and
// an empty line after the block.
void heading(Lines &buffer, int level, const QString &text, bool centred, bool ruled,
             const QString &width)
{
    if (centred)
        buffer.append(NetscapePageWriter::CentreStart);
    buffer.append(QString());
    buffer.append(NetscapePageWriter::headingLine(level, text));
    buffer.append(QString());
    if (ruled)
        buffer.append(rule(width));
    if (centred)
        buffer.append(NetscapePageWriter::CentreEnd);
    buffer.append(QString());
}

// The list of links: the maker's home page first, then every slot with a title. Each slot
// stands on its own: an empty one between used ones is passed over.
void appendLinks(const NetscapePageContent &content, const PageLanguage &language,
                 PageFormat format, Lines &buffer)
{
    buffer.append(NetscapePageWriter::linksHeadingLine(language));
    buffer.append(NetscapePageWriter::ListStart);
    buffer.append(NetscapePageWriter::makerLinkLine(
        AttributeValue::escaped(NetscapePageWriter::makerHomePage(), format),
        language.makerLinkTitle()));
    for (std::size_t k = 0; k < content.linkTitles.size(); ++k) {
        if (!content.linkTitles[k].isEmpty())
            buffer.append(NetscapePageWriter::linkLine(
                AttributeValue::escaped(content.linkUrls[k], format), content.linkTitles[k]));
    }
    buffer.append(NetscapePageWriter::ListEnd);
}

} // namespace

const QString NetscapePageWriter::CentreStart = QStringLiteral("<CENTER>");
const QString NetscapePageWriter::CentreEnd = QStringLiteral("</CENTER>");
const QString NetscapePageWriter::ListStart = QStringLiteral("<UL>");
const QString NetscapePageWriter::ListEnd = QStringLiteral("</UL>");
const QStringList NetscapePageWriter::Closing{QStringLiteral("</BODY>"), QStringLiteral("</HTML>")};

QStringList NetscapePageWriter::phoneStyle()
{
    // A line of text is at least 18 pixels high in the browser's own font: with the margin
    // between them the links of the list stand more than 24 pixels apart, centre to centre, as
    // a finger needs them. The margins merge with the list's own at its top and bottom, so that
    // the list takes no more room around it. The comment hides the rule from a browser that
    // knows no style sheets.
    return {QStringLiteral("<STYLE TYPE=\"text/css\"><!-- LI { margin: 8px 0 } --></STYLE>")};
}

QString NetscapePageWriter::bodyLine(const NetscapePageContent &content, PageFormat format)
{
    return TextLimit::join(bodyTag(content, format));
}

QString NetscapePageWriter::headingLine(int level, const QString &text)
{
    return TextLimit::join(
        {QStringLiteral("<H%1>").arg(level), text, QStringLiteral("</H%1>").arg(level)});
}

QString NetscapePageWriter::linksHeadingLine(const PageLanguage &language)
{
    return TextLimit::join(
        {QStringLiteral("<H3>"), language.linksHeading(), QStringLiteral("</H3>")});
}

QString NetscapePageWriter::pictureLine(const QString &address, const QSize &size,
                                        const QString &description, PageFormat format)
{
    QStringList tag{QStringLiteral("<img src=\""), address, QStringLiteral("\"")};
    if (!size.isEmpty())
        tag << QStringLiteral(" WIDTH=%1 HEIGHT=%2").arg(size.width()).arg(size.height());
    const QString start = tag.join(QString());
    const QString end = QStringLiteral(">");
    const QString altStart = QStringLiteral(" ALT=\"");
    const QString altEnd = QStringLiteral("\"");
    // A description cut with the line would leave the tag open, and the browser would take the
    // lines after it into the tag: the description gives way instead, the tag's end stays.
    int room = PageLimits::LineLength - TextLimit::length(start + altStart + altEnd + end);
    QString written;
    for (const char32_t c : TextLimit::cut(description, PageLimits::DescriptionLength).toUcs4()) {
        const QString escaped = AttributeValue::escaped(QString::fromUcs4(&c, 1), format);
        room -= TextLimit::length(escaped);
        if (room < 0)
            break;
        written += escaped;
    }
    if (written.isEmpty())
        return TextLimit::join(tag << end);
    return start + altStart + written + altEnd + end;
}

QString NetscapePageWriter::linkLine(const QString &url, const QString &title)
{
    return TextLimit::join({QStringLiteral("<LI><A HREF=\""), url, QStringLiteral("\">"), title,
                            QStringLiteral("</A>")});
}

// The maker's link has always closed in small letters.
QString NetscapePageWriter::makerLinkLine(const QString &url, const QString &title)
{
    return TextLimit::join({QStringLiteral("<LI><A HREF=\""), url, QStringLiteral("\">"), title,
                            QStringLiteral("</a>")});
}

QString NetscapePageWriter::makerHomePage()
{
    return QString::fromUtf8(VANTREL_MAKER_HOME_PAGE);
}

QList<NetscapePageWriter::Image> NetscapePageWriter::assemble(const NetscapePageContent &content,
                                                              const ImageAnswers &answers,
                                                              Lines &buffer, PageFormat format)
{
    const PageLanguage language(content.language, content.wording);

    SharedLines::appendHead(language, content.title, content.wantPhones, buffer,
                            format >= PageFormat::ListItemsApart ? phoneStyle() : QStringList(),
                            content.quickPictures && format >= PageFormat::QuickPicturesNoted);
    // A refused background image leaves the page without a body tag.
    const bool background = content.background == NetscapePageContent::Background::Image;
    if (!background || answers.background)
        buffer.append(bodyLine(content, format));
    buffer.append(QString());

    // One centring option serves both headings, whether or not the headline is written.
    if (content.wantHeadline)
        heading(buffer, 1, content.headline, content.headlineCentered, content.wantLine1,
                content.lineWidth1);
    if (content.wantSubheadline)
        heading(buffer, 2, content.subheadline, content.headlineCentered, content.wantLine2,
                content.lineWidth2);

    // The picture's lines, its rule included, are written only for a copy that was made.
    if (content.wantPicture && answers.picture) {
        if (content.picCentered)
            buffer.append(CentreStart);
        // The picture's size keeps the page from jumping as it loads; a page for phones still
        // holds it within the screen's width, its height following.
        buffer.append(pictureLine(
            AttributeValue::fileAddress(FileLayer::fileNamePart(content.pictureFileName), format),
            content.quickPictures ? content.pictureSize : QSize(), content.picDescription, format));
        if (content.picCentered)
            buffer.append(CentreEnd);
        if (content.wantLine3)
            buffer.append(rule(content.lineWidth3));
    }

    if (content.wantParagraph) {
        buffer.append(QString());
        SharedLines::appendParagraph(content.paragraph, buffer);
        if (content.wantLine4)
            buffer.append(rule(content.lineWidth4));
    }

    if (content.wantLinks) {
        buffer.append(QString());
        appendLinks(content, language, format, buffer);
        if (content.wantLine5)
            buffer.append(rule(content.lineWidth5));
    }

    if (content.wantEmail)
        SharedLines::appendEmail(content.email, language, buffer, format);

    SharedLines::appendCredit(content.date, language, buffer, format);
    for (const QString &line : Closing)
        buffer.append(line);
    return images(content, answers);
}

QList<NetscapePageWriter::Image> NetscapePageWriter::images(const NetscapePageContent &content,
                                                            const ImageAnswers &answers)
{
    QList<Image> named;
    if (content.background == NetscapePageContent::Background::Image && answers.background)
        named.append({content.imageLocation, FileLayer::fileNamePart(content.backgroundFileName)});
    if (content.wantPicture && answers.picture)
        named.append({content.picLocation, FileLayer::fileNamePart(content.pictureFileName)});
    return named;
}
