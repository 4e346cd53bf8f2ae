// SPDX-License-Identifier: MIT

#include "ScratchFolder.h"

#include "Errors.h"

#include <QFile>
#include <QRandomGenerator>

#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

// The removal also runs in a signal handler, so it uses only what was prepared beforehand: the
// path in a fixed buffer and a directory stream opened when the folder was made. That stream
// is read by nothing else, so reading it in the handler takes no lock and no memory that the
// interrupted code might hold.

namespace {

enum State : int
{
    Absent,
    Made,
    Removing
};

std::atomic<int> s_state{Absent};
char s_path[PATH_MAX];
DIR *s_dir = nullptr;

constexpr int Signals[] = {SIGTERM, SIGINT, SIGHUP};
struct sigaction s_previous[std::size(Signals)];
bool s_handlersInstalled = false;

// Removes every file of the folder and the folder. Safe in a signal handler; runs once per
// folder, whichever road comes first.
void removeNow() noexcept
{
    int made = Made;
    if (!s_state.compare_exchange_strong(made, Removing))
        return;
    rewinddir(s_dir);
    const int fd = dirfd(s_dir);
    while (const dirent *entry = readdir(s_dir)) {
        if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
            unlinkat(fd, entry->d_name, 0);
    }
    rmdir(s_path);
}

void onSignal(int signal, siginfo_t *info, void *context)
{
    removeNow();
    for (std::size_t k = 0; k < std::size(Signals); ++k) {
        if (Signals[k] != signal)
            continue;
        const struct sigaction &previous = s_previous[k];
        if (previous.sa_flags & SA_SIGINFO) {
            previous.sa_sigaction(signal, info, context);
        } else if (previous.sa_handler == SIG_DFL) {
            // Ends the program as the signal would have: it arrives once this handler returns.
            ::signal(signal, SIG_DFL);
            raise(signal);
        } else if (previous.sa_handler != SIG_IGN) {
            previous.sa_handler(signal);
        }
    }
}

void atExit()
{
    removeNow();
}

void installHandlers()
{
    if (s_handlersInstalled)
        return;
    s_handlersInstalled = true;
    std::atexit(atExit);
    struct sigaction action = {};
    action.sa_sigaction = onSignal;
    action.sa_flags = SA_SIGINFO | SA_RESTART;
    sigemptyset(&action.sa_mask);
    for (int signal : Signals)
        sigaddset(&action.sa_mask, signal);
    for (std::size_t k = 0; k < std::size(Signals); ++k) {
        sigaction(Signals[k], nullptr, &s_previous[k]);
        // A signal ignored from the start (nohup) stays ignored.
        if (!(s_previous[k].sa_flags & SA_SIGINFO) && s_previous[k].sa_handler == SIG_IGN)
            continue;
        sigaction(Signals[k], &action, nullptr);
    }
}

// A folder under which a private one may be made: no other user may swap what is in it. With
// `privateOnly` it must be the user's own and closed to everyone else (the runtime folder);
// without, it may be written by others only when sticky, so that only its owners may rename or
// remove its entries.
bool isSafeBase(const QByteArray &folder, bool privateOnly)
{
    struct stat info;
    if (!folder.startsWith('/') || ::stat(folder.constData(), &info) != 0 || !S_ISDIR(info.st_mode))
        return false;
    if (privateOnly)
        return info.st_uid == ::geteuid() && (info.st_mode & 077) == 0;
    return (info.st_mode & S_ISVTX) || (info.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

QByteArray baseFolder()
{
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (isSafeBase(runtime, true))
        return runtime;
    const QByteArray temporary = qgetenv("TMPDIR");
    if (isSafeBase(temporary, false))
        return temporary;
    return QByteArrayLiteral("/tmp");
}

// The folder is still the user's own, private, and still the one at its path: nobody renamed
// it away and put another in its place.
bool stillOurs(int fd)
{
    struct stat made;
    struct stat atPath;
    return ::fstat(fd, &made) == 0 && S_ISDIR(made.st_mode) && made.st_uid == ::geteuid() &&
           (made.st_mode & 07777) == 0700 && ::lstat(s_path, &atPath) == 0 &&
           atPath.st_dev == made.st_dev && atPath.st_ino == made.st_ino;
}

// The folder's descriptor once it is checked; raises "Cannot create file %s" for `name`.
int checkedFolder(const QString &name)
{
    const QString folder = ScratchFolder::path();
    const int fd = dirfd(s_dir);
    if (!stillOurs(fd))
        throw EFCreateError(folder + QLatin1Char('/') + name);
    return fd;
}

QByteArray temporaryName(const QByteArray &name)
{
    static constexpr char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    QByteArray temporary = '.' + name.left(200) + ".XXXXXX";
    for (qsizetype k = temporary.size() - 6; k < temporary.size(); ++k)
        temporary[k] = letters[QRandomGenerator::global()->bounded(int(sizeof letters - 1))];
    return temporary;
}

bool writeAll(int fd, const QByteArray &bytes)
{
    const char *data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, data, size_t(left));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        data += n;
        left -= n;
    }
    return true;
}

enum Fill
{
    Filled,
    SourceFault,
    WriteFault
};

// Makes the folder's file `name` under a temporary name, has `fill` write it through the
// descriptor it is given, and renames it over whatever stood there. A fault of what `fill`
// reads from leaves nothing and gives false; raises "Cannot create file %s" naming the file's
// path, or "Stream write error", and leaves nothing then either.
bool putFile(const QString &name, const std::function<Fill(int)> &fill)
{
    const int folder = checkedFolder(name);
    const QByteArray encoded = QFile::encodeName(name);
    const QString shownPath = ScratchFolder::path() + QLatin1Char('/') + name;
    QByteArray temporary;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temporary = temporaryName(encoded);
        fd = ::openat(folder, temporary.constData(),
                      O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    if (fd < 0)
        throw EFCreateError(shownPath);
    const Fill outcome = fill(fd);
    if (::close(fd) != 0 || outcome != Filled) {
        ::unlinkat(folder, temporary.constData(), 0);
        if (outcome == SourceFault)
            return false;
        throw EWriteError();
    }
    if (::renameat(folder, temporary.constData(), folder, encoded.constData()) != 0) {
        ::unlinkat(folder, temporary.constData(), 0);
        throw EFCreateError(shownPath);
    }
    return true;
}

} // namespace

QString ScratchFolder::path()
{
    if (s_state.load() == Made)
        return QFile::decodeName(s_path);

    if (s_dir) {
        closedir(s_dir);
        s_dir = nullptr;
    }
    const QByteArray pattern = baseFolder() + "/vantrel-XXXXXX";
    if (pattern.size() >= PATH_MAX)
        throw EFCreateError(QFile::decodeName(pattern));
    char made[PATH_MAX];
    std::memcpy(made, pattern.constData(), size_t(pattern.size()) + 1);
    if (!mkdtemp(made))
        throw EFCreateError(QFile::decodeName(pattern));
    // Opened without following a link, then checked: between its making and its opening the
    // name could have been given to another folder.
    const int fd = ::open(made, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    struct stat info;
    if (fd < 0 || ::fstat(fd, &info) != 0 || info.st_uid != ::geteuid() ||
        (info.st_mode & 07777) != 0700 || !(s_dir = fdopendir(fd))) {
        if (fd >= 0)
            ::close(fd);
        rmdir(made);
        throw EFCreateError(QFile::decodeName(made));
    }
    std::memcpy(s_path, made, sizeof s_path);
    installHandlers();
    s_state.store(Made);
    return QFile::decodeName(s_path);
}

void ScratchFolder::write(const QString &name, const QByteArray &bytes)
{
    putFile(name, [&](int fd) { return writeAll(fd, bytes) ? Filled : WriteFault; });
}

bool ScratchFolder::copy(const QString &name, const QString &source)
{
    const int from =
        ::open(QFile::encodeName(source).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    struct stat info;
    if (from < 0)
        return false;
    if (::fstat(from, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(from);
        return false;
    }
    bool copied = false;
    try {
        copied = putFile(name, [from](int fd) {
            QByteArray slice(1024 * 1024, Qt::Uninitialized);
            for (;;) {
                const ssize_t got = ::read(from, slice.data(), size_t(slice.size()));
                if (got < 0 && errno == EINTR)
                    continue;
                if (got < 0)
                    return SourceFault;
                if (got == 0)
                    return Filled;
                if (!writeAll(fd, QByteArray::fromRawData(slice.constData(), got)))
                    return WriteFault;
            }
        });
    } catch (...) {
        ::close(from);
        throw;
    }
    ::close(from);
    return copied;
}

int ScratchFolder::descriptor()
{
    const int fd = ::fcntl(checkedFolder(QString()), F_DUPFD_CLOEXEC, 0);
    if (fd < 0)
        throw EFCreateError(path());
    return fd;
}

void ScratchFolder::keepOnly(const QStringList &kept)
{
    if (s_state.load() != Made)
        return;
    // A stream of its own: the one made with the folder belongs to the removal at the end.
    const int fd = ::openat(dirfd(s_dir), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR *dir = fd >= 0 ? fdopendir(fd) : nullptr;
    if (!dir) {
        if (fd >= 0)
            ::close(fd);
        return;
    }
    while (const dirent *entry = readdir(dir)) {
        const QByteArray name = entry->d_name;
        if (name != "." && name != ".." && !kept.contains(QFile::decodeName(name)))
            ::unlinkat(fd, name.constData(), 0);
    }
    closedir(dir);
}
