// SPDX-License-Identifier: MIT

#include "FtpServer.h"

#include "TestFiles.h"

#include <QDir>
#include <QFile>

// Writes a vsftpd configuration into the folder and starts the server on it, as plain FTP or with
// TLS. The sandbox folder and the port come first because the configuration names both. Whether
// `certificate` is empty is the only switch between the two modes; `key` is not looked at without
// it. The result and `error` are those of the server process.
bool FtpServer::start(const QString &certificate, const QString &key, QString *error)
{
    // vsftpd refuses an empty folder for its sandbox that anyone but root may write.
    const QString empty = m_folder + QStringLiteral("/empty");
    QDir().mkpath(empty);
    // Leaves read and enter rights to the owner and others, and write to nobody. This has to
    // follow mkpath(), which creates the folder with default rights.
    QFile::setPermissions(empty,
                          QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther);
    m_port = ServerProcess::freePort();
    // vsftpd accepts no spaces around `=`. With background=NO it stays in the foreground, so the
    // process that m_process starts is the server itself.
    QByteArray config = QStringLiteral("listen=YES\n"
                                       "listen_address=127.0.0.1\n"
                                       "listen_port=%1\n"
                                       "background=NO\n"
                                       "anonymous_enable=NO\n"
                                       "local_enable=YES\n"
                                       "write_enable=YES\n"
                                       "local_umask=022\n"
                                       "pam_service_name=vsftpd\n"
                                       "secure_chroot_dir=%2\n"
                                       "seccomp_sandbox=NO\n"
                                       "xferlog_enable=NO\n"
                                       "dual_log_enable=NO\n"
                                       "syslog_enable=NO\n"
                                       "vsftpd_log_file=%3/vsftpd.log\n"
                                       "pasv_address=127.0.0.1\n")
                            .arg(m_port)
                            .arg(empty, m_folder)
                            .toUtf8();
    if (!certificate.isEmpty()) {
        // Numbering starts again at %1, since this text is filled in before it is appended.
        // Without require_ssl_reuse=NO vsftpd would turn away data connections that do not reuse
        // the TLS session of the control connection.
        config += QStringLiteral("ssl_enable=YES\n"
                                 "rsa_cert_file=%1\n"
                                 "rsa_private_key_file=%2\n"
                                 "force_local_logins_ssl=YES\n"
                                 "force_local_data_ssl=YES\n"
                                 "require_ssl_reuse=NO\n")
                      .arg(certificate, key)
                      .toUtf8();
    }
    const QString path = m_folder + QStringLiteral("/vsftpd.conf");
    TestFiles::write(path, config);
    return m_process.start(QStringLiteral("/usr/sbin/vsftpd"), {path}, m_port, error);
}
