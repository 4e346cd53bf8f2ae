// SPDX-License-Identifier: MIT

#pragma once

#include <QString>
#include <QStringList>

class Dialogs;
class QWidget;

// An open or save file dialog as the wizard sets it up: title, filter, default extension and
// options, and the file name it keeps from one run to the next.
class FileDialog
{
public:
    enum class Kind
    {
        Open,
        Save
    };

    FileDialog(Kind kind, QString title, QString filter, QString defaultExtension);

    // An open dialog takes only a file that exists; a save dialog asks before one is replaced.
    Kind kind() const { return m_kind; }
    const QString &title() const { return m_title; }
    // The filter as "description|pattern|description|pattern", patterns joined by ";".
    const QString &filter() const { return m_filter; }
    // The filter as Qt's name filters ("All Images (*.gif *.jpg)"); the first is selected.
    QStringList nameFilters() const;
    const QString &defaultExtension() const { return m_defaultExtension; }

    const QString &fileName() const { return m_fileName; }
    void setFileName(const QString &name) { m_fileName = name; }

    // The name with the default extension added when its file-name part has none, for an
    // open dialog's typed name that names nothing as it stands. The save dialog has Qt add
    // the extension to every such typed name.
    QString withDefaultExtension(const QString &name) const;

    // Runs the dialog; on OK keeps the full path chosen as its file name, makes that file's
    // directory the current directory and returns true; on cancel changes nothing.
    bool execute(Dialogs &dialogs, QWidget *parent);

private:
    Kind m_kind;
    QString m_title;
    QString m_filter;
    QString m_defaultExtension;
    QString m_fileName;
};
