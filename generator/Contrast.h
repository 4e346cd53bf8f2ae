// SPDX-License-Identifier: MIT

#pragma once

#include "Language.h"

#include <QLocale>
#include <QString>

// How well a page's text reads on its background: the contrast ratio of two colours from
// their relative luminance, as the WCAG 2 guidelines define it. It runs from 1 (the same
// colour) to 21 (black on white); text needs at least 4.5 to read well.
namespace Contrast {

inline constexpr double Readable = 4.5;

// The colours as the page writes them: six hexadecimal digits RRGGBB, no "#".
double ratio(const QString &text, const QString &background);

// The ratio with one decimal, cut and not rounded, so that a ratio below 4.5 never reads 4.5,
// written as the locale writes numbers ("4.4", "4,4"); the interface's by default.
QString shown(double ratio, const QLocale &locale = Language::numbers());

// The warning for text of one colour on a background of another, in the interface language
// with the ratio as `locale` writes it, or an empty text when they read well.
QString warning(const QString &text, const QString &background,
                const QLocale &locale = Language::numbers());

} // namespace Contrast
