// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

// The program's private folder under the system's temporary folder (mode 0700), for files
// that other programs are shown but that must not outlive the run. It is made on first use
// and goes, with every file in it, when the program ends: by returning from main, through
// exit() (as when the X connection breaks), and on SIGTERM, SIGINT or SIGHUP, which then go on
// to end the program as they would have. A signal that was ignored when the folder was made
// stays ignored. SIGKILL and a crash leave it behind.
class ScratchFolder
{
public:
    ScratchFolder() = delete;

    // The folder's path, made on first use. Raises "Cannot create file %s" when it cannot be
    // made.
    static QString path();
    // Removes the files in the folder, keeping the folder.
    static void empty();
};
