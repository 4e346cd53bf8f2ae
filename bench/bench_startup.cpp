// SPDX-License-Identifier: MIT

// Start-up time and memory of the program against a minimal Qt Widgets program, both on one
// private X server. Each program is timed from the moment it is started until its main window
// is on the screen with something painted in it, as an outside client sees it; its peak memory
// is the largest resident set the kernel reports for it once it has ended. The program itself
// carries nothing for this: it is watched from outside and closed as a window manager closes a
// window.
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
constexpr int Rounds = 20;
constexpr double Limit = 1.3;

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

template <typename T> T median(std::vector<T> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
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
    // Taking turns spreads any drift of the machine over both programs alike.
    for (int round = 0; round < WarmUps + Rounds; ++round)
        for (Program &program : programs) {
            const std::optional<Sample> sample = runOnce(program, server.display(), x);
            if (!sample) {
                std::fprintf(stderr, "bench_startup: no painted window from %s\n", program.path);
                return 2;
            }
            if (round >= WarmUps)
                program.samples.push_back(*sample);
        }

    double seconds[2];
    long kilobytes[2];
    for (int i = 0; i < 2; ++i) {
        std::vector<double> times;
        std::vector<long> peaks;
        for (const Sample &s : programs[i].samples) {
            times.push_back(s.seconds);
            peaks.push_back(s.peakKilobytes);
        }
        seconds[i] = median(times);
        kilobytes[i] = median(peaks);
    }

    const double timeRatio = seconds[0] / seconds[1];
    const double memoryRatio = double(kilobytes[0]) / double(kilobytes[1]);
    const bool timePass = timeRatio <= Limit;
    const bool memoryPass = memoryRatio <= Limit;
    std::printf("start-up to the first paint of the main window, median of %d: program %.1f ms, "
                "minimal Qt program %.1f ms, ratio %.2f (limit %.1f): %s\n",
                Rounds, seconds[0] * 1e3, seconds[1] * 1e3, timeRatio, Limit,
                timePass ? "PASS" : "FAIL");
    std::printf("peak memory, median of %d: program %.1f MB, minimal Qt program %.1f MB, "
                "ratio %.2f (limit %.1f): %s\n",
                Rounds, kilobytes[0] / 1024.0, kilobytes[1] / 1024.0, memoryRatio, Limit,
                memoryPass ? "PASS" : "FAIL");
    return timePass && memoryPass ? 0 : 1;
}
