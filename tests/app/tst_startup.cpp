// SPDX-License-Identifier: MIT

#include "DialogTexts.h"
#include "MicrosoftPageContent.h"
#include "OpenedPage.h"
#include "PageReader.h"
#include "ScriptedDialogs.h"
#include "Splash.h"
#include "StartUp.h"
#include "TestFiles.h"
#include "Web1.h"
#include "Wizard.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QPlainTextEdit>
#include <QPointer>
#include <QtTest>

namespace {

QApplication &application()
{
    return *static_cast<QApplication *>(QCoreApplication::instance());
}

bool anySplashExists()
{
    const QList<QWidget *> widgets = QApplication::allWidgets();
    return std::any_of(widgets.begin(), widgets.end(),
                       [](QWidget *w) { return qobject_cast<Tsplashform *>(w) != nullptr; });
}

// Closes the main window as the window frame's close button (or Alt+F4) does: the platform's
// close request reaches the window, not a call of QWidget::close().
void closeFromFrame(TForm1 &form)
{
    QCloseEvent request;
    QCoreApplication::sendEvent(form.windowHandle(), &request);
}

// Everything the user could have changed or seen, one line per control.
QStringList snapshot(const TForm1 &form)
{
    QStringList state{QStringLiteral("page ") + form.Notebook1->activePage()};
    for (const QWidget *w : form.findChildren<QWidget *>()) {
        if (w->objectName().isEmpty())
            continue;
        QString line = w->objectName() + (w->isVisibleTo(&form) ? " shown " : " hidden ");
        if (const auto *edit = qobject_cast<const QLineEdit *>(w))
            line += edit->text();
        else if (const auto *button = qobject_cast<const QAbstractButton *>(w))
            line += (button->isChecked() ? "on " : "off ") + button->text();
        else if (const auto *spin = qobject_cast<const QAbstractSpinBox *>(w))
            line += spin->text();
        else if (const auto *memo = qobject_cast<const QPlainTextEdit *>(w))
            line += memo->toPlainText();
        state << line;
    }
    state << form.Memo1.all() << form.htmlfilename << form.color1 << form.colortext;
    for (std::size_t k = 0; k < form.linktitles.size(); ++k)
        state << form.linktitles[k] + " " + form.linkurls[k];
    return state;
}

// A page of the program's own, in the other style, titled "Given".
QByteArray givenPage()
{
    OpenedPage opened(MicrosoftPageContent{});
    opened.microsoft().title = QStringLiteral("Given");
    opened.microsoft().date = QStringLiteral("24/12/2026");
    return PageReader::bytesOf(opened);
}

// Runs the program as main() does, with `whileRunning` called once the event loop is going and
// the window built whole, as it is right after its first paint. A fault that leaves the window
// open cannot hang the test: after a while the loop is ended and `stuck` reports it.
struct Run
{
    int exitCode = -1;
    bool stuck = false;
    bool windowGone = false;
};

Run runProgram(Dialogs &dialogs, const std::function<void(TForm1 &)> &whileRunning,
               bool buildAtOnce = true, const QString &page = QString())
{
    Run run;
    QPointer<TForm1> form;
    QTimer step;
    step.setSingleShot(true);
    QObject::connect(&step, &QTimer::timeout, [&] {
        form = runningMainWindow();
        if (form && buildAtOnce)
            form->finishBuilding();
        if (form)
            whileRunning(*form);
    });
    step.start(0);
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [&] {
        run.stuck = true;
        QCoreApplication::exit(1);
    });
    watchdog.start(20000);

    run.exitCode = StartUp::runProgram(application(), dialogs, page);
    run.windowGone = form.isNull();
    return run;
}

} // namespace

// The program's start, the state it starts in, and every road out of it.
class tst_StartUp : public QObject
{
    Q_OBJECT

private slots:
    void splashGoneBeforeMainWindow();
    void startsOnWelcome();
    void otherPagesBuiltRightAfterTheFirstPaint();
    void beginPressedAtOnceLandsOnABuiltPage();
    void quitQuestion_data();
    void quitQuestion();
    void roadsOut_data();
    void roadsOut();
    void enterPressesNoButton();
    void pageGivenIsOpenedAtStart_data();
    void pageGivenIsOpenedAtStart();
    void pageGivenGoesInAfterTheFirstPaint_data();
    void pageGivenGoesInAfterTheFirstPaint();
    void cleanup();

private:
    QTemporaryDir m_workDir;
};

void tst_StartUp::cleanup()
{
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

// The splash is shown, painted once and removed before the main window exists, and no event
// is processed between: a timer due at once fires only after the main window is made.
void tst_StartUp::splashGoneBeforeMainWindow()
{
    QStringList events;
    QRect shownAt;

    struct Watcher : QObject
    {
        QStringList *events;
        QRect *shownAt;
        bool splashAtCreation = true;
        bool mainWindowSeen = false;
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            // The main window's first event comes while it is being made.
            if (qobject_cast<TForm1 *>(watched) && !mainWindowSeen) {
                mainWindowSeen = true;
                splashAtCreation = anySplashExists();
                events->append("main window");
            }
            auto *splash = qobject_cast<Tsplashform *>(watched);
            if (!splash)
                return false;
            if (!splash->property("watched").toBool()) {
                splash->setProperty("watched", true);
                connect(splash, &QObject::destroyed, [this] { events->append("destroyed"); });
            }
            if (event->type() == QEvent::Show) {
                events->append("show");
            } else if (event->type() == QEvent::Paint) {
                events->append(splash->isVisible() ? "paint" : "paint while hidden");
                *shownAt = splash->geometry();
            } else if (event->type() == QEvent::Hide) {
                events->append("hide");
            } else if (event->type() == QEvent::MouseButtonPress ||
                       event->type() == QEvent::KeyPress || event->type() == QEvent::FocusIn) {
                events->append("input");
            }
            return false;
        }
    } watcher;
    watcher.events = &events;
    watcher.shownAt = &shownAt;
    application().installEventFilter(&watcher);

    QTimer::singleShot(0, &watcher, [&] {
        events.append("event loop");
        if (TForm1 *form = runningMainWindow())
            closeFromFrame(*form);
    });
    ScriptedDialogs dialogs;
    const int code = StartUp::runProgram(application(), dialogs);
    application().removeEventFilter(&watcher);

    QCOMPARE(code, 0);
    QVERIFY(watcher.mainWindowSeen);
    QVERIFY(!watcher.splashAtCreation);
    QCOMPARE(events,
             QStringList({"show", "paint", "hide", "destroyed", "main window", "event loop"}));
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    QCOMPARE(shownAt.size(), QSize(269, 269));
    QCOMPARE(shownAt.center(), screen.center());
    VERIFY_DIALOGS(dialogs);
}

void tst_StartUp::startsOnWelcome()
{
    ScriptedDialogs dialogs;
    QString page, next, close, focused;
    bool backShown = true, closeShown = false, active = false;
    QList<QSize> iconSizes;
    const Run run = runProgram(dialogs, [&](TForm1 &form) {
        active = QTest::qWaitForWindowExposed(&form) && form.isVisible();
        iconSizes = form.windowIcon().availableSizes();
        page = form.Notebook1->activePage();
        if (QWidget *focus = form.focusWidget())
            focused = focus->objectName();
        next = form.NextButton->text();
        close = form.closebutton->text();
        backShown = form.BackButton->isVisible();
        closeShown = form.closebutton->isVisible();
        closeFromFrame(form);
    });

    QVERIFY(!run.stuck);
    QVERIFY(active);
    QCOMPARE(page, Pages::Welcome);
    QCOMPARE(next, QStringLiteral("Begi&n"));
    QVERIFY(!backShown);
    QCOMPARE(close, QStringLiteral("&Close"));
    QVERIFY(closeShown);
    // The first Enter begins.
    QCOMPARE(focused, QStringLiteral("NextButton"));

    QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral(VANTREL_APP_ID));
    QCOMPARE(QGuiApplication::applicationDisplayName(), QStringLiteral("HTML Vantrel"));
    QVERIFY(!QGuiApplication::windowIcon().isNull());
    // The window shows the program's globe.
    QVERIFY(iconSizes.contains(QSize(32, 32)));
    VERIFY_DIALOGS(dialogs);
}

// The first paint shows the frame and the greeting alone; the other twelve pages follow it
// without anyone asking for them.
void tst_StartUp::otherPagesBuiltRightAfterTheFirstPaint()
{
    struct FirstPaint : QObject
    {
        int pagesAtFirstPaint = -1;
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            auto *form = qobject_cast<TForm1 *>(watched);
            if (form && event->type() == QEvent::Paint && pagesAtFirstPaint < 0)
                pagesAtFirstPaint = form->Notebook1->count();
            return false;
        }
    } watcher;
    application().installEventFilter(&watcher);
    ScriptedDialogs dialogs;
    int pagesLater = 0;
    bool titlePageBuilt = false;
    const Run run = runProgram(
        dialogs,
        [&](TForm1 &form) {
            if (QTest::qWaitForWindowExposed(&form))
                QTRY_COMPARE(form.Notebook1->count(), 13);
            pagesLater = form.Notebook1->count();
            titlePageBuilt = form.title && form.title->parentWidget();
            closeFromFrame(form);
        },
        false);
    application().removeEventFilter(&watcher);

    QVERIFY(!run.stuck);
    QCOMPARE(watcher.pagesAtFirstPaint, 1);
    QCOMPARE(pagesLater, 13);
    QVERIFY(titlePageBuilt);
    VERIFY_DIALOGS(dialogs);
}

// Begin pressed before the window has painted, and so before the other pages are built,
// still leads to the style page with its controls.
void tst_StartUp::beginPressedAtOnceLandsOnABuiltPage()
{
    ScriptedDialogs dialogs;
    const std::unique_ptr<TForm1> form = StartUp::createMainWindow(dialogs);
    form->show();
    QCOMPARE(form->Notebook1->count(), 1);
    QTest::mouseClick(form->NextButton, Qt::LeftButton);
    QCOMPARE(form->Notebook1->activePage(), Pages::HtmlType);
    QVERIFY(form->netscape && form->netscape->isVisible());
    QCOMPARE(form->NextButton->text(), QStringLiteral("&Next"));
    QVERIFY(form->BackButton->isVisible());
    VERIFY_DIALOGS(dialogs);
}

void tst_StartUp::quitQuestion_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<bool>("fromFrame"); // the frame's close (or Alt+F4) instead of Close

    QTest::newRow("Yes quits") << Pages::Netscape << Answer::Yes << false;
    QTest::newRow("No on Welcome") << Pages::Welcome << Answer::No << false;
    QTest::newRow("No on Netscape") << Pages::Netscape << Answer::No << false;
    QTest::newRow("box closed on done") << Pages::Done << Answer::Closed << false;
    QTest::newRow("frame, Yes on HTML type") << Pages::HtmlType << Answer::Yes << true;
    QTest::newRow("frame, No on done") << Pages::Done << Answer::No << true;
    QTest::newRow("frame, box closed on 2micro") << Pages::Microsoft2 << Answer::Closed << true;
}

// Close, and closing from the frame on every page but "Welcome" and "end", ask "Do you really
// want to Quit?"; only Yes ends the program, and it writes nothing. Any other answer leaves
// the page shown and every entry as they were.
void tst_StartUp::quitQuestion()
{
    QFETCH(QString, page);
    QFETCH(Answer, answer);
    QFETCH(bool, fromFrame);
    QVERIFY(m_workDir.isValid());
    QVERIFY(QDir::setCurrent(m_workDir.path()));

    ScriptedDialogs dialogs;
    dialogs.expectConfirm(QStringLiteral("Do you really want to Quit?"), answer);
    QStringList before, after;
    bool openAfterAnswer = false;
    const Run run = runProgram(dialogs, [&](TForm1 &form) {
        form.Notebook1->setActivePage(page);
        form.title->setText(QStringLiteral("My own page"));
        form.email->setText(QStringLiteral("me@example.org"));
        before = snapshot(form);
        if (fromFrame)
            closeFromFrame(form);
        else
            QTest::mouseClick(form.closebutton, Qt::LeftButton);
        openAfterAnswer = form.isVisible();
        if (openAfterAnswer) {
            after = snapshot(form);
            // Beyond "Welcome" the frame asks too; this time the answer is Yes.
            if (page != Pages::Welcome)
                dialogs.expectConfirm(QStringLiteral("Do you really want to Quit?"), Answer::Yes);
            closeFromFrame(form);
        }
    });

    QVERIFY(!run.stuck);
    QCOMPARE(run.exitCode, 0);
    QVERIFY(run.windowGone);
    VERIFY_DIALOGS(dialogs);
    const int questions = answer != Answer::Yes && page != Pages::Welcome ? 2 : 1;
    QCOMPARE(dialogs.log(),
             QStringList(questions, QStringLiteral("confirm: Do you really want to Quit?")));
    if (answer == Answer::Yes) {
        QVERIFY(!openAfterAnswer);
        QCOMPARE(QDir(m_workDir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList());
    } else {
        QVERIFY(openAfterAnswer);
        QCOMPARE(after, before);
    }
}

void tst_StartUp::roadsOut_data()
{
    QTest::addColumn<QString>("road");
    QTest::addColumn<bool>("asks");

    QTest::newRow("Close and Yes") << "close" << true;
    QTest::newRow("Next on end") << "end" << false;
    QTest::newRow("window frame on Welcome") << "frame" << false;
    QTest::newRow("window frame on end") << "frame on end" << false;
    QTest::newRow("window frame on Netscape2, Yes") << "frame on Netscape2" << true;
}

// Every road out ends the event loop and the program with 0 and destroys the main window;
// the Close button asks first, and so does the frame beyond "Welcome" and before "end".
void tst_StartUp::roadsOut()
{
    QFETCH(QString, road);
    QFETCH(bool, asks);

    ScriptedDialogs dialogs;
    if (asks)
        dialogs.expectConfirm(QStringLiteral("Do you really want to Quit?"), Answer::Yes);
    bool closedAtOnce = false;
    const Run run = runProgram(dialogs, [&](TForm1 &form) {
        if (road.endsWith(QLatin1String("end")))
            form.Notebook1->setActivePage(Pages::End);
        else if (road.endsWith(QLatin1String("Netscape2")))
            form.Notebook1->setActivePage(Pages::Netscape2);
        if (road == QLatin1String("close"))
            QTest::mouseClick(form.closebutton, Qt::LeftButton);
        else if (road == QLatin1String("end"))
            QTest::mouseClick(form.NextButton, Qt::LeftButton);
        else
            closeFromFrame(form);
        closedAtOnce = !form.isVisible();
    });

    QVERIFY(!run.stuck);
    QVERIFY(closedAtOnce);
    QCOMPARE(run.exitCode, 0);
    QVERIFY(run.windowGone);
    VERIFY_DIALOGS(dialogs);
    QCOMPARE(dialogs.log().size(), asks ? 1 : 0);
}

// No button is a default button: Enter in a text box, on any page, presses none of them.
void tst_StartUp::enterPressesNoButton()
{
    ScriptedDialogs dialogs;
    int textBoxes = 0;
    QStringList pressed;
    QStringList defaults;
    QStringList movedOn;
    const Run run = runProgram(dialogs, [&](TForm1 &form) {
        form.activateWindow();
        if (!QTest::qWaitForWindowActive(&form)) {
            closeFromFrame(form);
            return;
        }
        const QList<QAbstractButton *> buttons = form.findChildren<QAbstractButton *>();
        for (QAbstractButton *button : buttons) {
            if (auto *push = qobject_cast<QPushButton *>(button);
                push && (push->isDefault() || push->autoDefault()))
                defaults << push->objectName();
            QObject::connect(button, &QAbstractButton::clicked,
                             [&pressed, button] { pressed << button->objectName(); });
        }
        for (int index = 0; index < form.Notebook1->count(); ++index) {
            form.Notebook1->setPageIndex(index);
            QWidget *page = form.Notebook1->widget(index);
            // Every box that can hold the focus, the dependent ones included; what the options
            // ask on the way does not matter here.
            for (CheckBox *option : page->findChildren<CheckBox *>())
                if (option->isVisible())
                    option->setTicked(true);
            dialogs.reset();
            QList<QWidget *> boxes;
            for (QLineEdit *edit : page->findChildren<QLineEdit *>())
                boxes << edit;
            for (QAbstractSpinBox *spin : page->findChildren<QAbstractSpinBox *>())
                boxes << spin;
            for (QWidget *box : boxes) {
                if (!box->isVisible() || !box->isEnabled() || box->objectName().isEmpty())
                    continue;
                box->setFocus(Qt::TabFocusReason);
                if (QApplication::focusWidget() != box &&
                    QApplication::focusWidget()->parentWidget() != box)
                    continue;
                ++textBoxes;
                for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
                    QTest::keyClick(form.windowHandle(), key);
                    if (form.Notebook1->currentIndex() != index || !form.isVisible())
                        movedOn << box->objectName();
                }
            }
        }
        closeFromFrame(form);
    });

    QVERIFY(!run.stuck);
    QCOMPARE(defaults, QStringList());
    QCOMPARE(pressed, QStringList());
    QCOMPARE(movedOn, QStringList());
    // title, headline, sub-headline, picture, background image, link title and address,
    // e-mail and the spin boxes: a fault that hid them all must not pass for a pass.
    QVERIFY2(textBoxes >= 8, qPrintable(QString::number(textBoxes)));
    VERIFY_DIALOGS(dialogs);
}

void tst_StartUp::pageGivenIsOpenedAtStart_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("page"); // where the wizard stands once it is opened

    const QByteArray bytes = givenPage();
    QTest::newRow("a page of ours") << bytes << Pages::Microsoft;
    QTest::newRow("a page changed by hand") << bytes + "<P>Mine</P>\r\n" << Pages::Welcome;
}

void tst_StartUp::pageGivenIsOpenedAtStart()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, page);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("given.htm"));
    QVERIFY(TestFiles::write(path, bytes));

    // A page that cannot be opened is refused as the open dialog's choice would be.
    ScriptedDialogs dialogs;
    if (page == Pages::Welcome)
        dialogs.expectError(DialogTexts::refusal(path, int(bytes.count('\n'))));
    else
        dialogs.expectConfirm(QStringLiteral("Do you really want to Quit?"), Answer::Yes);
    QString shown, title;
    bool settled = false;
    const Run run = runProgram(
        dialogs,
        [&](TForm1 &form) {
            // The page goes in right after the window's first paint.
            settled = QTest::qWaitFor([&] {
                return form.Notebook1->activePage() == page &&
                       (page != Pages::Welcome || !dialogs.log().isEmpty());
            });
            shown = form.Notebook1->activePage();
            // The page is opened before the window has built its other pages.
            form.finishBuilding();
            title = form.mstitle->text();
            // Away from the greeting, the frame's close asks first.
            closeFromFrame(form);
        },
        false, path);
    QVERIFY(!run.stuck);
    QVERIFY(settled);
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(shown, page);
    QCOMPARE(title, page == Pages::Welcome ? QStringLiteral("My very own Home Page")
                                           : QStringLiteral("Given"));
    VERIFY_DIALOGS(dialogs);
}

void tst_StartUp::pageGivenGoesInAfterTheFirstPaint_data()
{
    QTest::addColumn<bool>("withPage");
    // What the user does as the window comes, before it has taken a single event.
    QTest::addColumn<QString>("meanwhile");

    QTest::newRow("nothing") << true << "";
    QTest::newRow("Begin clicked") << true << "click NextButton";
    QTest::newRow("Space on Begin") << true << "space NextButton";
    QTest::newRow("Open a page clicked") << true << "click openbutton";
    // Passing over the window changes nothing, and holds up neither the paint nor the page.
    QTest::newRow("pointer over Begin") << true << "hover NextButton";
    QTest::newRow("closed from the frame") << true << "close";
    // The same click reaches a window that waits for no page.
    QTest::newRow("no page, Begin clicked") << false << "click NextButton";
}

// The window paints first, on its greeting, and the page's values follow at once. What the
// user did before they were in was aimed at a window that no longer shows, and is dropped; a
// close still ends the program, which then opens nothing.
void tst_StartUp::pageGivenGoesInAfterTheFirstPaint()
{
    QFETCH(bool, withPage);
    QFETCH(QString, meanwhile);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("given.htm"));
    QVERIFY(TestFiles::write(path, givenPage()));

    // Posted as the window is shown, so they wait in the queue as the user's input would.
    struct Watcher : QObject
    {
        QString meanwhile;
        QStringList pressed;
        int paints = 0;
        QString pageAtFirstPaint;
        int pagesAtFirstPaint = 0;
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            auto *form = qobject_cast<TForm1 *>(watched);
            if (!form)
                return false;
            if (event->type() == QEvent::Show && !form->property("watched").toBool()) {
                form->setProperty("watched", true);
                for (QAbstractButton *button : form->findChildren<QAbstractButton *>())
                    connect(button, &QAbstractButton::clicked,
                            [this, button] { pressed << button->objectName(); });
                post(*form);
            } else if (event->type() == QEvent::Paint && paints++ == 0) {
                pageAtFirstPaint = form->Notebook1->activePage();
                pagesAtFirstPaint = form->Notebook1->count();
            }
            return false;
        }
        void post(TForm1 &form) const
        {
            if (meanwhile.isEmpty())
                return;
            if (meanwhile == QLatin1String("close")) {
                QCoreApplication::postEvent(form.windowHandle(), new QCloseEvent);
                return;
            }
            auto *button = form.findChild<QAbstractButton *>(meanwhile.section(' ', 1));
            if (!button)
                return;
            // The release comes a moment later, once anything the press set going is over.
            const auto later = [button](QEvent *release) {
                QTimer::singleShot(50, button, [button, release] {
                    QCoreApplication::postEvent(button, release);
                });
            };
            if (meanwhile.startsWith(QLatin1String("hover"))) {
                // As the window manager may tell it: before the window has painted.
                const QPointF at = button->rect().center();
                const QPointF global = button->mapToGlobal(at);
                QEnterEvent enter(at, at, global);
                QCoreApplication::sendEvent(button, &enter);
                QMouseEvent move(QEvent::MouseMove, at, global, Qt::NoButton, Qt::NoButton,
                                 Qt::NoModifier);
                QCoreApplication::sendEvent(button, &move);
            } else if (meanwhile.startsWith(QLatin1String("click"))) {
                const QPointF at = button->rect().center();
                const QPointF global = button->mapToGlobal(at);
                QCoreApplication::postEvent(
                    button, new QMouseEvent(QEvent::MouseButtonPress, at, global, Qt::LeftButton,
                                            Qt::LeftButton, Qt::NoModifier));
                later(new QMouseEvent(QEvent::MouseButtonRelease, at, global, Qt::LeftButton,
                                      Qt::NoButton, Qt::NoModifier));
            } else {
                QCoreApplication::postEvent(
                    button, new QKeyEvent(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " "));
                later(new QKeyEvent(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, " "));
            }
        }
    } watcher;
    watcher.meanwhile = meanwhile;
    application().installEventFilter(&watcher);

    const bool closes = meanwhile == QLatin1String("close");
    const bool opens = withPage && !closes;
    ScriptedDialogs dialogs;
    // Away from the greeting, the frame's close asks first.
    if (!closes)
        dialogs.expectConfirm(QStringLiteral("Do you really want to Quit?"), Answer::Yes);
    const QString awaited = opens ? Pages::Microsoft : Pages::HtmlType;
    QString shown, title;
    // Looks without waiting in a loop of its own: the window may be inside the wait for the
    // reading, whose loop must be free to end.
    int looks = 0;
    std::function<void()> look = [&] {
        TForm1 *form = runningMainWindow();
        if (!form)
            return;
        if (form->Notebook1->activePage() != awaited && ++looks < 500) {
            QTimer::singleShot(10, look);
            return;
        }
        // Whatever may still come in after the page, then what the window shows.
        QTimer::singleShot(100, [&] {
            TForm1 *shownForm = runningMainWindow();
            if (!shownForm)
                return;
            shownForm->finishBuilding();
            shown = shownForm->Notebook1->activePage();
            title = shownForm->mstitle->text();
            closeFromFrame(*shownForm);
        });
    };
    const Run run = runProgram(
        dialogs, [&](TForm1 &) { look(); }, false, withPage ? path : QString());
    application().removeEventFilter(&watcher);

    QVERIFY(!run.stuck);
    QCOMPARE(run.exitCode, 0);
    QVERIFY(run.windowGone);
    VERIFY_DIALOGS(dialogs);
    if (closes) {
        // Ended at once on the greeting, asking nothing and opening nothing.
        QCOMPARE(dialogs.log(), QStringList());
        QCOMPARE(watcher.pressed, QStringList());
        return;
    }
    if (!withPage) {
        QCOMPARE(shown, Pages::HtmlType);
        QCOMPARE(watcher.pressed, QStringList{QStringLiteral("NextButton")});
        return;
    }
    QCOMPARE(shown, Pages::Microsoft);
    QCOMPARE(title, QStringLiteral("Given"));
    QCOMPARE(watcher.pressed, QStringList());
    // With nothing done to the window meanwhile, the first paint shows the greeting as it
    // starts, and the page's values come after it.
    if (meanwhile.isEmpty() || meanwhile.startsWith(QLatin1String("hover"))) {
        QCOMPARE(watcher.pageAtFirstPaint, Pages::Welcome);
        QCOMPARE(watcher.pagesAtFirstPaint, 1);
    }
}

QTEST_MAIN(tst_StartUp)
#include "tst_startup.moc"
