// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

// A folder of a test with room for 64 KiB only: a tmpfs mounted on it (as root) while the object
// lives, handed to `owner`, and unmounted when the object goes, even after a failure.
class SmallFolder
{
public:
    SmallFolder(const QString &path, const QString &owner);
    ~SmallFolder();
    SmallFolder(const SmallFolder &) = delete;
    SmallFolder &operator=(const SmallFolder &) = delete;

    bool isMounted() const { return m_mounted; }
    QString error() const { return m_error; }

private:
    QString m_path;
    QString m_error;
    bool m_mounted = false;
};
