// SPDX-License-Identifier: MIT

#pragma once

#include "CurrentTemporaryDirectory.h"
#include "QtDialogs.h"
#include "Web1.h"

#include <QDir>
#include <QTest>
#include <memory>

// A user's folders for a test of the whole program, in a temporary directory of its own:
// "src", where the pictures are kept, and "site", where the pages go. "src" is current, so
// that the dialogs open there; or the one folder alone, current. The main window, with Qt's own
// dialogs, goes before the folders.
class SiteFixture
{
protected:
    // `templatePath` as QTemporaryDir takes it: a short one keeps the pages' paths under the
    // length the program accepts.
    void makeFolders(const QString &templatePath)
    {
        makeFolder(templatePath);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(QDir().mkpath(path(QStringLiteral("src"))));
        QVERIFY(QDir().mkpath(path(QStringLiteral("site"))));
        QVERIFY(QDir::setCurrent(path(QStringLiteral("src"))));
    }

    // One current folder alone, for a user who keeps the pictures and the pages together.
    void makeFolder(const QString &templatePath)
    {
        m_dir = std::make_unique<CurrentTemporaryDirectory>(templatePath);
        QVERIFY(m_dir->isValid());
    }

    void removeFolders()
    {
        m_window.reset();
        m_dir.reset();
    }

    QString path(const QString &name) const { return m_dir->filePath(name); }

    std::unique_ptr<CurrentTemporaryDirectory> m_dir;
    QtDialogs m_dialogs;
    std::unique_ptr<TForm1> m_window;
};
