// SPDX-License-Identifier: MIT

#include "GitHttpServer.h"

#include "Command.h"
#include "TestFiles.h"
#include "TestUser.h"

#include <QDir>

bool GitHttpServer::start(const QString &user, const QString &ownerPassword,
                          const QString &readerPassword, const QString &certificate,
                          const QString &key, QString *error)
{
    QDir().mkpath(repositories());
    QByteArray users;
    for (const auto &[name, password] : {std::pair{QStringLiteral("owner"), ownerPassword},
                                         std::pair{QStringLiteral("reader"), readerPassword}}) {
        const Command hash = Command::run(
            QStringLiteral("openssl"), {QStringLiteral("passwd"), QStringLiteral("-apr1"), password});
        if (!hash.succeeded()) {
            *error = QString::fromUtf8(hash.output);
            return false;
        }
        users += name.toUtf8() + ':' + hash.output.trimmed() + '\n';
    }
    TestFiles::write(m_folder + QStringLiteral("/htpasswd"), users);
    m_port = ServerProcess::freePort();
    // Pushing goes through git-receive-pack, which is forbidden to the reader.
    const QString modules = QStringLiteral("/usr/lib/apache2/modules/");
    QByteArray config;
    for (const char *module : {"mpm_prefork", "authz_core", "authn_core", "authn_file",
                               "auth_basic", "authz_user", "alias", "cgi", "env", "rewrite", "ssl"})
        config += QStringLiteral("LoadModule %1_module %2mod_%1.so\n")
                      .arg(QLatin1String(module), modules)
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
                             "SSLSessionCache none\n"
                             "DocumentRoot %1/repos\n"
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
                  .arg(m_port)
                  .arg(certificate, key)
                  .toUtf8();
    const QString path = m_folder + QStringLiteral("/httpd.conf");
    TestFiles::write(path, config);
    return m_process.start(QStringLiteral("/usr/sbin/apache2"),
                           {QStringLiteral("-X"), QStringLiteral("-f"), path}, m_port, error);
}
