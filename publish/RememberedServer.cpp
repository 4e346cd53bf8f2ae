// SPDX-License-Identifier: MIT

#include "RememberedServer.h"

#include "Errors.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include <sys/stat.h>

namespace {

const QString Server = QStringLiteral("Upload/server");
const QString User = QStringLiteral("Upload/user");
const QString WebAddress = QStringLiteral("Upload/webAddress");
const QString Branch = QStringLiteral("Upload/branch");

} // namespace

QString RememberedServer::settingsFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/vantrel/vantrel.conf");
}

std::optional<RememberedServer> RememberedServer::load()
{
    const QString path = settingsFile();
    if (!QFileInfo(path).isFile())
        return std::nullopt;
    // A file path of its own: Qt's user scope, which the program keeps empty, is not used.
    const QSettings settings(path, QSettings::IniFormat);
    RememberedServer remembered{settings.value(Server).toString(), settings.value(User).toString(),
                                settings.value(WebAddress).toString(),
                                settings.value(Branch).toString()};
    if (remembered.server.isEmpty())
        return std::nullopt;
    return remembered;
}

void RememberedServer::save() const
{
    const QString path = settingsFile();
    // The folder is the program's own and closed to others before anything is written in it,
    // so the file is never theirs to read, even while QSettings replaces it.
    const QString folder = QFileInfo(path).path();
    if (!QDir().mkpath(folder) || ::chmod(QFile::encodeName(folder).constData(), 0700) != 0)
        throw EFCreateError(path);
    QSettings settings(path, QSettings::IniFormat);
    settings.setValue(Server, server);
    settings.setValue(User, user);
    settings.setValue(WebAddress, webAddress);
    settings.setValue(Branch, branch);
    settings.sync();
    if (settings.status() != QSettings::NoError ||
        ::chmod(QFile::encodeName(path).constData(), 0600) != 0)
        throw EFCreateError(path);
}

void RememberedServer::forget()
{
    // The result is not looked at, so forgetting twice does no harm.
    QFile::remove(settingsFile());
}
