// SPDX-License-Identifier: MIT

// Assembles and saves the largest document (every option, 101 paragraph lines, 10 links and
// both images accepted) and reports the best of several runs. The goal is far below one frame
// of 16 ms, so that Finish feels immediate.

#include "Errors.h"
#include "LargestContent.h"
#include "Lines.h"
#include "NetscapePageWriter.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <limits>

namespace {

constexpr int Runs = 50;
constexpr double GoalMs = 16.0;

} // namespace

int main()
{
    QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/vantrel-bench-document-XXXXXX"));
    if (!dir.isValid()) {
        std::fprintf(stderr, "bench_document: cannot make a temporary directory\n");
        return 2;
    }
    const QString document = dir.filePath(QStringLiteral("page.html"));
    const NetscapePageContent content = largestContent();
    // The images are taken as copied: this measures the document, not the copies.

    double best = std::numeric_limits<double>::max();
    int lines = 0;
    for (int run = 0; run < Runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        try {
            Lines buffer;
            NetscapePageWriter::assemble(content, {}, buffer);
            buffer.saveToFile(document);
            lines = buffer.count();
        } catch (const VantrelError &error) {
            std::fprintf(stderr, "bench_document: %s\n", error.what());
            return 2;
        }
        best = std::min(best, double(timer.nsecsElapsed()) / 1e6);
    }
    const bool pass = best < GoalMs && lines == 149;
    std::printf("assemble and save the largest document (%d lines), best of %d: %.3f ms (goal "
                "far below %.0f ms): %s\n",
                lines, Runs, best, GoalMs, pass ? "PASS" : "FAIL");
    return pass ? 0 : 1;
}
