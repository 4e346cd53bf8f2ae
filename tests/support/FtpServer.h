// SPDX-License-Identifier: MIT

#pragma once

#include "ServerProcess.h"

#include <QString>

// vsftpd for one test on a free port of 127.0.0.1, with its config in `folder`: local users
// log in with their password and start in their home. With a certificate it demands TLS for
// the login and the data (FTPS); without one it speaks plain FTP. vsftpd runs as root only.
class FtpServer
{
public:
    explicit FtpServer(const QString &folder) : m_folder(folder) {}

    // `certificate` and `key` empty for plain FTP.
    bool start(const QString &certificate, const QString &key, QString *error);
    quint16 port() const { return m_port; }
    // See ServerProcess.
    void pause() { m_process.pause(); }
    void resume() { m_process.resume(); }

private:
    QString m_folder;
    quint16 m_port = 0;
    ServerProcess m_process;
};
