// SPDX-License-Identifier: MIT

#include "MicrosoftPageReader.h"

#include "WrittenLines.h"

#include <QRegularExpression>

namespace {

// The most lines of a paragraph that a page holds.
constexpr int ParagraphLines = 101;

// Read from the top as the other style's page is: each part tries the ways it can stand and
// hands each to the part after it.
class Reading
{
public:
    Reading(const WrittenLines &lines, const MicrosoftPageReader::Accept &accept)
        : m_lines(lines), m_accept(accept)
    {
    }

    // Reads the part that has no alternatives, then hands over to headline(), where the search
    // through the optional parts begins.
    bool page() const
    {
        const WrittenLines &l = m_lines;
        const std::optional<WrittenLines::Head> head = l.head();
        if (!head)
            return false;
        const int at = head->next;
        const std::optional<QString> body = l.line(at);
        const std::optional<QString> font = l.quoted(at + 1, u"<FONT FACE=\"");
        if (!body || !font || !l.is(at + 2, u""))
            return false;
        static const QRegularExpression tag(QString::fromLatin1(
            R"re(^<BODY(?: BGCOLOR="#([^"]*)")?( LEFTMARGIN=0 TOPMARGIN=0)?>$)re"));
        const QRegularExpressionMatch match = tag.match(*body);
        if (!match.hasMatch()) {
            l.missed(at);
            return false;
        }
        MicrosoftPageContent c;
        c.title = head->title;
        c.wantPhones = head->phones;
        c.language = head->language;
        // A captured group may be empty: a colour of nothing but the hash still counts as a chosen
        // background, while a missing attribute does not.
        c.customBackground = match.hasCaptured(1);
        if (c.customBackground)
            c.backgroundColour = match.captured(1);
        c.noMargins = match.hasCaptured(2);
        c.font = l.value(*font);
        return headline(at + 3, c);
    }

private:
    // Tries the line as a headline first. If no later part can finish that reading, the same line
    // is tried again without one, so it may still end up as paragraph text. The copy keeps the
    // failed attempt out of the second.
    bool headline(int at, MicrosoftPageContent c) const
    {
        const std::optional<QString> text = m_lines.between(at, u"<H1 ALIGN=CENTER>", u"</H1>");
        if (text && m_lines.is(at + 1, u"")) {
            MicrosoftPageContent h = c;
            h.wantHeadline = true;
            h.headline = *text;
            if (marquee(at + 2, h))
                return true;
        }
        c.wantHeadline = false;
        return marquee(at, c);
    }

    bool marquee(int at, MicrosoftPageContent c) const
    {
        using Direction = MicrosoftPageContent::Direction;
        static const std::pair<QString, Direction> starts[] = {
            {QStringLiteral("<MARQUEE DIRECTION=LEFT>"), Direction::Left},
            {QStringLiteral("<MARQUEE DIRECTION=RIGHT>"), Direction::Right},
            {QStringLiteral("<MARQUEE BEHAVIOR=ALTERNATE>"), Direction::Alternate}};
        // No tag here begins another, so at most one of them fits the line and the loop goes on to
        // paragraph() once at most.
        for (const auto &[start, direction] : starts) {
            const std::optional<QString> text = m_lines.between(at, start, u"</MARQUEE>");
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
        const WrittenLines &l = m_lines;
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
            // The first empty line settles where the paragraph ends; no longer one is tried. If it
            // stands at the very start, the result is a wanted paragraph of no lines, which
            // differs from no paragraph.
            if (line->isEmpty()) {
                MicrosoftPageContent p = c;
                p.wantParagraph = true;
                p.paragraph = text;
                return email(next + 1, p);
            }
            // Checked after the empty line, so 101 lines followed by an empty one are taken and a
            // 102nd line of text is refused.
            if (text.size() == ParagraphLines)
                return false;
            text.append(*line);
        }
    }

    // The last step of every reading. A false result sends the search back to the earlier parts
    // for their next way. The last argument follows the same format test by which the generator
    // opens a paragraph before the sentence.
    bool email(int at, MicrosoftPageContent c) const
    {
        return m_lines.end(at, c, {u"</FONT>", u"</BODY>", u"</HTML>"}, m_accept,
                           m_lines.format() >= PageFormat::EmailParagraph);
    }

    // References, not copies: both must outlive the object, which read() ensures by using it
    // within one expression.
    const WrittenLines &m_lines;
    const MicrosoftPageReader::Accept &m_accept;
};

} // namespace

// The content reaches the caller only through accept; the result just says whether a reading was
// taken.
bool MicrosoftPageReader::read(const WrittenLines &lines, const Accept &accept)
{
    return Reading(lines, accept).page();
}
