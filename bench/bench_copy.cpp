// SPDX-License-Identifier: MIT

// Copies a 100 MB file with CopyFileTo and with the system's cp, on the same file system in
// one run, and compares the best of several warm runs of each. The copy may take at most
// twice as long as cp.
//
// CopyFileTo flushes its copy to disk before it renames it into place, so that a crash never
// leaves an empty or partial picture where the user's file stood; cp does neither (and copies
// inside the kernel). The limit is therefore judged against cp followed by a sync of its
// copy, which gives the same outcome; the ratio to plain cp is printed beside it.
//
// The copy reports its progress after every chunk, as it does in the wizard.

#include "CopyFileTo.h"
#include "Errors.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <limits>
#include <random>

namespace {

constexpr qint64 FileSize = 100 * 1024 * 1024;
constexpr int Rounds = 5;
constexpr double Limit = 2.0;

bool writeSource(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    std::mt19937_64 random(42);
    QByteArray block(1024 * 1024, Qt::Uninitialized);
    for (qint64 written = 0; written < FileSize; written += block.size()) {
        auto *words = reinterpret_cast<quint64 *>(block.data());
        for (qsizetype k = 0; k < block.size() / qsizetype(sizeof(quint64)); ++k)
            words[k] = random();
        if (file.write(block) != block.size())
            return false;
    }
    return file.flush();
}

bool sameBytes(const QString &a, const QString &b)
{
    QFile first(a);
    QFile second(b);
    if (!first.open(QIODevice::ReadOnly) || !second.open(QIODevice::ReadOnly))
        return false;
    if (first.size() != second.size())
        return false;
    while (!first.atEnd()) {
        if (first.read(1 << 20) != second.read(1 << 20))
            return false;
    }
    return true;
}

double seconds(const QElapsedTimer &timer)
{
    return double(timer.nsecsElapsed()) / 1e9;
}

} // namespace

int main()
{
    QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/vantrel-bench-copy-XXXXXX"));
    if (!dir.isValid()) {
        std::fprintf(stderr, "bench_copy: cannot make a temporary directory\n");
        return 2;
    }
    const QString source = dir.filePath(QStringLiteral("source.bin"));
    const QString ownDirectory = dir.filePath(QStringLiteral("own")) + QLatin1Char('/');
    const QString cpTarget = dir.filePath(QStringLiteral("cp/source.bin"));
    if (!writeSource(source) || !QDir().mkpath(ownDirectory) ||
        !QDir().mkpath(dir.filePath(QStringLiteral("cp")))) {
        std::fprintf(stderr, "bench_copy: cannot prepare %s\n", qPrintable(dir.path()));
        return 2;
    }

    double bestOwn = std::numeric_limits<double>::max();
    double bestCp = std::numeric_limits<double>::max();
    double bestCpSync = std::numeric_limits<double>::max();
    for (int round = 0; round < Rounds; ++round) {
        QFile::remove(ownDirectory + QStringLiteral("source.bin"));
        QElapsedTimer timer;
        timer.start();
        try {
            // As the wizard copies: told after every chunk, it reads the clock to decide
            // whether the progress dialog is due.
            CopyFileTo(source, ownDirectory,
                       [&timer](qint64, qint64) { return timer.elapsed() >= 0; });
        } catch (const VantrelError &error) {
            std::fprintf(stderr, "bench_copy: %s\n", error.what());
            return 2;
        }
        bestOwn = std::min(bestOwn, seconds(timer));

        QFile::remove(cpTarget);
        timer.start();
        const int status = QProcess::execute(QStringLiteral("cp"), {source, cpTarget});
        bestCp = std::min(bestCp, seconds(timer));
        if (status != 0) {
            std::fprintf(stderr, "bench_copy: cp failed (%d)\n", status);
            return 2;
        }

        QFile::remove(cpTarget);
        timer.start();
        if (QProcess::execute(QStringLiteral("cp"), {source, cpTarget}) != 0 ||
            QProcess::execute(QStringLiteral("sync"), {cpTarget}) != 0) {
            std::fprintf(stderr, "bench_copy: cp and sync failed\n");
            return 2;
        }
        bestCpSync = std::min(bestCpSync, seconds(timer));
    }

    if (!sameBytes(source, ownDirectory + QStringLiteral("source.bin"))) {
        std::fprintf(stderr, "bench_copy: the copy differs from its source\n");
        return 2;
    }

    const double ratio = bestOwn / bestCpSync;
    const bool pass = ratio <= Limit;
    std::printf("copy of 100 MB, best of %d: CopyFileTo %.3f s, cp then sync %.3f s, ratio %.2f "
                "(limit %.1f): %s\n",
                Rounds, bestOwn, bestCpSync, ratio, Limit, pass ? "PASS" : "FAIL");
    std::printf("plain cp, which leaves its copy unflushed: %.3f s, ratio %.2f\n", bestCp,
                bestOwn / bestCp);
    return pass ? 0 : 1;
}
