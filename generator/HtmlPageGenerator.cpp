// SPDX-License-Identifier: MIT

#include "HtmlPageGenerator.h"

#include "CopyFileTo.h"
#include "FileLayer.h"
#include "Lines.h"
#include "SpinNumber.h"
#include "TextLimit.h"

#include <algorithm>

namespace {

// The most lines of the paragraph box that go into a page: lines 0 to 100.
constexpr int ParagraphLines = 101;

// A rule's width in percent, within its box's range.
constexpr int MinimumRuleWidth = 5;
constexpr int MaximumRuleWidth = 100;

// The width is written as the number its box reads as, so an emptied box or a stray sign
// never makes a broken tag.
QString rule(const QString &width)
{
    const int percent = SpinNumber::readAs(width, MinimumRuleWidth, MaximumRuleWidth);
    return QStringLiteral("<HR WIDTH=%1%>").arg(percent);
}

// Asks before an image is copied next to the document and copies it on Yes. A different file
// of that name already there (another image of the same name, or a stranger's file) is
// replaced only after a second Yes. Returns whether the image is there to be named by the page.
bool offerCopy(const QString &location, const QString &documentDirectory,
               const HtmlPageGenerator::CopyQuestion &askCopy,
               const HtmlPageGenerator::Copier &copy)
{
    if (!askCopy || !askCopy(HtmlPageGenerator::copyQuestion(location)))
        return false;
    const QString destination = CopyDestination(location, documentDirectory);
    switch (CopyTargetOf(location, destination)) {
    case CopyTarget::SameContent:
        return true;
    case CopyTarget::OtherFile:
        if (!askCopy(HtmlPageGenerator::replaceQuestion(destination)))
            return false;
        break;
    case CopyTarget::Free:
    case CopyTarget::SameFile:
        break;
    }
    if (copy)
        copy(location, documentDirectory);
    else
        CopyFileTo(location, documentDirectory);
    return true;
}

} // namespace

QString HtmlPageGenerator::makerHomePage()
{
    return QString::fromUtf8(VANTREL_MAKER_HOME_PAGE);
}

QString HtmlPageGenerator::productPage()
{
    return QString::fromUtf8(VANTREL_PRODUCT_PAGE);
}

QString HtmlPageGenerator::copyQuestion(const QString &location)
{
    return TextLimit::join({QStringLiteral("Is it ok to copy the picture: "),
                            FileLayer::expand(location),
                            QStringLiteral(" to the location of the HTML file?")});
}

QString HtmlPageGenerator::emailLine(const QString &email)
{
    return TextLimit::join({QStringLiteral("You can reach me by e-mail at: <A HREF=\"mailto:"),
                            email, QStringLiteral("\">"), email, QStringLiteral("</A>")});
}

QString HtmlPageGenerator::footerLine(const QString &date)
{
    return TextLimit::join({QStringLiteral("This Web Page was created on "), date,
                            QStringLiteral(" with "), QStringLiteral("<A HREF=\""), productPage(),
                            QStringLiteral("\">HTML <i>Vantrel</i></A>")});
}

QString HtmlPageGenerator::replaceQuestion(const QString &destination)
{
    return TextLimit::join({QStringLiteral("The file "), FileLayer::expand(destination),
                            QStringLiteral(" already exists. Do you want to replace it?")});
}

void HtmlPageGenerator::assemble(const PageContent &content, const QString &documentPath,
                                 Lines &buffer, const CopyQuestion &askCopy, const Copier &copy)
{
    const QString directory = FileLayer::directoryPart(documentPath);
    const QString empty;
    // Every line is one text: joined from its pieces and cut at the limit, later pieces lost.
    const auto add = [&buffer](const QStringList &pieces) {
        buffer.append(TextLimit::join(pieces));
    };

    add({QStringLiteral("<HTML>")});
    add({QStringLiteral("<!This page was created with HTML Vantrel>")});
    add({QStringLiteral("<HEAD><TITLE>"), content.title, QStringLiteral("</TITLE></HEAD>")});

    switch (content.background) {
    case PageContent::Background::Standard:
        if (content.wantTextColour)
            add({QStringLiteral("<BODY TEXT=\"#"), content.textColour, QStringLiteral("\">")});
        else
            add({QStringLiteral("<BODY>")});
        break;
    case PageContent::Background::Colour:
        if (content.wantTextColour)
            add({QStringLiteral("<BODY BGCOLOR=\"#"), content.backgroundColour,
                 QStringLiteral("\" TEXT=\"#"), content.textColour, QStringLiteral("\">")});
        else
            add({QStringLiteral("<BODY BGCOLOR=\"#"), content.backgroundColour,
                 QStringLiteral("\">")});
        break;
    case PageContent::Background::Image:
        if (offerCopy(content.imageLocation, directory, askCopy, copy)) {
            const QString name = FileLayer::fileNamePart(content.backgroundFileName);
            if (content.wantTextColour)
                add({QStringLiteral("<BODY BACKGROUND=\""), name, QStringLiteral("\" TEXT=\"#"),
                     content.textColour, QStringLiteral("\">")});
            else
                add({QStringLiteral("<BODY BACKGROUND=\""), name, QStringLiteral("\">")});
        }
        break;
    }
    add({empty});

    if (content.wantHeadline) {
        if (content.headlineCentered)
            add({QStringLiteral("<CENTER>")});
        add({empty});
        add({QStringLiteral("<H1>"), content.headline, QStringLiteral("</H1>")});
        add({empty});
        if (content.wantLine1)
            buffer.append(rule(content.lineWidth1));
        if (content.headlineCentered)
            add({QStringLiteral("</CENTER>")});
        add({empty});
    }

    // One centring option serves both headings, whether or not the headline is written.
    if (content.wantSubheadline) {
        if (content.headlineCentered)
            add({QStringLiteral("<CENTER>")});
        add({empty});
        add({QStringLiteral("<H2>"), content.subheadline, QStringLiteral("</H2>")});
        add({empty});
        if (content.wantLine2)
            buffer.append(rule(content.lineWidth2));
        if (content.headlineCentered)
            add({QStringLiteral("</CENTER>")});
        add({empty});
    }

    // The picture's lines, its rule included, follow only once the copy has been made.
    if (content.wantPicture && offerCopy(content.picLocation, directory, askCopy, copy)) {
        if (content.picCentered)
            add({QStringLiteral("<CENTER>")});
        add({QStringLiteral("<img src=\""), FileLayer::fileNamePart(content.pictureFileName),
             QStringLiteral("\">")});
        if (content.picCentered)
            add({QStringLiteral("</CENTER>")});
        if (content.wantLine3)
            buffer.append(rule(content.lineWidth3));
    }

    if (content.wantParagraph) {
        add({empty});
        const qsizetype last = std::min<qsizetype>(content.paragraph.size(), ParagraphLines);
        for (qsizetype k = 0; k < last; ++k) {
            if (!content.paragraph.at(k).isEmpty())
                buffer.append(TextLimit::cut(content.paragraph.at(k)));
        }
        if (content.wantLine4)
            buffer.append(rule(content.lineWidth4));
    }

    if (content.wantLinks) {
        add({empty});
        add({QStringLiteral("<H3>Here are some links:</H3>")});
        add({QStringLiteral("<UL>")});
        add({QStringLiteral("<LI><A HREF=\""), makerHomePage(),
             QStringLiteral("\">Dorvel's Homepage</a>")});
        // Each slot stands on its own: an empty one between used ones is passed over.
        for (std::size_t k = 0; k < content.linkTitles.size(); ++k) {
            if (!content.linkTitles[k].isEmpty())
                add({QStringLiteral("<LI><A HREF=\""), content.linkUrls[k], QStringLiteral("\">"),
                     content.linkTitles[k], QStringLiteral("</A>")});
        }
        add({QStringLiteral("</UL>")});
        if (content.wantLine5)
            buffer.append(rule(content.lineWidth5));
    }

    if (content.wantEmail) {
        buffer.append(emailLine(content.email));
        add({empty});
    }

    add({QStringLiteral("<HR>")});
    buffer.append(footerLine(content.date));
    add({empty});
    add({QStringLiteral("</BODY>")});
    add({QStringLiteral("</HTML>")});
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
