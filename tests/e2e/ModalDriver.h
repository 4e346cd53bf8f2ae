// SPDX-License-Identifier: MIT

#pragma once

#include <QColor>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <chrono>
#include <functional>

// Answers the program's real modal dialogs as a person would. While a dialog's own event loop
// runs, a timer finds QApplication::activeModalWidget(), checks that it is the dialog the next
// step expects and answers it with key and mouse events: it types into a file dialog's name
// field and presses Enter, clicks a message box's button, types a colour into the colour
// chooser's "HTML:" field and clicks OK.
//
//     ModalDriver driver;
//     driver.question("Do you really want to Quit?", QMessageBox::No);
//     RUN_MODAL(driver, QTest::mouseClick(form.closebutton, Qt::LeftButton));
//
// Nothing ever hangs: a dialog that differs from its step, a dialog that no step expects, a step
// whose dialog does not come and a run past its deadline each end the run with a failure naming
// the dialog, and every modal widget is then closed so that the action returns.
class ModalDriver : public QObject
{
    Q_OBJECT
public:
    enum class Accept
    {
        Enter,
        Button
    };

    // What a dialog showed when it opened, in the order the dialogs came.
    struct Offer
    {
        QString what;      // "file: <title>", "colour", "box: <caption>: <text>"
        QString fileName;  // the name field of a file dialog as it opened
        QString directory; // the directory a file dialog opened in
        QStringList nameFilters;
        QString selectedFilter;
        QString defaultSuffix;
        QColor colour; // the colour a colour chooser opened on
        // What a file dialog may remember from an earlier run: its folder history, the
        // places of its side bar and whether it opened in the detail view; none for the other
        // modals.
        QStringList history = {};
        QStringList sidebar = {};
        bool detailView = false;
    };

    explicit ModalDriver(QObject *parent = nullptr);
    ~ModalDriver() override;

    // The program's confirmation question: caption "Confirm", Yes (the default) and No.
    ModalDriver &question(const QString &text, QMessageBox::StandardButton button);
    // The same question answered by a key: Enter (the default button), Escape, or a button's
    // letter.
    ModalDriver &questionKey(const QString &text, Qt::Key key);
    // The same question closed from its window frame, which gives neither answer.
    ModalDriver &closeQuestion(const QString &text);
    // The program's error notice: caption "HTML Vantrel", the error icon, OK.
    ModalDriver &notice(const QString &text);
    // Any other message box, such as the file dialog's own overwrite question.
    ModalDriver &messageBox(const QString &caption, const QString &text,
                            QMessageBox::StandardButton button);
    // A file dialog titled `title`: the name typed into its name field, then Enter or a click
    // on its accept button. An empty name keeps the name the dialog offers.
    ModalDriver &typeFileName(const QString &title, const QString &name,
                              Accept accept = Accept::Enter);
    ModalDriver &cancelFile(const QString &title);
    // The colour chooser: the colour typed into its "HTML:" field, then OK.
    ModalDriver &chooseColour(const QColor &colour);
    // The same, and the colour added to the chooser's custom colours before OK.
    ModalDriver &chooseCustomColour(const QColor &colour);
    ModalDriver &cancelColour();
    // Any other dialog titled `title`, answered by `act`, which gives what went wrong (empty
    // when all is well).
    ModalDriver &dialog(const QString &title, std::function<QString(QWidget *)> act);

    // The confirmation question read for `pause`, as a person reads it, and then answered by a
    // click on `button` or, when `key` is given, by that key with `modifiers` (Alt and a
    // button's letter): both go through the window system as a person's do, so that a window
    // which blocks the box meanwhile blocks them too. The box must still be the dialog in
    // front when the pause is over.
    // `answered`, when given, is started at the answer.
    ModalDriver &readQuestion(const QString &text, std::chrono::milliseconds pause,
                              QMessageBox::StandardButton button, Qt::Key key = Qt::Key_unknown,
                              Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                              QElapsedTimer *answered = nullptr);
    // A progress dialog showing `text` (any when empty), watched for `pause` and then cancelled by
    // a click on its Cancel button through the window system; `clicked`, when given, is started at
    // the click.
    ModalDriver &cancelProgress(const QString &text, std::chrono::milliseconds pause = {},
                                QElapsedTimer *clicked = nullptr);
    // Progress dialogs that come and go by themselves (the program's real delay) are watched
    // rather than answered, as long as no step expects one: they are no failure.
    ModalDriver &watchProgress(bool watch = true)
    {
        m_watchProgress = watch;
        return *this;
    }

    // Runs `action` (typically a click that opens dialogs) and answers every dialog it opens
    // from the steps, in order; dialogs that come soon after the action returned are answered
    // too, and for `settle` after that the events go on being handled. True when every step
    // was answered as written and no other dialog came; otherwise failure() tells what went
    // wrong.
    bool run(const std::function<void()> &action,
             std::chrono::milliseconds timeout = std::chrono::seconds(20),
             std::chrono::milliseconds settle = std::chrono::milliseconds(0));

    QString failure() const { return m_failure; }
    const QList<Offer> &offers() const { return m_offers; }
    int pending() const { return int(m_steps.size()); }

private:
    struct Step
    {
        enum Kind
        {
            Box,
            File,
            Colour
        } kind;
        QString description;
        std::function<QString(QWidget *)> act; // empty result: answered
        // The text of the progress dialog the step answers, empty for any; null for a step
        // that answers another kind of dialog.
        QString progress = QString();
    };

    ModalDriver &add(Step::Kind kind, const QString &description,
                     std::function<QString(QWidget *)> act);
    void tick();
    void fail(const QString &message);
    void closeTopModal();

    QString answerBox(QWidget *w, const QString &caption, const QString &text,
                      QMessageBox::Icon icon, QMessageBox::StandardButtons buttons,
                      QMessageBox::StandardButton button, bool fromFrame,
                      Qt::Key key = Qt::Key_unknown, bool answer = true);
    QString answerFile(QWidget *w, const QString &title, const QString &name, Accept accept,
                       bool cancel);
    QString answerColour(QWidget *w, const QColor &colour, bool cancel, bool addCustom = false);

    QList<Step> m_steps;
    QList<Offer> m_offers;
    QString m_failure;
    QTimer m_timer;
    QDeadlineTimer m_deadline;
    QPointer<QWidget> m_answered; // the dialog last answered, until another comes on top
    // Every dialog answered in this run, and since when one of them shows again with nothing
    // left to answer it: a dialog that a box on top of it ended closes a moment after the box.
    QList<QPointer<QWidget>> m_answeredBefore;
    QDeadlineTimer m_closing;
    bool m_acting = false;
    bool m_running = false;
    // The action of the run has returned: no dialog of its own can still open.
    bool m_actionReturned = false;
    bool m_watchProgress = false;
};

// Describes a modal widget for a failure message.
QString describeModal(QWidget *w);

#define RUN_MODAL(driver, action)                                                                  \
    QVERIFY2((driver).run([&] { action; }), qPrintable((driver).failure()))
