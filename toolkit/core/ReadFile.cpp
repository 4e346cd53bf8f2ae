// SPDX-License-Identifier: MIT

#include "ReadFile.h"

#include "Errors.h"
#include "FileLayer.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

ReadFile::ReadFile(const QString &path) : m_path(path)
{
    // A longer path would have to be cut, and a cut path names another file.
    if (!FileLayer::fitsPathLimit(path))
        throw EFOpenError(path);
    const std::optional<QByteArray> encoded = FileLayer::encodedName(path);
    if (!encoded)
        throw EFOpenError(path);
    // Without O_NONBLOCK the open of a pipe would wait for a writer for ever.
    do {
        m_fd = ::open(encoded->constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    } while (m_fd < 0 && errno == EINTR);
    if (m_fd < 0)
        throw EFOpenError(path);
    // Only an ordinary file has an end: a directory, a pipe or a device is refused.
    struct stat info;
    if (::fstat(m_fd, &info) != 0 || !S_ISREG(info.st_mode) ||
        ::fcntl(m_fd, F_SETFL, ::fcntl(m_fd, F_GETFL) & ~O_NONBLOCK) != 0) {
        ::close(m_fd);
        m_fd = -1;
        throw EFOpenError(path);
    }
    m_device = info.st_dev;
    m_inode = info.st_ino;
}

ReadFile::~ReadFile()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

qint64 ReadFile::read(char *buffer, qint64 size)
{
    ssize_t n;
    do {
        n = ::read(m_fd, buffer, size_t(size));
    } while (n < 0 && errno == EINTR);
    return n < 0 ? -1 : qint64(n);
}

std::optional<QByteArray> ReadFile::readUpTo(qint64 limit)
{
    if (size() > limit)
        return std::nullopt;
    QByteArray bytes(limit + 1, Qt::Uninitialized);
    qint64 total = 0;
    while (total < bytes.size()) {
        const qint64 n = read(bytes.data() + total, bytes.size() - total);
        if (n < 0)
            throw EReadError();
        if (n == 0)
            break;
        total += n;
    }
    if (total > limit)
        return std::nullopt;
    bytes.truncate(total);
    return bytes;
}

qint64 ReadFile::size() const
{
    struct stat info;
    if (::fstat(m_fd, &info) != 0)
        return -1;
    return qint64(info.st_size);
}

bool ReadFile::isSameFileAs(const QString &path) const
{
    const std::optional<QByteArray> encoded = FileLayer::encodedName(path);
    struct stat info;
    if (!encoded || ::stat(encoded->constData(), &info) != 0)
        return false;
    return info.st_dev == m_device && info.st_ino == m_inode;
}
