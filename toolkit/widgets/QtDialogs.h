// SPDX-License-Identifier: MIT

#pragma once

#include "Dialogs.h"

// The program's dialogs: QMessageBox, Qt's own QFileDialog widget (so that titles and filters
// are the program's on every desktop) and QColorDialog. A file dialog refuses OK on a path
// longer than the file layer's limit, with a notice, and stays open for another name.
//
// Qt's own dialogs keep their settings (the folders visited, the view, the custom colours) in
// the user's configuration folder; the program keeps nothing between runs, so from the first
// QtDialogs on those settings are neither read nor written anywhere.
class QtDialogs : public Dialogs
{
public:
    QtDialogs();

    Answer confirm(QWidget *parent, const QString &text) override;
    void error(QWidget *parent, const QString &caption, const QString &text) override;
    std::optional<QString> runFileDialog(QWidget *parent, const FileDialog &dialog) override;
    std::optional<QColor> runColorDialog(QWidget *parent, const ColorDialog &dialog) override;
    // QProgressDialog, see ModalProgress.
    std::unique_ptr<Progress> showProgress(QWidget *parent, const QString &text) override;
    // QMessageBox of the information kind, the action as a button of its own.
    bool inform(QWidget *parent, const QString &caption, const QString &text,
                const QString &action) override;
    // The form's own dialog.
    bool runForm(QWidget *parent, ModalForm &form) override;
};
