// SPDX-License-Identifier: MIT

#include "CopyFileTo.h"

#include "AtomicFile.h"
#include "Errors.h"
#include "FileLayer.h"
#include "ReadFile.h"

#include <QFileInfo>

#include <algorithm>
#include <cstring>
#include <memory>

namespace {

// The comparison before a replace question reads both files in pieces of this size; neither is
// ever held whole in memory.
constexpr qint64 CompareChunk = 1024 * 1024;

// Reads one whole chunk, short only at the end of the file, so that a read the system
// happens to return short cannot pass for the end. -1 on failure.
qint64 readChunk(ReadFile &source, char *buffer)
{
    qint64 filled = 0;
    while (filled < CompareChunk) {
        const qint64 count = source.read(buffer + filled, CompareChunk - filled);
        if (count < 0)
            return -1;
        if (count == 0)
            break;
        filled += count;
    }
    return filled;
}

// Opens a file for reading, or gives nothing where it cannot be opened.
std::unique_ptr<ReadFile> openIfPossible(const QString &path)
{
    try {
        return std::make_unique<ReadFile>(path);
    } catch (const EFOpenError &) {
        return nullptr;
    }
}

bool sameBytes(ReadFile &first, ReadFile &second)
{
    if (first.size() != second.size())
        return false;
    const auto a = std::make_unique<char[]>(CompareChunk);
    const auto b = std::make_unique<char[]>(CompareChunk);
    qint64 count = 0;
    do {
        count = readChunk(first, a.get());
        if (count < 0 || readChunk(second, b.get()) != count ||
            std::memcmp(a.get(), b.get(), size_t(count)) != 0)
            return false;
    } while (count == CompareChunk);
    return true;
}

} // namespace

void CopyFileTo(const QString &Source, const QString &Destination, const CopyProgress &progress)
{
    const QString destination = CopyDestination(Source, Destination);
    ReadFile source(Source);

    // The image may already lie where the copy would go. Writing it over itself would at
    // best waste the effort, so the document simply names it where it is. A path over the
    // limit is left for the creation to refuse by name.
    if (FileLayer::fitsPathLimit(destination) && source.isSameFileAs(destination))
        return;

    // What the source held when it was opened is what is copied, exactly: a file cut short
    // meanwhile would give a broken picture, and a pseudo file that reports no size, or a file
    // still being written, could fill the disk.
    const qint64 size = source.size();
    AtomicFile copy(destination);
    qint64 copied = 0;
    do {
        const qint64 slice = std::min(CopySlice, size - copied);
        if (copy.append(source, slice) != slice)
            throw EReadError();
        copied += slice;
        if (progress && !progress(copied, size))
            throw EAbort();
    } while (copied < size);
    char more;
    if (source.read(&more, 1) != 0)
        throw EReadError();
    copy.commit();
}

QString CopyDestination(const QString &Source, const QString &Destination)
{
    QString destination = FileLayer::expand(Destination);
    // A destination that cannot be read counts as a directory. A closing separator is not
    // doubled: the path is shown in messages and counts towards the limit.
    if (HasAttribute(destination, FileLayer::DirectoryAttribute)) {
        if (!destination.endsWith(FileLayer::separator()))
            destination += FileLayer::separator();
        destination += FileLayer::fileNamePart(Source);
    }
    return destination;
}

CopyTarget CopyTargetOf(const QString &Source, const QString &destinationPath)
{
    // A path over the limit, a directory or a device is not replaced by any copy; the copy
    // itself says so by name.
    if (!FileLayer::fitsPathLimit(destinationPath))
        return CopyTarget::Refused;
    const QFileInfo destination(destinationPath);
    // A link to nothing is written through: the copy makes the file it names.
    if (!destination.exists())
        return CopyTarget::Free;
    if (!destination.isFile())
        return CopyTarget::Refused;
    const std::unique_ptr<ReadFile> source = openIfPossible(Source);
    if (!source)
        return CopyTarget::SourceUnreadable;
    if (source->isSameFileAs(destinationPath))
        return CopyTarget::SameFile;
    const std::unique_ptr<ReadFile> existing = openIfPossible(destinationPath);
    if (!existing || !sameBytes(*source, *existing))
        return CopyTarget::OtherFile;
    return CopyTarget::SameContent;
}

bool IsSameFile(const QString &Source, const QString &destinationPath)
{
    if (!QFileInfo(destinationPath).isFile())
        return false;
    const std::unique_ptr<ReadFile> source = openIfPossible(Source);
    return source && source->isSameFileAs(destinationPath);
}

bool HasAttribute(const QString &Path, uint16_t Mask)
{
    // A path that cannot be read counts as a directory: a copy to it takes the source's own
    // name inside it, and the copy then says by name what stands in its way.
    const int32_t value = FileLayer::attributes(Path).value_or(FileLayer::DirectoryAttribute);
    return (value & Mask) == Mask;
}
