// SPDX-License-Identifier: MIT

#include "WrittenLines.h"

#include "AttributeValue.h"
#include "Lines.h"
#include "SharedLines.h"
#include "TextLimit.h"

#include <QRegularExpression>
#include <algorithm>
#include <tuple>

namespace {

// Far more steps than any page this program writes takes to read, with its 101 paragraph
// lines and ten links; a document that takes more is not one of those.
constexpr int StepLimit = 200000;

// A character no writer puts into a fixed text, to find where a line's own text goes.
const QChar Marker(0xE000);

// The fixed texts before and after the marker in `line`: a line of one of the writers,
// written with the marker for its text.
std::pair<QString, QString> around(const QString &line)
{
    const qsizetype at = line.indexOf(Marker);
    return {line.left(at), line.mid(at + 1)};
}

} // namespace

namespace {
// The language a document's first line names: <HTML LANG="de">, or none for English.
QString languageNamed(const QStringList &lines)
{
    static const QRegularExpression named(QStringLiteral("^<HTML LANG=\"([a-z]+)\">$"));
    const QRegularExpressionMatch match = named.match(lines.value(0));
    return match.hasMatch() ? match.captured(1) : QString();
}
} // namespace

WrittenLines::WrittenLines(QStringList lines, PageFormat format, int wording)
    : m_lines(std::move(lines)), m_format(format), m_language(languageNamed(m_lines), wording)
{
    // The writers' own lines, written with the marker for their text.
    Lines credit;
    SharedLines::appendCredit(Marker, m_language, credit);
    std::tie(m_footerStart, m_footerEnd) = around(credit.line(1));
    Lines email;
    SharedLines::appendEmail(Marker, m_language, email);
    m_emailStart = around(email.line(0)).first;
    m_linksHeading = QStringLiteral("<H3>") + m_language.linksHeading() + QStringLiteral("</H3>");
}

bool WrittenLines::saysItsPhrases() const
{
    return std::any_of(m_lines.cbegin(), m_lines.cend(), [this](const QString &line) {
        return line == m_linksHeading || line.startsWith(m_emailStart);
    });
}

std::optional<QString> WrittenLines::line(int at) const
{
    if (at < 0 || at >= m_lines.size())
        return std::nullopt;
    return m_lines.at(at);
}

bool WrittenLines::is(int at, QStringView text) const
{
    if (at >= 0 && at < m_lines.size() && m_lines.at(at) == text)
        return true;
    missed(at);
    return false;
}

bool WrittenLines::startsWith(int at, QStringView start) const
{
    if (at >= 0 && at < m_lines.size() && m_lines.at(at).startsWith(start))
        return true;
    missed(at);
    return false;
}

std::optional<QString> WrittenLines::between(int at, QStringView start, QStringView end) const
{
    const std::optional<QString> whole = line(at);
    if (!whole || !whole->startsWith(start)) {
        missed(at);
        return std::nullopt;
    }
    QString text = whole->mid(start.size());
    if (text.endsWith(end)) {
        text.chop(end.size());
        return text;
    }
    // Only a line at the limit can have lost its end. Its text then runs to the cut: whatever
    // part of the end survived may as well belong to the text, and the page is the same.
    if (TextLimit::length(*whole) < TextLimit::MaxLength) {
        missed(at);
        return std::nullopt;
    }
    return text;
}

std::optional<QString> WrittenLines::quoted(int at, QStringView start) const
{
    const std::optional<QString> whole = line(at);
    if (!whole || !whole->startsWith(start)) {
        missed(at);
        return std::nullopt;
    }
    const auto [written, rest] = attribute(whole->mid(start.size()));
    const bool cut = TextLimit::length(*whole) == TextLimit::MaxLength;
    // A cut line may end anywhere after the value.
    if (cut || (rest && *rest == u">"))
        return written;
    missed(at);
    return std::nullopt;
}

std::optional<WrittenLines::Head> WrittenLines::head() const
{
    // A language without a catalogue is written as English, so its name is not ours.
    if (!is(0, m_language.htmlLine()) || !is(1, u"<!This page was created with HTML Vantrel>"))
        return std::nullopt;
    if (is(2, u"<HEAD>") && is(3, SharedLines::viewportLine()) &&
        is(4, SharedLines::pictureWidthLine())) {
        const std::optional<QString> title = between(5, u"<TITLE>", u"</TITLE></HEAD>");
        if (!title)
            return std::nullopt;
        return Head{*title, true, 6, m_language.code()};
    }
    const std::optional<QString> title = between(2, u"<HEAD><TITLE>", u"</TITLE></HEAD>");
    if (!title)
        return std::nullopt;
    return Head{*title, false, 3, m_language.code()};
}

std::optional<QString> WrittenLines::ruleWidth(int at) const
{
    std::optional<QString> width = between(at, u"<HR WIDTH=", u"%>");
    if (!width)
        return std::nullopt;
    const bool digits = std::all_of(width->cbegin(), width->cend(), [](QChar c) {
        return c.isDigit() && c.unicode() <= u'9';
    });
    if (width->isEmpty() || !digits) {
        missed(at);
        return std::nullopt;
    }
    return width;
}

std::optional<QString> WrittenLines::footerDate(int at) const
{
    return between(at, m_footerStart, m_footerEnd);
}

std::optional<QString> WrittenLines::email(int at) const
{
    const std::optional<QString> whole = line(at);
    if (!whole || !whole->startsWith(m_emailStart)) {
        missed(at);
        return std::nullopt;
    }
    // The address is written twice: in the attribute and as the text shown. The attribute
    // comes first and keeps all of it unless the line was cut inside it.
    return value(attribute(whole->mid(m_emailStart.size())).first);
}

std::optional<WrittenLines::Link> WrittenLines::link(int at) const
{
    static const QString start = QStringLiteral("<LI><A HREF=\"");
    const std::optional<QString> whole = line(at);
    if (!whole || !whole->startsWith(start)) {
        missed(at);
        return std::nullopt;
    }
    const auto [url, rest] = attribute(whole->mid(start.size()));
    Link link{value(url), QString()};
    const bool cut = TextLimit::length(*whole) == TextLimit::MaxLength;
    // A line may be cut right after the address's closing quote.
    if (rest && !(cut && rest->isEmpty())) {
        if (!rest->startsWith(QLatin1Char('>'))) {
            missed(at);
            return std::nullopt;
        }
        // The title runs to the end of the line, which a line at the limit may have lost. A
        // used slot's title is never empty, so an end with nothing before it is the title's.
        link.title = rest->mid(1);
        if (link.title.endsWith(u"</A>") && (link.title.size() > 4 || !cut))
            link.title.chop(4);
        else if (!cut) {
            missed(at);
            return std::nullopt;
        }
    }
    // A line cut before its title loses the title; any title gives that line again, and the
    // address is the one the line still shows.
    if (link.title.isEmpty())
        link.title = link.url;
    return link;
}

QString WrittenLines::value(const QString &written) const
{
    if (m_format == PageFormat::PlainAttributes || !written.contains(QLatin1Char('&')))
        return written;
    QString value;
    value.reserve(written.size());
    for (qsizetype i = 0; i < written.size(); ++i) {
        const QStringView rest = QStringView(written).mid(i);
        if (rest.startsWith(u"&amp;")) {
            value += QLatin1Char('&');
            i += 4;
        } else if (rest.startsWith(u"&quot;")) {
            value += QLatin1Char('"');
            i += 5;
        } else if (QStringView(u"&quot;").startsWith(rest) && rest.size() > 1) {
            // A line cut inside an escape keeps its start, which the character gives again.
            value += QLatin1Char('"');
            break;
        } else if (QStringView(u"&amp;").startsWith(rest)) {
            value += QLatin1Char('&');
            break;
        } else {
            value += written.at(i);
        }
    }
    return value;
}

QString WrittenLines::fileName(const QString &address) const
{
    const QString written = value(address);
    if (m_format == PageFormat::PlainAttributes || !written.contains(QLatin1Char('%')))
        return written;
    const QString name = QString::fromUtf8(QByteArray::fromPercentEncoding(written.toUtf8()));
    if (AttributeValue::fileAddress(name) == address)
        return name;
    // A line cut inside the escapes of a character keeps their start: the name ends in one
    // of the characters the address escapes, the one whose escapes begin so.
    qsizetype head = written.size();
    const auto isHex = [&written](qsizetype at) {
        return at >= 0 && at < written.size() && isxdigit(written.at(at).toLatin1());
    };
    if (written.endsWith(QLatin1Char('%')))
        head -= 1;
    else if (head >= 2 && written.at(head - 2) == QLatin1Char('%') && isHex(head - 1))
        head -= 2;
    // The first of the two bytes of a control character above ASCII.
    if (head >= 3 && written.mid(head - 3, 3).compare(u"%C2", Qt::CaseInsensitive) == 0)
        head -= 3;
    const QString kept =
        QString::fromUtf8(QByteArray::fromPercentEncoding(written.left(head).toUtf8()));
    for (char32_t c = 1; c <= 0x9F; ++c) {
        const bool escaped = c < 0x20 || c >= 0x7F || c == U'%' || c == U'#' || c == U'?';
        const QString candidate = kept + QString::fromUcs4(&c, 1);
        if (escaped && AttributeValue::fileAddress(candidate).startsWith(address))
            return candidate;
    }
    return name;
}

bool WrittenLines::step() const
{
    return ++m_steps <= StepLimit;
}

std::pair<QString, std::optional<QString>> WrittenLines::attribute(const QString &text) const
{
    // An escaped value holds no quote, so the first one closes it. A value written as typed
    // may hold quotes: it runs to the first end of its tag, since an address or a name seldom
    // holds one.
    const qsizetype close = m_format == PageFormat::PlainAttributes
                                ? text.indexOf(QStringLiteral("\">"))
                                : text.indexOf(QLatin1Char('"'));
    if (close < 0)
        return {text, std::nullopt};
    return {text.left(close), text.mid(close + 1)};
}

bool WrittenLines::tailFits(std::initializer_list<QStringView> closing) const
{
    if (m_tail != Tail::Unknown)
        return m_tail == Tail::Fits;
    // From the last line up, so that a line added or changed near the end is the one told.
    const int rule = count() - int(closing.size()) - 3;
    int at = count() - 1;
    for (auto line = std::rbegin(closing); line != std::rend(closing) && m_lines.value(at) == *line;
         ++line)
        --at;
    if (at == rule + 2 && m_lines.value(at).isEmpty() && at >= 0) {
        --at;
        if (footerDate(at)) {
            --at;
            if (m_lines.value(at) == u"<HR>" && at >= 0) {
                m_tail = Tail::Fits;
                m_tailAt = rule;
                return true;
            }
        }
    }
    m_tail = Tail::Differs;
    m_tailAt = std::max(at, 0);
    return false;
}

void WrittenLines::missed(int at) const
{
    // Once the end is known to fit, what the readings miss there is only a reading that went
    // too far, never the page.
    if (m_tail == Tail::Fits && at >= m_tailAt)
        return;
    m_furthest = std::max(m_furthest, at);
}

int WrittenLines::differingLine() const
{
    return m_tail == Tail::Differs ? m_tailAt : m_furthest;
}
