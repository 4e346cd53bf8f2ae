// SPDX-License-Identifier: MIT

#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <functional>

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
    void stop();

private:
    bool startUntil(const QString &program, const QStringList &arguments,
                    const std::function<bool()> &ready, const QString &notReady, QString *error,
                    const QProcessEnvironment &environment);

    QProcess m_process;
};
