// SPDX-License-Identifier: MIT

#include "UploadOptions.h"

#include <QDir>
#include <QFileInfo>

UploadOptions UploadOptions::forUser()
{
    UploadOptions options;
    options.sshFolder = QDir::homePath() + QStringLiteral("/.ssh");
    options.knownHostsFile = options.sshFolder + QStringLiteral("/known_hosts");
    options.sshConfigFiles = {options.sshFolder + QStringLiteral("/config"),
                              QStringLiteral("/etc/ssh/ssh_config")};
    // As for programs built on OpenSSL, a file of authorities named here replaces the system's
    // store; libcurl itself reads no such variable.
    options.caFile = qEnvironmentVariable("SSL_CERT_FILE");
    // Where Git looks: ~/.gitconfig, then its folder under $XDG_CONFIG_HOME, then the system's.
    const QString xdg = qEnvironmentVariable("XDG_CONFIG_HOME");
    options.gitConfigFiles = {
        QDir::homePath() + QStringLiteral("/.gitconfig"),
        (xdg.isEmpty() ? QDir::homePath() + QStringLiteral("/.config") : xdg) +
            QStringLiteral("/git/config"),
        QStringLiteral("/etc/gitconfig")};
    return options;
}

QStringList UploadOptions::privateKeys() const
{
    QStringList keys;
    for (const char *name : {"id_ed25519", "id_ecdsa", "id_rsa"}) {
        const QString path = sshFolder + QLatin1Char('/') + QLatin1String(name);
        if (QFileInfo(path).isFile())
            keys.append(path);
    }
    return keys;
}
