// SPDX-License-Identifier: MIT

#pragma once

#include "Command.h"
#include "ServerProcess.h"
#include "TestFiles.h"
#include "TestUser.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <utility>

// What the tests' Apache servers share: one HTTPS server on 127.0.0.1:`port` with everything
// it writes in `folder`, its `modules` loaded (mod_ssl and the prefork MPM always), serving as
// `user` when run as root; its password file; and its start.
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

// Writes the password file `folder`/htpasswd, which Basic authentication reads, with a line
// for each user and password; false, with openssl's words in `error`, when it fails.
inline bool writePasswords(const QString &folder, const QList<std::pair<QString, QString>> &users,
                           QString *error)
{
    QByteArray lines;
    for (const auto &[user, password] : users) {
        const Command hash =
            Command::run(QStringLiteral("openssl"),
                         {QStringLiteral("passwd"), QStringLiteral("-apr1"), password});
        if (!hash.succeeded()) {
            *error = QString::fromUtf8(hash.output);
            return false;
        }
        lines += user.toUtf8() + ':' + hash.output.trimmed() + '\n';
    }
    if (TestFiles::write(folder + QStringLiteral("/htpasswd"), lines))
        return true;
    *error = QStringLiteral("%1/htpasswd could not be written").arg(folder);
    return false;
}

// Writes `config` to `folder`/httpd.conf and runs Apache with it in one process (-X) as
// `process`, listening on `port`.
inline bool start(ServerProcess &process, const QString &folder, quint16 port,
                  const QByteArray &config, QString *error)
{
    const QString path = folder + QStringLiteral("/httpd.conf");
    if (!TestFiles::write(path, config)) {
        *error = path + QStringLiteral(" could not be written");
        return false;
    }
    return process.start(QStringLiteral("/usr/sbin/apache2"),
                         {QStringLiteral("-X"), QStringLiteral("-f"), path}, port, error);
}

} // namespace ApacheConfig
