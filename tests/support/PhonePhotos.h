// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

// Pictures as phones and cameras make them, for the tests of pictures made quick to load: a
// scene that shows which way is up, stored turned with an orientation tag, with the place it
// was taken, the maker's tags, the serial number, XMP, IPTC and a comment written by exiftool.
namespace PhonePhotos {

// A scene of `size` pixels, upright: grain over gradients, as a photo has (so that it does
// not shrink to nothing as a JPEG), with a red block in its top left corner.
QImage scene(const QSize &size);

// What a phone writes: `upright` stored turned a quarter to the left with the orientation tag 6
// (shown turned right) when `turned`, as a JPEG at quality 95, then the tags. `profile`, when
// given, is an ICC profile the file names for its colours. The error of exiftool, or empty.
QString writePhoneJpeg(const QString &path, const QImage &upright, bool turned,
                       const QByteArray &profile = {});

// The tags exiftool finds in a file that tell where, by what and by whom it was taken, or that
// carry hidden data ("GPSLatitude", "Make", "SerialNumber", "Creator", "Keywords", "Comment",
// "ICC_Profile" ...); the file's own structure is left out.
QStringList revealingTags(const QString &path);

// The JPEG's marker segments before its scan, as "APP0", "APP1", "COM" ..., read from its bytes.
QStringList jpegSegments(const QByteArray &bytes);

// The peak signal-to-noise ratio of `a` to `b` (same size) over red, green and blue, in dB.
double psnr(const QImage &a, const QImage &b);

} // namespace PhonePhotos
