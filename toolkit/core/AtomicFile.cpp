// SPDX-License-Identifier: MIT

#include "AtomicFile.h"

#include "Errors.h"
#include "FileLayer.h"
#include "ReadFile.h"

#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// As many links as the kernel itself follows before it calls a path a loop.
constexpr int MaxLinks = 40;

mode_t creationMode()
{
    // umask can only be read by setting it; put it straight back.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// The file a write to `path` must replace. The kernel follows the links among the
// directories on the way, but a rename over the last component would replace a link itself,
// so links there are followed here. A path that does not exist is its own answer; empty for
// a loop or a link that cannot be read.
QByteArray finalTarget(QByteArray path)
{
    for (int links = 0; links <= MaxLinks; ++links) {
        struct stat info;
        if (::lstat(path.constData(), &info) != 0)
            return errno == ENOENT ? path : QByteArray();
        if (!S_ISLNK(info.st_mode))
            return path;
        QByteArray link(PATH_MAX, Qt::Uninitialized);
        const ssize_t size = ::readlink(path.constData(), link.data(), size_t(link.size()));
        if (size <= 0 || size >= link.size())
            return QByteArray();
        link.truncate(size);
        path = link.startsWith('/') ? link : path.left(path.lastIndexOf('/') + 1) + link;
    }
    return QByteArray();
}

// A name of the same length for every target, so that no target name is too long for it.
QByteArray temporaryName()
{
    static constexpr char letters[] =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QByteArray name(".vantrel-XXXXXX");
    for (qsizetype k = name.size() - 6; k < name.size(); ++k)
        name[k] = letters[QRandomGenerator::global()->bounded(int(sizeof letters - 1))];
    return name;
}

// Gives the new file the owner and group of the one it replaces where the saver may: root
// sets both, anyone else only a group they belong to. False where the file stays the saver's.
bool keepOwner(int fd, const struct stat &replaced)
{
    return ::fchown(fd, replaced.st_uid, replaced.st_gid) == 0 ||
           ::fchown(fd, uid_t(-1), replaced.st_gid) == 0;
}

// A file system that keeps no modes (FAT) refuses every change of them; the file is saved
// all the same, with whatever mode that file system gives it.
bool keepsNoModes(int error)
{
    return error == ENOSYS || error == EPERM || error == ENOTSUP || error == EOPNOTSUPP;
}

} // namespace

AtomicFile::AtomicFile(const QString &target) : m_target(target)
{
    if (!FileLayer::fitsPathLimit(target))
        throw EFCreateError(target);
    const std::optional<QByteArray> chosen = FileLayer::encodedName(FileLayer::expand(target));
    if (!chosen)
        throw EFCreateError(target);
    const QByteArray path = finalTarget(*chosen);
    const qsizetype slash = path.lastIndexOf('/');
    m_name = path.mid(slash + 1);
    if (path.isEmpty() || m_name.isEmpty())
        throw EFCreateError(target);

    mode_t mode = creationMode();
    struct stat replaced;
    const bool replacing = ::stat(path.constData(), &replaced) == 0;
    if (replacing) {
        // Only an ordinary file is replaced: a device, a pipe or a socket swapped for a plain
        // file would be lost to everyone who uses it. A file that may not be written may not
        // be replaced either.
        if (!S_ISREG(replaced.st_mode) || ::access(path.constData(), W_OK) != 0)
            throw EFCreateError(target);
        mode = replaced.st_mode & 07777;
    } else if (errno != ENOENT) {
        throw EFCreateError(target);
    }

    m_directoryFd = ::open(path.left(slash + 1).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (m_directoryFd < 0)
        throw EFCreateError(target);
    openTemporary();
    if (m_fd < 0) {
        discard();
        throw EFCreateError(target);
    }
    // Where the owner cannot be kept the file is still saved: it is the saver's own.
    if (replacing)
        keepOwner(m_fd, replaced);
    // After the owner: a change of owner clears the set-user and set-group bits.
    if (::fchmod(m_fd, mode) != 0 && !keepsNoModes(errno)) {
        discard();
        throw EFCreateError(target);
    }
}

AtomicFile::~AtomicFile()
{
    if (!m_committed)
        discard();
}

void AtomicFile::openTemporary()
{
#ifdef O_TMPFILE
    // The name comes through /proc at the commit; without /proc the file is named at once.
    if (::access("/proc/self/fd", X_OK) == 0) {
        m_fd = ::openat(m_directoryFd, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
        // Only a file system that knows no nameless files sends us on to a named one.
        if (m_fd >= 0 || (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL))
            return;
    }
#endif
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QByteArray name = temporaryName();
        m_fd = ::openat(m_directoryFd, name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                        0600);
        if (m_fd >= 0)
            m_tempName = name;
        if (m_fd >= 0 || errno != EEXIST)
            return;
    }
}

// Links the nameless file into its directory under a temporary name.
bool AtomicFile::nameTemporary()
{
    const QByteArray self = "/proc/self/fd/" + QByteArray::number(m_fd);
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QByteArray name = temporaryName();
        if (::linkat(AT_FDCWD, self.constData(), m_directoryFd, name.constData(),
                     AT_SYMLINK_FOLLOW) == 0) {
            m_tempName = name;
            return true;
        }
        if (errno != EEXIST)
            return false;
    }
    return false;
}

void AtomicFile::discard()
{
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    if (!m_tempName.isEmpty()) {
        ::unlinkat(m_directoryFd, m_tempName.constData(), 0);
        m_tempName.clear();
    }
    closeDirectory();
}

void AtomicFile::closeDirectory()
{
    if (m_directoryFd >= 0) {
        ::close(m_directoryFd);
        m_directoryFd = -1;
    }
}

void AtomicFile::write(const char *data, qint64 size)
{
    if (m_fd < 0)
        throw EWriteError();
    while (size > 0) {
        const ssize_t n = ::write(m_fd, data, size_t(size));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            discard();
            throw EWriteError();
        }
        data += n;
        size -= n;
        m_written += n;
    }
    startWriteback();
}

qint64 AtomicFile::append(ReadFile &source, qint64 count)
{
    if (m_fd < 0)
        throw EWriteError();
    qint64 appended = 0;
    while (appended < count && m_inKernel) {
        const qint64 n = appendInKernel(source.descriptor(), count - appended);
        // A refusal (another file system, a pseudo file that copies nothing) and a fault look
        // alike here; the buffered way takes over and tells an end, a bad read and a full disk
        // apart.
        if (n <= 0)
            m_inKernel = false;
        else
            appended += n;
    }
    if (appended < count)
        appended += appendThroughBuffer(source.descriptor(), count - appended);
    return appended;
}

qint64 AtomicFile::appendInKernel(int source, qint64 count)
{
#ifdef __linux__
    ssize_t n;
    do {
        n = ::copy_file_range(source, nullptr, m_fd, nullptr, size_t(count), 0);
    } while (n < 0 && errno == EINTR);
    if (n > 0) {
        m_written += n;
        startWriteback();
    }
    return n;
#else
    Q_UNUSED(source);
    Q_UNUSED(count);
    return -1;
#endif
}

qint64 AtomicFile::appendThroughBuffer(int source, qint64 count)
{
    if (!m_buffer)
        m_buffer = std::make_unique<char[]>(size_t(BufferSize));
    qint64 appended = 0;
    while (appended < count) {
        ssize_t n;
        do {
            n = ::read(source, m_buffer.get(), size_t(std::min(BufferSize, count - appended)));
        } while (n < 0 && errno == EINTR);
        if (n < 0) {
            discard();
            throw EReadError();
        }
        if (n == 0)
            break;
        write(m_buffer.get(), n);
        appended += n;
    }
    return appended;
}

void AtomicFile::startWriteback()
{
#ifdef __linux__
    // Start writing a large file to disk while it is still being written, so that the flush
    // before the rename has little left to do. Only a hint: its failure changes nothing.
    if (m_written - m_startedToDisk >= WritebackChunk) {
        ::sync_file_range(m_fd, m_startedToDisk, m_written - m_startedToDisk,
                          SYNC_FILE_RANGE_WRITE);
        m_startedToDisk = m_written;
    }
#endif
}

void AtomicFile::commit()
{
    if (m_fd < 0)
        throw EWriteError();
    if (::fsync(m_fd) != 0) {
        discard();
        throw EWriteError();
    }
    // The file gets a name only now that all of it is on disk.
    if (m_tempName.isEmpty() && !nameTemporary()) {
        discard();
        throw EFCreateError(m_target);
    }
    const int fd = m_fd;
    m_fd = -1;
    if (::close(fd) != 0) {
        discard();
        throw EWriteError();
    }
    if (::renameat(m_directoryFd, m_tempName.constData(), m_directoryFd, m_name.constData()) != 0) {
        discard();
        throw EFCreateError(m_target);
    }
    m_tempName.clear();
    m_committed = true;

    // Make the new name itself durable; the data is already safe, so a failure here is not
    // an error of the write.
    const int dirFd = ::openat(m_directoryFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    closeDirectory();
}
