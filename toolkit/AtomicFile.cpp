#include "AtomicFile.h"

#include "Errors.h"
#include "FileLayer.h"

#include <QFile>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
mode_t creationMode()
{
    // umask can only be read by setting it; put it straight back.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}
} // namespace

AtomicFile::AtomicFile(const QString &target) : m_target(target)
{
    if (!FileLayer::fitsPathLimit(target))
        throw EFCreateError(target);
    const QByteArray encodedTarget = QFile::encodeName(target);

    mode_t mode = creationMode();
    struct stat info;
    if (::stat(encodedTarget.constData(), &info) == 0) {
        if (S_ISDIR(info.st_mode))
            throw EFCreateError(target);
        // A file that may not be written may not be replaced either.
        if (::access(encodedTarget.constData(), W_OK) != 0)
            throw EFCreateError(target);
        mode = info.st_mode & 07777;
    }

    const QString full = FileLayer::expand(target);
    const QString name = FileLayer::fileNamePart(full);
    if (name.isEmpty())
        throw EFCreateError(target);
    m_tempPath =
        QFile::encodeName(FileLayer::directoryPart(full) + QLatin1Char('.') + name) + ".XXXXXX";
    m_fd = ::mkostemp(m_tempPath.data(), O_CLOEXEC);
    if (m_fd < 0) {
        m_tempPath.clear();
        throw EFCreateError(target);
    }
    if (::fchmod(m_fd, mode) != 0) {
        discard();
        throw EFCreateError(target);
    }
}

AtomicFile::~AtomicFile()
{
    if (!m_committed)
        discard();
}

void AtomicFile::discard()
{
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    if (!m_tempPath.isEmpty()) {
        ::unlink(m_tempPath.constData());
        m_tempPath.clear();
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
    const int fd = m_fd;
    m_fd = -1;
    if (::close(fd) != 0) {
        discard();
        throw EWriteError();
    }
    if (::rename(m_tempPath.constData(), QFile::encodeName(m_target).constData()) != 0) {
        discard();
        throw EFCreateError(m_target);
    }
    m_tempPath.clear();
    m_committed = true;

    // Make the new name itself durable; the data is already safe, so a failure here is not
    // an error of the write.
    const QByteArray dir = QFile::encodeName(FileLayer::directoryPart(FileLayer::expand(m_target)));
    const int dirFd = ::open(dir.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
}
