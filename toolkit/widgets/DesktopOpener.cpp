// SPDX-License-Identifier: MIT

#include "DesktopOpener.h"

#include "Errors.h"

#include <QCoreApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

QString DesktopOpener::program()
{
    return QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
}

QString DesktopOpener::failureMessage(const QString &path)
{
    //: %1 is the full path of the page to be shown, or its Web address (the preview's, or the
    //: page on the Web).
    return QCoreApplication::translate("DesktopOpener",
                                       "No Web browser could be started to show %1")
        .arg(path);
}

QString DesktopOpener::shown(const QUrl &address)
{
    return address.isLocalFile() ? address.toLocalFile() : address.toString();
}

void DesktopOpener::open(const QUrl &address, QObject *context,
                         const std::function<void()> &onFailure)
{
    const QString opener = program();
    if (opener.isEmpty())
        throw VantrelError(failureMessage(shown(address)));

    // The application holds the opener, so that it outlives the window that asked for it.
    auto *process = new QProcess(QCoreApplication::instance());
    // What the browser says goes where the program's own messages go, as from a desktop's
    // launcher; it reads nothing.
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    process->setStandardInputFile(QProcess::nullDevice());
    QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
    QObject::connect(process, &QProcess::finished, context,
                     [onFailure](int exitCode, QProcess::ExitStatus status) {
                         if (status != QProcess::NormalExit || exitCode != 0)
                             onFailure();
                     });
    QObject::connect(process, &QProcess::errorOccurred, context,
                     [process, onFailure](QProcess::ProcessError error) {
                         if (error != QProcess::FailedToStart)
                             return;
                         process->deleteLater();
                         onFailure();
                     });
    // A Web address goes encoded, as a browser takes it in its address bar; a file's address
    // goes as its path reads, which the opener turns back into the file's name.
    process->start(opener, {address.isLocalFile() ? address.toString()
                                                  : address.toString(QUrl::FullyEncoded)});
}
