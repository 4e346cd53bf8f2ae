// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <algorithm>
#include <random>
#include <sys/statvfs.h>

// The large pictures of the benchmarks and the free space they need: the one the Finish and
// Preview benchmarks press their buttons with, `size` bytes of a pattern no file system can
// compress away, and random ones for the copy and the upload.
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

// `size` bytes from a fixed seed: random, so that nothing on the way can make them smaller, and
// the same in every run.
inline bool writeRandom(const QString &path, qint64 size)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    std::mt19937_64 random(42);
    QByteArray block(1024 * 1024, Qt::Uninitialized);
    for (qint64 written = 0; written < size; written += block.size()) {
        auto *words = reinterpret_cast<quint64 *>(block.data());
        for (qsizetype k = 0; k < block.size() / qsizetype(sizeof(quint64)); ++k)
            words[k] = random();
        const qsizetype part = qsizetype(std::min<qint64>(block.size(), size - written));
        if (file.write(block.constData(), part) != part)
            return false;
    }
    return file.flush();
}

inline bool sameBytes(const QString &a, const QString &b)
{
    QFile first(a);
    QFile second(b);
    if (!first.open(QIODevice::ReadOnly) || !second.open(QIODevice::ReadOnly) ||
        first.size() != second.size())
        return false;
    while (!first.atEnd()) {
        if (first.read(1 << 20) != second.read(1 << 20))
            return false;
    }
    return true;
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
