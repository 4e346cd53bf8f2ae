// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <algorithm>
#include <random>

// The large files of random bytes the benchmarks send through the program (the free space
// they need is LargePicture::freeBytes).
namespace BenchFiles {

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

} // namespace BenchFiles
