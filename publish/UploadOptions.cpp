// SPDX-License-Identifier: MIT

#include "UploadOptions.h"

#include <QDir>

UploadOptions UploadOptions::forUser()
{
    UploadOptions options;
    options.sshFolder = QDir::homePath() + QStringLiteral("/.ssh");
    options.knownHostsFile = options.sshFolder + QStringLiteral("/known_hosts");
    options.sshConfigFiles = {options.sshFolder + QStringLiteral("/config"),
                              QStringLiteral("/etc/ssh/ssh_config")};
    return options;
}
