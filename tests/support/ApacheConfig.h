// SPDX-License-Identifier: MIT

#pragma once

#include "Command.h"
#include "TestUser.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// What the tests' Apache servers share: one HTTPS server on 127.0.0.1:`port` with everything
// it writes in `folder`, its `modules` loaded (mod_ssl and the prefork MPM always), serving as
// `user` when run as root; and the lines of its password file.
namespace ApacheConfig {

inline QByteArray httpsServer(const QString &folder, quint16 port, const QString &user,
                              const QStringList &modules, const QString &certificate,
                              const QString &key)
{
    QByteArray config;
    for (const QString &module :
         QStringList{QStringLiteral("mpm_prefork")} + modules + QStringList{QStringLiteral("ssl")})
        config += QStringLiteral("LoadModule %1_module /usr/lib/apache2/modules/mod_%1.so\n")
                      .arg(module)
                      .toUtf8();
    if (TestUser::isRoot())
        config += QStringLiteral("User %1\nGroup %1\n").arg(user).toUtf8();
    config += QStringLiteral("ServerRoot %1\n"
                             "ServerName 127.0.0.1\n"
                             "Listen 127.0.0.1:%2 https\n"
                             "PidFile %1/httpd.pid\n"
                             "DefaultRuntimeDir %1\n"
                             "ErrorLog %1/error.log\n"
                             "LogLevel warn\n"
                             "SSLEngine on\n"
                             "SSLCertificateFile %3\n"
                             "SSLCertificateKeyFile %4\n"
                             "SSLSessionCache none\n")
                  .arg(folder)
                  .arg(port)
                  .arg(certificate, key)
                  .toUtf8();
    return config;
}

// The password file's line for `user`; false, with openssl's words in `error`, when it fails.
inline bool passwordLine(const QString &user, const QString &password, QByteArray *line,
                         QString *error)
{
    const Command hash = Command::run(
        QStringLiteral("openssl"), {QStringLiteral("passwd"), QStringLiteral("-apr1"), password});
    if (!hash.succeeded()) {
        *error = QString::fromUtf8(hash.output);
        return false;
    }
    *line += user.toUtf8() + ':' + hash.output.trimmed() + '\n';
    return true;
}

} // namespace ApacheConfig
