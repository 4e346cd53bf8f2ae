// SPDX-License-Identifier: MIT

#pragma once

#include <QString>
#include <optional>

// The server and user name the user asked to have remembered, never a password, in the
// program's one settings file: vantrel/vantrel.conf under $XDG_CONFIG_HOME (~/.config when it
// is not set), readable by the user alone (0600, in a folder of 0700). Nothing else of the
// program reads or writes there.
struct RememberedServer
{
    QString server;
    QString user;
    QString webAddress;
    // For a Git repository, the branch typed.
    QString branch;

    static QString settingsFile();
    // What was remembered; nothing when there is no settings file or it holds no server.
    static std::optional<RememberedServer> load();
    // Throws VantrelError naming the file when it cannot be written.
    void save() const;
    // Removes what was remembered, with the file.
    static void forget();
};
