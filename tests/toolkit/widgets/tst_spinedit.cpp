// SPDX-License-Identifier: MIT

#include "SpinEdit.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

namespace {

// Value, minimum, maximum and step as assistive tools read them, and the text they read.
QString toldOf(SpinEdit *box)
{
    // Both the interface and its value part may be null; the text given then makes the caller's
    // comparison fail readably instead of crashing.
    QAccessibleInterface *told = QAccessible::queryAccessibleInterface(box);
    if (!told || !told->valueInterface())
        return QStringLiteral("no value interface");
    QAccessibleValueInterface *value = told->valueInterface();
    // With 300 typed into a box of 5 to 100, this gives "100 in 5..100 by 5 shown as 300". All
    // five strings go in by one arg() call, so a percent sign in the shown text is not taken for a
    // placeholder.
    return QStringLiteral("%1 in %2..%3 by %4 shown as %5")
        .arg(value->currentValue().toString(), value->minimumValue().toString(),
             value->maximumValue().toString(), value->minimumStepSize().toString(),
             told->text(QAccessible::Value));
}

} // namespace

// Checks how the box treats its text and its value. Text typed or set may lie outside the range or
// be no number while the box has the focus, yet value() already reads it as a number within the
// range; leaving the box rewrites the text to match. The rules test plays rows of steps through
// shown() and run(), then compares text, value and what assistive tools are told. The smaller
// tests cover Enter, pasting and values set from code.
class tst_SpinEdit : public QObject
{
    Q_OBJECT

private:
    struct Window
    {
        // Owns the two widgets below, which become its children through the layout; the plain
        // pointers are valid as long as this is.
        std::unique_ptr<QWidget> top = std::make_unique<QWidget>();
        SpinEdit *box = nullptr;
        QPushButton *other = nullptr;
    };

    // The focus starts in the box, so a row can type at once. `other` exists to give the "leave"
    // step somewhere to move the focus.
    static std::unique_ptr<Window> shown(int minimum, int maximum, int step, int value)
    {
        auto w = std::make_unique<Window>();
        auto *layout = new QVBoxLayout(w->top.get());
        w->box = new SpinEdit(minimum, maximum, step, value);
        w->other = new QPushButton(QStringLiteral("other"));
        layout->addWidget(w->box);
        layout->addWidget(w->other);
        w->top->show();
        w->top->activateWindow();
        // Focus changes need an active window. When it does not become active this only warns, and
        // the focus checks in run() then show the trouble.
        if (!QTest::qWaitForWindowActive(w->top.get()))
            qWarning("window not active");
        w->box->setFocus();
        return w;
    }

    // Runs a list of steps: "type <text>" replaces the text by keystrokes (an empty text
    // deletes it), "key <text>" types
    // on after the cursor, "set <text>" sets the text by program, "up <n>" / "down <n>"
    // press the arrow keys, "leave" moves the focus away.
    static void run(Window &w, const QStringList &steps)
    {
        // There is one more step, "page up" / "page down", which presses that key once.
        for (const QString &step : steps) {
            const QString word = step.section(QLatin1Char(' '), 0, 0);
            // Everything after the first space, so "type " gives an empty text.
            const QString arg = step.section(QLatin1Char(' '), 1);
            if (word == QLatin1String("type")) {
                w.box->setFocus();
                // With all selected, the first accepted key replaces the old text. A refused key
                // leaves the selection in place for the next one.
                w.box->findChild<QLineEdit *>()->selectAll();
                // Without a character to type nothing would replace the selection, so it is
                // deleted by key.
                if (arg.isEmpty())
                    QTest::keyClick(w.box, Qt::Key_Delete);
                QTest::keyClicks(w.box, arg);
            } else if (word == QLatin1String("key")) {
                QTest::keyClicks(w.box, arg);
            } else if (word == QLatin1String("set")) {
                // Bypasses the filter on keystrokes, which is how a text such as "abc" can get
                // into the box at all.
                w.box->findChild<QLineEdit *>()->setText(arg);
            } else if (word == QLatin1String("up") || word == QLatin1String("down")) {
                w.box->setFocus();
                const Qt::Key key = word == QLatin1String("up") ? Qt::Key_Up : Qt::Key_Down;
                for (int i = 0; i < arg.toInt(); ++i)
                    QTest::keyClick(w.box, key);
            } else if (word == QLatin1String("page")) {
                w.box->setFocus();
                QTest::keyClick(w.box,
                                arg == QLatin1String("up") ? Qt::Key_PageUp : Qt::Key_PageDown);
            } else if (word == QLatin1String("leave")) {
                // Were the focus elsewhere already, moving it would send the box no focus-out, and
                // the rewriting under test would not run.
                QVERIFY(w.box->hasFocus());
                w.other->setFocus();
                QVERIFY(!w.box->hasFocus());
            } else {
                // Returns from run() only: the test is marked as failed, but its caller goes on to
                // its own comparisons.
                QFAIL(qPrintable(QStringLiteral("unknown step ") + step));
            }
        }
    }

private slots:
    void rules_data()
    {
        QTest::addColumn<int>("minimum");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<int>("start");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("value");

        // Taken from the locale, as the separator the box accepts may be a comma.
        const QString point = QLocale().decimalPoint();
        QTest::newRow("300 typed, left: the maximum")
            << 5 << 100 << 50 << QStringList{"type 300", "leave"} << "100" << 100;
        // The text stays as typed while the value is already held to the range; the rewriting
        // waits for the focus to leave.
        QTest::newRow("300 typed, still in the box")
            << 5 << 100 << 50 << QStringList{"type 300"} << "300" << 100;
        QTest::newRow("3 typed, left: the minimum")
            << 5 << 100 << 50 << QStringList{"type 3", "leave"} << "5" << 5;
        QTest::newRow("-20 typed, left: the minimum")
            << 5 << 100 << 50 << QStringList{"type -20", "leave"} << "5" << 5;
        QTest::newRow("7 typed, left: stays")
            << 5 << 100 << 50 << QStringList{"type 7", "leave"} << "7" << 7;
        // Steps count from the number itself, not from multiples of the step: 7 + 5 = 12, not 10.
        QTest::newRow("7 typed, up arrow: 12")
            << 5 << 100 << 50 << QStringList{"type 7", "leave", "up 1"} << "12" << 12;
        // 50 - 9 * 5 = 5, exactly the minimum; the next row asks for three steps more, which would
        // give -10.
        QTest::newRow("nine steps down reach the minimum")
            << 5 << 100 << 50 << QStringList{"down 9"} << "5" << 5;
        QTest::newRow("steps down stay at the minimum")
            << 5 << 100 << 50 << QStringList{"down 12"} << "5" << 5;
        QTest::newRow("ten steps up reach the maximum")
            << 5 << 100 << 50 << QStringList{"up 10"} << "100" << 100;
        QTest::newRow("steps up stay at the maximum")
            << 5 << 100 << 50 << QStringList{"up 13"} << "100" << 100;
        // 51 * 5 = 255, so the maximum is met by a whole number of steps and one more must change
        // nothing.
        QTest::newRow("colour box reaches 255 after 51 steps")
            << 0 << 255 << 0 << QStringList{"up 51"} << "255" << 255;
        QTest::newRow("colour box stays at 255")
            << 0 << 255 << 0 << QStringList{"up 52"} << "255" << 255;
        QTest::newRow("letters refused by keystroke")
            << 5 << 100 << 50 << QStringList{"type x9q!"} << "9" << 9;
        // The separator can be typed, but 7.5 is no whole number, so it reads as the minimum 5,
        // neither cut to 7 nor rounded to 8.
        QTest::newRow("decimal separator taken, reads as the minimum")
            << 5 << 100 << 50 << QStringList{"type 7" + point + "5"} << "7" + point + "5" << 5;
        QTest::newRow("decimal number typed, left: the minimum")
            << 5 << 100 << 50 << QStringList{"type 7" + point + "5", "leave"} << "5" << 5;
        QTest::newRow("emptied, left: the minimum")
            << 5 << 100 << 50 << QStringList{"type ", "leave"} << "5" << 5;
        QTest::newRow("sign alone, left: the minimum")
            << 5 << 100 << 50 << QStringList{"type +", "leave"} << "5" << 5;
        QTest::newRow("signed number, left: the number")
            << 5 << 100 << 50 << QStringList{"type +7", "leave"} << "7" << 7;
        QTest::newRow("leading zeros, left: the number")
            << 5 << 100 << 50 << QStringList{"type 007", "leave"} << "7" << 7;
        QTest::newRow("text set by program reads as the minimum")
            << 5 << 100 << 50 << QStringList{"set abc"} << "abc" << 5;
        QTest::newRow("text set by program, left: the minimum")
            << 5 << 100 << 50 << QStringList{"set abc", "leave"} << "5" << 5;
        QTest::newRow("colour box emptied, left: 0")
            << 0 << 255 << 40 << QStringList{"type ", "leave"} << "0" << 0;
        QTest::newRow("colour box: text set by program reads as 0")
            << 0 << 255 << 40 << QStringList{"set abc"} << "abc" << 0;
        // The text reads as the minimum, so the step gives 5 + 5 = 10; the earlier 50 plays no
        // part.
        QTest::newRow("up from a text that is not a number")
            << 5 << 100 << 50 << QStringList{"set abc", "up 1"} << "10" << 10;
        // Overflow must not count as an unreadable text, which would give the minimum 5: a number
        // too large ends at the maximum.
        QTest::newRow("number too large for any integer, left")
            << 5 << 100 << 50 << QStringList{"type 99999999999999999999999", "leave"} << "100"
            << 100;
        // The text stays "3" although its value is 5: Enter does not rewrite it as leaving the box
        // does.
        QTest::newRow("Enter dropped")
            << 5 << 100 << 50 << QStringList{"type 3", "key \r"} << "3" << 5;
        QTest::newRow("Page Up and Page Down do not step")
            << 5 << 100 << 50 << QStringList{"page up", "page down", "page up"} << "50" << 50;
    }
    void rules()
    {
        QFETCH(int, minimum);
        QFETCH(int, maximum);
        QFETCH(int, start);
        QFETCH(QStringList, steps);
        QFETCH(QString, text);
        QFETCH(int, value);

        const auto w = shown(minimum, maximum, 5, start);
        // Checked before the steps, so a wrong start is not mistaken for a wrong step.
        QCOMPARE(w->box->text(), QString::number(start));
        run(*w, steps);
        QCOMPARE(w->box->text(), text);
        QCOMPARE(w->box->value(), value);
        // Assistive tools must get the value within the range along with the raw text, even while
        // the two differ. The "by 5" matches the step given to shown() above.
        QCOMPARE(toldOf(w->box), QStringLiteral("%1 in %2..%3 by 5 shown as %4")
                                     .arg(value)
                                     .arg(minimum)
                                     .arg(maximum)
                                     .arg(text));
    }

    void valueSetThroughAssistiveTools()
    {
        SpinEdit box(0, 255, 5, 40);
        // Sets the value the way an assistive tool would, past the box's own methods; 300 must
        // still be held to 255.
        QAccessible::queryAccessibleInterface(&box)->valueInterface()->setCurrentValue(300);
        QCOMPARE(box.text(), QStringLiteral("255"));
    }

    void enterIsNotPassedOn()
    {
        // Enter beeps and is dropped: it does not reach the window (a dialog's default button).
        const auto w = shown(5, 100, 5, 50);
        // The event is built by hand so that its state can be read afterwards. A key event left
        // unaccepted is passed on to the parent widget, which is what must not happen.
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        QApplication::sendEvent(w->box, &enter);
        QVERIFY(enter.isAccepted());
    }

    void pasteOfLettersIsRefused()
    {
        const auto w = shown(5, 100, 5, 50);
        QApplication::clipboard()->setText(QStringLiteral("1a2"));
        // Reads the text back, since a platform without a working clipboard would make the paste
        // do nothing and the first check pass for the wrong reason.
        if (QApplication::clipboard()->text() != QLatin1String("1a2"))
            QSKIP("no clipboard on this platform");
        w->box->findChild<QLineEdit *>()->selectAll();
        QTest::keyClick(w->box, Qt::Key_V, Qt::ControlModifier);
        // The paste is refused as a whole: the letter is not filtered out to leave "12", and the
        // selected 50 is not deleted.
        QCOMPARE(w->box->text(), QStringLiteral("50"));

        // The same keys with digits alone do replace the text, which shows that the refusal above
        // came from the letter and not from a paste that never arrived.
        QApplication::clipboard()->setText(QStringLiteral("75"));
        w->box->findChild<QLineEdit *>()->selectAll();
        QTest::keyClick(w->box, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(w->box->text(), QStringLiteral("75"));
    }

    void setValueShowsClamped_data()
    {
        QTest::addColumn<int>("set");
        QTest::addColumn<QString>("shown");
        QTest::newRow("inside") << 35 << "35";
        QTest::newRow("above") << 300 << "100";
        QTest::newRow("below") << -4 << "5";
    }
    void setValueShowsClamped()
    {
        QFETCH(int, set);
        QFETCH(QString, shown);
        SpinEdit box(5, 100, 5, 50);
        // Unlike a typed number, one set by program is clamped in the text at once, without the
        // box losing the focus: 300 shows as 100 and -4 as 5.
        box.setValue(set);
        QCOMPARE(box.text(), shown);
    }

    void startValueIsClamped()
    {
        // The constructor clamps as well: a start of 0 lies below the minimum and shows as 5.
        SpinEdit box(5, 100, 5, 0);
        QCOMPARE(box.text(), QStringLiteral("5"));
    }
};

QTEST_MAIN(tst_SpinEdit)
#include "tst_spinedit.moc"
