// SPDX-License-Identifier: MIT

#pragma once

#include "Xvfb.h"

#include <QApplication>
#include <QTest>

#include <cstdio>
#include <string>
#include <type_traits>

// The main() of a test that needs real windows: the test class runs on a private X server,
// through Qt's xcb platform whatever the environment says, and every process it starts talks
// to that server too, never to the desktop's.

// A session bus address that names no bus. With no address at all, D-Bus would start a bus
// for the X server on the test's behalf (autolaunch), write its address under the home folder
// and leave dbus-launch and dbus-daemon running after the test; with this one the test and the
// programs it starts run as on a desktop whose bus is not there.
inline constexpr char NoSessionBus[] = "unix:path=/dev/null";

enum class SessionBus
{
    None,          // NoSessionBus, on a desktop or off it
    DesktopsOrNone // the desktop's bus where there is one, else NoSessionBus
};

// Starts the server, then runs `Test`, made with the server's display where it takes one.
// Gives 1 when no server starts.
template <class Test> int execOnXvfb(int argc, char **argv, SessionBus bus)
{
    Xvfb server;
    std::string error;
    if (!server.start(1024, 768, &error)) {
        std::fprintf(stderr, "FAIL: no X server: %s\n", error.c_str());
        return 1;
    }
    qputenv("QT_QPA_PLATFORM", "xcb");
    qputenv("DISPLAY", server.display().c_str());
    if (bus == SessionBus::None || qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        qputenv("DBUS_SESSION_BUS_ADDRESS", NoSessionBus);
    QApplication app(argc, argv);
    if constexpr (std::is_constructible_v<Test, std::string>) {
        Test test(server.display());
        return QTest::qExec(&test, argc, argv);
    } else {
        Test test;
        return QTest::qExec(&test, argc, argv);
    }
}
