// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QString>
#include <memory>

class ReadFile;

// Writes a file so that a failure never damages what stood there before. On Linux the bytes
// go to a file without a name in the target's directory; commit() flushes it to disk, gives
// it a name and renames it over the target, so a program killed meanwhile leaves nothing
// behind. Where the file system cannot make a nameless file, a temporary file takes its
// place, under a random name of one short length however long the target's own (".vantrel-"
// and six letters). Without a successful commit nothing is left and the target is
// as it was.
//
// A symbolic link at the target is written through: the file it finally names is replaced
// in that file's own directory, and the link stays. A replaced file keeps its mode, and its
// owner and group as far as the saver may give them; on a file system that stores none (FAT)
// the file is saved without them.
//
// Creation fails with "Cannot create file %s" naming the target as given: also when the
// target is longer than the 79-character limit, has no exact bytes (FileLayer::encodedName),
// is anything but an ordinary file (a directory, a device, a pipe, a socket), or is a link
// that loops or points into a directory that does not exist. A short write, a full disk or
// a failed flush fails with "Stream write error".
class AtomicFile
{
public:
    explicit AtomicFile(const QString &target);
    ~AtomicFile();
    AtomicFile(const AtomicFile &) = delete;
    AtomicFile &operator=(const AtomicFile &) = delete;

    void write(const char *data, qint64 size);
    void write(const QByteArray &data) { write(data.constData(), data.size()); }
    // Appends up to `count` bytes of `source`, read from where it stands, copied inside the
    // kernel where the two file systems allow it and through a buffer of a megabyte where
    // they do not. Returns the count appended, less than `count` only where the source ends.
    // A failed read fails with "Stream read error", a failed write with "Stream write error".
    qint64 append(ReadFile &source, qint64 count);
    void commit();

    const QString &target() const { return m_target; }

private:
    void openTemporary();
    bool nameTemporary();
    void discard();
    void closeDirectory();
    qint64 appendInKernel(int source, qint64 count);
    qint64 appendThroughBuffer(int source, qint64 count);
    void startWriteback();

    QString m_target;
    QByteArray m_name;     // the replaced file's name in its directory
    QByteArray m_tempName; // empty while the new file has no name
    int m_directoryFd = -1;
    int m_fd = -1;
    bool m_committed = false;
    qint64 m_written = 0;
    qint64 m_startedToDisk = 0;
    bool m_inKernel = true; // until the kernel refuses a copy once
    std::unique_ptr<char[]> m_buffer;
    static constexpr qint64 WritebackChunk = 4 * 1024 * 1024;
    static constexpr qint64 BufferSize = 1024 * 1024;
};
