// SPDX-License-Identifier: MIT

#include "Fonts.h"

#include <QApplication>
#include <QFontMetrics>
#include <algorithm>

namespace Fonts {

namespace {
// Builds fonts from a family, a pixel size and style bits that combine with "|", and measures how
// far glyphs reach past their advance. The font is taken by value, so styling the application's
// font leaves the application's own unchanged.
QFont styled(QFont font, int pixelSize, int style)
{
    font.setPixelSize(pixelSize);
    font.setBold(style & Bold);
    font.setItalic(style & Italic);
    font.setUnderline(style & Underline);
    return font;
}
} // namespace

QFont arial(int pixelSize, int style)
{
    return styled(QFont(QStringLiteral("Liberation Sans")), pixelSize, style);
}

QFont timesNewRoman(int pixelSize, int style)
{
    return styled(QFont(QStringLiteral("Liberation Serif")), pixelSize, style);
}

QFont system(int pixelSize, int style)
{
    return styled(QApplication::font(), pixelSize, style);
}

int overhang(const QFontMetrics &metrics, const QString &text)
{
    if (text.isEmpty())
        return 0;
    const QRect glyphs = metrics.tightBoundingRect(text);
    const int advance = metrics.horizontalAdvance(text);
    // QRect::right() is the last column inside, hence 2 here and 1 on the left: left -2, right 9,
    // advance 10 give 3 and 1, so 3.
    return std::max({0, 1 - glyphs.left(), glyphs.right() + 2 - advance});
}

} // namespace Fonts
