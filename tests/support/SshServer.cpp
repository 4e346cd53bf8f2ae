// SPDX-License-Identifier: MIT

#include "SshServer.h"

#include "Command.h"
#include "TestFiles.h"

#include <QDir>
#include <QFile>

namespace {

// Prepares and runs an sshd whose files all lie in m_folder. start() makes the keys that are
// missing, writes authorized_keys and a config with two ports, and leaves the process to
// m_process. Host keys already in the folder are used again, so a server started anew keeps its
// identity. The known_hosts lines are put together from the public key files on disk and the
// chosen port, so they need start() first.
bool makeKey(const QString &path, QString *error, const QString &kind = QStringLiteral("ed25519"))
{
    const Command keygen =
        Command::run(QStringLiteral("ssh-keygen"),
                     {QStringLiteral("-q"), QStringLiteral("-t"), kind, QStringLiteral("-N"),
                      QString(), QStringLiteral("-f"), path});
    if (!keygen.succeeded())
        *error = QString::fromUtf8(keygen.output);
    return keygen.succeeded();
}

// Trimmed because ssh-keygen ends the file with a newline; empty when the file cannot be read.
QString publicKey(const QString &path)
{
    QFile file(path + QStringLiteral(".pub"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).trimmed();
}

} // namespace

bool SshServer::start(const QString &user, const QString &authorizedKey, QString *error)
{
    const QString hostKey = m_folder + QStringLiteral("/host_key");
    // The other key is made only together with the host key and of the same kind, so a later
    // start() finds the pair unchanged.
    if (!QFile::exists(hostKey) &&
        !(makeKey(hostKey, error, m_kinds.value(0)) &&
          makeKey(m_folder + QStringLiteral("/other_key"), error, m_kinds.value(0))))
        return false;
    QString hostKeys = QStringLiteral("HostKey ") + hostKey + QLatin1Char('\n');
    // The first kind has the plain name: with "ed25519" and "rsa" the files are host_key and
    // host_key_rsa. publicKeyFile() counts on the same naming.
    for (const QString &kind : m_kinds.mid(1)) {
        const QString path = m_folder + QStringLiteral("/host_key_") + kind;
        if (!QFile::exists(path) && !makeKey(path, error, kind))
            return false;
        hostKeys += QStringLiteral("HostKey ") + path + QLatin1Char('\n');
    }
    const QString authorized = m_folder + QStringLiteral("/authorized_keys");
    // Replaces the whole file, so keys added by authorize() last until the next start().
    TestFiles::write(authorized, authorizedKey.toUtf8() + '\n');
    // sshd reads this file with the rights of the user who logs in, so others than its owner must
    // be able to read it.
    QFile::setPermissions(authorized, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                          QFile::ReadOther);
    m_port = ServerProcess::freePort();
    // freePort() has closed its socket by the time it returns, so the kernel may give the same
    // number twice.
    do
        m_plainRenamePort = ServerProcess::freePort();
    while (m_plainRenamePort == m_port);
    // The second port's SFTP refuses to replace a file in one step; Git is served alike on both.
    const QString plainRenameCommand = m_command == QLatin1String("internal-sftp")
                                           ? QStringLiteral("internal-sftp -P posix-rename")
                                           : m_command;
    const QString config = m_folder + QStringLiteral("/sshd_config");
    // The two single arg() calls fill %1 and both places of %2; the last call fills %3 to %7 in
    // one pass, so a percent sign in a path is not taken for a place. The Match block stands last
    // because it reaches to the end of the file, and its ForceCommand overrides the general one on
    // the second port.
    TestFiles::write(config, QStringLiteral("ListenAddress 127.0.0.1:%1\n"
                                            "ListenAddress 127.0.0.1:%2\n"
                                            "%3"
                                            "AuthorizedKeysFile %4\n"
                                            "PidFile none\n"
                                            "UsePAM no\n"
                                            "StrictModes no\n"
                                            "AllowUsers %5\n"
                                            "PasswordAuthentication yes\n"
                                            "KbdInteractiveAuthentication no\n"
                                            "MaxAuthTries 10\n"
                                            "LogLevel ERROR\n"
                                            "Subsystem sftp internal-sftp\n"
                                            "ForceCommand %6\n"
                                            "Match LocalPort %2\n"
                                            "  ForceCommand %7\n")
                                 .arg(m_port)
                                 .arg(m_plainRenamePort)
                                 .arg(hostKeys, authorized, user, m_command, plainRenameCommand)
                                 .toUtf8());
    // sshd run as root wants its empty privilege separation folder.
    QDir().mkpath(QStringLiteral("/run/sshd"));
    // -D keeps sshd in the foreground, where m_process can watch it, and -e sends its log to
    // standard error, which ends up in `error` on failure.
    return m_process.start(
        QStringLiteral("/usr/sbin/sshd"),
        {QStringLiteral("-D"), QStringLiteral("-e"), QStringLiteral("-f"), config}, m_port, error);
}

bool SshServer::authorize(const QString &publicKey) const
{
    QFile authorized(m_folder + QStringLiteral("/authorized_keys"));
    return authorized.open(QIODevice::Append) &&
           authorized.write(publicKey.trimmed().toUtf8() + '\n') > 0;
}

QString SshServer::knownHostsLine(quint16 port) const
{
    return QStringLiteral("[127.0.0.1]:%1 ").arg(port ? port : m_port) +
           publicKey(m_folder + QStringLiteral("/host_key"));
}

QString SshServer::publicKeyFile(const QString &kind) const
{
    return (kind == m_kinds.value(0) ? m_folder + QStringLiteral("/host_key")
                                     : m_folder + QStringLiteral("/host_key_") + kind) +
           QStringLiteral(".pub");
}

QString SshServer::otherKeyLine() const
{
    return QStringLiteral("[127.0.0.1]:%1 ").arg(m_port) +
           publicKey(m_folder + QStringLiteral("/other_key"));
}
