// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QColor>
#include <QString>

// Small real images for the pages: a browser must be able to decode them.
namespace TestImages {

// A GIF of `width` by `height` pixels in one colour, written byte by byte.
QByteArray gif(int width, int height, const QColor &colour);

// Writes `bytes` to `path`; false when that fails.
bool write(const QString &path, const QByteArray &bytes);

// A JPEG of `width` by `height` pixels in one colour.
bool writeJpeg(const QString &path, int width, int height, const QColor &colour);

} // namespace TestImages
