// SPDX-License-Identifier: MIT

#include "HtmlPageGenerator.h"

#include "AttributeValue.h"
#include "CopyFileTo.h"
#include "FileLayer.h"
#include "Lines.h"
#include "SharedLines.h"
#include "SpinNumber.h"
#include "TextLimit.h"

namespace {

using SharedLines::add;

// The width is written as the number its box reads as, so an emptied box or a stray sign
// never makes a broken tag.
QString rule(const QString &width)
{
    const int percent = SpinNumber::readAs(width, HtmlPageGenerator::MinimumRuleWidth,
                                           HtmlPageGenerator::MaximumRuleWidth);
    return QStringLiteral("<HR WIDTH=%1%>").arg(percent);
}

// Asks before an image is copied next to the document and copies it on Yes. An image that
// lies there already (a page opened again, or a picture chosen from the document's folder) is
// the file the page names, so nothing is asked; so is one named there that has gone since (the
// user was told when the page was opened), which no copy could bring back. A different file of that
// name already there (another image of the same name, or a stranger's file) is replaced only after
// a second Yes. Returns whether the image is there to be named by the page.
bool offerCopy(const QString &location, const QString &documentDirectory,
               const HtmlPageGenerator::CopyQuestion &askCopy,
               const HtmlPageGenerator::Copier &copy, const HtmlPageGenerator::SlowWork &slowWork)
{
    const QString destination = CopyDestination(location, documentDirectory);
    if (FileLayer::expand(location) == destination || IsSameFile(location, destination))
        return true;
    if (!askCopy(HtmlPageGenerator::copyQuestion(location)))
        return false;
    CopyTarget target = CopyTarget::Free;
    const auto inspect = [&] { target = CopyTargetOf(location, destination); };
    if (slowWork)
        slowWork(inspect);
    else
        inspect();
    switch (target) {
    case CopyTarget::SameContent:
        return true;
    case CopyTarget::OtherFile:
        if (!askCopy(HtmlPageGenerator::replaceQuestion(destination)))
            return false;
        break;
    case CopyTarget::Free:
    case CopyTarget::Refused:
    case CopyTarget::SourceUnreadable:
    case CopyTarget::SameFile:
        break;
    }
    copy(location, documentDirectory);
    return true;
}

// The body tag names what is chosen of the background colour, the background image and the
// text colour.
QStringList bodyTag(const PageContent &content, PageFormat format)
{
    QStringList tag{QStringLiteral("<BODY")};
    switch (content.background) {
    case PageContent::Background::Standard:
        break;
    case PageContent::Background::Colour:
        tag << QStringLiteral(" BGCOLOR=\"#") << content.backgroundColour << QStringLiteral("\"");
        break;
    case PageContent::Background::Image:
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
        buffer.append(QStringLiteral("<CENTER>"));
    buffer.append(QString());
    add(buffer, {QStringLiteral("<H%1>").arg(level), text, QStringLiteral("</H%1>").arg(level)});
    buffer.append(QString());
    if (ruled)
        buffer.append(rule(width));
    if (centred)
        buffer.append(QStringLiteral("</CENTER>"));
    buffer.append(QString());
}

// The list of links: the maker's home page first, then every slot with a title. Each slot
// stands on its own: an empty one between used ones is passed over.
void appendLinks(const PageContent &content, const PageLanguage &language, PageFormat format,
                 Lines &buffer)
{
    add(buffer, {QStringLiteral("<H3>"), language.linksHeading(), QStringLiteral("</H3>")});
    buffer.append(QStringLiteral("<UL>"));
    add(buffer, {QStringLiteral("<LI><A HREF=\""),
                 AttributeValue::escaped(HtmlPageGenerator::makerHomePage(), format),
                 QStringLiteral("\">"), language.makerLinkTitle(), QStringLiteral("</a>")});
    for (std::size_t k = 0; k < content.linkTitles.size(); ++k) {
        if (!content.linkTitles[k].isEmpty())
            add(buffer, {QStringLiteral("<LI><A HREF=\""),
                         AttributeValue::escaped(content.linkUrls[k], format),
                         QStringLiteral("\">"), content.linkTitles[k], QStringLiteral("</A>")});
    }
    buffer.append(QStringLiteral("</UL>"));
}

} // namespace

QString HtmlPageGenerator::makerHomePage()
{
    return QString::fromUtf8(VANTREL_MAKER_HOME_PAGE);
}

QString HtmlPageGenerator::copyQuestion(const QString &location)
{
    //: Asked before a picture or background image is copied beside the written page;
    //: %1 is the image's full path.
    return TextLimit::cut(tr("Is it ok to copy the picture: %1 to the location of the HTML file?")
                              .arg(FileLayer::expand(location)));
}

QString HtmlPageGenerator::replaceQuestion(const QString &destination)
{
    //: %1 is the full path of a file beside the written page.
    return TextLimit::cut(tr("The file %1 already exists. Do you want to replace it?")
                              .arg(FileLayer::expand(destination)));
}

QList<HtmlPageGenerator::Image>
HtmlPageGenerator::assemble(const PageContent &content, const QString &documentPath, Lines &buffer,
                            const CopyQuestion &askCopy, const Copier &copy,
                            const SlowWork &slowWork, PageFormat format)
{
    const QString directory = FileLayer::directoryPart(documentPath);
    const PageLanguage language(content.language, content.wording);
    QList<Image> named;

    SharedLines::appendHead(language, content.title, content.wantPhones, buffer);
    // A refused background image leaves the page without a body tag.
    const bool background = content.background == PageContent::Background::Image;
    if (!background || offerCopy(content.imageLocation, directory, askCopy, copy, slowWork)) {
        add(buffer, bodyTag(content, format));
        if (background)
            named.append(
                {content.imageLocation, FileLayer::fileNamePart(content.backgroundFileName)});
    }
    buffer.append(QString());

    // One centring option serves both headings, whether or not the headline is written.
    if (content.wantHeadline)
        heading(buffer, 1, content.headline, content.headlineCentered, content.wantLine1,
                content.lineWidth1);
    if (content.wantSubheadline)
        heading(buffer, 2, content.subheadline, content.headlineCentered, content.wantLine2,
                content.lineWidth2);

    // The picture's lines, its rule included, follow only once the copy has been made.
    if (content.wantPicture && offerCopy(content.picLocation, directory, askCopy, copy, slowWork)) {
        named.append({content.picLocation, FileLayer::fileNamePart(content.pictureFileName)});
        if (content.picCentered)
            buffer.append(QStringLiteral("<CENTER>"));
        add(buffer,
            {QStringLiteral("<img src=\""),
             AttributeValue::fileAddress(FileLayer::fileNamePart(content.pictureFileName), format),
             QStringLiteral("\">")});
        if (content.picCentered)
            buffer.append(QStringLiteral("</CENTER>"));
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
    buffer.append(QStringLiteral("</BODY>"));
    buffer.append(QStringLiteral("</HTML>"));
    return named;
}

QList<HtmlPageGenerator::Image> HtmlPageGenerator::images(const PageContent &content)
{
    QList<Image> named;
    if (content.background == PageContent::Background::Image)
        named.append({content.imageLocation, FileLayer::fileNamePart(content.backgroundFileName)});
    if (content.wantPicture)
        named.append({content.picLocation, FileLayer::fileNamePart(content.pictureFileName)});
    return named;
}
