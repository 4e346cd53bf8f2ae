// SPDX-License-Identifier: MIT

#pragma once

#include <QFont>

class QFontMetrics;
class QString;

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

// How far a text drawn with `metrics` shows beyond its advance on the side it reaches
// furthest: its glyphs' outlines, and a pixel more for their antialiased edges. Room laid out
// by advances alone lets a glyph touch a neighbour or the edge of its control.
int overhang(const QFontMetrics &metrics, const QString &text);

} // namespace Fonts
