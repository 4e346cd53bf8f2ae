// SPDX-License-Identifier: MIT

#include "Command.h"

#include <QProcess>
#include <QStandardPaths>

// Runs a program to its end, or until the timeout, and returns its exit code with both output
// streams merged, or a message in the output when it is not found or does not finish.
Command Command::run(const QString &program, const QStringList &arguments,
                     const QString &workingDirectory, int timeoutMs)
{
    Command result;
    const QString path =
        program.contains(QLatin1Char('/')) ? program : QStandardPaths::findExecutable(program);
    if (path.isEmpty()) {
        result.output = (program + " is not installed").toUtf8();
        return result;
    }
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    if (!workingDirectory.isEmpty())
        process.setWorkingDirectory(workingDirectory);
    process.start(path, arguments);
    if (!process.waitForFinished(timeoutMs)) {
        // A failed start ends up here as well as a timeout. The second wait lets the killed
        // process end before its remaining output is read.
        process.kill();
        process.waitForFinished();
        result.output =
            process.readAll() + "\n" + program.toUtf8() + ": " + process.errorString().toUtf8();
        return result;
    }
    result.output = process.readAll();
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return result;
}
