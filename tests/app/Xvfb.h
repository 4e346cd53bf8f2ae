// SPDX-License-Identifier: MIT

#pragma once

#include <string>
#include <sys/types.h>

// A private X server for the tests and benchmarks that need real windows: Xvfb on a display
// number it picks itself, with a black root window so that an unpainted window shows as one
// flat colour. It goes when this object goes, or when the process that started it dies.
class Xvfb
{
public:
    Xvfb() = default;
    Xvfb(const Xvfb &) = delete;
    Xvfb &operator=(const Xvfb &) = delete;
    ~Xvfb();

    // Starts the server with one screen of the given size and waits until it takes clients.
    // Gives false and says why in `error` when it cannot.
    bool start(int width, int height, std::string *error);
    void stop();

    // ":N", for DISPLAY.
    const std::string &display() const { return m_display; }

private:
    pid_t m_pid = -1;
    std::string m_display;
};
