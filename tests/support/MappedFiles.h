// SPDX-License-Identifier: MIT

#pragma once

#include <QFile>
#include <QStringList>

// The files a process has mapped (its program and every library it loaded), from the kernel's
// list of its mappings; the running test's own without a process id.
inline QStringList mappedFiles(qint64 pid = 0)
{
    QFile maps(pid ? QStringLiteral("/proc/%1/maps").arg(pid) : QStringLiteral("/proc/self/maps"));
    QStringList files;
    if (!maps.open(QIODevice::ReadOnly))
        return files;
    // "address perms offset dev inode path", the path from the first "/".
    for (const QByteArray &line : maps.readAll().split('\n')) {
        const qsizetype slash = line.indexOf('/');
        if (slash < 0)
            continue;
        const QString file = QString::fromLocal8Bit(line.mid(slash));
        if (!files.contains(file))
            files.append(file);
    }
    return files;
}

// Of those, the upload's library and libcurl, libssh and libgit2, which it alone brings.
inline QStringList uploadLibraries(const QStringList &mapped)
{
    QStringList found;
    for (const QString &file : mapped)
        if (file.contains(QLatin1String("/libcurl")) || file.contains(QLatin1String("/libssh.")) ||
            file.contains(QLatin1String("/libgit2")) ||
            file.contains(QLatin1String("/libvantrel-publish")))
            found.append(file);
    return found;
}
