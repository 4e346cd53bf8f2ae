// SPDX-License-Identifier: MIT

// Copies a file of 100 MB and one of 1 GB with CopyFileTo and with the system's cp followed by
// a sync of its copy, taking turns, and prints the spread of the ratio of each pair. Goal: a
// median within 1.2 times cp and sync for each size.
//
// CopyFileTo flushes its copy to disk before it renames it into place, so that a crash never
// leaves an empty or partial picture where the user's file stood; cp does neither. The goal is
// therefore judged against cp followed by a sync of its copy, which gives the same outcome.
//
// Where the benchmark may (as root), every run starts from cold caches: the kernel is told to
// write back and drop its page cache, so each copy reads its source from the disk as a user's
// first copy of a picture does. Elsewhere the runs are warm, and the output says so.
//
// The copy reports its progress after every slice, as it does in the wizard. The 1 GB size is
// skipped, with its reason, where the disk holds less than three times its size free.

#include "CopyFileTo.h"
#include "Errors.h"
#include "LargePicture.h"
#include "Spread.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>
#include <unistd.h>

namespace {

constexpr double Goal = 1.2;

struct Size
{
    qint64 bytes;
    const char *name;
    int rounds;
};

// Writes every dirty page back and drops the page cache; false where that is not allowed.
bool dropCaches()
{
    ::sync();
    QFile control(QStringLiteral("/proc/sys/vm/drop_caches"));
    return control.open(QIODevice::WriteOnly) && control.write("3\n") == 2 && control.flush();
}

double seconds(const QElapsedTimer &timer)
{
    return double(timer.nsecsElapsed()) / 1e9;
}

// One copy by the program, timed; negative when it failed.
double ownCopy(const QString &source, const QString &directory)
{
    QElapsedTimer timer;
    timer.start();
    try {
        // As the wizard copies: told after every slice, it reads the clock to decide whether
        // the progress dialog is due.
        CopyFileTo(source, directory, [&timer](qint64, qint64) { return timer.elapsed() >= 0; });
    } catch (const VantrelError &error) {
        std::fprintf(stderr, "bench_copy: %s\n", error.what());
        return -1;
    }
    return seconds(timer);
}

double cpAndSync(const QString &source, const QString &target)
{
    QElapsedTimer timer;
    timer.start();
    if (QProcess::execute(QStringLiteral("cp"), {source, target}) != 0 ||
        QProcess::execute(QStringLiteral("sync"), {target}) != 0) {
        std::fprintf(stderr, "bench_copy: cp and sync failed\n");
        return -1;
    }
    return seconds(timer);
}

// Returns whether the median ratio meets the goal; -1 when the size could not be measured.
int measure(const Size &size, const QTemporaryDir &dir, bool cold)
{
    const QString source = dir.filePath(QStringLiteral("source.bin"));
    const QString ownDirectory = dir.filePath(QStringLiteral("own")) + QLatin1Char('/');
    const QString ownTarget = ownDirectory + QStringLiteral("source.bin");
    const QString cpTarget = dir.filePath(QStringLiteral("cp.bin"));
    if (!LargePicture::writeRandom(source, size.bytes) || !QDir().mkpath(ownDirectory)) {
        std::fprintf(stderr, "bench_copy: cannot prepare %s\n", qPrintable(dir.path()));
        return -1;
    }

    std::vector<double> ratios;
    std::vector<double> own;
    std::vector<double> cp;
    for (int round = 0; round < size.rounds; ++round) {
        double pair[2] = {0, 0};
        // Taking turns: every other round cp goes first, so a drift of the machine or of the
        // disk's cache weighs on both alike.
        for (int turn = 0; turn < 2; ++turn) {
            const bool ownTurn = (turn == 0) == (round % 2 == 0);
            QFile::remove(ownTurn ? ownTarget : cpTarget);
            if (cold)
                dropCaches();
            const double took =
                ownTurn ? ownCopy(source, ownDirectory) : cpAndSync(source, cpTarget);
            if (took < 0)
                return -1;
            pair[ownTurn ? 0 : 1] = took;
        }
        if (round == 0 && !LargePicture::sameBytes(source, ownTarget)) {
            std::fprintf(stderr, "bench_copy: the copy differs from its source\n");
            return -1;
        }
        own.push_back(pair[0]);
        cp.push_back(pair[1]);
        ratios.push_back(pair[0] / pair[1]);
    }
    QFile::remove(ownTarget);
    QFile::remove(cpTarget);
    QFile::remove(source);

    const Spread ratio = Spread::of(ratios);
    const bool pass = ratio.median <= Goal;
    std::printf("copy of %s, %d alternated pairs, %s caches: CopyFileTo median %.3f s, cp then "
                "sync median %.3f s; ratio ",
                size.name, size.rounds, cold ? "cold" : "warm", Spread::of(own).median,
                Spread::of(cp).median);
    ratio.print();
    std::printf(" (goal %.1f): %s\n", Goal, pass ? "PASS" : "FAIL");
    return pass ? 1 : 0;
}

} // namespace

int main()
{
    QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/vantrel-bench-copy-XXXXXX"));
    if (!dir.isValid()) {
        std::fprintf(stderr, "bench_copy: cannot make a temporary directory\n");
        return 2;
    }
    const bool cold = dropCaches();
    if (!cold)
        std::printf("bench_copy: the page cache cannot be dropped here; the runs are warm\n");

    const Size sizes[] = {{100LL << 20, "100 MB", 9}, {1LL << 30, "1 GB", 5}};
    bool pass = true;
    for (const Size &size : sizes) {
        if (LargePicture::freeBytes(dir.path()) < 3 * size.bytes) {
            std::printf("copy of %s: skipped, less than %lld MB free in %s\n", size.name,
                        3 * size.bytes >> 20, qPrintable(dir.path()));
            continue;
        }
        const int result = measure(size, dir, cold);
        if (result < 0)
            return 2;
        pass = pass && result == 1;
    }
    return pass ? 0 : 1;
}
