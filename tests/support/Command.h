// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// One run of an outside tool by a test, its output and errors merged, so that a failure shows
// what the tool said.
struct Command
{
    // Runs `program` (a path, or a name looked up in PATH) in `workingDirectory` (the current
    // one when empty) and waits up to `timeoutMs`; a tool that cannot be found or started, or
    // that runs too long, is killed and reported in `output` with exit code -1.
    static Command run(const QString &program, const QStringList &arguments,
                       const QString &workingDirectory = {}, int timeoutMs = 120000);

    bool succeeded() const { return exitCode == 0; }

    int exitCode = -1;
    QByteArray output;
};
