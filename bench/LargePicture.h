// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <optional>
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

// Whether a benchmark of a window's button (`what`, as its report names it) can run in `dir`:
// the folder made, and `needed` bytes free in it. Else the status it ends with, said first: an
// error for a folder that could not be made, a skip for too little room.
inline std::optional<int> cannotRunIn(const QTemporaryDir &dir, const char *bench, const char *what,
                                      qint64 needed)
{
    if (!dir.isValid()) {
        std::fprintf(stderr, "%s: cannot make a temporary directory\n", bench);
        return 2;
    }
    if (freeBytes(dir.path()) < needed) {
        std::printf("%s: skipped, less than %lld MB free in %s\n", what, needed >> 20,
                    qPrintable(dir.path()));
        return 0;
    }
    return std::nullopt;
}

// The picture the button works on, written at `path`; false, said, where it cannot be.
inline bool writeFor(const char *bench, const QString &path, qint64 size)
{
    if (write(path, size))
        return true;
    std::fprintf(stderr, "%s: cannot write %s\n", bench, qPrintable(path));
    return false;
}

} // namespace LargePicture
