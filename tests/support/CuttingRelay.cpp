// SPDX-License-Identifier: MIT

#include "CuttingRelay.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Passes bytes between clients and one loopback server until a condition breaks every connection.
// start() opens the listener and an acceptor thread, which pairs each client with its own server
// connection and gives the pair two relay threads, one for each direction. The thread reading from
// the server asks the condition before passing a piece on and, once it holds, drops that piece and
// shuts all sockets down. The mutex guards the pairs and the condition, and the pairs' descriptors
// stay open until the destructor.
sockaddr_in loopback(quint16 port)
{
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

bool writeAll(int fd, const char *data, ssize_t size)
{
    while (size > 0) {
        // send() may take part of the data: of 65536 bytes with 40000 taken, the loop goes on with
        // the last 25536. MSG_NOSIGNAL turns a closed peer into an error, where SIGPIPE would end
        // the process.
        const ssize_t n = ::send(fd, data, size_t(size), MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        data += n;
        size -= n;
    }
    return true;
}

} // namespace

CuttingRelay::~CuttingRelay()
{
    m_stopping = true;
    if (m_listener >= 0)
        ::shutdown(m_listener, SHUT_RDWR);
    // Joined first, so that no pair or relay thread is added while the lists below are walked.
    if (m_acceptor.joinable())
        m_acceptor.join();
    {
        const std::lock_guard lock(m_mutex);
        for (const Pair &pair : m_pairs) {
            ::shutdown(pair.client, SHUT_RDWR);
            ::shutdown(pair.server, SHUT_RDWR);
        }
    }
    // The relay threads take the mutex themselves, so they are joined without it; closing waits
    // for them, lest a descriptor number be reused under a running thread.
    for (std::thread &relay : m_relays)
        relay.join();
    for (const Pair &pair : m_pairs) {
        ::close(pair.client);
        ::close(pair.server);
    }
    if (m_listener >= 0)
        ::close(m_listener);
}

bool CuttingRelay::start(QString *error)
{
    m_listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // Port 0 lets the system choose; getsockname() then puts the chosen port into `address`.
    sockaddr_in address = loopback(0);
    socklen_t size = sizeof address;
    if (m_listener < 0 ||
        ::bind(m_listener, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0 ||
        ::listen(m_listener, 8) != 0 ||
        ::getsockname(m_listener, reinterpret_cast<sockaddr *>(&address), &size) != 0) {
        *error = QStringLiteral("the relay cannot listen: %1")
                     .arg(QString::fromLocal8Bit(strerror(errno)));
        return false;
    }
    m_port = ntohs(address.sin_port);
    m_acceptor = std::thread([this] { accept(); });
    return true;
}

void CuttingRelay::cutWhen(std::function<bool()> condition, bool thenRefuse)
{
    const std::lock_guard lock(m_mutex);
    m_condition = std::move(condition);
    m_thenRefuse = thenRefuse;
}

void CuttingRelay::accept()
{
    while (!m_stopping) {
        const int client = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0) {
            if (errno == EINTR || errno == ECONNABORTED)
                continue;
            return;
        }
        const int server = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        const sockaddr_in address = loopback(m_serverPort);
        if (server < 0 ||
            ::connect(server, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0) {
            ::close(client);
            if (server >= 0)
                ::close(server);
            continue;
        }
        const std::lock_guard lock(m_mutex);
        // A list keeps its elements in place as it grows, so the pointer the two threads hold
        // stays valid.
        Pair *pair = &m_pairs.emplace_back(Pair{client, server});
        m_relays.emplace_back([this, pair] { relay(pair, false); });
        m_relays.emplace_back([this, pair] { relay(pair, true); });
    }
}

void CuttingRelay::relay(Pair *pair, bool fromServer)
{
    const int from = fromServer ? pair->server : pair->client;
    const int to = fromServer ? pair->client : pair->server;
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t n = ::recv(from, buffer, sizeof buffer, 0);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            ::shutdown(to, SHUT_WR);
            return;
        }
        if (fromServer && !m_cut) {
            bool cut = false;
            {
                const std::lock_guard lock(m_mutex);
                // Runs with the mutex held, so the condition must not call cutWhen().
                cut = m_condition && m_condition();
            }
            if (cut) {
                cutAll();
                return;
            }
        }
        if (!writeAll(to, buffer, n))
            return;
    }
}

void CuttingRelay::cutAll()
{
    const std::lock_guard lock(m_mutex);
    m_cut = true;
    m_condition = nullptr;
    // A listening socket shut down takes no more connections: they are refused. It goes first,
    // so that the client, hearing of the cut, finds it shut already.
    if (m_thenRefuse)
        ::shutdown(m_listener, SHUT_RDWR);
    for (const Pair &pair : m_pairs) {
        ::shutdown(pair.client, SHUT_RDWR);
        ::shutdown(pair.server, SHUT_RDWR);
    }
}
