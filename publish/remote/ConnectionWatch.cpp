// SPDX-License-Identifier: MIT

#include "ConnectionWatch.h"

#include "RemoteFolder.h"
#include "UploadInteraction.h"
#include "UploadOptions.h"

#include <QDir>
#include <QFile>

#include <linux/tcp.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// How often the watch looks, and so how soon a Cancel or a limit takes effect: as often as the
// other protocols' sessions look.
constexpr auto LookEvery = std::chrono::milliseconds(RemoteFolder::LookEveryMs);

bool isTcp(int fd)
{
    int domain = 0;
    int type = 0;
    socklen_t size = sizeof domain;
    if (::getsockopt(fd, SOL_SOCKET, SO_DOMAIN, &domain, &size) != 0)
        return false;
    // getsockopt wrote the length of its answer into size, so it is set afresh for each call.
    size = sizeof type;
    if (::getsockopt(fd, SOL_SOCKET, SO_TYPE, &type, &size) != 0)
        return false;
    return (domain == AF_INET || domain == AF_INET6) && type == SOCK_STREAM;
}

// The process's open sockets, each with the inode that tells it from a later one under the
// same number.
QList<std::pair<int, quint64>> sockets()
{
    QList<std::pair<int, quint64>> found;
    // The entries are links to targets such as "socket:[123]", which no path leads to; QDir lists
    // such broken links only with QDir::System.
    const QStringList fds =
        QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::System | QDir::Files);
    for (const QString &name : fds) {
        bool number = false;
        const int fd = name.toInt(&number);
        struct stat info;
        // A descriptor may be closed between the listing and this line, the listing's own among
        // them; fstat then fails and it is skipped.
        if (number && ::fstat(fd, &info) == 0 && S_ISSOCK(info.st_mode) && isTcp(fd))
            found.append({fd, quint64(info.st_ino)});
    }
    return found;
}

} // namespace

ConnectionWatch::ConnectionWatch(UploadInteraction &interaction, const UploadOptions &options,
                                 const QString &shownName)
    : m_interaction(interaction), m_shownName(shownName),
      m_connectMs(1000 * qint64(options.connectTimeoutSeconds)),
      m_stallMs(1000 * qint64(options.stallSeconds))
{
    // Filled before the thread starts, which reads it without a lock.
    for (const auto &[fd, inode] : sockets())
        m_before.insert(inode);
    m_quiet.start();
    m_thread = std::thread([this] { run(); });
}

ConnectionWatch::~ConnectionWatch()
{
    {
        // Under the mutex, so that the change cannot fall between run()'s test of m_ending and its
        // sleep, which would miss the wake-up.
        const std::lock_guard lock(m_mutex);
        m_ending = true;
    }
    m_wake.notify_all();
    m_thread.join();
}

bool ConnectionWatch::progress(qint64 done, qint64 total)
{
    const std::lock_guard lock(m_asking);
    return ask(done, total);
}

bool ConnectionWatch::ask(qint64 done, qint64 total)
{
    // Once tripped, the interaction is not asked again, and a Cancel stays in force.
    if (!tripped() && !m_interaction.progress(m_shownName, done, total))
        m_cancelled = true;
    return !tripped();
}

bool ConnectionWatch::trustUnknownServer(const QString &host, int port, const QString &keyType,
                                         const QString &fingerprint)
{
    // Held until the user has answered; look() then fails to get it and starts the quiet time
    // anew.
    const std::lock_guard lock(m_asking);
    if (tripped())
        return false;
    return m_interaction.trustUnknownServer(host, port, keyType, fingerprint);
}

void ConnectionWatch::run()
{
    std::unique_lock lock(m_mutex);
    // False means that the time ran out with m_ending still unset, so it is time to look; true
    // ends the thread.
    while (!m_wake.wait_for(lock, LookEvery, [this] { return m_ending; })) {
        // Released for the look, so that the destructor can set m_ending meanwhile.
        lock.unlock();
        look();
        lock.lock();
    }
}

QList<ConnectionWatch::Connection> ConnectionWatch::newConnections() const
{
    QList<Connection> connections;
    for (const auto &[fd, inode] : sockets())
        if (!m_before.contains(inode))
            connections.append({fd, inode});
    return connections;
}

void ConnectionWatch::look()
{
    // A question or a progress step of the library's own thread is open: the user's time.
    bool busy = true;
    // Tried rather than waited for, so that an open question does not hold up the watch.
    if (m_asking.try_lock()) {
        busy = false;
        ask(0, 0);
        m_asking.unlock();
    }
    const QList<Connection> connections = newConnections();
    if (tripped()) {
        // Repeated at every look after the trip, which also catches connections opened since.
        shut(connections);
        return;
    }
    quint64 moved = 0;
    bool heard = false;
    for (const Connection &connection : connections) {
        tcp_info info{};
        socklen_t size = sizeof info;
        if (::getsockopt(connection.fd, IPPROTO_TCP, TCP_INFO, &info, &size) != 0)
            continue;
        // Sent bytes count only once the other side acknowledged them; data waiting in the send
        // buffer is no movement.
        moved += info.tcpi_bytes_received + info.tcpi_bytes_acked;
        heard = heard || info.tcpi_bytes_received > 0;
    }
    m_heard = heard;
    // Any difference counts, not just a rise: when a connection closes, its bytes leave the sum.
    if (busy || connections.isEmpty() || moved != m_moved) {
        m_moved = moved;
        m_quiet.start();
        return;
    }
    // With the default limits, 25 quiet seconds trip the watch if no byte has come yet (20000 ms),
    // but not after the first one (60000 ms).
    if (m_quiet.elapsed() >= (heard ? m_stallMs : m_connectMs)) {
        m_stalled = true;
        shut(connections);
    }
}

void ConnectionWatch::shut(const QList<Connection> &connections) const
{
    // The sockets are shut but not closed: the descriptors belong to the library, and a closed
    // number could be given to another file while it still uses it.
    for (const Connection &connection : connections) {
        // A connection still being made is dissolved; one made is shut both ways. Either way
        // the library's blocked call returns with an error.
        ::shutdown(connection.fd, SHUT_RDWR);
        sockaddr unspecified{};
        unspecified.sa_family = AF_UNSPEC;
        ::connect(connection.fd, &unspecified, sizeof unspecified);
    }
}
