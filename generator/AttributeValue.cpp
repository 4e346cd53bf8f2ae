// SPDX-License-Identifier: MIT

#include "AttributeValue.h"

#include <QList>

namespace {

bool isControl(char32_t c)
{
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

bool needsPercent(char32_t c)
{
    // "%" itself counts, or a browser would read a file named a%20b as "a b"; it is written
    // a%2520b.
    return c == U'%' || c == U'#' || c == U'?' || isControl(c);
}

} // namespace

bool AttributeValue::percentEncodes(char32_t c)
{
    return needsPercent(c);
}

QString AttributeValue::escaped(const QString &value, PageFormat format)
{
    if (format == PageFormat::PlainAttributes)
        return value;
    if (!value.contains(QLatin1Char('&')) && !value.contains(QLatin1Char('"')))
        return value;
    QString result;
    result.reserve(value.size() + 16);
    // One pass over the original value, so the "&" of an inserted entity is not escaped again.
    for (const QChar c : value) {
        if (c == QLatin1Char('&'))
            result += QStringLiteral("&amp;");
        else if (c == QLatin1Char('"'))
            result += QStringLiteral("&quot;");
        else
            result += c;
    }
    return result;
}

QString AttributeValue::fileAddress(const QString &fileName, PageFormat format)
{
    if (format == PageFormat::PlainAttributes)
        return fileName;
    QString address;
    address.reserve(fileName.size());
    // Code points keep a surrogate pair together as one character.
    const QList<uint> points = fileName.toUcs4();
    for (const char32_t c : points) {
        if (!needsPercent(c)) {
            address += QString::fromUcs4(&c, 1);
            continue;
        }
        // U+0085 has the bytes C2 85 and gives %C2%85. The uchar cast prevents sign extension, and
        // the padding makes a newline %0A, not %A.
        for (const char byte : QString::fromUcs4(&c, 1).toUtf8())
            address +=
                QLatin1Char('%') +
                QString::number(uchar(byte), 16).rightJustified(2, QLatin1Char('0')).toUpper();
    }
    // "&" and '"' pass the loop unchanged and become entities here: a&b#.png gives a&amp;b%23.png.
    return escaped(address);
}
