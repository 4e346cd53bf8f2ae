// SPDX-License-Identifier: MIT

#include "GitHttpServer.h"

#include "ApacheConfig.h"

#include <QDir>

// Serves the Git repositories under one folder over HTTPS through git-http-backend, with one
// account that may push and one that may only fetch. The passwords are written first, then the
// port is chosen and put into the configuration, and Apache is started with both. `user` is the
// system account Apache runs as under root, not a login.
bool GitHttpServer::start(const QString &user, const QString &ownerPassword,
                          const QString &readerPassword, const QString &certificate,
                          const QString &key, QString *error)
{
    QDir().mkpath(repositories());
    // The rewrite condition below compares the login with "reader", so the two names must stay the
    // same.
    if (!ApacheConfig::writePasswords(
            m_folder,
            {{QStringLiteral("owner"), ownerPassword}, {QStringLiteral("reader"), readerPassword}},
            error))
        return false;
    m_port = ServerProcess::freePort();
    QByteArray config = ApacheConfig::httpsServer(
        m_folder, m_port, user,
        {QStringLiteral("authz_core"), QStringLiteral("authn_core"), QStringLiteral("authn_file"),
         QStringLiteral("auth_basic"), QStringLiteral("authz_user"), QStringLiteral("alias"),
         QStringLiteral("cgi"), QStringLiteral("env"), QStringLiteral("rewrite")},
        certificate, key);
    // Pushing goes through git-receive-pack, which is forbidden to the reader.
    config += QStringLiteral("DocumentRoot %1/repos\n"
                             "SetEnv GIT_PROJECT_ROOT %1/repos\n"
                             "SetEnv GIT_HTTP_EXPORT_ALL 1\n"
                             "SetEnv HOME %1\n"
                             "ScriptAlias /git/ /usr/lib/git-core/git-http-backend/\n"
                             "<Location /git/>\n"
                             "  AuthType Basic\n"
                             "  AuthName \"Git\"\n"
                             "  AuthUserFile %1/htpasswd\n"
                             "  Require valid-user\n"
                             "  RewriteEngine On\n"
                             "  RewriteCond %{REMOTE_USER} =reader\n"
                             "  RewriteCond \"%{REQUEST_URI}?%{QUERY_STRING}\" git-receive-pack\n"
                             "  RewriteRule .* - [F]\n"
                             "</Location>\n")
                  .arg(m_folder)
                  .toUtf8();
    // By now arg() has replaced just %1, leaving Apache's own %{REMOTE_USER} as it stands. A push
    // that begins with info/refs?service=git-receive-pack is matched through its query string.
    return ApacheConfig::start(m_process, m_folder, m_port, config, error);
}
