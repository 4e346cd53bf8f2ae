// SPDX-License-Identifier: MIT

#pragma once

#include "CopyFileTo.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QSize>
#include <QString>
#include <optional>

// A picture made quick to load for the Web: turned upright by its orientation tag, scaled
// down (never up) to a longest side, in its own format (a JPEG at a quality that keeps it
// visually the same, a PNG losslessly), without any of its metadata (EXIF with the place and
// the camera's serial number, XMP, IPTC, comments, colour profiles), its colours turned into
// sRGB where the file names another profile. A picture that would not gain (no smaller, not
// to be turned, nothing to strip), an animation, and a file of a kind that cannot be written
// again (GIF, SVG, any other) go as they are. The source is only ever read.
class WebPicture
{
    Q_DECLARE_TR_FUNCTIONS(WebPicture)

public:
    // The longest side of a picture on the page and of a background image, in pixels.
    static constexpr int PictureSide = 1600;
    static constexpr int BackgroundSide = 1920;
    // The JPEG quality a picture is written at: visually the same as a camera's, at a
    // fraction of its bytes.
    static constexpr int JpegQuality = 85;
    // A larger file is no picture a camera makes; it is copied as it is rather than read whole.
    static constexpr qint64 MaxSourceBytes = 256 * 1024 * 1024;

    // What is to lie beside the page for a source.
    struct Made
    {
        // The bytes to write; none when the source goes as it is.
        std::optional<QByteArray> bytes;
        // The size a browser shows it in, upright; empty when it cannot be told.
        QSize size;
    };

    // Reads `source` and makes its picture, holding nothing but the source in memory.
    // `progress` is told as the source is read; a false answer stops with EAbort. Fails with
    // "Cannot open file %s" or "Stream read error" as a copy does, and with "Cannot read the
    // picture %s" for a JPEG or PNG file that is damaged.
    static Made make(const QString &source, int longestSide, const CopyProgress &progress = {});

    // Writes `made` for `source` to `destination` as CopyFileTo would copy it (a directory
    // takes the source's own name): atomically, leaving nothing on failure; the plain copy
    // through CopyFileTo itself. Nothing is written over the source itself.
    static void write(const Made &made, const QString &source, const QString &destination,
                      const CopyProgress &progress = {});

    // What stands at `destinationPath` before `made` is written there, as CopyTargetOf tells it
    // for a copy: a file holding the bytes made is the same content.
    static CopyTarget targetOf(const Made &made, const QString &source,
                               const QString &destinationPath);

    // The size a browser shows the picture at `path` in, turned by its orientation tag; empty
    // when it is no picture that can be read.
    static QSize shownSize(const QString &path);
};
