// SPDX-License-Identifier: MIT

#include "MicrosoftPageReader.h"

#include "LineScanner.h"
#include "MicrosoftPageWriter.h"
#include "PageLimits.h"

#include <QRegularExpression>

namespace {

using Writer = MicrosoftPageWriter;
using Direction = MicrosoftPageContent::Direction;
constexpr Direction Directions[] = {Direction::Left, Direction::Right, Direction::Alternate};

// The fixed texts before and after the marker in a line the writer writes with it.
std::pair<QString, QString> around(const QString &line)
{
    return LineScanner::around(line);
}

// Read from the top as the other style's page is: each part tries the ways it can stand and
// hands each to the part after it.
class Reading
{
public:
    Reading(const LineScanner &lines, const MicrosoftPageReader::Accept &accept)
        : m_lines(lines), m_accept(accept)
    {
    }

    // A page for phones whose scrolling text stops names the way it moves in its head's style;
    // any other page has a head of its own, and a marquee if any.
    bool page() const
    {
        if (const std::optional<LineScanner::Head> head = m_lines.head())
            return body(*head, std::nullopt);
        for (const Direction direction : Directions) {
            if (const std::optional<LineScanner::Head> head =
                    m_lines.head(Writer::scrollingStyle(direction)))
                return body(*head, direction);
        }
        return false;
    }

private:
    bool body(const LineScanner::Head &head, std::optional<Direction> scrolling) const
    {
        const LineScanner &l = m_lines;
        const int at = head.next;
        const std::optional<QString> body = l.line(at);
        static const QString fontStart = around(Writer::fontLine(LineScanner::Marker)).first;
        const std::optional<QString> font = l.quoted(at + 1, fontStart);
        if (!body || !font || !l.is(at + 2, u""))
            return false;
        static const QRegularExpression tag = bodyTag();
        const QRegularExpressionMatch match = tag.match(*body);
        if (!match.hasMatch()) {
            l.missed(at);
            return false;
        }
        MicrosoftPageContent c;
        c.title = head.title;
        c.wantPhones = head.phones;
        c.language = head.language;
        c.customBackground = match.hasCaptured(1);
        if (c.customBackground)
            c.backgroundColour = match.captured(1);
        c.noMargins = match.hasCaptured(2);
        c.font = l.value(*font);
        return headline(at + 3, c, scrolling);
    }

    // The body tag as the writer writes it: a background colour, then no margins, each when
    // chosen. A colour's value holds no quote.
    static QRegularExpression bodyTag()
    {
        const MicrosoftPageContent plain;
        MicrosoftPageContent colour;
        colour.customBackground = true;
        colour.backgroundColour = LineScanner::Marker;
        MicrosoftPageContent margins;
        margins.noMargins = true;
        const QString tag = Writer::bodyLine(plain);
        const auto [start, end] = LineScanner::tagEnds(tag, Writer::bodyLine(colour));
        return QRegularExpression(
            QLatin1Char('^') + QRegularExpression::escape(start) +
            LineScanner::attributePattern(tag, Writer::bodyLine(colour), QStringLiteral("[^\"]*")) +
            QLatin1Char('?') + LineScanner::attributePattern(tag, Writer::bodyLine(margins)) +
            QLatin1Char('?') + QRegularExpression::escape(end) + QLatin1Char('$'));
    }

    bool headline(int at, MicrosoftPageContent c, std::optional<Direction> scrolling) const
    {
        static const auto [start, end] = around(Writer::headlineLine(LineScanner::Marker));
        const std::optional<QString> text = m_lines.between(at, start, end);
        if (text && m_lines.is(at + 1, u"")) {
            MicrosoftPageContent h = c;
            h.wantHeadline = true;
            h.headline = *text;
            if (marquee(at + 2, h, scrolling))
                return true;
        }
        c.wantHeadline = false;
        return marquee(at, c, scrolling);
    }

    // The scrolling text its head's style moves in `scrolling`, which it must have; else a
    // marquee or none.
    bool marquee(int at, MicrosoftPageContent c, std::optional<Direction> scrolling) const
    {
        if (scrolling) {
            // Not a structured binding: GCC gives two static ones of the same names in one
            // class the same symbol.
            static const std::pair<QString, QString> ends =
                around(Writer::scrollingLine(LineScanner::Marker));
            const std::optional<QString> text = m_lines.between(at, ends.first, ends.second);
            if (!text || !m_lines.is(at + 1, u"")) {
                m_lines.missed(at);
                return false;
            }
            c.wantMarquee = true;
            c.marqueeText = *text;
            c.direction = *scrolling;
            return paragraph(at + 2, c);
        }
        for (const Direction direction : Directions) {
            const auto [start, end] = around(Writer::marqueeLine(direction, LineScanner::Marker));
            const std::optional<QString> text = m_lines.between(at, start, end);
            if (!text || !m_lines.is(at + 1, u""))
                continue;
            MicrosoftPageContent m = c;
            m.wantMarquee = true;
            m.marqueeText = *text;
            m.direction = direction;
            if (paragraph(at + 2, m))
                return true;
        }
        c.wantMarquee = false;
        return paragraph(at, c);
    }

    // The paragraph's lines, none of them empty, then an empty line. As in the other style,
    // the page without a paragraph comes first, then the fewest lines.
    bool paragraph(int at, MicrosoftPageContent c) const
    {
        const LineScanner &l = m_lines;
        MicrosoftPageContent without = c;
        without.wantParagraph = false;
        if (email(at, without))
            return true;
        QStringList text;
        for (int next = at;; ++next) {
            if (!l.step())
                return false;
            const std::optional<QString> line = l.line(next);
            if (!line)
                return false;
            if (line->isEmpty()) {
                MicrosoftPageContent p = c;
                p.wantParagraph = true;
                p.paragraph = text;
                return email(next + 1, p);
            }
            if (text.size() == PageLimits::ParagraphLines)
                return false;
            text.append(*line);
        }
    }

    bool email(int at, MicrosoftPageContent c) const
    {
        return m_lines.end(at, c, Writer::Closing, m_accept,
                           m_lines.format() >= PageFormat::EmailParagraph
                               ? std::optional<QString>(Writer::EmailParagraph)
                               : std::nullopt);
    }

    const LineScanner &m_lines;
    const MicrosoftPageReader::Accept &m_accept;
};

} // namespace

bool MicrosoftPageReader::read(const LineScanner &lines, const Accept &accept)
{
    return Reading(lines, accept).page();
}
