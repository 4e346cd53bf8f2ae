// SPDX-License-Identifier: MIT

#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

// A server a test starts on a free port of 127.0.0.1 in the foreground. It is killed, with
// every process it forked for its connections, when the object goes, so that no server
// outlives the test even when the test fails halfway.
class ServerProcess
{
public:
    ServerProcess() = default;
    ~ServerProcess() { stop(); }
    ServerProcess(const ServerProcess &) = delete;
    ServerProcess &operator=(const ServerProcess &) = delete;

    // A port of 127.0.0.1 that nothing listens on just now.
    static quint16 freePort();

    // Starts `program` and waits up to 10 s until `port` takes connections. On failure the
    // server's output is in `error`.
    bool start(const QString &program, const QStringList &arguments, quint16 port, QString *error);
    // The same for a server that says otherwise that it is ready: `ready` is asked until it
    // gives true.
    bool start(const QString &program, const QStringList &arguments,
               const std::function<bool()> &ready, QString *error,
               const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment());
    // Kills the processes the server forked for its connections; the server itself goes on.
    void cutConnections();
    // Stops the server and every process it forked (SIGSTOP), as a host that hangs: it takes
    // new connections into the system's queue and answers nothing. They go on (SIGCONT) on
    // resume(), when the server is stopped, or after `longest` at the latest, so that no test
    // leaves a stopped process behind even when what it tests never returns.
    void pause(std::chrono::milliseconds longest = std::chrono::seconds(60));
    void resume();
    void stop();

private:
    bool startUntil(const QString &program, const QStringList &arguments,
                    const std::function<bool()> &ready, const QString &notReady, QString *error,
                    const QProcessEnvironment &environment);
    void signalAll(int signal);

    QProcess m_process;
    std::mutex m_mutex;
    std::condition_variable m_resumed;
    bool m_paused = false;
    std::thread m_resumeAtLatest;
};
