// SPDX-License-Identifier: MIT

#pragma once

#include <QElapsedTimer>
#include <QSet>
#include <QString>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

class UploadInteraction;
struct UploadOptions;

// Keeps the time limits and the Cancel for a library that has none of its own and blocks in
// its reads and writes (libgit2): a thread of its own looks every tenth of a second whether the
// user cancelled, and at the TCP connections opened since the watch began. When the user
// cancels, or nothing moves on them for the options' limit (the connect limit until the server
// sent its first byte, the stall limit after it), it shuts them, so that the blocked read or
// write returns at once, and keeps shutting every one opened after that. Time spent in a
// question to the user, or in the library's own work with no connection open, is not the
// server's.
//
// Every call to the interaction goes through the watch, one at a time, so that the library's
// thread and the watch's never ask it at once.
class ConnectionWatch
{
public:
    // The progress is told under `shownName`.
    ConnectionWatch(UploadInteraction &interaction, const UploadOptions &options,
                    const QString &shownName);
    ~ConnectionWatch();
    ConnectionWatch(const ConnectionWatch &) = delete;
    ConnectionWatch &operator=(const ConnectionWatch &) = delete;

    // The interaction's progress; false once the watch tripped, for whatever reason.
    bool progress(qint64 done, qint64 total);
    // The interaction's question about an unknown server.
    bool trustUnknownServer(const QString &host, int port, const QString &keyType,
                            const QString &fingerprint);

    bool cancelled() const { return m_cancelled; }
    // The server did not answer within the limit.
    bool stalled() const { return m_stalled; }
    // Some byte came from the server on the connections open when the watch last looked.
    bool heardFromServer() const { return m_heard; }

private:
    struct Connection
    {
        int fd;
        quint64 inode;
    };

    // The user cancelled, or the server did not answer within the limit.
    bool tripped() const { return m_cancelled || m_stalled; }
    // The interaction's progress, asked with m_asking held until the watch trips.
    bool ask(qint64 done, qint64 total);
    void run();
    void look();
    // The TCP sockets of the process that were not there when the watch began.
    QList<Connection> newConnections() const;
    void shut(const QList<Connection> &connections) const;

    UploadInteraction &m_interaction;
    const QString m_shownName;
    const qint64 m_connectMs;
    const qint64 m_stallMs;
    QSet<quint64> m_before;

    std::mutex m_asking;
    std::atomic<bool> m_cancelled = false;
    std::atomic<bool> m_stalled = false;
    std::atomic<bool> m_heard = false;

    // The watch's own thread only.
    QElapsedTimer m_quiet;
    quint64 m_moved = 0;

    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_ending = false;
    std::thread m_thread;
};
