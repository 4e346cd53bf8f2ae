// SPDX-License-Identifier: MIT

#include "TextLimit.h"

namespace TextLimit {

namespace {
// The number of UTF-16 units that hold the first `limit` code points of `text`.
qsizetype unitsFor(const QString &text, int limit)
{
    qsizetype i = 0;
    int points = 0;
    while (i < text.size() && points < limit) {
        const bool pair =
            text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
        i += pair ? 2 : 1;
        ++points;
    }
    return i;
}
} // namespace

QString cut(const QString &text, int limit)
{
    if (limit <= 0)
        return QString();
    if (text.size() <= limit)
        return text;
    return text.left(unitsFor(text, limit));
}

QString join(const QStringList &pieces, int limit)
{
    QString joined;
    for (const QString &piece : pieces) {
        joined += piece;
        // Stop early: everything past the limit is lost anyway.
        if (joined.size() > 2 * qsizetype(limit))
            break;
    }
    return cut(joined, limit);
}

int length(const QString &text)
{
    int points = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
        ++points;
    }
    return points;
}

} // namespace TextLimit
