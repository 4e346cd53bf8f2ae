// SPDX-License-Identifier: MIT

#pragma once

#include "SshServer.h"
#include "TestUser.h"

#include <QString>
#include <memory>

// Everything an SFTP upload test needs in its folder `root`: a client key in home/.ssh (the
// tests' HOME), the test user with its home in user/, and an sshd on a free port that lets the
// user in by that key (or by password, as root). No agent of the developer's own takes part.
class SshFixture
{
public:
    // With `git`, the server runs Git's fetch and push through git-shell in place of SFTP.
    bool start(const QString &root, QString *error, bool git = false);

    TestUser &user() const { return *m_user; }
    SshServer &server() const { return *m_server; }
    QString sshFolder() const { return m_root + QStringLiteral("/home/.ssh"); }
    QString knownHostsFile() const { return sshFolder() + QStringLiteral("/known_hosts"); }
    QString clientKey() const { return sshFolder() + QStringLiteral("/id_ed25519"); }
    // The host key's SHA256 fingerprint as ssh-keygen shows it.
    QString fingerprint() const { return m_fingerprint; }
    // known_hosts holding `line` alone.
    bool knowOnly(const QString &line) const;

private:
    QString m_root;
    QString m_fingerprint;
    std::unique_ptr<TestUser> m_user;
    std::unique_ptr<SshServer> m_server;
};
