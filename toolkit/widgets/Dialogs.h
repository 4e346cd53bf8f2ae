// SPDX-License-Identifier: MIT

#pragma once

#include <QColor>
#include <QString>
#include <chrono>
#include <memory>
#include <optional>

class QWidget;
class FileDialog;
class ColorDialog;
class ModalForm;

// A modal progress dialog with a Cancel button, open while the object lives, for work that runs
// on the user-interface thread.
class Progress
{
public:
    virtual ~Progress() = default;

    // Shows `done` of `total` (a total of 0 or less shows no amount) and lets the windows
    // repaint and the Cancel button be pressed now and then, so it may be called as often as
    // the work likes. Gives false once the user cancelled.
    virtual bool update(qint64 done, qint64 total) = 0;
};

// The answer to a confirmation question. Closed means the box was closed from its window
// frame, which gave neither answer; each caller decides what that counts as.
enum class Answer
{
    Yes,
    No,
    Closed
};

// Every question, notice and dialog of the program runs through this interface, so the
// program shows Qt's own boxes and the tests answer from a script.
class Dialogs
{
public:
    virtual ~Dialogs() = default;

    // A modal confirmation question with the buttons Yes (the default) and No; Escape answers No.
    virtual Answer confirm(QWidget *parent, const QString &text) = 0;

    // A modal error notice with the button OK.
    virtual void error(QWidget *parent, const QString &caption, const QString &text) = 0;

    // Runs an open or save dialog set up as `dialog` says, opening in the current directory
    // with the dialog's file name filled in. Gives the full path chosen on OK, nothing on
    // cancel. FileDialog::execute() keeps the name and changes the current directory.
    virtual std::optional<QString> runFileDialog(QWidget *parent, const FileDialog &dialog) = 0;

    // Runs the colour chooser on the dialog's current colour; gives the colour chosen on OK.
    virtual std::optional<QColor> runColorDialog(QWidget *parent, const ColorDialog &dialog) = 0;

    // Shows a modal progress dialog with `text` and a Cancel button; it closes when the object
    // goes. Cancel, Escape and a close from the window frame all cancel.
    virtual std::unique_ptr<Progress> showProgress(QWidget *parent, const QString &text) = 0;

    // A modal notice with OK and, when `action` is not empty, a second button of that caption.
    // Gives true when that button was pressed.
    virtual bool inform(QWidget *parent, const QString &caption, const QString &text,
                        const QString &action) = 0;

    // Runs a dialog in which the user fills in a form of one of the program's features, see
    // ModalForm; gives true when the user confirmed it.
    virtual bool runForm(QWidget *parent, ModalForm &form) = 0;

    // How long work runs before its progress dialog opens, so that short work shows none.
    virtual std::chrono::milliseconds progressDelay() const
    {
        return std::chrono::milliseconds(500);
    }
};
