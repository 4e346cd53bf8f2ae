// SPDX-License-Identifier: MIT

#include "WebPicture.h"

#include "AtomicFile.h"
#include "Errors.h"
#include "FileLayer.h"
#include "ReadFile.h"

#include <QBuffer>
#include <QColorSpace>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <new>

namespace {

// The source is read in slices of this size, with progress and Cancel between them.
constexpr qint64 ReadSlice = 1024 * 1024;

enum class Kind
{
    Jpeg,
    Png,
    Other
};

// The kind is told by the file's first bytes, never by its name: a PNG named .jpg is a PNG.
Kind kindOf(const QByteArray &bytes)
{
    if (bytes.startsWith("\xFF\xD8\xFF"))
        return Kind::Jpeg;
    if (bytes.startsWith("\x89PNG\r\n\x1A\n"))
        return Kind::Png;
    return Kind::Other;
}

// A name that says JPEG or PNG over bytes that are neither is a damaged picture, not a file of
// another kind.
bool namedAsJpegOrPng(const QString &path)
{
    static const QStringList suffixes{QStringLiteral("jpg"), QStringLiteral("jpeg"),
                                      QStringLiteral("jpe"), QStringLiteral("jfif"),
                                      QStringLiteral("png")};
    return suffixes.contains(QFileInfo(FileLayer::fileNamePart(path)).suffix().toLower());
}

quint32 bigEndian32(const char *at)
{
    const auto *u = reinterpret_cast<const unsigned char *>(at);
    return quint32(u[0]) << 24 | quint32(u[1]) << 16 | quint32(u[2]) << 8 | quint32(u[3]);
}

// Whether a JPEG carries anything beyond its pixels before its scan: EXIF (with GPS, the maker's
// tags and the serial number), XMP, a colour profile, IPTC, Adobe's marker and comments all
// stand in APP1 to APP15 or COM segments; APP0 is the plain JFIF header, unless it carries a
// thumbnail (JFXX).
bool jpegCarriesMetadata(const QByteArray &bytes)
{
    qsizetype at = 2;
    while (at + 4 <= bytes.size()) {
        if (uchar(bytes[at]) != 0xFF)
            return true; // not where a marker must stand: not a plain file
        const uchar marker = uchar(bytes[at + 1]);
        if (marker == 0xFF) {
            ++at; // fill byte
            continue;
        }
        if (marker == 0xDA || marker == 0xD9)
            return false; // the scan begins: no more header segments
        const int length = uchar(bytes[at + 2]) << 8 | uchar(bytes[at + 3]);
        if ((marker >= 0xE1 && marker <= 0xEF) || marker == 0xFE)
            return true;
        if (marker == 0xE0 && !QByteArrayView(bytes).sliced(at + 4).startsWith("JFIF\0"))
            return true;
        at += 2 + length;
    }
    return true;
}

// The chunks of a PNG, each given its type, until one answers true.
template <typename Look> bool anyPngChunk(const QByteArray &bytes, const Look &look)
{
    qsizetype at = 8;
    while (at + 8 <= bytes.size()) {
        const quint32 length = bigEndian32(bytes.constData() + at);
        const QByteArrayView type = QByteArrayView(bytes).sliced(at + 4, 4);
        if (look(type))
            return true;
        if (type == "IEND")
            return false;
        at += 12 + qsizetype(length);
    }
    return false;
}

// Whether a PNG carries more than its pixels and how to show them: texts (comments, the
// software, the author), EXIF, a colour profile, a time, or any chunk of an application's.
bool pngCarriesMetadata(const QByteArray &bytes)
{
    static const QList<QByteArrayView> plain{"IHDR", "PLTE", "IDAT", "IEND", "tRNS", "gAMA",
                                             "cHRM", "sRGB", "sBIT", "bKGD", "pHYs", "hIST"};
    return anyPngChunk(bytes, [](QByteArrayView type) { return !plain.contains(type); });
}

// An animated PNG shows only its first frame to Qt, which must not become the whole picture.
bool pngIsAnimated(const QByteArray &bytes)
{
    return anyPngChunk(bytes, [](QByteArrayView type) { return type == "acTL"; });
}

QSize shownSizeOf(QImageReader &reader)
{
    const QSize stored = reader.size();
    return reader.transformation().testFlag(QImageIOHandler::TransformationRotate90)
               ? stored.transposed()
               : stored;
}

// `size` with its longest side `side`, the other rounded as an image program rounds it.
QSize scaledDown(const QSize &size, int side)
{
    const auto other = [side](int shorter, int longer) {
        return std::max(1, int(std::lround(double(shorter) * side / longer)));
    };
    return size.width() >= size.height() ? QSize(side, other(size.height(), size.width()))
                                         : QSize(other(size.width(), size.height()), side);
}

// The pixels alone: no text (a JPEG's comments are written back as such), no colour profile,
// nothing a writer would carry over.
QImage pixelsOnly(const QImage &image)
{
    QImage clean(image.size(), image.format());
    if (clean.isNull())
        throw std::bad_alloc();
    const qsizetype row = std::min(clean.bytesPerLine(), image.bytesPerLine());
    for (int y = 0; y < image.height(); ++y)
        std::memcpy(clean.scanLine(y), image.constScanLine(y), size_t(row));
    clean.setColorTable(image.colorTable());
    return clean;
}

QByteArray encoded(const QImage &image, Kind kind)
{
    QByteArray bytes;
    QBuffer out(&bytes);
    out.open(QIODevice::WriteOnly);
    QImageWriter writer(&out, kind == Kind::Jpeg ? "jpeg" : "png");
    if (kind == Kind::Jpeg) {
        writer.setQuality(WebPicture::JpegQuality);
        writer.setOptimizedWrite(true);
    }
    if (!writer.write(image))
        throw EWriteError();
    return bytes;
}

// The whole source, exactly the size it had when opened, with progress between slices; nothing
// when its first slice shows it is no file `wanted` takes, which is then read no further.
std::optional<QByteArray> readWhole(ReadFile &file, const CopyProgress &progress,
                                    const std::function<bool(const QByteArray &head)> &wanted)
{
    const qint64 size = file.size();
    QByteArray bytes(size, Qt::Uninitialized);
    qint64 read = 0;
    while (read < size) {
        const qint64 n = file.read(bytes.data() + read, std::min(ReadSlice, size - read));
        if (n <= 0)
            throw EReadError();
        if (read == 0 && !wanted(bytes.left(n)))
            return std::nullopt;
        read += n;
        if (progress && !progress(read, size))
            throw EAbort();
    }
    char more;
    if (file.read(&more, 1) != 0)
        throw EReadError();
    return bytes;
}

} // namespace

WebPicture::Made WebPicture::make(const QString &source, int longestSide,
                                  const CopyProgress &progress)
{
    ReadFile file(source);
    if (file.size() > MaxSourceBytes)
        return {std::nullopt, shownSize(source)};
    // A file of another kind goes as it is and is not read whole for that; only one named as a
    // JPEG or PNG is, to be refused as damaged.
    std::optional<QByteArray> whole = readWhole(file, progress, [&source](const QByteArray &head) {
        return kindOf(head) != Kind::Other || namedAsJpegOrPng(source);
    });
    if (!whole)
        return {std::nullopt, shownSize(source)};
    QByteArray &bytes = *whole;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    const Kind kind = kindOf(bytes);
    //: Shown when a JPEG or PNG picture to be made quick to load is damaged; %1 is its path.
    const QString unreadable = tr("Cannot read the picture %1").arg(source);
    if (kind == Kind::Other) {
        // Read whole without a name that says JPEG or PNG: an empty file, which goes as it is.
        if (!namedAsJpegOrPng(source))
            return {std::nullopt, QSize()};
        throw VantrelError(unreadable);
    }
    QImageReader reader(&buffer);
    if (kind == Kind::Png && pngIsAnimated(bytes))
        return {std::nullopt, shownSizeOf(reader)};

    reader.setAutoTransform(true);
    const QSize stored = reader.size();
    if (!stored.isValid())
        throw VantrelError(unreadable);
    const QImageIOHandler::Transformations turn = reader.transformation();
    const bool turned = turn != QImageIOHandler::TransformationNone;
    const QSize shown = shownSizeOf(reader);
    const bool smaller = std::max(shown.width(), shown.height()) > longestSide;
    if (smaller) {
        // The size to read is given as the file stores it, before it is turned; a JPEG is then
        // decoded at a fraction of its size, which is faster and needs less memory.
        const QSize upright = scaledDown(shown, longestSide);
        reader.setScaledSize(turn.testFlag(QImageIOHandler::TransformationRotate90)
                                 ? upright.transposed()
                                 : upright);
    }
    reader.setQuality(100);
    QImage image = reader.read();
    if (image.isNull())
        throw VantrelError(unreadable);
    const QColorSpace profile = image.colorSpace();
    if (profile.isValid() && profile != QColorSpace(QColorSpace::SRgb))
        image.convertToColorSpace(QColorSpace::SRgb);
    QByteArray written = encoded(pixelsOnly(image), kind);
    const bool metadata =
        kind == Kind::Jpeg ? jpegCarriesMetadata(bytes) : pngCarriesMetadata(bytes);
    if (!smaller && !turned && !metadata && written.size() >= bytes.size())
        return {std::nullopt, shown};
    return {std::move(written), image.size()};
}

void WebPicture::write(const Made &made, const QString &source, const QString &destination,
                       const CopyProgress &progress)
{
    if (!made.bytes) {
        CopyFileTo(source, destination, progress);
        return;
    }
    const QString path = CopyDestination(source, destination);
    // The picture chosen from the document's own folder is the source: it is never written.
    if (IsSameFile(source, path))
        return;
    AtomicFile file(path);
    file.write(*made.bytes);
    if (progress && !progress(made.bytes->size(), made.bytes->size()))
        throw EAbort();
    file.commit();
}

CopyTarget WebPicture::targetOf(const Made &made, const QString &source,
                                const QString &destinationPath)
{
    const CopyTarget target = CopyTargetOf(source, destinationPath);
    if (!made.bytes || (target != CopyTarget::OtherFile && target != CopyTarget::SameContent))
        return target;
    // A file that cannot be read to compare is another file, as for a copy.
    try {
        ReadFile existing(destinationPath);
        if (existing.readUpTo(made.bytes->size()) == made.bytes)
            return CopyTarget::SameContent;
    } catch (const VantrelError &) {
    }
    return CopyTarget::OtherFile;
}

QSize WebPicture::shownSize(const QString &path)
{
    QImageReader reader(path);
    reader.setAutoTransform(true);
    const QSize size = shownSizeOf(reader);
    return size.isValid() ? size : QSize();
}
