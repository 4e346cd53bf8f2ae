// SPDX-License-Identifier: MIT

#pragma once

#include "ServerProcess.h"

#include <QString>
#include <QStringList>

// OpenSSH's sshd for one test, on a free port of 127.0.0.1, with its own config and host key
// in `folder`, letting `user` in by the public key `authorizedKey` or by password, with SFTP
// and nothing else, or Git's git-shell alone. It writes nothing outside `folder`. A second port
// serves SFTP as a server that cannot replace a file in one step does: OpenSSH's posix-rename is
// refused there.
class SshServer
{
public:
    explicit SshServer(const QString &folder) : m_folder(folder) {}

    // The kinds of host key the server holds ("ed25519", "ecdsa", "rsa"), before start();
    // the first is the one knownHostsLine() gives. ED25519 alone unless set.
    void setHostKeyKinds(const QStringList &kinds) { m_kinds = kinds; }
    // Lets the user run Git's fetch and push through git-shell in place of SFTP, before start().
    void serveGit() { m_command = QStringLiteral("git-shell -c \"$SSH_ORIGINAL_COMMAND\""); }
    bool start(const QString &user, const QString &authorizedKey, QString *error);
    void stop() { m_process.stop(); }
    // Lets the user in by `publicKey` too, from the next login on.
    bool authorize(const QString &publicKey) const;
    void cutConnections() { m_process.cutConnections(); }
    // See ServerProcess.
    void pause() { m_process.pause(); }
    void resume() { m_process.resume(); }

    quint16 port() const { return m_port; }
    quint16 plainRenamePort() const { return m_plainRenamePort; }
    // The known_hosts line of this server's key; for `port` when given (a relay's).
    QString knownHostsLine(quint16 port = 0) const;
    // A line for this server with another key of the same type, as after a change of key.
    QString otherKeyLine() const;
    // The public half of the host key of `kind`.
    QString publicKeyFile(const QString &kind) const;

private:
    QString m_folder;
    QStringList m_kinds{QStringLiteral("ed25519")};
    QString m_command = QStringLiteral("internal-sftp");
    quint16 m_port = 0;
    quint16 m_plainRenamePort = 0;
    ServerProcess m_process;
};
