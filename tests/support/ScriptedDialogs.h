// SPDX-License-Identifier: MIT

#pragma once

#include "Dialogs.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

// The tests' dialogs: every question, notice and dialog is answered from a script, in order.
// Anything the script did not expect (another kind, another text or title, or nothing left in
// the script) is recorded as a failure naming the text, and answered No / cancel.
//
//     ScriptedDialogs dialogs;
//     dialogs.expectConfirm("You have not entered a title. Do you want to continue?", Answer::No);
//     ... drive the window ...
//     VERIFY_DIALOGS(dialogs);   // every step consumed, nothing unexpected
class ScriptedDialogs : public Dialogs
{
public:
    void expectConfirm(const QString &text, Answer answer);
    void expectError(const QString &text, const QString &caption = QStringLiteral("HTML Vantrel"));
    // OK with `chosenPath` (made absolute) for a file dialog titled `title`.
    void expectFile(const QString &title, const QString &chosenPath);
    void expectFileCancel(const QString &title);
    void expectColor(const QColor &chosen);
    void expectColorCancel();
    // A progress dialog showing `text`; its Cancel is pressed at update number `cancelAt`
    // (counted from 1), never when it is 0.
    void expectProgress(const QString &text, int cancelAt = 0);
    // A notice with OK and the second button `action` (none when empty), answered by pressing
    // that button when `pressAction`, else OK.
    void expectInform(const QString &text, const QString &action, bool pressAction,
                      const QString &caption = QStringLiteral("HTML Vantrel"));
    // The dialog of the form named `name` (see ModalForm), filled in by `fill` and confirmed, or
    // cancelled.
    void expectForm(const QString &name, const std::function<void(ModalForm &)> &fill);
    void expectFormCancel(const QString &name);
    // Work runs for `delay` before its progress shows, instead of the program's delay.
    void setProgressDelay(std::chrono::milliseconds delay) { m_progressDelay = delay; }

    Answer confirm(QWidget *parent, const QString &text) override;
    void error(QWidget *parent, const QString &caption, const QString &text) override;
    std::optional<QString> runFileDialog(QWidget *parent, const FileDialog &dialog) override;
    std::optional<QColor> runColorDialog(QWidget *parent, const ColorDialog &dialog) override;
    std::unique_ptr<Progress> showProgress(QWidget *parent, const QString &text) override;
    bool inform(QWidget *parent, const QString &caption, const QString &text,
                const QString &action) override;
    bool runForm(QWidget *parent, ModalForm &form) override;
    std::chrono::milliseconds progressDelay() const override
    {
        return m_progressDelay.value_or(Dialogs::progressDelay());
    }

    // What was shown, one line each: "confirm: <text>", "error: <caption>: <text>",
    // "file: <title>", "color", "progress: <text>", "inform: <caption>: <text> [<action>]",
    // "form: <name>".
    const QStringList &log() const { return m_log; }
    // The file name each file dialog opened with, and the colour each colour chooser opened on.
    const QStringList &offeredFileNames() const { return m_offeredFileNames; }
    const QList<QColor> &offeredColors() const { return m_offeredColors; }
    // Every update of every progress dialog, as "done/total".
    const QStringList &progressUpdates() const { return m_progressUpdates; }

    const QStringList &failures() const { return m_failures; }
    int pending() const { return int(m_script.size()); }
    // Failures and unconsumed steps as one message; empty when all is well.
    QString problems() const;
    virtual void reset();

protected:
    // Each form as its dialog opens, before the script answers it.
    virtual void formOpened(const ModalForm &) {}

private:
    enum class Kind
    {
        Confirm,
        Error,
        File,
        Color,
        Progress,
        Inform,
        Form
    };
    struct Step
    {
        Kind kind;
        QString text; // question, notice or file dialog title
        QString caption;
        Answer answer = Answer::No;
        std::optional<QString> path;
        std::optional<QColor> color;
        int cancelAt = 0;
        QString action = QString();
        std::function<void(ModalForm &)> fill = {};
    };
    std::optional<Step> next(Kind kind, const QString &text, const QString &what);

    QList<Step> m_script;
    QStringList m_log;
    QStringList m_offeredFileNames;
    QList<QColor> m_offeredColors;
    QStringList m_progressUpdates;
    QStringList m_failures;
    std::optional<std::chrono::milliseconds> m_progressDelay;
};

#define VERIFY_DIALOGS(dialogs)                                                                    \
    QVERIFY2((dialogs).problems().isEmpty(), qPrintable((dialogs).problems()))
