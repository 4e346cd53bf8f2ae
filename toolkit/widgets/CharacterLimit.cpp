// SPDX-License-Identifier: MIT

#include "CharacterLimit.h"

#include "TextLimit.h"

CharacterLimit::CharacterLimit(int limit, QObject *parent) : QValidator(parent), m_limit(limit) {}

QValidator::State CharacterLimit::validate(QString &input, int &pos) const
{
    int excess = TextLimit::length(input) - m_limit;
    // The edit ends at the cursor: what stands just before it goes first, then the end.
    while (excess > 0 && !input.isEmpty()) {
        int at = pos > 0 ? pos : int(input.size());
        const int width =
            at >= 2 && input.at(at - 1).isLowSurrogate() && input.at(at - 2).isHighSurrogate() ? 2
                                                                                               : 1;
        at -= width;
        input.remove(at, width);
        if (pos > at)
            pos = at;
        --excess;
    }
    return Acceptable;
}
