// SPDX-License-Identifier: MIT

#include "LineScanner.h"

#include "AttributeValue.h"
#include "Lines.h"
#include "NetscapePageWriter.h"
#include "SharedLines.h"
#include "TextLimit.h"

#include <QRegularExpression>
#include <algorithm>
#include <tuple>

namespace {

// Far more steps than any page this program writes takes to read, with its 101 paragraph
// lines and ten links; a document that takes more is not one of those.
constexpr int StepLimit = 200000;

// A head as the writers write it, with the marker for the title.
QStringList headLines(const PageLanguage &language, bool forPhones, const QStringList &style = {},
                      bool quickPictures = false)
{
    Lines head;
    SharedLines::appendHead(language, LineScanner::Marker, forPhones, head, style, quickPictures);
    return head.all();
}

// Whether `lines` note where a head does that the pictures were made quick to load, as pages
// of `format` do when so.
bool notesQuickPictures(const QStringList &lines, const PageLanguage &language, PageFormat format)
{
    if (format < PageFormat::QuickPicturesNoted)
        return false;
    const QStringList noted = headLines(language, false, {}, true);
    const qsizetype at = noted.indexOf(SharedLines::quickPicturesLine());
    return lines.value(at) == noted.at(at);
}

// The character whose escape a cut line has kept the start of, `start` ("%", "%2", "%C2%8"…):
// the first the file addresses escape among those whose escape begins so. An escape is of one
// byte (%01 to %7F) or, for a control character above ASCII, of the two of U+0080 to U+009F
// (%C2%80 to %C2%9F); the hex digits kept of its last byte leave a range open.
std::optional<char32_t> cutEscape(QStringView start)
{
    const bool twoBytes = start.startsWith(u"%C", Qt::CaseInsensitive);
    const QStringView digits =
        twoBytes ? start.mid(qMin<qsizetype>(4, start.size())) : start.mid(1);
    char32_t from = twoBytes ? 0x80 : 0x01;
    char32_t to = twoBytes ? 0x9F : 0x7F;
    if (!digits.isEmpty()) {
        bool ok = false;
        const char32_t high = char32_t(digits.left(1).toUInt(&ok, 16));
        if (!ok)
            return std::nullopt;
        from = std::max<char32_t>(from, high * 16);
        to = std::min<char32_t>(to, high * 16 + 15);
    }
    for (char32_t c = from; c <= to; ++c) {
        if (AttributeValue::percentEncodes(c))
            return c;
    }
    return std::nullopt;
}

} // namespace

const QChar LineScanner::Marker(0xE000);

std::pair<QString, QString> LineScanner::around(const QString &line)
{
    const qsizetype first = line.indexOf(Marker);
    const qsizetype last = line.lastIndexOf(Marker);
    return {line.left(first), line.mid(last + 1)};
}

namespace {
// The language a document's first line names: <HTML LANG="de">, or none for English.
QString languageNamed(const QStringList &lines)
{
    static const auto [start, end] =
        LineScanner::around(PageLanguage::htmlLineNaming(LineScanner::Marker));
    const QString line = lines.value(0);
    if (!line.startsWith(start) || !line.endsWith(end) || line.size() <= start.size() + end.size())
        return QString();
    const QString code = line.mid(start.size(), line.size() - start.size() - end.size());
    const bool letters =
        std::all_of(code.cbegin(), code.cend(), [](QChar c) { return c >= u'a' && c <= u'z'; });
    return letters ? code : QString();
}
} // namespace

LineScanner::LineScanner(QStringList lines, PageFormat format, int wording)
    : m_lines(std::move(lines)), m_format(format), m_language(languageNamed(m_lines), wording)
{
    // The writers' own lines, written with the marker for their text.
    Lines credit;
    SharedLines::appendCredit(Marker, m_language, credit);
    m_creditRule = credit.line(0);
    std::tie(m_footerStart, m_footerEnd) = around(credit.line(1));
    Lines email;
    SharedLines::appendEmail(Marker, m_language, email);
    m_emailStart = around(email.line(0)).first;
    std::tie(m_ruleStart, m_ruleEnd) = around(SharedLines::ruleLine(Marker));
    m_linksHeading = NetscapePageWriter::linksHeadingLine(m_language);
    m_quickPictures = notesQuickPictures(m_lines, m_language, format);
    m_phoneHead = headLines(m_language, true, {}, m_quickPictures);
    m_plainHead = headLines(m_language, false, {}, m_quickPictures);
}

bool LineScanner::saysItsPhrases() const
{
    return std::any_of(m_lines.cbegin(), m_lines.cend(), [this](const QString &line) {
        return line == m_linksHeading || line.startsWith(m_emailStart);
    });
}

std::optional<QString> LineScanner::line(int at) const
{
    if (at < 0 || at >= m_lines.size())
        return std::nullopt;
    return m_lines.at(at);
}

bool LineScanner::is(int at, QStringView text) const
{
    if (at >= 0 && at < m_lines.size() && m_lines.at(at) == text)
        return true;
    missed(at);
    return false;
}

bool LineScanner::startsWith(int at, QStringView start) const
{
    if (at >= 0 && at < m_lines.size() && m_lines.at(at).startsWith(start))
        return true;
    missed(at);
    return false;
}

std::optional<QString> LineScanner::between(int at, QStringView start, QStringView end) const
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

std::optional<QString> LineScanner::quoted(int at, QStringView start) const
{
    const std::optional<Attribute> first = firstAttribute(at, start);
    // A cut line may end anywhere after the value.
    if (first && (first->cut || (first->rest && *first->rest == u">")))
        return first->value;
    if (first)
        missed(at);
    return std::nullopt;
}

std::optional<LineScanner::Attribute> LineScanner::firstAttribute(int at, QStringView start) const
{
    const std::optional<QString> whole = line(at);
    if (!whole || !whole->startsWith(start)) {
        missed(at);
        return std::nullopt;
    }
    const auto [written, rest] = attribute(whole->mid(start.size()));
    return Attribute{written, rest, TextLimit::length(*whole) == TextLimit::MaxLength};
}

std::optional<LineScanner::Head> LineScanner::head(const QStringList &style) const
{
    // Only a page for phones has a style of its own.
    if (!style.isEmpty()) {
        const QStringList lines = headLines(m_language, true, style, m_quickPictures);
        return matchesUpToTitle(lines) == titleLine(lines) ? titled(lines, true) : std::nullopt;
    }
    // A language without a catalogue is written as English, so its name is not ours. The
    // lines both heads open with are the same: a page that differs there is neither.
    for (const bool phones : {true, false}) {
        const QStringList &lines = phones ? m_phoneHead : m_plainHead;
        const int at = matchesUpToTitle(lines);
        if (at == titleLine(lines))
            return titled(lines, phones);
        if (lines.at(at) == m_plainHead.value(at))
            return std::nullopt;
    }
    return std::nullopt;
}

int LineScanner::matchesUpToTitle(const QStringList &head) const
{
    int at = 0;
    while (at < titleLine(head) && is(at, head.at(at)))
        ++at;
    return at;
}

std::optional<LineScanner::Head> LineScanner::titled(const QStringList &head, bool phones) const
{
    const int titleAt = titleLine(head);
    const auto [start, end] = around(head.at(titleAt));
    const std::optional<QString> title = between(titleAt, start, end);
    if (!title)
        return std::nullopt;
    return Head{*title, phones, titleAt + 1, m_language.code(), m_quickPictures};
}

std::optional<QString> LineScanner::ruleWidth(int at) const
{
    std::optional<QString> width = between(at, m_ruleStart, m_ruleEnd);
    if (!width)
        return std::nullopt;
    const bool digits = std::all_of(width->cbegin(), width->cend(),
                                    [](QChar c) { return c.isDigit() && c.unicode() <= u'9'; });
    if (width->isEmpty() || !digits) {
        missed(at);
        return std::nullopt;
    }
    return width;
}

std::optional<QString> LineScanner::footerDate(int at) const
{
    return between(at, m_footerStart, m_footerEnd);
}

std::optional<QString> LineScanner::email(int at) const
{
    // The address is written twice: in the attribute and as the text shown. The attribute
    // comes first and keeps all of it unless the line was cut inside it.
    const std::optional<Attribute> address = firstAttribute(at, m_emailStart);
    if (!address)
        return std::nullopt;
    return value(address->value);
}

std::pair<QString, QString> LineScanner::tagEnds(const QString &plain, const QString &with)
{
    qsizetype at = 0;
    while (at < plain.size() && at < with.size() && plain.at(at) == with.at(at))
        ++at;
    return {plain.left(at), plain.mid(at)};
}

QString LineScanner::attributePattern(const QString &plain, const QString &with,
                                      const QString &value)
{
    const qsizetype at = tagEnds(plain, with).first.size();
    const QString attribute = with.mid(at, with.size() - plain.size());
    const qsizetype marker = attribute.indexOf(Marker);
    if (marker < 0)
        return QLatin1Char('(') + QRegularExpression::escape(attribute) + QLatin1Char(')');
    return QStringLiteral("(?:") + QRegularExpression::escape(attribute.left(marker)) +
           QLatin1Char('(') + value + QLatin1Char(')') +
           QRegularExpression::escape(attribute.mid(marker + 1)) + QLatin1Char(')');
}

QString LineScanner::value(const QString &written) const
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

QString LineScanner::fileName(const QString &address) const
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
    const std::optional<char32_t> c = cutEscape(QStringView(written).mid(head));
    if (!c)
        return name;
    const QString candidate = kept + QString::fromUcs4(&*c, 1);
    return AttributeValue::fileAddress(candidate).startsWith(address) ? candidate : name;
}

bool LineScanner::step() const
{
    return ++m_steps <= StepLimit;
}

std::pair<QString, std::optional<QString>> LineScanner::attribute(const QString &text) const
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

bool LineScanner::tailFits(const QStringList &closing) const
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
            if (m_lines.value(at) == m_creditRule && at >= 0) {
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

void LineScanner::missed(int at) const
{
    // Once the end is known to fit, what the readings miss there is only a reading that went
    // too far, never the page.
    if (m_tail == Tail::Fits && at >= m_tailAt)
        return;
    m_furthest = std::max(m_furthest, at);
}

int LineScanner::differingLine() const
{
    return m_tail == Tail::Differs ? m_tailAt : m_furthest;
}
