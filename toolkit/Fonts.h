// SPDX-License-Identifier: MIT

#pragma once

#include <QFont>

// The fonts the windows are drawn in. Arial and Times New Roman map to the metric-compatible
// Liberation Sans and Liberation Serif; System is the desktop's default font.
namespace Fonts {

enum Style
{
    Plain = 0,
    Bold = 1,
    Italic = 2,
    Underline = 4
};

QFont arial(int pixelSize, int style = Plain);
QFont timesNewRoman(int pixelSize, int style = Plain);
QFont system(int pixelSize, int style = Plain);

} // namespace Fonts
