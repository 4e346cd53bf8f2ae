// SPDX-License-Identifier: MIT

#pragma once

#include "ServerProcess.h"

#include <QString>

// Apache with mod_dav over HTTPS for one test on a free port of 127.0.0.1, in one process
// (-X), with everything it writes in `folder`: `www` there takes PUT, MOVE and DELETE from
// `user` with `password` (Basic authentication). As root it serves as `user`, who must own
// `www`.
class DavServer
{
public:
    explicit DavServer(const QString &folder) : m_folder(folder) {}

    bool start(const QString &user, const QString &password, const QString &certificate,
               const QString &key, QString *error);
    quint16 port() const { return m_port; }
    // See ServerProcess.
    void pause() { m_process.pause(); }
    void resume() { m_process.resume(); }
    QString site() const { return m_folder + QStringLiteral("/www"); }

private:
    QString m_folder;
    quint16 m_port = 0;
    ServerProcess m_process;
};
