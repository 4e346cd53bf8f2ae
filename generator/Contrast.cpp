// SPDX-License-Identifier: MIT

#include "Contrast.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

namespace {

// One sRGB component, 0 to 255, as linear light.
double linear(int component)
{
    const double c = component / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(const QString &colour)
{
    const uint rgb = colour.toUInt(nullptr, 16);
    return 0.2126 * linear((rgb >> 16) & 0xFF) + 0.7152 * linear((rgb >> 8) & 0xFF) +
           0.0722 * linear(rgb & 0xFF);
}

} // namespace

namespace Contrast {

double ratio(const QString &text, const QString &background)
{
    const double a = luminance(text);
    const double b = luminance(background);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

QString shown(double ratio, const QLocale &locale)
{
    // The small allowance keeps a ratio of exactly 1 from reading 0.9 through rounding error.
    return locale.toString(std::floor(ratio * 10 + 1e-9) / 10, 'f', 1);
}

QString warning(const QString &text, const QString &background, const QLocale &locale)
{
    const double r = ratio(text, background);
    if (r >= Readable)
        return {};
    //: Shown under the colour choices; %1 is the contrast ratio, as in "1.5:1".
    return QCoreApplication::translate("Contrast",
                                       "Hard to read: these colors have a contrast of only %1:1.")
        .arg(shown(r, locale));
}

} // namespace Contrast
