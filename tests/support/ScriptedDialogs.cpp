// SPDX-License-Identifier: MIT

#include "ScriptedDialogs.h"

#include "ColorDialog.h"
#include "FileDialog.h"
#include "ModalForm.h"

#include <QFileInfo>

namespace {
// Plays the user for a program under test: the expect functions queue steps, and each dialog the
// program opens is logged, matched against the front step and answered from it. All the dialog
// overrides go through next(), which hands out the step or records a failure. Without a matching
// step the answer is No or cancel, so the program goes on and the mismatch shows in problems() at
// the end. The steps must be queued before the program opens the dialogs, in the order it opens
// them.
QString kindName(int kind)
{
    static const char *const names[] = {"confirm",  "error",  "file", "color",
                                        "progress", "inform", "form"};
    return QString::fromLatin1(names[kind]);
}

// Counts its updates and answers Cancel at the one the script names.
class ScriptedProgress : public Progress
{
public:
    // Keeps a reference to the caller's list, so the ScriptedDialogs that made it must outlive it.
    ScriptedProgress(int cancelAt, QStringList &updates) : m_cancelAt(cancelAt), m_updates(updates)
    {
    }
    // Returns false once cancelled and stays so. With cancelAt 3 the first two updates return
    // true, the third and later ones false; each is recorded, the cancelling one too.
    bool update(qint64 done, qint64 total) override
    {
        m_updates.append(QStringLiteral("%1/%2").arg(done).arg(total));
        if (m_cancelAt > 0 && ++m_count >= m_cancelAt)
            m_cancelled = true;
        return !m_cancelled;
    }

private:
    int m_cancelAt;
    int m_count = 0;
    bool m_cancelled = false;
    QStringList &m_updates;
};
} // namespace

void ScriptedDialogs::expectConfirm(const QString &text, Answer answer)
{
    // The braces fill Step's members in their declared order, here and below, so a new member
    // belongs after the colour or these calls shift.
    m_script.append({Kind::Confirm, text, {}, answer, {}, {}});
}

void ScriptedDialogs::expectError(const QString &text, const QString &caption)
{
    m_script.append({Kind::Error, text, caption, Answer::No, {}, {}});
}

void ScriptedDialogs::expectFile(const QString &title, const QString &chosenPath)
{
    m_script.append({Kind::File, title, {}, Answer::No, chosenPath, {}});
}

void ScriptedDialogs::expectFileCancel(const QString &title)
{
    // No path stands for Cancel; runFileDialog() tells the two outcomes apart by this alone.
    m_script.append({Kind::File, title, {}, Answer::No, std::nullopt, {}});
}

void ScriptedDialogs::expectColor(const QColor &chosen)
{
    m_script.append({Kind::Color, {}, {}, Answer::No, {}, chosen});
}

void ScriptedDialogs::expectColorCancel()
{
    m_script.append({Kind::Color, {}, {}, Answer::No, {}, std::nullopt});
}

void ScriptedDialogs::expectProgress(const QString &text, int cancelAt)
{
    Step step{Kind::Progress, text, {}, Answer::No, {}, {}};
    step.cancelAt = cancelAt;
    m_script.append(step);
}

void ScriptedDialogs::expectInform(const QString &text, const QString &action, bool pressAction,
                                   const QString &caption)
{
    // The answer field carries whether the action button is pressed; inform() turns it back into a
    // bool.
    Step step{Kind::Inform, text, caption, pressAction ? Answer::Yes : Answer::No, {}, {}};
    step.action = action;
    m_script.append(step);
}

// An empty `fill` would act as a cancel, since runForm() looks at the function and not at the
// answer.
void ScriptedDialogs::expectForm(const QString &name, const std::function<void(ModalForm &)> &fill)
{
    Step step{Kind::Form, name, {}, Answer::Yes, {}, {}};
    step.fill = fill;
    m_script.append(step);
}

void ScriptedDialogs::expectFormCancel(const QString &name)
{
    m_script.append({Kind::Form, name, {}, Answer::No, {}, {}});
}

// Takes the front step only when it matches. A mismatch leaves it there for the next dialog: with
// confirm A and then error B scripted, an error B shown first is a failure, a following A is still
// answered, and B is then left over and reported as never shown.
std::optional<ScriptedDialogs::Step> ScriptedDialogs::next(Kind kind, const QString &text,
                                                           const QString &what)
{
    if (m_script.isEmpty()) {
        m_failures.append(QStringLiteral("unexpected %1 (nothing left in the script)").arg(what));
        return std::nullopt;
    }
    const Step &step = m_script.first();
    // Colour choosers have no text to compare, so their kind alone decides.
    if (step.kind != kind || (kind != Kind::Color && step.text != text)) {
        const QString expected =
            step.kind == Kind::Color
                ? kindName(int(step.kind))
                : QStringLiteral("%1: %2").arg(kindName(int(step.kind)), step.text);
        // Both places are filled in one call, so a "%2" inside a dialog's own text is not
        // replaced.
        m_failures.append(QStringLiteral("unexpected %1 (expected %2)").arg(what, expected));
        return std::nullopt;
    }
    return m_script.takeFirst();
}

Answer ScriptedDialogs::confirm(QWidget *, const QString &text)
{
    const QString what = QStringLiteral("confirm: %1").arg(text);
    // Logged before matching, as in the other dialogs, so the log also holds the unexpected ones.
    m_log.append(what);
    const std::optional<Step> step = next(Kind::Confirm, text, what);
    return step ? step->answer : Answer::No;
}

void ScriptedDialogs::error(QWidget *, const QString &caption, const QString &text)
{
    const QString what = QStringLiteral("error: %1: %2").arg(caption, text);
    m_log.append(what);
    const std::optional<Step> step = next(Kind::Error, text, what);
    // The caption is compared after the step is taken, so a wrong one costs one failure and does
    // not hold up the rest of the script.
    if (step && step->caption != caption) {
        m_failures.append(QStringLiteral("%1 shown with the caption \"%2\" instead of \"%3\"")
                              .arg(what, caption, step->caption));
    }
}

std::optional<QString> ScriptedDialogs::runFileDialog(QWidget *, const FileDialog &dialog)
{
    const QString what = QStringLiteral("file: %1").arg(dialog.title());
    m_log.append(what);
    m_offeredFileNames.append(dialog.fileName());
    const std::optional<Step> step = next(Kind::File, dialog.title(), what);
    // An unexpected dialog and a scripted Cancel look the same to the program; only the first
    // leaves a failure.
    if (!step || !step->path)
        return std::nullopt;
    // A relative path is resolved against the current folder when the dialog is shown, not when
    // the step was queued.
    return QFileInfo(*step->path).absoluteFilePath();
}

std::optional<QColor> ScriptedDialogs::runColorDialog(QWidget *, const ColorDialog &dialog)
{
    const QString what = QStringLiteral("color");
    m_log.append(what);
    m_offeredColors.append(dialog.color());
    const std::optional<Step> step = next(Kind::Color, QString(), what);
    if (!step)
        return std::nullopt;
    // Empty for a scripted Cancel.
    return step->color;
}

std::unique_ptr<Progress> ScriptedDialogs::showProgress(QWidget *, const QString &text)
{
    const QString what = QStringLiteral("progress: %1").arg(text);
    m_log.append(what);
    const std::optional<Step> step = next(Kind::Progress, text, what);
    // An unexpected one is cancelled at once, so the test does not run on unseen.
    return std::make_unique<ScriptedProgress>(step ? step->cancelAt : 1, m_progressUpdates);
}

bool ScriptedDialogs::inform(QWidget *, const QString &caption, const QString &text,
                             const QString &action)
{
    const QString what = QStringLiteral("inform: %1: %2 [%3]").arg(caption, text, action);
    m_log.append(what);
    const std::optional<Step> step = next(Kind::Inform, text, what);
    if (!step)
        return false;
    if (step->caption != caption || step->action != action) {
        m_failures.append(QStringLiteral("%1 shown instead of the caption \"%2\" and button \"%3\"")
                              .arg(what, step->caption, step->action));
    }
    // Without an action there is no second button to press, so the result is false whatever the
    // script says.
    return step->answer == Answer::Yes && !action.isEmpty();
}

bool ScriptedDialogs::runForm(QWidget *, ModalForm &form)
{
    const QString what = QStringLiteral("form: ") + form.name();
    m_log.append(what);
    // Runs even for a form the script does not expect.
    formOpened(form);
    const std::optional<Step> step = next(Kind::Form, form.name(), what);
    if (!step || !step->fill)
        return false;
    // The step has already left the script, so a dialog opened while the form is being filled in
    // is matched against the step after it.
    step->fill(form);
    return true;
}

// Lists the recorded failures first, then the steps still queued. One dialog with the wrong text
// can therefore give two lines, the mismatch and the step that was never shown.
QString ScriptedDialogs::problems() const
{
    QStringList lines = m_failures;
    for (const Step &step : m_script) {
        const QString name = kindName(int(step.kind));
        lines.append(step.kind == Kind::Color
                         ? QStringLiteral("expected %1 was never shown").arg(name)
                         : QStringLiteral("expected %1: %2 was never shown").arg(name, step.text));
    }
    return lines.join(QLatin1Char('\n'));
}

// Forgets the script and all records but keeps the progress delay, which stays as set for the next
// use.
void ScriptedDialogs::reset()
{
    m_script.clear();
    m_log.clear();
    m_offeredFileNames.clear();
    m_offeredColors.clear();
    m_progressUpdates.clear();
    m_failures.clear();
}
