// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <sys/statvfs.h>

// The large picture the Finish and Preview benchmarks press their buttons with: `size` bytes of
// a pattern no file system can compress away, and the free space it needs.
namespace LargePicture {

inline bool write(const QString &path, qint64 size)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QByteArray block(1 << 20, Qt::Uninitialized);
    for (qsizetype k = 0; k < block.size(); ++k)
        block[k] = char(k * 7 + k / 251);
    for (qint64 written = 0; written < size; written += block.size())
        if (file.write(block) != block.size())
            return false;
    return file.flush();
}

// The bytes free for the user at `path`, 0 when it cannot be told.
inline qint64 freeBytes(const QString &path)
{
    struct statvfs info;
    if (::statvfs(QFile::encodeName(path).constData(), &info) != 0)
        return 0;
    return qint64(info.f_bavail) * qint64(info.f_frsize);
}

} // namespace LargePicture
