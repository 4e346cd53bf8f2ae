// SPDX-License-Identifier: MIT

// The first upload of a run, as the window sees it: the longest stretch without a turn of the
// window's event loop from the press of Upload in the "Put on the Web" dialog until the upload
// has ended and its error is told. The upload's library is loaded by the first upload of a
// run, so each run is a program of its own: this benchmark starts itself once per run. The
// upload goes over FTPS to a port of 127.0.0.1 where nothing answers, so that the library's
// loading and the start of the upload are all there is to it, and the refused connection is
// the error told.
//
// The turns are counted by a timer of 1 ms; where it could not fire, the loop was not taking
// events and the window neither repainted nor answered. Goal: a median stretch within 3 ms, a
// fifth of a frame (1 ms of it is the timer's own step); the greatest is printed beside it.

#include "DialogTexts.h"
#include "LoopGaps.h"
#include "ServerProcess.h"
#include "Spread.h"
#include "UploadError.h"
#include "Wizard.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr int Runs = 15;
constexpr double GoalMs = 3.0;

// One first upload, in this process: prints the longest stretch and the whole upload in ms.
int uploadOnce(int argc, char **argv)
{
    QApplication app(argc, argv);
    QTemporaryDir dir;
    if (!dir.isValid() || !QDir::setCurrent(dir.path()))
        return 2;
    // Nothing the user remembered is read or forgotten.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.path()));

    Wizard wizard;
    TForm1 &form = wizard.form;
    ScriptedWizardDialogs &dialogs = wizard.dialogs;
    dialogs.setProgressDelay(std::chrono::hours(1));
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        return 2;
    form.netscape->choose();
    form.Notebook1->setActivePage(Pages::Done);
    form.NextButton->setText(QStringLiteral("Fi&nish"));
    form.BackButton->show();
    dialogs.expectFile(DialogTexts::SaveTitle, dir.filePath(QStringLiteral("index.htm")));
    form.NextButton->click();
    if (form.Notebook1->activePage() != Pages::End) {
        std::fprintf(stderr, "bench_firstupload: Finish did not write the page\n");
        return 2;
    }

    dialogs.expectPublish(
        {QStringLiteral("ftps://127.0.0.1:%1/www/").arg(ServerProcess::freePort()),
         QStringLiteral("me"), QStringLiteral("pw"), QString(), false});
    dialogs.expectError(UploadError::cannotReach(QStringLiteral("127.0.0.1")).message() +
                        QLatin1Char('.'));
    double longestGapMs = 0;
    double totalMs = 0;
    QElapsedTimer clock;
    LoopGaps gaps;
    QTimer::singleShot(0, [&] {
        gaps.start();
        clock.start();
        form.publishbutton->click();
        // The stretch from the last turn to the end of the handler counts too.
        gaps.note();
        totalMs = double(clock.nsecsElapsed()) / 1e6;
        gaps.stop();
        QApplication::exit();
    });
    QApplication::exec();
    longestGapMs = gaps.longestMs();
    if (!dialogs.problems().isEmpty()) {
        std::fprintf(stderr, "bench_firstupload: %s\n", qPrintable(dialogs.problems()));
        return 2;
    }
    std::printf("%.3f %.3f\n", longestGapMs, totalMs);
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc > 1 && std::strcmp(argv[1], "--once") == 0)
        return uploadOnce(argc, argv);

    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // A runtime folder of the runs' own, private as a desktop's is.
    char runtime[] = "/tmp/vantrel-bench-firstupload-XXXXXX";
    if (!mkdtemp(runtime)) {
        std::perror("bench_firstupload: mkdtemp");
        return 2;
    }
    setenv("XDG_RUNTIME_DIR", runtime, 1);
    const std::string command = "/proc/" + std::to_string(getpid()) + "/exe --once";
    std::vector<double> gaps;
    std::vector<double> totals;
    for (int run = 0; run < Runs; ++run) {
        FILE *child = popen(command.c_str(), "r");
        double gap = 0;
        double total = 0;
        const bool read = child && std::fscanf(child, "%lf %lf", &gap, &total) == 2;
        const int status = child ? pclose(child) : -1;
        if (!read || status != 0) {
            std::fprintf(stderr, "bench_firstupload: run %d did not end cleanly\n", run + 1);
            rmdir(runtime);
            return 2;
        }
        gaps.push_back(gap);
        totals.push_back(total);
    }
    rmdir(runtime);
    const Spread gap = Spread::of(gaps);
    const bool pass = gap.median <= GoalMs;
    std::printf("first upload of a run, %d runs (each a program of its own): the upload took "
                "median %.1f ms; longest stretch without an event-loop turn ",
                Runs, Spread::of(totals).median);
    gap.print("%.1f ms");
    std::printf(" (goal: median within %.0f ms): %s\n", GoalMs, pass ? "PASS" : "FAIL");
    return pass ? 0 : 1;
}
