#include "CopyFileTo.h"

#include "AtomicFile.h"
#include "Errors.h"
#include "FileLayer.h"
#include "ReadFile.h"

#include <memory>

namespace {

// Every read and write moves at most one chunk; a file is never held whole in memory.
constexpr qint64 ChunkSize = 8192;

// Reads one whole chunk, short only at the end of the file, so that a read the system
// happens to return short cannot pass for the end and cut the copy. -1 on failure.
qint64 readChunk(ReadFile &source, char *buffer)
{
    qint64 filled = 0;
    while (filled < ChunkSize) {
        const qint64 count = source.read(buffer + filled, ChunkSize - filled);
        if (count < 0)
            return -1;
        if (count == 0)
            break;
        filled += count;
    }
    return filled;
}

} // namespace

void CopyFileTo(const QString &Source, const QString &Destination)
{
    CopyFileTo(Source, Destination, nullptr);
}

void CopyFileTo(const QString &Source, const QString &Destination, QList<qint64> *readCounts)
{
    QString destination = FileLayer::expand(Destination);
    // The separator is added even after a closing one: the file system reads "dir//name" as
    // "dir/name", and a destination that cannot be read counts as a directory.
    if (HasAttribute(destination, FileLayer::DirectoryAttribute))
        destination += FileLayer::separator() + FileLayer::fileNamePart(Source);

    // One buffer for the whole call, released on every way out.
    const auto buffer = std::make_unique<char[]>(ChunkSize);

    ReadFile source(Source);

    // The image may already lie where the copy would go. Writing it over itself would at
    // best waste the effort, so the document simply names it where it is. A path over the
    // limit is left for the creation to refuse by name.
    if (FileLayer::fitsPathLimit(destination) && source.isSameFileAs(destination))
        return;

    AtomicFile copy(destination);
    qint64 count = 0;
    do {
        count = readChunk(source, buffer.get());
        if (readCounts)
            readCounts->append(count);
        // A failed read must not pass for the end of the file: the copy would be cut short.
        if (count < 0)
            throw EReadError();
        if (count > 0)
            copy.write(buffer.get(), count);
    } while (count == ChunkSize);
    copy.commit();
}

bool HasAttribute(const QString &Path, uint16_t Mask)
{
    // A failed read gives a negative value; widened with its sign it has every bit from the
    // directory bit upward set, so such a path counts as a directory.
    const int32_t value = FileLayer::attributes(Path);
    const uint32_t mask = Mask;
    return (static_cast<uint32_t>(value) & mask) == mask;
}
