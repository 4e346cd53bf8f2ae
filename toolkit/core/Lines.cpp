// SPDX-License-Identifier: MIT

#include "Lines.h"

#include "AtomicFile.h"
#include "Errors.h"
#include "ReadFile.h"
#include "TextLimit.h"

#include <QStringDecoder>

QString Lines::line(int k) const
{
    if (k < 0 || k >= m_lines.size())
        return QString();
    return TextLimit::cut(m_lines.at(k));
}

void Lines::append(const QString &line)
{
    // A NUL pasted into a text box would end the line for many readers of the file, or be
    // shown as garbage; it is dropped before the cut, so the cut counts what is written.
    if (line.contains(QChar(u'\0'))) {
        QString written = line;
        written.remove(QChar(u'\0'));
        m_lines.append(TextLimit::cut(written));
        return;
    }
    m_lines.append(TextLimit::cut(line));
}

QStringList Lines::split(const QString &text)
{
    QStringList lines;
    QString current;
    bool open = false; // whether `current` holds a line not yet ended
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            if (c == QLatin1Char('\r') && i + 1 < text.size() &&
                text.at(i + 1) == QLatin1Char('\n'))
                ++i;
            lines.append(current);
            current.clear();
            open = false;
        } else {
            current += c;
            open = true;
        }
    }
    if (open)
        lines.append(current);
    return lines;
}

namespace {
// The two byte order marks of UTF-16 that editors write in front of a "Unicode" text.
constexpr char Utf16LeMark[] = "\xFF\xFE";
constexpr char Utf16BeMark[] = "\xFE\xFF";

QString decodeUtf16(QByteArrayView bytes, QStringDecoder::Encoding encoding)
{
    // The mark has been taken off; another one in the text is a character of its own.
    QStringDecoder utf16(encoding,
                         QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    QString text = utf16.decode(bytes);
    // The NUL of UTF-16 is a code unit, not a byte: the text ends at the first one decoded.
    const qsizetype nul = text.indexOf(QChar(u'\0'));
    if (nul >= 0)
        text.truncate(nul);
    return text;
}

QString decodeWindows1252(QByteArrayView bytes)
{
    QStringDecoder windows1252("windows-1252", QStringDecoder::Flag::Stateless);
    // Qt offers the code page through ICU; a build without it still reads every byte, with
    // Latin-1's control characters in place of the 27 signs at 0x80 to 0x9F.
    if (!windows1252.isValid())
        return QString::fromLatin1(bytes);
    return windows1252.decode(bytes);
}
} // namespace

QString Lines::decode(const QByteArray &bytes)
{
    QByteArrayView view(bytes);
    if (view.startsWith(QByteArrayView(Utf16LeMark, 2)))
        return decodeUtf16(view.sliced(2), QStringDecoder::Utf16LE);
    if (view.startsWith(QByteArrayView(Utf16BeMark, 2)))
        return decodeUtf16(view.sliced(2), QStringDecoder::Utf16BE);
    const qsizetype nul = view.indexOf('\0');
    if (nul >= 0)
        view = view.first(nul);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(view);
    if (!utf8.hasError())
        return text;
    return decodeWindows1252(view);
}

QString Lines::readTextFile(const QString &path)
{
    ReadFile file(path);
    const std::optional<QByteArray> bytes = file.readUpTo(MaxLoadSize);
    if (!bytes)
        throw EOutOfResources::textTooLarge();
    return decode(*bytes);
}

void Lines::loadFromFile(const QString &path)
{
    m_lines = split(readTextFile(path));
}

QByteArray Lines::encoded() const
{
    QByteArray bytes;
    for (const QString &line : m_lines) {
        bytes += line.toUtf8();
        bytes += "\r\n";
    }
    // A Web server that names no character set leaves the browser to guess, and it guesses
    // wrong for UTF-8; the byte order mark settles it before any header. A page of plain ASCII
    // reads the same in every guess and stays without one.
    for (const char byte : std::as_const(bytes)) {
        if (static_cast<unsigned char>(byte) >= 0x80)
            return QByteArray("\xEF\xBB\xBF") + bytes;
    }
    return bytes;
}

void Lines::saveToFile(const QString &path) const
{
    AtomicFile file(path);
    file.write(encoded());
    file.commit();
}
