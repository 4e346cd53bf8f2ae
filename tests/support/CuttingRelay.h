// SPDX-License-Identifier: MIT

#pragma once

#include <QString>
#include <atomic>
#include <functional>
#include <list>
#include <mutex>
#include <thread>

// A TCP relay on a free port of 127.0.0.1 to a server's port on 127.0.0.1, for a connection
// that breaks at an exact moment: once the condition given to cutWhen() holds, the next bytes
// the server sends are never passed on and every connection the relay carries is cut, so the
// client learns nothing of what the server did last. Connections made after the cut are
// relayed as before, or refused as by a server that is gone.
class CuttingRelay
{
public:
    explicit CuttingRelay(quint16 serverPort) : m_serverPort(serverPort) {}
    ~CuttingRelay();
    CuttingRelay(const CuttingRelay &) = delete;
    CuttingRelay &operator=(const CuttingRelay &) = delete;

    bool start(QString *error);
    quint16 port() const { return m_port; }

    // `condition` is asked on the relay's threads, before each piece the server sends, until
    // it holds once. With `thenRefuse`, no connection is taken after the cut.
    void cutWhen(std::function<bool()> condition, bool thenRefuse);
    bool hasCut() const { return m_cut; }

private:
    struct Pair
    {
        int client = -1;
        int server = -1;
    };

    void accept();
    void relay(Pair *pair, bool fromServer);
    void cutAll();

    quint16 m_serverPort;
    quint16 m_port = 0;
    int m_listener = -1;
    std::thread m_acceptor;
    std::mutex m_mutex;
    std::list<Pair> m_pairs;
    std::list<std::thread> m_relays;
    std::function<bool()> m_condition;
    bool m_thenRefuse = false;
    std::atomic<bool> m_cut = false;
    std::atomic<bool> m_stopping = false;
};
