// SPDX-License-Identifier: MIT

#include "ModalDriver.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QWindow>

namespace {

constexpr int TickMs = 10;
// How long a dialog may still take to come once the action has returned.
constexpr qint64 GraceMs = 3000;
// How long a dialog may take to come to the front before it is answered all the same.
constexpr int ActivationMs = 5000;

QString quoted(const QString &text)
{
    QString shown = text;
    shown.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    return QLatin1Char('"') + shown + QLatin1Char('"');
}

QString buttonName(QMessageBox::StandardButton button)
{
    switch (button) {
    case QMessageBox::Yes:
        return QStringLiteral("Yes");
    case QMessageBox::No:
        return QStringLiteral("No");
    case QMessageBox::Ok:
        return QStringLiteral("OK");
    case QMessageBox::Cancel:
        return QStringLiteral("Cancel");
    default:
        return QStringLiteral("button 0x%1").arg(uint(button), 0, 16);
    }
}

// A person clicks where the button is drawn; the click goes through the window as any other.
void click(QAbstractButton *button)
{
    QTest::mouseClick(button, Qt::LeftButton);
}

// A click or a key as the window system delivers them, to the window under the widget: a
// modal window over that window keeps them from it.
void clickThroughWindow(QWidget *widget)
{
    QWidget *top = widget->window();
    QTest::mouseClick(top->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      widget->mapTo(top, widget->rect().center()));
}

void keyThroughWindow(QWidget *widget, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(widget->window()->windowHandle(), key, modifiers);
}

// Selects what the field holds, as Ctrl+A does, and types over it.
void typeOver(QLineEdit *edit, const QString &text)
{
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty())
        QTest::keyClick(edit, Qt::Key_Delete);
    else
        QTest::keyClicks(edit, text);
}

// A person answers a dialog once it is in front. On a real X server it comes there a moment
// after it is shown, and a late activation of the window under it can take the focus back;
// keys typed meanwhile would go to that window.
void toFront(QWidget *dialog)
{
    if (QApplication::activeWindow() == dialog)
        return;
    dialog->activateWindow();
    if (!QTest::qWaitForWindowActive(dialog, ActivationMs))
        qWarning("the dialog %s did not come to the front", qPrintable(dialog->windowTitle()));
}

QLineEdit *htmlField(QColorDialog *dialog)
{
    const QList<QLabel *> labels = dialog->findChildren<QLabel *>();
    for (QLabel *label : labels) {
        QString caption = label->text();
        caption.remove(QLatin1Char('&'));
        if (caption == QLatin1String("HTML:"))
            return qobject_cast<QLineEdit *>(label->buddy());
    }
    return nullptr;
}

} // namespace

QString describeModal(QWidget *w)
{
    if (!w)
        return QStringLiteral("no dialog");
    if (auto *box = qobject_cast<QMessageBox *>(w))
        return QStringLiteral("message box %1: %2")
            .arg(quoted(box->windowTitle()), quoted(box->text()));
    if (auto *dialog = qobject_cast<QFileDialog *>(w))
        return QStringLiteral("file dialog %1").arg(quoted(dialog->windowTitle()));
    if (qobject_cast<QColorDialog *>(w))
        return QStringLiteral("colour chooser");
    return QStringLiteral("%1 %2").arg(QString::fromLatin1(w->metaObject()->className()),
                                       quoted(w->windowTitle()));
}

ModalDriver::ModalDriver(QObject *parent) : QObject(parent)
{
    m_timer.setInterval(TickMs);
    connect(&m_timer, &QTimer::timeout, this, &ModalDriver::tick);
}

ModalDriver::~ModalDriver() = default;

ModalDriver &ModalDriver::add(Step::Kind kind, const QString &description,
                              std::function<QString(QWidget *)> act)
{
    m_steps.append({kind, description, std::move(act)});
    return *this;
}

ModalDriver &ModalDriver::question(const QString &text, QMessageBox::StandardButton button)
{
    return add(Step::Box,
               QStringLiteral("question %1 answered %2").arg(quoted(text), buttonName(button)),
               [=, this](QWidget *w) {
                   return answerBox(w, QStringLiteral("Confirm"), text, QMessageBox::Question,
                                    QMessageBox::Yes | QMessageBox::No, button, false);
               });
}

ModalDriver &ModalDriver::questionKey(const QString &text, Qt::Key key)
{
    return add(Step::Box,
               QStringLiteral("question %1 answered by the key %2")
                   .arg(quoted(text), QKeySequence(key).toString()),
               [=, this](QWidget *w) {
                   return answerBox(w, QStringLiteral("Confirm"), text, QMessageBox::Question,
                                    QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton,
                                    false, key);
               });
}

ModalDriver &ModalDriver::closeQuestion(const QString &text)
{
    return add(Step::Box, QStringLiteral("question %1 closed from its frame").arg(quoted(text)),
               [=, this](QWidget *w) {
                   return answerBox(w, QStringLiteral("Confirm"), text, QMessageBox::Question,
                                    QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton,
                                    true);
               });
}

ModalDriver &ModalDriver::notice(const QString &text)
{
    return add(Step::Box, QStringLiteral("error notice %1").arg(quoted(text)),
               [=, this](QWidget *w) {
                   return answerBox(w, QStringLiteral("HTML Vantrel"), text, QMessageBox::Critical,
                                    QMessageBox::Ok, QMessageBox::Ok, false);
               });
}

ModalDriver &ModalDriver::messageBox(const QString &caption, const QString &text,
                                     QMessageBox::StandardButton button)
{
    return add(Step::Box,
               QStringLiteral("message box %1: %2 answered %3")
                   .arg(quoted(caption), quoted(text), buttonName(button)),
               [=, this](QWidget *w) {
                   return answerBox(w, caption, text, QMessageBox::NoIcon, {}, button, false);
               });
}

ModalDriver &ModalDriver::typeFileName(const QString &title, const QString &name, Accept accept)
{
    return add(Step::File,
               QStringLiteral("file dialog %1 given %2").arg(quoted(title), quoted(name)),
               [=, this](QWidget *w) { return answerFile(w, title, name, accept, false); });
}

ModalDriver &ModalDriver::cancelFile(const QString &title)
{
    return add(Step::File, QStringLiteral("file dialog %1 cancelled").arg(quoted(title)),
               [=, this](QWidget *w) { return answerFile(w, title, {}, Accept::Button, true); });
}

ModalDriver &ModalDriver::chooseColour(const QColor &colour)
{
    return add(Step::Colour, QStringLiteral("colour chooser given %1").arg(colour.name()),
               [=, this](QWidget *w) { return answerColour(w, colour, false); });
}

ModalDriver &ModalDriver::chooseCustomColour(const QColor &colour)
{
    return add(Step::Colour,
               QStringLiteral("colour chooser given custom colour %1").arg(colour.name()),
               [=, this](QWidget *w) { return answerColour(w, colour, false, true); });
}

ModalDriver &ModalDriver::dialog(const QString &title, std::function<QString(QWidget *)> act)
{
    return add(Step::Box, QStringLiteral("dialog %1").arg(quoted(title)), [=](QWidget *w) {
        if (w->windowTitle() != title)
            return QStringLiteral("expected dialog %1, got %2")
                .arg(quoted(title), describeModal(w));
        return act(w);
    });
}

ModalDriver &ModalDriver::readQuestion(const QString &text, std::chrono::milliseconds pause,
                                       QMessageBox::StandardButton button, Qt::Key key,
                                       Qt::KeyboardModifiers modifiers, QElapsedTimer *answered)
{
    const QString how =
        key == Qt::Key_unknown
            ? QStringLiteral("clicked %1").arg(buttonName(button))
            : QStringLiteral("by the key %1").arg(QKeySequence(int(modifiers) | key).toString());
    return add(
        Step::Box,
        QStringLiteral("question %1 read for %2 ms and answered %3")
            .arg(quoted(text))
            .arg(pause.count())
            .arg(how),
        [=, this](QWidget *w) {
            const QString problem =
                answerBox(w, QStringLiteral("Confirm"), text, QMessageBox::Question,
                          QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton, false,
                          Qt::Key_unknown, false);
            if (!problem.isEmpty())
                return problem;
            QPointer<QMessageBox> box = qobject_cast<QMessageBox *>(w);
            QTest::qWait(int(pause.count()));
            if (!box)
                return QStringLiteral("the question %1 went before it was answered")
                    .arg(quoted(text));
            if (QApplication::activeModalWidget() != box)
                return QStringLiteral("the question %1 is covered by %2")
                    .arg(quoted(text), describeModal(QApplication::activeModalWidget()));
            if (answered)
                answered->start();
            if (key != Qt::Key_unknown) {
                keyThroughWindow(box, key, modifiers);
                return QString();
            }
            QAbstractButton *target = box->button(button);
            if (!target)
                return QStringLiteral("the question has no button %1").arg(buttonName(button));
            clickThroughWindow(target);
            return QString();
        });
}

ModalDriver &ModalDriver::cancelProgress(const QString &text, std::chrono::milliseconds pause,
                                         QElapsedTimer *clicked)
{
    add(Step::Box, QStringLiteral("progress %1 cancelled").arg(quoted(text)), [=](QWidget *w) {
        QPointer<QProgressDialog> dialog = qobject_cast<QProgressDialog *>(w);
        if (!dialog || (!text.isEmpty() && dialog->labelText() != text))
            return QStringLiteral("expected the progress %1, got %2")
                .arg(quoted(text), describeModal(w));
        QTest::qWait(int(pause.count()));
        if (!dialog)
            return QStringLiteral("the progress %1 went before its Cancel").arg(quoted(text));
        auto *button = dialog->findChild<QPushButton *>();
        if (!button)
            return QStringLiteral("the progress %1 has no Cancel button").arg(quoted(text));
        if (clicked)
            clicked->start();
        clickThroughWindow(button);
        return QString();
    });
    m_steps.last().progress = text.isNull() ? QLatin1String("") : text;
    return *this;
}

ModalDriver &ModalDriver::cancelColour()
{
    return add(Step::Colour, QStringLiteral("colour chooser cancelled"),
               [=, this](QWidget *w) { return answerColour(w, {}, true); });
}

bool ModalDriver::run(const std::function<void()> &action, std::chrono::milliseconds timeout,
                      std::chrono::milliseconds settle)
{
    Q_ASSERT(!m_running);
    m_running = true;
    m_failure.clear();
    m_answered = nullptr;
    m_answeredBefore.clear();
    m_closing = QDeadlineTimer(QDeadlineTimer::Forever);
    m_acting = false;
    m_actionReturned = false;
    m_deadline.setRemainingTime(timeout);
    m_timer.start();
    const QPointer<QWidget> active = QApplication::activeWindow();

    // Every dialog runs its own event loop inside the action, so the action returns only once
    // the last of them has closed.
    action();
    m_actionReturned = true;

    // A key that presses a button clicks it a moment later, as the button shows itself
    // pressed first; so the dialogs still expected, and those the settling time brings, are
    // answered from the event loop before the run ends.
    QDeadlineTimer grace(std::min<qint64>(GraceMs, m_deadline.remainingTime()));
    while (!m_steps.isEmpty() && m_failure.isEmpty() && !grace.hasExpired())
        QTest::qWait(TickMs);
    if (settle.count() > 0 && m_failure.isEmpty())
        QTest::qWait(int(settle.count()));

    m_timer.stop();
    if (m_failure.isEmpty() && !m_steps.isEmpty())
        fail(QStringLiteral("did not come: %1").arg(m_steps.first().description));
    if (QWidget *w = QApplication::activeModalWidget()) {
        fail(QStringLiteral("still open after the action: %1").arg(describeModal(w)));
        while (QApplication::activeModalWidget()) {
            QWidget *top = QApplication::activeModalWidget();
            closeTopModal();
            QCoreApplication::processEvents();
            if (QApplication::activeModalWidget() == top)
                break;
        }
    }
    m_steps.clear();
    // A desktop gives the activation back to the window under a dialog that closed; the
    // headless platform does not, and without it the keys would reach no window.
    // What the dialogs' answers queued (a window that closes once its work has ended) comes
    // first.
    QCoreApplication::processEvents();
    if (active && active->isVisible() && QApplication::activeWindow() != active) {
        active->activateWindow();
        if (!QTest::qWaitForWindowActive(active) && active && active->isVisible())
            fail(QStringLiteral("the window under the dialogs did not become active again"));
    }
    m_running = false;
    return m_failure.isEmpty();
}

void ModalDriver::fail(const QString &message)
{
    if (m_failure.isEmpty())
        m_failure = message;
    else
        m_failure += QLatin1String("; then ") + message;
    m_steps.clear();
}

void ModalDriver::closeTopModal()
{
    QWidget *w = QApplication::activeModalWidget();
    if (auto *dialog = qobject_cast<QDialog *>(w))
        dialog->reject();
    else if (w)
        w->close();
}

void ModalDriver::tick()
{
    if (m_acting)
        return;
    QWidget *w = QApplication::activeModalWidget();
    if (!m_failure.isEmpty()) {
        // After a failure every dialog is closed, one per tick, so that the action returns.
        closeTopModal();
        return;
    }
    if (m_deadline.hasExpired()) {
        // Once the action has returned with nothing open, a dialog still expected never came,
        // whichever of this tick and the run's own wait sees the time run out first.
        QString message =
            m_steps.isEmpty() ? QStringLiteral("timed out with every dialog answered")
            : m_actionReturned && !w
                ? QStringLiteral("did not come: %1").arg(m_steps.first().description)
                : QStringLiteral("timed out waiting for %1").arg(m_steps.first().description);
        if (w)
            message += QStringLiteral("; open: %1").arg(describeModal(w));
        fail(message);
        closeTopModal();
        return;
    }
    if (!w || w == m_answered || !w->isVisible())
        return;
    // A progress dialog goes by itself; a person watches it unless a step says otherwise.
    if (auto *progress = qobject_cast<QProgressDialog *>(w);
        progress && m_watchProgress &&
        (m_steps.isEmpty() || m_steps.first().progress.isNull() ||
         (!m_steps.first().progress.isEmpty() &&
          m_steps.first().progress != progress->labelText())))
        return;
    if (m_steps.isEmpty() && m_answeredBefore.contains(w)) {
        // The save dialog after its overwrite question was answered Yes: it goes by itself.
        if (m_closing.isForever())
            m_closing.setRemainingTime(1000);
        if (!m_closing.hasExpired())
            return;
    }
    if (m_steps.isEmpty()) {
        fail(QStringLiteral("unexpected %1").arg(describeModal(w)));
        closeTopModal();
        return;
    }

    // The answer runs from the event loop, not from this timer: an answer that opens another
    // dialog (the save dialog's overwrite question) blocks in it, and the timer must go on
    // firing to answer that one.
    const Step step = m_steps.takeFirst();
    m_answered = w;
    m_answeredBefore.append(w);
    m_closing = QDeadlineTimer(QDeadlineTimer::Forever);
    m_acting = true;
    QPointer<QWidget> dialog(w);
    QTimer::singleShot(0, this, [this, step, dialog] {
        if (dialog)
            toFront(dialog);
        m_acting = false;
        if (!dialog) {
            fail(QStringLiteral("closed before it was answered: %1").arg(step.description));
            return;
        }
        const QString problem = step.act(dialog);
        if (!problem.isEmpty())
            fail(problem);
    });
}

QString ModalDriver::answerBox(QWidget *w, const QString &caption, const QString &text,
                               QMessageBox::Icon icon, QMessageBox::StandardButtons buttons,
                               QMessageBox::StandardButton button, bool fromFrame, Qt::Key key,
                               bool answer)
{
    auto *box = qobject_cast<QMessageBox *>(w);
    const QString expected =
        QStringLiteral("message box %1: %2").arg(quoted(caption), quoted(text));
    m_offers.append(
        {QStringLiteral("box: %1: %2").arg(w->windowTitle(), box ? box->text() : QString()),
         {},
         {},
         {},
         {},
         {},
         {}});
    if (!box || box->windowTitle() != caption || box->text() != text)
        return QStringLiteral("expected %1, got %2").arg(expected, describeModal(w));
    if (icon != QMessageBox::NoIcon && box->icon() != icon)
        return QStringLiteral("%1 has icon %2, expected %3")
            .arg(expected)
            .arg(int(box->icon()))
            .arg(int(icon));
    if (buttons && box->standardButtons() != buttons)
        return QStringLiteral("%1 has buttons 0x%2, expected 0x%3")
            .arg(expected)
            .arg(uint(box->standardButtons().toInt()), 0, 16)
            .arg(uint(buttons.toInt()), 0, 16);
    if (!answer)
        return {};
    if (fromFrame) {
        // What the window frame's close button does: a close event, no button clicked.
        box->close();
        return {};
    }
    if (key != Qt::Key_unknown) {
        // The key goes where the box has put the focus, as a keyboard's does.
        QWidget *focus = QApplication::focusWidget();
        QTest::keyClick(focus && box->isAncestorOf(focus) ? focus : box, key);
        return {};
    }
    QAbstractButton *target = box->button(button);
    if (!target)
        return QStringLiteral("%1 has no button %2").arg(expected, buttonName(button));
    click(target);
    return {};
}

QString ModalDriver::answerFile(QWidget *w, const QString &title, const QString &name,
                                Accept accept, bool cancel)
{
    auto *dialog = qobject_cast<QFileDialog *>(w);
    const QString expected = QStringLiteral("file dialog %1").arg(quoted(title));
    if (!dialog || dialog->windowTitle() != title) {
        m_offers.append({QStringLiteral("file: %1").arg(w->windowTitle()), {}, {}, {}, {}, {}, {}});
        return QStringLiteral("expected %1, got %2").arg(expected, describeModal(w));
    }
    auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    auto *buttons = dialog->findChild<QDialogButtonBox *>();
    m_offers.append({QStringLiteral("file: %1").arg(title),
                     edit ? edit->text() : QString(),
                     dialog->directory().absolutePath(),
                     dialog->nameFilters(),
                     dialog->selectedNameFilter(),
                     dialog->defaultSuffix(),
                     {}});
    m_offers.last().history = dialog->history();
    for (const QUrl &place : dialog->sidebarUrls())
        m_offers.last().sidebar << place.toString();
    m_offers.last().detailView = dialog->viewMode() == QFileDialog::Detail;
    if (!edit || !buttons)
        return QStringLiteral("%1 has no name field or no buttons (not Qt's own dialog?)")
            .arg(expected);

    if (cancel) {
        QAbstractButton *button = buttons->button(QDialogButtonBox::Cancel);
        if (!button)
            return QStringLiteral("%1 has no Cancel button").arg(expected);
        click(button);
        return {};
    }

    // The dialog follows a typed path in its file list, and drops what it selected there for
    // the path's earlier parts only while the name field has the focus; a name typed while
    // the focus was elsewhere (the dialog not yet in front, or a completion list closing and
    // giving the activation back to the main window) leaves those folders selected, and OK
    // then opens a folder. A person sees that and types the name again.
    for (int attempt = 0; attempt < 3; ++attempt) {
        toFront(dialog);
        edit->setFocus(Qt::OtherFocusReason);
        if (!name.isEmpty())
            typeOver(edit, name);
        // The name field's completion list may have opened over the dialog; a person closes
        // it before confirming, so Enter confirms the name as typed.
        if (QWidget *popup = QApplication::activePopupWidget())
            popup->close();
        toFront(dialog);
        if (edit->hasFocus() && dialog->selectedFiles().size() <= 1)
            break;
        for (const char *list : {"listView", "treeView"})
            if (auto *view = dialog->findChild<QAbstractItemView *>(QLatin1String(list)))
                view->clearSelection();
    }
    if (accept == Accept::Enter) {
        QTest::keyClick(edit, Qt::Key_Return);
        return {};
    }
    QAbstractButton *button =
        buttons->button(dialog->acceptMode() == QFileDialog::AcceptSave ? QDialogButtonBox::Save
                                                                        : QDialogButtonBox::Open);
    if (!button)
        return QStringLiteral("%1 has no accept button").arg(expected);
    if (!button->isEnabled())
        return QStringLiteral("%1: the accept button is disabled for %2")
            .arg(expected, quoted(edit->text()));
    click(button);
    return {};
}

QString ModalDriver::answerColour(QWidget *w, const QColor &colour, bool cancel, bool addCustom)
{
    auto *dialog = qobject_cast<QColorDialog *>(w);
    m_offers.append(
        {QStringLiteral("colour"), {}, {}, {}, {}, {}, dialog ? dialog->currentColor() : QColor()});
    if (!dialog)
        return QStringLiteral("expected the colour chooser, got %1").arg(describeModal(w));
    auto *buttons = dialog->findChild<QDialogButtonBox *>();
    if (!buttons)
        return QStringLiteral("the colour chooser has no buttons (not Qt's own dialog?)");
    if (cancel) {
        click(buttons->button(QDialogButtonBox::Cancel));
        return {};
    }
    QLineEdit *html = htmlField(dialog);
    if (!html)
        return QStringLiteral("the colour chooser has no \"HTML:\" field");
    typeOver(html, colour.name());
    if (dialog->currentColor() != colour)
        return QStringLiteral("the colour chooser shows %1 after %2 was typed")
            .arg(dialog->currentColor().name(), colour.name());
    if (addCustom) {
        QAbstractButton *add = nullptr;
        for (QPushButton *button : dialog->findChildren<QPushButton *>())
            if (button->text().remove(QLatin1Char('&')) == QLatin1String("Add to Custom Colors"))
                add = button;
        if (!add)
            return QStringLiteral("the colour chooser has no \"Add to Custom Colors\" button");
        click(add);
    }
    click(buttons->button(QDialogButtonBox::Ok));
    return {};
}
