// SPDX-License-Identifier: MIT

#include "SmallFolder.h"

#include "Command.h"

#include <QDir>
#include <QFile>

#include <sys/mount.h>

// Mounts a 64 KiB tmpfs over a folder and detaches it again on destruction. A failed mount leaves
// its output as the error, and nothing is unmounted later.
SmallFolder::SmallFolder(const QString &path, const QString &owner) : m_path(path)
{
    QDir().mkpath(path);
    const Command mount =
        Command::run(QStringLiteral("mount"),
                     {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                      QStringLiteral("size=64k"), QStringLiteral("tmpfs"), path});
    m_mounted = mount.succeeded();
    if (!m_mounted) {
        m_error = QString::fromUtf8(mount.output);
        return;
    }
    // This follows the mount, since the new file system's root hides the folder below.
    Command::run(QStringLiteral("chown"), {owner + QLatin1Char(':'), path});
}

SmallFolder::~SmallFolder()
{
    if (m_mounted)
        umount2(QFile::encodeName(m_path).constData(), MNT_DETACH);
}
