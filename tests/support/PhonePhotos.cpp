// SPDX-License-Identifier: MIT

#include "PhonePhotos.h"

#include "Command.h"

#include <QFile>
#include <QImageWriter>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryFile>
#include <QTransform>

#include <cmath>

namespace PhonePhotos {

// Makes test photos, writes them as a phone would with exiftool, and measures what became of them.
// A test can draw a scene, store it as a tagged JPEG, and pass the result of its processing to the
// readers below. Metadata is read twice by different means, through exiftool's JSON and straight
// from the JPEG's bytes. Nothing is shared between the functions, and failures come back as return
// values: an error text, a list entry, or 0 dB.
QImage scene(const QSize &size)
{
    QImage image(size, QImage::Format_RGB32);
    // The fixed start makes the grain, and so the whole picture, the same on every run.
    quint32 seed = 12345;
    for (int y = 0; y < size.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            seed = seed * 1664525u + 1013904223u;
            const int grain = int(seed >> 27); // 0 to 31
            line[x] = qRgb(std::min(255, x * 200 / size.width() + grain),
                           std::min(255, y * 200 / size.height() + grain),
                           std::min(255, 60 + ((x / 97 + y / 89) % 2) * 100 + grain));
        }
    }
    // Up is where the block is: a picture shown turned has it in another corner.
    for (int y = 0; y < size.height() / 5; ++y) {
        // The block covers a fifth of each side: 200 by 160 pixels in a scene of 1000 by 800.
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < size.width() / 5; ++x)
            line[x] = qRgb(220, 20, 20);
    }
    return image;
}

// Writes the pixels first and lets exiftool edit the tags into the finished file. Returns an empty
// string on success, else the error of the image writer, of the profile's file or of exiftool.
QString writePhoneJpeg(const QString &path, const QImage &upright, bool turned,
                       const QByteArray &profile)
{
    // Orientation 6 is shown turned a quarter to the right, so the pixels are stored turned a
    // quarter to the left.
    const QImage stored = turned ? upright.transformed(QTransform().rotate(-90)) : upright;
    QImageWriter writer(path, "jpeg");
    writer.setQuality(95);
    if (!writer.write(stored))
        return writer.errorString();
    QStringList arguments{"-q",
                          "-overwrite_original",
                          "-GPSLatitude=48.8584",
                          "-GPSLatitudeRef=N",
                          "-GPSLongitude=2.2945",
                          "-GPSLongitudeRef=E",
                          "-Make=Phonemaker",
                          "-Model=Phone 12",
                          "-SerialNumber=SN123456789",
                          "-XMP:Creator=Someone",
                          "-IPTC:Keywords=home",
                          "-Comment=taken at home"};
    if (turned)
        arguments << "-Orientation#=6";
    // Declared out here so that the file, which is deleted with this object, still exists when
    // exiftool runs.
    QTemporaryFile icc;
    if (!profile.isEmpty()) {
        // The flush matters because exiftool, another process, reads the file by its name.
        if (!icc.open() || icc.write(profile) != profile.size() || !icc.flush())
            return QStringLiteral("the profile could not be written");
        arguments << "-ICC_Profile<=" + icc.fileName();
    }
    const Command tags = Command::run("exiftool", arguments << path);
    return tags.succeeded() ? QString() : QString::fromUtf8(tags.output);
}

// Keys look like "EXIF:Make", group before name. A failed run gives one entry with the error, so
// that it cannot pass for a file without tags.
QStringList revealingTags(const QString &path)
{
    const Command tags = Command::run("exiftool", {"-j", "-G", "-a", "-s", path});
    if (!tags.succeeded())
        return {QStringLiteral("exiftool failed: ") + QString::fromUtf8(tags.output)};
    const QJsonObject found = QJsonDocument::fromJson(tags.output).array().at(0).toObject();
    QStringList revealing;
    for (auto tag = found.begin(); tag != found.end(); ++tag) {
        const QString group = tag.key().section(u':', 0, 0);
        const QString name = tag.key().section(u':', 1);
        const bool structure =
            QStringList{"SourceFile", "ExifTool", "File", "JFIF", "PNG", "Composite"}.contains(
                group);
        // A name can reveal something even in a structural group: a JPEG's comment is listed under
        // File, and positions worked out from the GPS tags under Composite.
        if (!structure || name == u"Comment" || name.startsWith(u"GPS"))
            revealing << tag.key();
    }
    // PNG's own structure is left out, but not the texts and profiles it may hold.
    for (const QString &key : {QStringLiteral("PNG:ProfileName"), QStringLiteral("PNG:Software")})
        if (found.contains(key))
            revealing << key;
    return revealing;
}

QStringList jpegSegments(const QByteArray &bytes)
{
    QStringList segments;
    // Starts behind the two bytes of the start marker.
    qsizetype at = 2;
    while (at + 4 <= bytes.size() && uchar(bytes[at]) == 0xFF) {
        const uchar marker = uchar(bytes[at + 1]);
        // Compressed picture data follows the scan header, so walking by segment lengths ends
        // here.
        if (marker == 0xDA)
            break;
        if (marker >= 0xE0 && marker <= 0xEF)
            segments << QStringLiteral("APP%1").arg(marker - 0xE0);
        else if (marker == 0xFE)
            segments << QStringLiteral("COM");
        // The length is big-endian and counts its own two bytes but not the marker's: a segment at
        // 2 with length 16 puts the next at 20.
        at += 2 + (uchar(bytes[at + 2]) << 8 | uchar(bytes[at + 3]));
    }
    return segments;
}

double psnr(const QImage &a, const QImage &b)
{
    const QImage first = a.convertToFormat(QImage::Format_RGB32);
    const QImage second = b.convertToFormat(QImage::Format_RGB32);
    // Pictures that cannot be compared get the worst value, so a test for a minimum fails.
    if (first.size() != second.size() || first.isNull())
        return 0;
    double squares = 0;
    for (int y = 0; y < first.height(); ++y) {
        const auto *p = reinterpret_cast<const QRgb *>(first.constScanLine(y));
        const auto *q = reinterpret_cast<const QRgb *>(second.constScanLine(y));
        for (int x = 0; x < first.width(); ++x) {
            for (const int d :
                 {qRed(p[x]) - qRed(q[x]), qGreen(p[x]) - qGreen(q[x]), qBlue(p[x]) - qBlue(q[x])})
                squares += d * d;
        }
    }
    const double mean = squares / (3.0 * first.width() * first.height());
    // Equal pictures would divide by zero and get 100 instead. If every channel differs by 5, the
    // mean is 25 and the result about 34.2 dB.
    return mean == 0 ? 100 : 10 * std::log10(255.0 * 255.0 / mean);
}

} // namespace PhonePhotos
