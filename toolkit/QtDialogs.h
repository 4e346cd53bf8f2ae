#pragma once

#include "Dialogs.h"

// The program's dialogs: QMessageBox, Qt's own QFileDialog widget (so that titles and filters
// are the program's on every desktop) and QColorDialog.
class QtDialogs : public Dialogs
{
public:
    Answer confirm(QWidget *parent, const QString &text) override;
    void error(QWidget *parent, const QString &caption, const QString &text) override;
    std::optional<QString> runFileDialog(QWidget *parent, const FileDialog &dialog) override;
    std::optional<QColor> runColorDialog(QWidget *parent, const ColorDialog &dialog) override;
    // QProgressDialog, see ModalProgress.
    std::unique_ptr<Progress> showProgress(QWidget *parent, const QString &text) override;
};
