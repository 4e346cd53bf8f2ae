/*
 * Runs each question, message or picker as a modal box on the stack, so the call returns only
 * after the user has answered and the box is gone by then. A cancelled picker comes back as an
 * empty optional. confirm() has a third outcome besides Yes and No, which it learns from
 * ConfirmBox. The progress display differs: it is handed to the caller, who owns it and ends it by
 * letting the pointer go.
 */
#include "QtDialogs.h"

#include "ColorDialog.h"
#include "FileDialog.h"
#include "ModalProgress.h"

#include <QCloseEvent>
#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>

namespace {
// QMessageBox answers Escape with its escape button, but a close from the window frame goes
// through closeEvent(); the box remembers that it was closed so the caller can tell the two
// apart.
class ConfirmBox : public QMessageBox
{
public:
    ConfirmBox(QWidget *parent, const QString &text)
        : QMessageBox(QMessageBox::Question, QStringLiteral("Confirm"), text,
                      QMessageBox::Yes | QMessageBox::No, parent)
    {
        setDefaultButton(QMessageBox::Yes);
        setEscapeButton(QMessageBox::No);
    }

    bool closedFromFrame() const { return m_closed; }

protected:
    void closeEvent(QCloseEvent *event) override
    {
        // Must run before the base handler, which records the escape button as clicked. A button
        // already clicked means the box was answered, not closed from its frame.
        if (!clickedButton())
            m_closed = true;
        QMessageBox::closeEvent(event);
    }

private:
    bool m_closed = false;
};
} // namespace

Answer QtDialogs::confirm(QWidget *parent, const QString &text)
{
    ConfirmBox box(parent, text);
    box.exec();
    // Tested first, because after a close from the frame clickedButton() is the No button and the
    // answer would come out as No.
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
    QFileDialog box(parent, dialog.title(), QDir::currentPath());
    box.setOption(QFileDialog::DontUseNativeDialog);
    const QStringList filters = dialog.nameFilters();
    box.setNameFilters(filters);
    if (!filters.isEmpty())
        box.selectNameFilter(filters.first());
    // Completes a name typed without an extension: with "htm", "page" becomes "page.htm".
    box.setDefaultSuffix(dialog.defaultExtension());
    if (dialog.kind() == FileDialog::Kind::Open) {
        // Only a file that already exists can be accepted here.
        box.setFileMode(QFileDialog::ExistingFile);
        box.setAcceptMode(QFileDialog::AcceptOpen);
    } else {
        // Qt's own question asks before an existing file is replaced.
        box.setFileMode(QFileDialog::AnyFile);
        box.setAcceptMode(QFileDialog::AcceptSave);
    }
    if (!dialog.fileName().isEmpty())
        box.selectFile(dialog.fileName());
    if (box.exec() != QDialog::Accepted)
        return std::nullopt;
    const QStringList chosen = box.selectedFiles();
    // Guards first(), which must not be called on an empty list.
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
