// SPDX-License-Identifier: MIT

#include "NetscapePageReader.h"

#include "LineScanner.h"
#include "NetscapePageWriter.h"
#include "PageLimits.h"

#include <QRegularExpression>

namespace {

using Writer = NetscapePageWriter;

// The page is read from the top, one part after the other. Each part tries the ways it can
// stand at the line it is given and hands each to the part after it, with the content read so
// far; the last part offers a reading that took every line.
class Reading
{
public:
    Reading(const LineScanner &lines, const QString &directory,
            const NetscapePageReader::Accept &accept)
        : m_lines(lines), m_directory(directory), m_accept(accept)
    {
    }

    bool page() const
    {
        std::optional<LineScanner::Head> head = m_lines.head();
        // A page for phones holds its list's items apart by a style in its head.
        if (!head && m_lines.format() >= PageFormat::ListItemsApart)
            head = m_lines.head(Writer::phoneStyle());
        if (!head)
            return false;
        NetscapePageContent c;
        c.title = head->title;
        c.wantPhones = head->phones;
        c.language = head->language;
        c.quickPictures = head->quickPictures;
        // A page whose background image was not copied has no body tag; the wizard would
        // write one, so that page cannot be read back.
        if (!body(head->next, c) || !m_lines.is(head->next + 1, u""))
            return false;
        return headline(head->next + 2, c);
    }

private:
    using Rest = bool (Reading::*)(int, NetscapePageContent) const;

    bool body(int at, NetscapePageContent &c) const
    {
        const std::optional<QString> line = m_lines.line(at);
        if (!line)
            return false;
        static const QRegularExpression tag = bodyTag();
        // An image's name written as typed may hold quotes: the shortest name that lets the
        // rest of the tag be read is taken.
        const QRegularExpressionMatch match = tag.match(*line);
        if (match.hasMatch()) {
            if (match.hasCaptured(1)) {
                c.background = NetscapePageContent::Background::Colour;
                c.backgroundColour = match.captured(1);
            } else if (match.hasCaptured(2)) {
                setBackgroundImage(c, match.captured(2));
            }
            c.wantTextColour = match.hasCaptured(3);
            c.textColour = match.captured(3);
            return true;
        }
        // An image name long enough to reach the limit leaves the tag without its end, and
        // without all or part of the text colour: what is left of it is taken.
        static const QString imageStart = [] {
            NetscapePageContent image;
            image.background = NetscapePageContent::Background::Image;
            image.backgroundFileName = LineScanner::Marker;
            return LineScanner::around(Writer::bodyLine(image)).first;
        }();
        const std::optional<QString> name = m_lines.quoted(at, imageStart);
        if (!name)
            return false;
        setBackgroundImage(c, *name);
        const QString rest = line->mid(imageStart.size() + name->size() + 1);
        c.wantTextColour = !rest.isEmpty() && rest != u">";
        c.textColour = rest.section(QLatin1Char('#'), 1);
        return true;
    }

    // The body tag as the writer writes it: a background colour or image, then a text colour,
    // each when chosen. A colour's value holds no quote.
    static QRegularExpression bodyTag()
    {
        const NetscapePageContent plain;
        NetscapePageContent colour;
        colour.background = NetscapePageContent::Background::Colour;
        colour.backgroundColour = LineScanner::Marker;
        NetscapePageContent image;
        image.background = NetscapePageContent::Background::Image;
        image.backgroundFileName = LineScanner::Marker;
        NetscapePageContent text;
        text.wantTextColour = true;
        text.textColour = LineScanner::Marker;
        const QString tag = Writer::bodyLine(plain);
        const auto [start, end] = LineScanner::tagEnds(tag, Writer::bodyLine(colour));
        const QString noQuote = QStringLiteral("[^\"]*");
        return QRegularExpression(
            QLatin1Char('^') + QRegularExpression::escape(start) + QStringLiteral("(?:") +
            LineScanner::attributePattern(tag, Writer::bodyLine(colour), noQuote) +
            QLatin1Char('|') +
            LineScanner::attributePattern(tag, Writer::bodyLine(image), QStringLiteral(".*?")) +
            QStringLiteral(")?") +
            LineScanner::attributePattern(tag, Writer::bodyLine(text), noQuote) + QLatin1Char('?') +
            QRegularExpression::escape(end) + QLatin1Char('$'));
    }

    void setBackgroundImage(NetscapePageContent &c, const QString &address) const
    {
        c.background = NetscapePageContent::Background::Image;
        c.imageLocation = besideDocument(address);
        c.backgroundFileName = c.imageLocation;
    }

    QString besideDocument(const QString &address) const
    {
        return m_directory + m_lines.fileName(address);
    }

    // A heading between empty lines with its rule, both centred or neither.
    bool heading(int at, int level, NetscapePageContent c, Rest rest) const
    {
        const LineScanner &l = m_lines;
        if (!l.step())
            return false;
        const auto [open, close] =
            LineScanner::around(Writer::headingLine(level, LineScanner::Marker));
        for (const bool centred : {true, false}) {
            const int top = centred ? at + 1 : at;
            if ((centred && !l.is(at, Writer::CentreStart)) || !l.is(top, u""))
                continue;
            const std::optional<QString> text = l.between(top + 1, open, close);
            if (!text || !l.is(top + 2, u""))
                continue;
            // One centring serves both headings.
            if (level == 2 && c.wantHeadline && centred != c.headlineCentered)
                continue;
            for (const bool ruled : {true, false}) {
                const std::optional<QString> width = l.ruleWidth(top + 3);
                if (ruled && !width)
                    continue;
                const int below = top + 3 + (ruled ? 1 : 0);
                if ((centred && !l.is(below, Writer::CentreEnd)) ||
                    !l.is(below + (centred ? 1 : 0), u""))
                    continue;
                NetscapePageContent h = c;
                h.headlineCentered = centred;
                const QString shownWidth = ruled ? *width : NetscapePageContent().lineWidth1;
                if (level == 1) {
                    h.wantHeadline = true;
                    h.headline = *text;
                    h.wantLine1 = ruled;
                    h.lineWidth1 = shownWidth;
                } else {
                    h.wantSubheadline = true;
                    h.subheadline = *text;
                    h.wantLine2 = ruled;
                    h.lineWidth2 = shownWidth;
                }
                if ((this->*rest)(below + (centred ? 2 : 1), h))
                    return true;
            }
        }
        return false;
    }

    bool headline(int at, NetscapePageContent c) const
    {
        if (heading(at, 1, c, &Reading::subheadline))
            return true;
        c.wantHeadline = false;
        return subheadline(at, c);
    }

    bool subheadline(int at, NetscapePageContent c) const
    {
        if (heading(at, 2, c, &Reading::picture))
            return true;
        c.wantSubheadline = false;
        return picture(at, c);
    }

    bool picture(int at, NetscapePageContent c) const
    {
        const LineScanner &l = m_lines;
        if (!l.step())
            return false;
        for (const bool centred : {true, false}) {
            const int img = centred ? at + 1 : at;
            if (centred && !l.is(at, Writer::CentreStart))
                continue;
            const std::optional<Picture> picture = pictureTag(img);
            if (!picture || (centred && !l.is(img + 1, Writer::CentreEnd)))
                continue;
            const int below = img + (centred ? 2 : 1);
            for (const bool ruled : {true, false}) {
                const std::optional<QString> width = l.ruleWidth(below);
                if (ruled && !width)
                    continue;
                NetscapePageContent p = c;
                p.wantPicture = true;
                p.picLocation = besideDocument(picture->address);
                // Before the page noted the choice, a picture whose tag named its size was made
                // quick to load.
                if (l.format() < PageFormat::QuickPicturesNoted)
                    p.quickPictures = !picture->size.isEmpty();
                p.pictureSize = picture->size;
                p.pictureFileName = p.picLocation;
                p.picDescription = picture->description;
                p.picCentered = centred;
                p.wantLine3 = ruled;
                if (ruled)
                    p.lineWidth3 = *width;
                if (paragraph(below + (ruled ? 1 : 0), p))
                    return true;
            }
        }
        c.wantPicture = false;
        return paragraph(at, c);
    }

    struct Picture
    {
        QString address;
        QSize size; // empty when the tag names none
        QString description;
    };

    // Line `at` as the picture's tag: whole, with its size and its description where it has
    // them, or cut at the limit inside the address or the size, which then loses the rest.
    std::optional<Picture> pictureTag(int at) const
    {
        const LineScanner &l = m_lines;
        static const QRegularExpression tag = pictureTagPattern();
        const std::optional<QString> line = l.line(at);
        const QRegularExpressionMatch match = line ? tag.match(*line) : QRegularExpressionMatch();
        if (match.hasMatch()) {
            const QSize size = match.hasCaptured(2)
                                   ? QSize(match.captured(2).toInt(), match.captured(3).toInt())
                                   : QSize();
            return Picture{match.captured(1), size, l.value(match.captured(4))};
        }
        static const QString pictureStart =
            LineScanner::around(Writer::pictureLine(LineScanner::Marker)).first;
        const std::optional<LineScanner::Attribute> cut = l.firstAttribute(at, pictureStart);
        const std::optional<QSize> size = cut ? pictureSize(*cut) : std::nullopt;
        if (!size) {
            if (cut)
                l.missed(at);
            return std::nullopt;
        }
        return Picture{cut->value, *size, QString()};
    }

    // The picture's tag as the writer writes it: the address, then the size and the
    // description where there are. An address or a description written as typed may hold
    // quotes: the shortest address that lets the rest of the tag be read is taken. A
    // description keeps any control character, a line feed too, as every attribute value does.
    static QRegularExpression pictureTagPattern()
    {
        const QString plain = Writer::pictureLine(LineScanner::Marker);
        const QString sized = Writer::pictureLine(LineScanner::Marker, QSize(1, 2));
        const QString described = Writer::pictureLine(LineScanner::Marker, {}, LineScanner::Marker);
        const auto [start, end] = LineScanner::tagEnds(plain, described);
        const auto [beforeAddress, afterAddress] = LineScanner::around(start);
        const QString number = QStringLiteral("([1-9][0-9]{0,5})");
        const QString size =
            QRegularExpression::escape(sized.mid(start.size(), sized.size() - plain.size()))
                .replace(QLatin1Char('1'), number)
                .replace(QLatin1Char('2'), number);
        const QString any = QStringLiteral(".*?");
        return QRegularExpression(
            QLatin1Char('^') + QRegularExpression::escape(beforeAddress) + QLatin1Char('(') + any +
                QLatin1Char(')') + QRegularExpression::escape(afterAddress) +
                QStringLiteral("(?:") + size + QStringLiteral(")?(?:") +
                LineScanner::attributePattern(plain, described, any) + QStringLiteral(")?") +
                QRegularExpression::escape(end) + QLatin1Char('$'),
            QRegularExpression::DotMatchesEverythingOption);
    }

    // The size a tag cut at the line limit shows after its address: none (an empty size) for a
    // tag that ends there; nothing when the tag is not the writer's. It keeps what it shows of
    // the size, and the rest is taken as any that writes the same line.
    static std::optional<QSize> pictureSize(const LineScanner::Attribute &tag)
    {
        if (!tag.rest)
            return tag.cut ? std::optional(QSize()) : std::nullopt;
        if (*tag.rest == u">" || (tag.cut && tag.rest->isEmpty()))
            return QSize();
        if (!tag.cut)
            return std::nullopt;
        static const QRegularExpression shown(
            QStringLiteral("^ WIDTH=([1-9][0-9]{0,5})(?: HEIGHT=([1-9][0-9]{0,5}))?"));
        const QRegularExpressionMatch part = shown.match(*tag.rest);
        const QSize size(part.hasCaptured(1) ? part.captured(1).toInt() : 1,
                         part.hasCaptured(2) ? part.captured(2).toInt() : 1);
        if (!Writer::pictureLine(QString(), size).mid(11).startsWith(*tag.rest))
            return std::nullopt;
        return size;
    }

    // An empty line, then the paragraph's lines, none of them empty, then its rule. Lines that
    // the parts after it can read are theirs: the page without a paragraph comes first, then
    // the fewest lines that let the rest of the page be read.
    bool paragraph(int at, NetscapePageContent c) const
    {
        const LineScanner &l = m_lines;
        NetscapePageContent without = c;
        without.wantParagraph = false;
        if (links(at, without))
            return true;
        if (!l.is(at, u""))
            return false;
        QStringList text;
        for (int next = at + 1;; ++next) {
            if (!l.step())
                return false;
            for (const bool ruled : {true, false}) {
                const std::optional<QString> width = l.ruleWidth(next);
                if (ruled && !width)
                    continue;
                NetscapePageContent p = c;
                p.wantParagraph = true;
                p.paragraph = text;
                p.wantLine4 = ruled;
                if (ruled)
                    p.lineWidth4 = *width;
                if (links(next + (ruled ? 1 : 0), p))
                    return true;
            }
            const std::optional<QString> line = l.line(next);
            if (text.size() == PageLimits::ParagraphLines || !line || line->isEmpty())
                return false;
            text.append(*line);
        }
    }

    struct Link
    {
        QString url;
        QString title;
    };

    // The address and the title of a slot's link line of the list.
    std::optional<Link> linkOf(int at) const
    {
        const LineScanner &l = m_lines;
        static const auto [linkStart, linkEnd] =
            LineScanner::around(Writer::linkLine(LineScanner::Marker, LineScanner::Marker));
        const std::optional<LineScanner::Attribute> address = l.firstAttribute(at, linkStart);
        if (!address)
            return std::nullopt;
        const auto &[url, rest, cut] = *address;
        Link link{l.value(url), QString()};
        // A line may be cut right after the address's closing quote.
        if (rest && !(cut && rest->isEmpty())) {
            if (!rest->startsWith(QLatin1Char('>'))) {
                l.missed(at);
                return std::nullopt;
            }
            // The title runs to the end of the line, which a line at the limit may have lost. A
            // used slot's title is never empty, so an end with nothing before it is the title's.
            link.title = rest->mid(1);
            if (link.title.endsWith(linkEnd) && (link.title.size() > linkEnd.size() || !cut))
                link.title.chop(linkEnd.size());
            else if (!cut) {
                l.missed(at);
                return std::nullopt;
            }
        }
        // A line cut before its title loses the title; any title gives that line again, and the
        // address is the one the line still shows.
        if (link.title.isEmpty())
            link.title = link.url;
        return link;
    }

    // The list opens with the maker's own link, which the page always writes, then the links
    // of the slots in use, in order.
    bool links(int at, NetscapePageContent c) const
    {
        const LineScanner &l = m_lines;
        if (!l.step())
            return false;
        static const QString makerStart =
            LineScanner::around(Writer::makerLinkLine(LineScanner::Marker, LineScanner::Marker))
                .first;
        if (l.is(at, u"") && l.is(at + 1, l.linksHeading()) && l.is(at + 2, Writer::ListStart) &&
            l.startsWith(at + 3, makerStart)) {
            NetscapePageContent p = c;
            p.wantLinks = true;
            int next = at + 4;
            for (int slot = 0; slot < PageLimits::LinkSlots && !l.is(next, Writer::ListEnd);
                 ++slot, ++next) {
                const std::optional<Link> link = linkOf(next);
                if (!link)
                    break;
                p.linkUrls[slot] = link->url;
                p.linkTitles[slot] = link->title;
            }
            if (l.is(next, Writer::ListEnd)) {
                for (const bool ruled : {true, false}) {
                    const std::optional<QString> width = l.ruleWidth(next + 1);
                    if (ruled && !width)
                        continue;
                    p.wantLine5 = ruled;
                    p.lineWidth5 = ruled ? *width : NetscapePageContent().lineWidth5;
                    if (email(next + (ruled ? 2 : 1), p))
                        return true;
                }
            }
        }
        c.wantLinks = false;
        return email(at, c);
    }

    bool email(int at, NetscapePageContent c) const
    {
        return m_lines.end(at, c, Writer::Closing, m_accept);
    }

    const LineScanner &m_lines;
    const QString &m_directory;
    const NetscapePageReader::Accept &m_accept;
};

} // namespace

bool NetscapePageReader::read(const LineScanner &lines, const QString &directory,
                              const Accept &accept)
{
    return Reading(lines, directory, accept).page();
}
