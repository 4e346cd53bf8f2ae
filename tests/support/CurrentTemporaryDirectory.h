// SPDX-License-Identifier: MIT

#pragma once

#include <QDir>
#include <QTemporaryDir>

// A temporary directory that is the current directory for as long as it lives. The program's
// file dialogs make the chosen file's directory current, so every test that runs them works
// in a directory of its own and never writes the real one.
class CurrentTemporaryDirectory
{
public:
    CurrentTemporaryDirectory() : m_previous(QDir::currentPath()) { enter(); }
    // `templatePath` as QTemporaryDir takes it; a short one keeps the paths of the files made
    // inside under the length the program accepts for a document.
    explicit CurrentTemporaryDirectory(const QString &templatePath)
        : m_previous(QDir::currentPath()), m_dir(templatePath)
    {
        enter();
    }
    ~CurrentTemporaryDirectory() { QDir::setCurrent(m_previous); }
    CurrentTemporaryDirectory(const CurrentTemporaryDirectory &) = delete;
    CurrentTemporaryDirectory &operator=(const CurrentTemporaryDirectory &) = delete;

    bool isValid() const { return m_entered; }
    QString path() const { return m_dir.path(); }
    QString filePath(const QString &name) const { return m_dir.filePath(name); }

private:
    void enter() { m_entered = m_dir.isValid() && QDir::setCurrent(m_dir.path()); }

    QString m_previous;
    QTemporaryDir m_dir;
    bool m_entered = false;
};
