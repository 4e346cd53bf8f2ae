// SPDX-License-Identifier: MIT

// Start-up time and memory of the program against minimal Qt Widgets programs, all on one
// private X server. Each program is timed from the moment it is started until its main window
// is on the screen with something painted in it, as an outside client sees it; its peak memory
// is the largest resident set the kernel reports for it once it has ended. The program itself
// carries nothing for this: it is watched from outside and closed as a window manager closes a
// window.
//
// The program runs twice in each round, alone and with a page named on its command line (the
// largest page the wizard writes without pictures), against two yardsticks: the bare window
// (one label in a window) and the bare window after a bare splash (a frameless square of the
// splash's size, painted once straight to the screen and destroyed), which is the least a
// start-up like the program's must do. A page the program opens stands beyond the greeting,
// where a close asks the quit question; that run is ended by a signal once it is timed, and its
// memory is not judged.
//
// `make bench` runs it under a session bus of its own (dbus-run-session), as a desktop has one:
// without a bus Qt's accessibility bridge and its portal lookups give up at once and hide part
// of a program's cost. The programs take turns, each round in another order, and the spread of
// the ratio of each round's runs is printed. Goals: a median within 1.10 times the bare splash
// and window in time, with a page and without, and within 1.25 times the bare window in memory.
// The ratio of time to the bare window is reported beside them; its former goal of 1.15 counted
// the program's splash against it.
#include "LargestContent.h"
#include "OpenedPage.h"
#include "PageReader.h"
#include "Spread.h"
#include "XWindows.h"
#include "Xvfb.h"

#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <optional>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

constexpr int WarmUps = 2;
// Single start-ups spread from 0.7 to 1.9 times the minimal program on a virtual machine; with
// 20 rounds the median of one invocation wandered by 0.1 between invocations of the same build.
constexpr int Rounds = 60;
constexpr double TimeGoal = 1.10;
constexpr double BareWindowFormerGoal = 1.15;
constexpr double MemoryGoal = 1.25;

using Clock = std::chrono::steady_clock;

struct Sample
{
    double seconds = 0;
    double peakKilobytes = 0;
};

struct Program
{
    std::string path;
    std::vector<std::string> arguments;
    const char *windowName;
    // Ended by a signal once timed, rather than closed, and its memory not taken.
    bool killed = false;
    std::vector<Sample> samples;
};

std::optional<Sample> runOnce(const Program &program, const std::string &display, XWindows &x)
{
    std::vector<char *> argv{const_cast<char *>(program.path.c_str())};
    for (const std::string &argument : program.arguments)
        argv.push_back(const_cast<char *>(argument.c_str()));
    argv.push_back(nullptr);

    const Clock::time_point started = Clock::now();
    const pid_t pid = fork();
    if (pid < 0)
        return std::nullopt;
    if (pid == 0) {
        setenv("QT_QPA_PLATFORM", "xcb", 1);
        setenv("DISPLAY", display.c_str(), 1);
        const int devnull = open("/dev/null", O_WRONLY);
        dup2(devnull, STDOUT_FILENO);
        dup2(devnull, STDERR_FILENO);
        execv(argv[0], argv.data());
        _exit(127);
    }

    std::optional<Sample> sample;
    XWindows::Window window = 0;
    const Clock::time_point deadline = started + std::chrono::seconds(30);
    int status = 0;
    bool ended = false;
    while (Clock::now() < deadline) {
        if (!window)
            window = x.findMainWindow(program.windowName);
        if (window && x.painted(window)) {
            sample = Sample{std::chrono::duration<double>(Clock::now() - started).count(), 0};
            break;
        }
        // A window of the run before that the server had not yet taken down.
        if (window && !x.geometry(window))
            window = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) {
            ended = true;
            break;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }

    if (program.killed && !ended) {
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
        // The server takes the window down a moment after its program has gone; the next run
        // starts once it has, so that it neither finds that window nor shares the server's work.
        const Clock::time_point gone = Clock::now() + std::chrono::seconds(5);
        while (window && x.geometry(window) && Clock::now() < gone)
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        return sample;
    }
    if (window)
        x.requestClose(window);
    rusage usage{};
    while (!ended) {
        const pid_t got = wait4(pid, &status, WNOHANG, &usage);
        if (got == pid)
            break;
        if (Clock::now() > deadline + std::chrono::seconds(10)) {
            kill(pid, SIGKILL);
            wait4(pid, &status, 0, &usage);
            sample.reset();
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    if (ended || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "bench_startup: %s did not run and end cleanly\n",
                     program.path.c_str());
        return std::nullopt;
    }
    if (sample)
        sample->peakKilobytes = double(usage.ru_maxrss);
    return sample;
}

// The largest page the wizard writes that names no picture, so that opening it shows no notice.
bool writePage(const QString &path)
{
    NetscapePageContent content = largestContent();
    content.background = NetscapePageContent::Background::Standard;
    content.imageLocation.clear();
    content.backgroundFileName.clear();
    content.wantPicture = false;
    content.picLocation.clear();
    content.pictureFileName.clear();
    QFile file(path);
    const QByteArray bytes = PageReader::bytesOf(OpenedPage(content));
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
}

// The spread of the ratio of one figure of each round's run of `of` to that of `to`.
Spread ratioOf(const std::vector<Sample> &of, const std::vector<Sample> &to, double Sample::*figure)
{
    std::vector<double> ratios;
    for (std::size_t k = 0; k < of.size(); ++k)
        ratios.push_back(of[k].*figure / to[k].*figure);
    return Spread::of(ratios);
}

double medianMs(const std::vector<Sample> &samples)
{
    std::vector<double> ms;
    for (const Sample &s : samples)
        ms.push_back(s.seconds * 1e3);
    return Spread::of(ms).median;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: bench_startup <program> <minimal Qt program>\n");
        return 2;
    }
    QTemporaryDir folder;
    const QString page = folder.filePath(QStringLiteral("largest.htm"));
    if (!folder.isValid() || !writePage(page)) {
        std::fprintf(stderr, "bench_startup: cannot write a page in %s\n",
                     qPrintable(folder.path()));
        return 2;
    }
    Xvfb server;
    std::string error;
    if (!server.start(1024, 768, &error)) {
        std::fprintf(stderr, "bench_startup: %s\n", error.c_str());
        return 2;
    }
    XWindows x(server.display());
    if (!x.connected()) {
        std::fprintf(stderr, "bench_startup: cannot reach the X server %s\n",
                     server.display().c_str());
        return 2;
    }

    enum
    {
        Alone,
        WithPage,
        BareWindow,
        BareSplash,
        Count
    };
    Program programs[Count] = {
        {argv[1], {}, "HTML Vantrel", false, {}},
        {argv[1], {page.toStdString()}, "HTML Vantrel", true, {}},
        {argv[2], {}, "Minimal window", false, {}},
        {argv[2], {"--splash"}, "Minimal window", false, {}},
    };
    // Taking turns, each round in another order (each program in each place as often, forwards
    // and backwards), spreads any drift of the machine over all programs alike.
    for (int round = 0; round < WarmUps + Rounds; ++round)
        for (int turn = 0; turn < Count; ++turn) {
            const int place = (turn + round) % Count;
            Program &program = programs[(round / Count) % 2 ? Count - 1 - place : place];
            const std::optional<Sample> sample = runOnce(program, server.display(), x);
            if (!sample) {
                std::fprintf(stderr, "bench_startup: no painted window from %s\n",
                             program.path.c_str());
                return 2;
            }
            if (round >= WarmUps)
                program.samples.push_back(*sample);
        }

    const auto &samples = [&programs](int k) -> const std::vector<Sample> & {
        return programs[k].samples;
    };
    std::printf("session bus: %s\n", std::getenv("DBUS_SESSION_BUS_ADDRESS") ? "yes" : "none");
    std::printf("start-up to the first paint of the main window, %d rounds, medians: program %.1f "
                "ms, with a page %.1f ms, bare splash and window %.1f ms, bare window %.1f ms\n",
                Rounds, medianMs(samples(Alone)), medianMs(samples(WithPage)),
                medianMs(samples(BareSplash)), medianMs(samples(BareWindow)));
    bool pass = true;
    const auto judge = [&pass](const char *what, const Spread &ratio, double goal) {
        const bool ok = ratio.median <= goal;
        pass = pass && ok;
        std::printf("%s: ratio ", what);
        ratio.print();
        std::printf(" (goal %.2f): %s\n", goal, ok ? "PASS" : "FAIL");
    };
    judge("time, program against the bare splash and window",
          ratioOf(samples(Alone), samples(BareSplash), &Sample::seconds), TimeGoal);
    judge("time, program with a page against the bare splash and window",
          ratioOf(samples(WithPage), samples(BareSplash), &Sample::seconds), TimeGoal);
    std::printf("time, program against the bare window: ratio ");
    ratioOf(samples(Alone), samples(BareWindow), &Sample::seconds).print();
    std::printf(" (reported; its former goal of %.2f counted the splash against the program)\n",
                BareWindowFormerGoal);
    std::vector<double> peaks[2];
    for (int k = 0; k < Rounds; ++k) {
        peaks[0].push_back(samples(Alone)[k].peakKilobytes / 1024.0);
        peaks[1].push_back(samples(BareWindow)[k].peakKilobytes / 1024.0);
    }
    std::printf("peak memory: program median %.1f MB, bare window median %.1f MB\n",
                Spread::of(peaks[0]).median, Spread::of(peaks[1]).median);
    judge("peak memory, program against the bare window",
          ratioOf(samples(Alone), samples(BareWindow), &Sample::peakKilobytes), MemoryGoal);
    return pass ? 0 : 1;
}
