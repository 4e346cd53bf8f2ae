// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <sys/types.h>

// A file open for reading, closed when the object goes. Opening fails with
// "Cannot open file %s" naming the path exactly as given (also for a path over the
// 79-character limit, which is never cut, for a path that FileLayer::encodedName cannot turn
// into its exact bytes, and for anything but an ordinary file: a directory, a pipe or a
// device would never end or never start).
class ReadFile
{
public:
    explicit ReadFile(const QString &path);
    ~ReadFile();
    ReadFile(const ReadFile &) = delete;
    ReadFile &operator=(const ReadFile &) = delete;

    // Up to `size` bytes into `buffer`: the count read, 0 at the end, -1 on failure.
    qint64 read(char *buffer, qint64 size);

    // The rest of the file when it holds at most `limit` bytes, nothing when it holds more:
    // its size is looked at first, and one byte past the limit is read, so a file that grew
    // since is caught too. Fails with "Stream read error".
    std::optional<QByteArray> readUpTo(qint64 limit);

    // Size in bytes as the file system reports it.
    qint64 size() const;

    // Whether `path` names this very file (same device and inode), also through a link.
    bool isSameFileAs(const QString &path) const;

    const QString &path() const { return m_path; }

    // The open file, for a copy made inside the kernel (AtomicFile::append).
    int descriptor() const { return m_fd; }

private:
    QString m_path;
    int m_fd = -1;
    dev_t m_device = 0;
    ino_t m_inode = 0;
};
