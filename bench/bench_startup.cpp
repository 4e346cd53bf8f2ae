// SPDX-License-Identifier: MIT

// Start-up time and memory of the program against a minimal Qt Widgets program, both on one
// private X server. Each program is timed from the moment it is started until its main window
// is on the screen with something painted in it, as an outside client sees it; its peak memory
// is the largest resident set the kernel reports for it once it has ended. The program itself
// carries nothing for this: it is watched from outside and closed as a window manager closes a
// window.
//
// `make bench` runs it under a session bus of its own (dbus-run-session), as a desktop has one:
// without a bus Qt's accessibility bridge and its portal lookups give up at once and hide part
// of a program's cost. The programs take turns, each round in the other order, and the spread
// of the ratio of each round's pair is printed. Goals: a median within 1.15 times the minimal
// program in time and within 1.25 times in memory.
#include "Spread.h"
#include "XWindows.h"
#include "Xvfb.h"

#include <algorithm>
#include <chrono>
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
// 20 pairs the median of one invocation wandered by 0.1 between invocations of the same build.
constexpr int Rounds = 60;
constexpr double TimeGoal = 1.15;
constexpr double MemoryGoal = 1.25;

using Clock = std::chrono::steady_clock;

struct Sample
{
    double seconds = 0;
    long peakKilobytes = 0;
};

struct Program
{
    const char *path;
    const char *windowName;
    std::vector<Sample> samples;
};

std::optional<Sample> runOnce(const Program &program, const std::string &display, XWindows &x)
{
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
        execl(program.path, program.path, static_cast<char *>(nullptr));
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
        if (waitpid(pid, &status, WNOHANG) == pid) {
            ended = true;
            break;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(500));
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
        std::fprintf(stderr, "bench_startup: %s did not run and end cleanly\n", program.path);
        return std::nullopt;
    }
    if (sample)
        sample->peakKilobytes = usage.ru_maxrss;
    return sample;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: bench_startup <program> <minimal Qt program>\n");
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

    Program programs[] = {{argv[1], "HTML Vantrel", {}}, {argv[2], "Minimal window", {}}};
    // Taking turns, each round in the other order, spreads any drift of the machine over both
    // programs alike.
    for (int round = 0; round < WarmUps + Rounds; ++round)
        for (int turn = 0; turn < 2; ++turn) {
            Program &program = programs[round % 2 ? 1 - turn : turn];
            const std::optional<Sample> sample = runOnce(program, server.display(), x);
            if (!sample) {
                std::fprintf(stderr, "bench_startup: no painted window from %s\n", program.path);
                return 2;
            }
            if (round >= WarmUps)
                program.samples.push_back(*sample);
        }

    std::vector<double> times[2];
    std::vector<double> peaks[2];
    std::vector<double> timeRatios;
    std::vector<double> memoryRatios;
    for (int k = 0; k < Rounds; ++k) {
        for (int i = 0; i < 2; ++i) {
            times[i].push_back(programs[i].samples[k].seconds * 1e3);
            peaks[i].push_back(programs[i].samples[k].peakKilobytes / 1024.0);
        }
        timeRatios.push_back(times[0].back() / times[1].back());
        memoryRatios.push_back(peaks[0].back() / peaks[1].back());
    }

    const Spread timeRatio = Spread::of(timeRatios);
    const Spread memoryRatio = Spread::of(memoryRatios);
    const bool timePass = timeRatio.median <= TimeGoal;
    const bool memoryPass = memoryRatio.median <= MemoryGoal;
    std::printf("session bus: %s\n", std::getenv("DBUS_SESSION_BUS_ADDRESS") ? "yes" : "none");
    std::printf("start-up to the first paint of the main window, %d alternated pairs: program "
                "median %.1f ms, minimal Qt program median %.1f ms; ratio ",
                Rounds, Spread::of(times[0]).median, Spread::of(times[1]).median);
    timeRatio.print();
    std::printf(" (goal %.2f): %s\n", TimeGoal, timePass ? "PASS" : "FAIL");
    std::printf("peak memory, %d alternated pairs: program median %.1f MB, minimal Qt program "
                "median %.1f MB; ratio ",
                Rounds, Spread::of(peaks[0]).median, Spread::of(peaks[1]).median);
    memoryRatio.print();
    std::printf(" (goal %.2f): %s\n", MemoryGoal, memoryPass ? "PASS" : "FAIL");
    return timePass && memoryPass ? 0 : 1;
}
