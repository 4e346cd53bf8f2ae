// SPDX-License-Identifier: MIT

#pragma once

#include "ServerProcess.h"

#include <QString>

// OpenSSH's sshd for one test, on a free port of 127.0.0.1, with its own config and host key
// in `folder`, letting `user` in by the public key `authorizedKey` or by password, with SFTP
// and nothing else. It writes nothing outside `folder`.
class SshServer
{
public:
    explicit SshServer(const QString &folder) : m_folder(folder) {}

    bool start(const QString &user, const QString &authorizedKey, QString *error);
    void stop() { m_process.stop(); }
    void cutConnections() { m_process.cutConnections(); }

    quint16 port() const { return m_port; }
    // The known_hosts line of this server's key; for `port` when given (a relay's).
    QString knownHostsLine(quint16 port = 0) const;
    // A line for this server with another key of the same type, as after a change of key.
    QString otherKeyLine() const;

private:
    QString m_folder;
    quint16 m_port = 0;
    ServerProcess m_process;
};
