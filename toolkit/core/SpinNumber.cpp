// SPDX-License-Identifier: MIT

#include "SpinNumber.h"

#include <QtGlobal>
#include <limits>
#include <optional>

namespace {

// The text read as a whole number with an optional sign, or nothing when it is not one. A
// number too large for 64 bits reads as the largest one of its sign, which is out of every
// range anyway.
std::optional<qint64> wholeNumber(const QString &text)
{
    qsizetype i = 0;
    bool negative = false;
    if (i < text.size() && (text.at(i) == QLatin1Char('+') || text.at(i) == QLatin1Char('-'))) {
        negative = text.at(i) == QLatin1Char('-');
        ++i;
    }
    if (i == text.size())
        return std::nullopt;
    qint64 value = 0;
    constexpr qint64 ceiling = std::numeric_limits<qint64>::max() / 10 - 10;
    for (; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
        if (value < ceiling)
            value = value * 10 + (c.unicode() - u'0');
    }
    return negative ? -value : value;
}

} // namespace

namespace SpinNumber {

int readAs(const QString &text, int minimum, int maximum)
{
    const std::optional<qint64> number = wholeNumber(text);
    if (!number)
        return minimum;
    return int(qBound(qint64(minimum), *number, qint64(qMax(minimum, maximum))));
}

} // namespace SpinNumber
