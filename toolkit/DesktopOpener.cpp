// SPDX-License-Identifier: MIT

#include "DesktopOpener.h"

#include "Errors.h"

#include <QList>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace {

// The openers still running. They are never destroyed while they run, since destroying one
// would kill it, and with it on some desktops the browser it started; at the end of the
// program the list still holds them.
QList<QProcess *> &running()
{
    static QList<QProcess *> openers;
    return openers;
}

void forget(QProcess *opener)
{
    running().removeOne(opener);
    opener->deleteLater();
}

} // namespace

QString DesktopOpener::program()
{
    return QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
}

QString DesktopOpener::failureMessage(const QString &path)
{
    return QStringLiteral("No Web browser could be started to show ") + path;
}

void DesktopOpener::open(const QString &path, QObject *context,
                         const std::function<void()> &onFailure)
{
    const QString opener = program();
    if (opener.isEmpty())
        throw VantrelError(failureMessage(path));

    auto *process = new QProcess;
    running().append(process);
    // What the browser says goes where the program's own messages go, as from a desktop's
    // launcher; it reads nothing.
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    process->setStandardInputFile(QProcess::nullDevice());
    QObject::connect(process, &QProcess::finished, context,
                     [process, onFailure](int exitCode, QProcess::ExitStatus status) {
                         forget(process);
                         if (status != QProcess::NormalExit || exitCode != 0)
                             onFailure();
                     });
    QObject::connect(process, &QProcess::errorOccurred, context,
                     [process, onFailure](QProcess::ProcessError error) {
                         if (error != QProcess::FailedToStart)
                             return;
                         forget(process);
                         onFailure();
                     });
    // Without a context the failure has nobody to tell; the opener is still let go.
    QObject::connect(process, &QProcess::finished, process, [process] {
        if (running().contains(process))
            forget(process);
    });
    process->start(opener, {QUrl::fromLocalFile(path).toString()});
}
