// SPDX-License-Identifier: MIT

#pragma once

#include "ServerProcess.h"

#include <QString>

// Apache with Git's own http-backend over HTTPS for one test, on a free port of 127.0.0.1, in
// one process (-X), with everything it writes in `folder`: the bare repositories in
// `repositories()` are served at address(<name>) + ".git" to users who log in
// with Basic authentication (the address names "localhost", since the TLS library of
// Debian's libgit2 checks a certificate's names only, never its addresses), as "owner", who
// may fetch and push, or "reader", who may only fetch. As root it serves as `user`, who must
// own the repositories.
class GitHttpServer
{
public:
    explicit GitHttpServer(const QString &folder) : m_folder(folder) {}

    bool start(const QString &user, const QString &ownerPassword, const QString &readerPassword,
               const QString &certificate, const QString &key, QString *error);
    quint16 port() const { return m_port; }
    // See ServerProcess.
    void pause() { m_process.pause(); }
    void resume() { m_process.resume(); }
    void cutConnections() { m_process.cutConnections(); }
    QString repositories() const { return m_folder + QStringLiteral("/repos"); }
    QString address(const QString &name) const
    {
        return QStringLiteral("https://localhost:%1/git/%2").arg(m_port).arg(name);
    }

private:
    QString m_folder;
    quint16 m_port = 0;
    ServerProcess m_process;
};
