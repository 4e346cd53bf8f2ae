// SPDX-License-Identifier: MIT

#include "ScratchFolder.h"

#include "Errors.h"

#include <QDir>
#include <QFile>

#include <atomic>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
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

} // namespace

QString ScratchFolder::path()
{
    if (s_state.load() == Made)
        return QFile::decodeName(s_path);

    if (s_dir) {
        closedir(s_dir);
        s_dir = nullptr;
    }
    const QByteArray pattern =
        QFile::encodeName(QDir::tempPath() + QStringLiteral("/vantrel-XXXXXX"));
    if (pattern.size() >= PATH_MAX)
        throw EFCreateError(QFile::decodeName(pattern));
    char made[PATH_MAX];
    std::memcpy(made, pattern.constData(), size_t(pattern.size()) + 1);
    if (!mkdtemp(made))
        throw EFCreateError(QFile::decodeName(pattern));
    s_dir = opendir(made);
    if (!s_dir) {
        rmdir(made);
        throw EFCreateError(QFile::decodeName(made));
    }
    std::memcpy(s_path, made, sizeof s_path);
    installHandlers();
    s_state.store(Made);
    return QFile::decodeName(s_path);
}

void ScratchFolder::empty()
{
    if (s_state.load() != Made)
        return;
    QDir folder(QFile::decodeName(s_path));
    for (const QString &name :
         folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
        folder.remove(name);
}
