// SPDX-License-Identifier: MIT

#include "RememberedServer.h"

#include "Errors.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace {

// Reads and writes three values of one INI file through QSettings. load(), save() and forget()
// each ask settingsFile() for the path, so they meet at the same file and share no other state.
const QString Server = QStringLiteral("Upload/server");
const QString User = QStringLiteral("Upload/user");
const QString WebAddress = QStringLiteral("Upload/webAddress");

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
                                settings.value(WebAddress).toString()};
    // The server alone decides: a stored user name or Web address without it counts as nothing
    // remembered.
    if (remembered.server.isEmpty())
        return std::nullopt;
    return remembered;
}

void RememberedServer::save() const
{
    const QString path = settingsFile();
    if (!QDir().mkpath(QFileInfo(path).path()))
        throw EFCreateError(path);
    QSettings settings(path, QSettings::IniFormat);
    settings.setValue(Server, server);
    settings.setValue(User, user);
    settings.setValue(WebAddress, webAddress);
    // QSettings may delay its writing and reports failure through status(), so the write is forced
    // here before the test below.
    settings.sync();
    if (settings.status() != QSettings::NoError)
        throw EFCreateError(path);
}

void RememberedServer::forget()
{
    // The result is not looked at, so forgetting twice does no harm.
    QFile::remove(settingsFile());
}
