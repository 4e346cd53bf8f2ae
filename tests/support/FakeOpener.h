// SPDX-License-Identifier: MIT

#pragma once

#include "ScopedEnvironment.h"

#include <QFile>
#include <QList>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>

// A stand-in for the desktop's opener, `xdg-open`, first on PATH while the object lives: it
// records every address it is given, one a line, and exits with `exitCode`.
class FakeOpener
{
public:
    explicit FakeOpener(int exitCode = 0)
    {
        const QString script = m_dir.filePath(QStringLiteral("xdg-open"));
        QFile file(script);
        m_valid = m_dir.isValid() && file.open(QIODevice::WriteOnly) &&
                  file.write("#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" + QFile::encodeName(log()) +
                             "'\nexit " + QByteArray::number(exitCode) + "\n") > 0 &&
                  file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                      QFileDevice::ExeOwner);
        m_path.set("PATH", QFile::encodeName(m_dir.path()) + ':' + qgetenv("PATH"));
    }

    bool isValid() const { return m_valid; }

    // The addresses given so far, in order, as the opener got them.
    QStringList given() const
    {
        QFile file(log());
        QStringList lines;
        if (!file.open(QIODevice::ReadOnly))
            return lines;
        for (const QByteArray &line : file.readAll().split('\n')) {
            if (!line.isEmpty())
                lines.append(QString::fromUtf8(line));
        }
        return lines;
    }

    // The addresses given so far, in order.
    QList<QUrl> opened() const
    {
        QList<QUrl> urls;
        for (const QString &line : given())
            urls.append(QUrl(line));
        return urls;
    }

private:
    QString log() const { return m_dir.filePath(QStringLiteral("opened.log")); }

    QTemporaryDir m_dir;
    ScopedEnvironment m_path;
    bool m_valid = false;
};
