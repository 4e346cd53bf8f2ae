// SPDX-License-Identifier: MIT

#include "QtDialogs.h"
#include "Program.h"

#include "ColorDialog.h"
#include "FileDialog.h"
#include "FileLayer.h"
#include "ModalForm.h"
#include "ModalProgress.h"

#include <QAbstractItemView>
#include <QCloseEvent>
#include <QColorDialog>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>

namespace {
// QMessageBox answers Escape with its escape button, but a close from the window frame goes
// through closeEvent(); the box remembers that it was closed so the caller can tell the two
// apart.
class ConfirmBox : public QMessageBox
{
public:
    ConfirmBox(QWidget *parent, const QString &text)
        : QMessageBox(QMessageBox::Question, QCoreApplication::translate("QtDialogs", "Confirm"),
                      text, QMessageBox::Yes | QMessageBox::No, parent)
    {
        setDefaultButton(QMessageBox::Yes);
        setEscapeButton(QMessageBox::No);
    }

    bool closedFromFrame() const { return m_closed; }

protected:
    void closeEvent(QCloseEvent *event) override
    {
        if (!clickedButton())
            m_closed = true;
        QMessageBox::closeEvent(event);
    }

private:
    bool m_closed = false;
};

// Qt's file dialog with the program's two rules for OK: a path longer than the file layer's
// limit is refused while the dialog is still open, and an open dialog takes a typed name that
// exists as it is, adding the default extension only to one that does not.
class FileBox : public QFileDialog
{
public:
    FileBox(QWidget *parent, const FileDialog &dialog, Dialogs &notices)
        : QFileDialog(parent, dialog.title(), QDir::currentPath()), m_dialog(dialog),
          m_notices(notices)
    {
        setOption(QFileDialog::DontUseNativeDialog);
        const QStringList filters = dialog.nameFilters();
        setNameFilters(filters);
        if (!filters.isEmpty())
            selectNameFilter(filters.first());
        if (dialog.kind() == FileDialog::Kind::Open) {
            // Qt would add the extension to every typed name; accept() adds it only where
            // the name as typed names nothing.
            setFileMode(QFileDialog::ExistingFile);
            setAcceptMode(QFileDialog::AcceptOpen);
        } else {
            // Qt adds the extension to a typed name without one, and asks before an existing
            // file is replaced.
            setDefaultSuffix(dialog.defaultExtension());
            setFileMode(QFileDialog::AnyFile);
            setAcceptMode(QFileDialog::AcceptSave);
        }
        if (!dialog.fileName().isEmpty())
            selectFile(dialog.fileName());
    }

    void accept() override
    {
        QStringList chosen = selectedFiles();
        if (m_dialog.kind() == FileDialog::Kind::Open && chosen.size() == 1 &&
            !QFileInfo::exists(chosen.first())) {
            const QString typed = nameField()->text();
            const QString extended = m_dialog.withDefaultExtension(typed);
            if (extended != typed) {
                nameField()->setText(extended);
                chosen = selectedFiles();
            }
        }
        for (const QString &path : std::as_const(chosen)) {
            // A folder is entered, not chosen.
            if (!QFileInfo(path).isDir() && !FileLayer::fitsPathLimit(path)) {
                refuse(path);
                return;
            }
        }
        QFileDialog::accept();
    }

private:
    QLineEdit *nameField() const { return findChild<QLineEdit *>(QStringLiteral("fileNameEdit")); }

    // The dialog stays open for another name: the refused one is no longer selected in the
    // list, and the name field has the focus with its text selected for typing over.
    void refuse(const QString &path)
    {
        m_notices.error(
            this, Program::Name,
            QCoreApplication::translate(
                "QtDialogs",
                "The path %1 is longer than %2 characters. Please choose a shorter one.")
                .arg(path, QString::number(FileLayer::MaxPathLength)));
        if (auto *list = findChild<QAbstractItemView *>(QStringLiteral("listView")))
            list->selectionModel()->clearSelection();
        // Not every window system gives the activation back once the notice has gone, and the
        // name field follows what is typed only while it has the focus.
        activateWindow();
        nameField()->setFocus();
        nameField()->selectAll();
    }

    const FileDialog &m_dialog;
    Dialogs &m_notices;
};

// Qt's dialogs read and write their settings through QSettings in the user scope: the file
// dialog its history, last folder and view, the colour chooser its custom colours. The
// program keeps nothing between runs, so that scope is put below a file, where no folder can
// be made: nothing is read there and nothing written, and no folder is left behind however
// the program ends. The dialogs open in the current folder all the same (FileDialog).
void keepNoQtSettings()
{
    for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(format, QSettings::UserScope, QStringLiteral("/dev/null"));
}
} // namespace

QtDialogs::QtDialogs()
{
    keepNoQtSettings();
}

Answer QtDialogs::confirm(QWidget *parent, const QString &text)
{
    ConfirmBox box(parent, text);
    box.exec();
    if (box.closedFromFrame())
        return Answer::Closed;
    return box.clickedButton() == box.button(QMessageBox::Yes) ? Answer::Yes : Answer::No;
}

void QtDialogs::error(QWidget *parent, const QString &caption, const QString &text)
{
    QMessageBox box(QMessageBox::Critical, caption, text, QMessageBox::Ok, parent);
    box.exec();
}

std::optional<QString> QtDialogs::runFileDialog(QWidget *parent, const FileDialog &dialog)
{
    FileBox box(parent, dialog, *this);
    if (box.exec() != QDialog::Accepted)
        return std::nullopt;
    const QStringList chosen = box.selectedFiles();
    if (chosen.isEmpty())
        return std::nullopt;
    return chosen.first();
}

std::optional<QColor> QtDialogs::runColorDialog(QWidget *parent, const ColorDialog &dialog)
{
    QColorDialog box(dialog.color(), parent);
    box.setOption(QColorDialog::DontUseNativeDialog);
    if (box.exec() != QDialog::Accepted)
        return std::nullopt;
    return box.selectedColor();
}

std::unique_ptr<Progress> QtDialogs::showProgress(QWidget *parent, const QString &text)
{
    return std::make_unique<ModalProgress>(parent, text);
}

bool QtDialogs::inform(QWidget *parent, const QString &caption, const QString &text,
                       const QString &action)
{
    QMessageBox box(QMessageBox::Information, caption, text, QMessageBox::Ok, parent);
    QAbstractButton *extra =
        action.isEmpty() ? nullptr : box.addButton(action, QMessageBox::ActionRole);
    box.exec();
    return extra && box.clickedButton() == extra;
}

bool QtDialogs::runForm(QWidget *parent, ModalForm &form)
{
    return form.exec(parent);
}
