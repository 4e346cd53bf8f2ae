/*
 * Turns text files into lists of lines and back. A load runs through readTextFile(), decode() and
 * split() in that order, and m_lines is replaced only once all three have succeeded. Lines from a
 * load or the constructor are stored at full length, so line() cuts them on reading while
 * saveToFile() writes them whole; append() cuts before storing.
 */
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
            // Skips the LF of a CR LF pair, which would otherwise end a second, empty line.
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
    // A final line break adds no empty line after it: "a\n" gives one line, "a\n\nb" gives "a", ""
    // and "b", and an empty text gives none.
    if (open)
        lines.append(current);
    return lines;
}

namespace {
// Windows-1252 at 0x80 to 0x9F; the five unassigned bytes keep their C1 code points.
constexpr char16_t windows1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

QString decodeWindows1252(QByteArrayView bytes)
{
    // Each byte becomes one UTF-16 unit, so the size is exact: 0x80 takes entry 0, U+20AC, while
    // 0xE9 stays U+00E9.
    QString text(bytes.size(), Qt::Uninitialized);
    QChar *out = text.data();
    for (const char byte : bytes) {
        const auto b = static_cast<unsigned char>(byte);
        *out++ = (b >= 0x80 && b < 0xA0) ? QChar(windows1252High[b - 0x80]) : QChar(b);
    }
    return text;
}
} // namespace

QString Lines::decode(const QByteArray &bytes)
{
    QByteArrayView view(bytes);
    // Cut before decoding, so bytes after the NUL have no say in which encoding is chosen.
    const qsizetype nul = view.indexOf('\0');
    if (nul >= 0)
        view = view.first(nul);
    // Stateless makes a sequence broken off at the end count as an error instead of being held
    // back for more input.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(view);
    if (!utf8.hasError())
        return text;
    return decodeWindows1252(view);
}

QString Lines::readTextFile(const QString &path)
{
    ReadFile file(path);
    if (file.size() > MaxLoadSize)
        throw EOutOfResources::textTooLarge();
    // Read one byte more than the limit, so a file that grew since it was measured is refused
    // as well.
    QByteArray bytes(MaxLoadSize + 1, Qt::Uninitialized);
    qint64 total = 0;
    // One read may return less than asked for, so reading goes on until the end of the file or a
    // full buffer.
    while (total < bytes.size()) {
        const qint64 n = file.read(bytes.data() + total, bytes.size() - total);
        if (n < 0)
            throw EReadError();
        if (n == 0)
            break;
        total += n;
    }
    if (total > MaxLoadSize)
        throw EOutOfResources::textTooLarge();
    bytes.truncate(total);
    return decode(bytes);
}

void Lines::loadFromFile(const QString &path)
{
    m_lines = split(readTextFile(path));
}

void Lines::saveToFile(const QString &path) const
{
    AtomicFile file(path);
    for (const QString &line : m_lines) {
        file.write(line.toUtf8());
        file.write("\r\n", 2);
    }
    // An exception before this point leaves the old file in place.
    file.commit();
}
