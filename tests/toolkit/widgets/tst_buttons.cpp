// SPDX-License-Identifier: MIT

#include "CheckBox.h"
#include "ErrorDispatch.h"
#include "Errors.h"
#include "RadioButton.h"
#include "ScriptedDialogs.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <memory>

// Checks how a tick box and radio buttons run their handlers: on a click, on a key, on a change
// made by the program, and when a handler throws. Handlers run through an ErrorDispatch that
// reports to ScriptedDialogs, so an error becomes a dialog the test has announced beforehand, and
// VERIFY_DIALOGS closes such a test. A log filled by the handlers tells which ran and in what
// order. The last test looks at keyboard focus instead and sets no handler.
class tst_Buttons : public QObject
{
    Q_OBJECT

private:
    // Focus and Tab work only in an active window. A window that does not become active gives a
    // warning here, and the test goes on.
    static void showActive(QWidget *top)
    {
        top->resize(300, 200);
        top->show();
        top->activateWindow();
        if (!QTest::qWaitForWindowActive(top))
            qWarning("window not active");
    }

    // A check box alone in a window, its handler run by a dispatcher that reports to the
    // scripted dialogs.
    struct BoxWindow
    {
        explicit BoxWindow(const QString &caption)
            : dispatch(dialogs, &top), box(new CheckBox(caption, &top))
        {
            box->setGeometry(10, 10, 150, 20);
        }
        // `dialogs` and `top` stand before `dispatch`, which is built from both: members are built
        // in this order and destroyed in reverse. `top` owns the box and deletes it.
        ScriptedDialogs dialogs;
        QWidget top;
        ErrorDispatch dispatch;
        CheckBox *box;
    };

    // On the mark itself: a click beside a short caption misses the button.
    static void click(QAbstractButton *button)
    {
        // Without a point QTest clicks the centre of the widget, x = 75 in a box 150 wide.
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
    }

private slots:
    void checkBoxRunsItsHandlerOnEveryChange()
    {
        BoxWindow window(QStringLiteral("&Headline"));
        CheckBox *box = window.box;
        QList<bool> seen;
        box->setHandler(window.dispatch, [&] { seen.append(box->ticked()); });
        showActive(&window.top);

        click(box);
        QCOMPARE(seen, (QList<bool>{true}));
        box->setTicked(true); // the tick it has: nothing
        QCOMPARE(seen, (QList<bool>{true}));
        box->setTicked(false);
        QCOMPARE(seen, (QList<bool>{true, false}));
        QTest::keyClick(box, Qt::Key_Space);
        QCOMPARE(seen, (QList<bool>{true, false, true}));
        VERIFY_DIALOGS(window.dialogs);
    }

    void checkBoxHandlerSettingItsOwnBoxRunsNested()
    {
        BoxWindow window(QStringLiteral("box"));
        CheckBox *box = window.box;
        QStringList log;
        box->setHandler(window.dispatch, [&] {
            log.append(QStringLiteral("in %1").arg(box->ticked()));
            if (box->ticked())
                box->setTicked(false);
            log.append(QStringLiteral("out %1").arg(box->ticked()));
        });
        showActive(&window.top);

        click(box);
        // The click ticks the box and logs "in 1". setTicked(false) runs the handler again before
        // it returns, giving "in 0" and "out 0"; the outer run then goes on and finds the box off,
        // so it too logs "out 0".
        QCOMPARE(log, (QStringList{"in 1", "in 0", "out 0", "out 0"}));
        QVERIFY(!box->ticked());
        VERIFY_DIALOGS(window.dialogs);
    }

    void errorInTheNestedRunStopsTheOuterOne_data()
    {
        QTest::addColumn<bool>("byUser");
        QTest::newRow("user's click") << true;
        QTest::newRow("set by program") << false;
    }
    void errorInTheNestedRunStopsTheOuterOne()
    {
        QFETCH(bool, byUser);
        BoxWindow window(QStringLiteral("box"));
        // One error is expected although two runs are stopped: the nested run does not settle it
        // by itself, or the outer one would go on to its last line.
        window.dialogs.expectError(QStringLiteral("Stream write error."));
        CheckBox *box = window.box;
        QStringList log;
        box->setHandler(window.dispatch, [&] {
            log.append(QStringLiteral("in %1").arg(box->ticked()));
            if (!box->ticked())
                throw EWriteError();
            box->setTicked(false);
            log.append(QStringLiteral("not reached"));
        });
        showActive(&window.top);

        if (byUser) {
            click(box);
        } else {
            // The program's change is made inside run(), which stands in for a handler around it:
            // the error leaves the nested run, the outer run and this call in turn, skipping the
            // line after setTicked.
            window.dispatch.run([&] {
                box->setTicked(true);
                log.append(QStringLiteral("not reached either"));
            });
        }
        QCOMPARE(log, (QStringList{"in 1", "in 0"}));
        VERIFY_DIALOGS(window.dialogs);
    }

    void radioButtonRules()
    {
        ScriptedDialogs dialogs;
        QWidget top;
        ErrorDispatch dispatch(dialogs, &top);
        QList<RadioButton *> buttons;
        QStringList log;
        for (const char *name : {"stdbgcolor", "RGBbgcolor", "bgimage"}) {
            auto *button = new RadioButton(QString::fromLatin1(name), &top);
            button->setObjectName(QString::fromLatin1(name));
            button->setGeometry(10, 10 + 25 * int(buttons.size()), 150, 20);
            // `button` is captured by value because the loop variable is gone when the handler
            // runs.
            button->setHandler(dispatch, [&log, button] { log.append(button->objectName()); });
            buttons.append(button);
        }
        buttons[0]->choose();
        QCOMPARE(log, QStringList{"stdbgcolor"});
        showActive(&top);

        // A user's click on a button that is off runs its handler only.
        log.clear();
        click(buttons[2]);
        // Only bgimage is logged: the click also turned stdbgcolor off, and that runs no handler.
        QCOMPARE(log, QStringList{"bgimage"});
        QVERIFY(buttons[2]->chosen());
        QVERIFY(!buttons[0]->chosen());

        // A click on the button chosen runs nothing; so does choosing it by program.
        log.clear();
        click(buttons[2]);
        buttons[2]->choose();
        QCOMPARE(log, QStringList());
        QVERIFY(buttons[2]->chosen());

        // Choosing by program turns the others off without their handlers.
        buttons[1]->choose();
        QCOMPARE(log, QStringList{"RGBbgcolor"});
        QCOMPARE(buttons[0]->chosen() || buttons[2]->chosen(), false);
        VERIFY_DIALOGS(dialogs);
    }

    void radioHandlerErrorIsShown()
    {
        ScriptedDialogs dialogs;
        dialogs.expectError(QStringLiteral("Cannot open file x.gif."));
        QWidget top;
        ErrorDispatch dispatch(dialogs, &top);
        auto *a = new RadioButton(QStringLiteral("a"), &top);
        auto *b = new RadioButton(QStringLiteral("b"), &top);
        a->setGeometry(0, 0, 100, 20);
        b->setGeometry(0, 30, 100, 20);
        a->choose();
        b->setHandler(dispatch, [] { throw EFOpenError(QStringLiteral("x.gif")); });
        showActive(&top);
        click(b);
        // The choice stands although its handler failed.
        QVERIFY(b->chosen());
        VERIFY_DIALOGS(dialogs);
    }

    void onlyTheChosenRadioButtonIsATabStop()
    {
        QWidget top;
        auto *before = new QLineEdit(&top);
        before->setGeometry(0, 0, 100, 20);
        QList<RadioButton *> group;
        for (int i = 0; i < 3; ++i) {
            group.append(new RadioButton(QStringLiteral("r%1").arg(i), &top));
            group.last()->setGeometry(0, 30 + 25 * i, 100, 20);
        }
        auto *after = new QLineEdit(&top);
        after->setGeometry(0, 120, 100, 20);
        for (RadioButton *r : group)
            QVERIFY(!(r->focusPolicy() & Qt::TabFocus));

        group[1]->choose();
        showActive(&top);
        // Tab order follows creation: before, r0, r1, r2, after. With r1 chosen, Tab goes from
        // `before` to r1 and then to `after`, passing over r0 and r2.
        before->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), group[1]);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), after);

        // A user's click on another button moves the stop with the choice.
        click(group[2]);
        QVERIFY(!(group[1]->focusPolicy() & Qt::TabFocus));
        QVERIFY(group[2]->focusPolicy() & Qt::TabFocus);
        before->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), group[2]);

        // Choosing by program moves the stop too, even while r2 has the focus.
        group[0]->choose();
        QVERIFY(group[0]->focusPolicy() & Qt::TabFocus);
        QVERIFY(!(group[2]->focusPolicy() & Qt::TabFocus));
    }
};

QTEST_MAIN(tst_Buttons)
#include "tst_buttons.moc"
