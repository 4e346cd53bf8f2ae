// SPDX-License-Identifier: MIT

#include "DavServer.h"

#include "ApacheConfig.h"

#include <QDir>

// Sets up a WebDAV site and runs Apache on it: the folder and password file come first, then the
// port, which both the configuration and the start need, and last the server itself. A failure to
// write the passwords ends it before a port is chosen.
bool DavServer::start(const QString &user, const QString &password, const QString &certificate,
                      const QString &key, QString *error)
{
    QDir().mkpath(site());
    if (!ApacheConfig::writePasswords(m_folder, {{user, password}}, error))
        return false;
    m_port = ServerProcess::freePort();
    QByteArray config = ApacheConfig::httpsServer(
        m_folder, m_port, user,
        {QStringLiteral("authz_core"), QStringLiteral("authn_core"), QStringLiteral("authn_file"),
         QStringLiteral("auth_basic"), QStringLiteral("authz_user"), QStringLiteral("dav"),
         QStringLiteral("dav_fs")},
        certificate, key);
    // Every %1 takes the same folder, so AuthUserFile names the very htpasswd that
    // writePasswords() wrote.
    config += QStringLiteral("DAVLockDB %1/davlock\n"
                             "DocumentRoot %1/www\n"
                             "<Directory %1/www>\n"
                             "  Dav On\n"
                             "  AuthType Basic\n"
                             "  AuthName \"Test\"\n"
                             "  AuthUserFile %1/htpasswd\n"
                             "  Require valid-user\n"
                             "</Directory>\n")
                  .arg(m_folder)
                  .toUtf8();
    return ApacheConfig::start(m_process, m_folder, m_port, config, error);
}
