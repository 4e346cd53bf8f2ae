// SPDX-License-Identifier: MIT

#include "Wizard.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <memory>

// The main window's frame around the pages: its place and size, the logo column, the button
// row with its pictures and access letters, no default button, and the quit question.

namespace {

// Shared by the tests that script the answer through expectConfirm and by quitQuestion, which also
// looks for this text in the dialog log.
const QString QuitQuestion = QStringLiteral("Do you really want to Quit?");

// Every named control of the window, the frame's and the pages'.
QList<QWidget *> namedControls(const TForm1 &form)
{
    QList<QWidget *> controls;
    // findChildren searches the whole tree, so controls inside the notebook pages and Panel1 are
    // found too, hidden ones included. The "qt_" prefix is the one Qt gives its own inner widgets,
    // such as a scroll area's viewport, which move with their owner and are not the form's
    // controls.
    for (QWidget *w : form.findChildren<QWidget *>()) {
        if (!w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_")))
            controls.append(w);
    }
    return controls;
}

// Takes away each control's own hidden state, so that controls an option would reveal can be
// focused or measured. A control whose parent is still hidden appears once that parent is shown.
void showEverything(TForm1 &form)
{
    for (QWidget *w : namedControls(form))
        w->setVisible(true);
}

} // namespace

// Each test, and each row of a data-driven one, builds a Wizard of its own, so no focus, page or
// scripted answer passes from one to the next. Each also ends with VERIFY_DIALOGS on that Wizard's
// dialogs. A slot ending in _data supplies the rows for the slot of the same name without the
// ending.
class tst_Frame : public QObject
{
    Q_OBJECT

private slots:
    void window();
    void logoColumn();
    void buttonRow_data();
    void buttonRow();
    void noDefaultButton();
    void enterAndEscapePressNothing_data();
    void enterAndEscapePressNothing();
    void accessLetterPressesButton();
    void enterPressesFocusedButton_data();
    void enterPressesFocusedButton();
    void frameTabOrder();
    void quitQuestion_data();
    void quitQuestion();
    void controlsKeepPlacesWhenResized();
    void frameFitsWindow();
};

void tst_Frame::window()
{
    Wizard wizard;
    TForm1 &form = wizard.form;
    QCOMPARE(form.objectName(), QStringLiteral("Form1"));
    QCOMPARE(form.windowTitle(), QStringLiteral("HTML Vantrel"));
    // The window is never shown in this test, so no window manager has had a chance to move or
    // resize it: these are the form's own values.
    QCOMPARE(form.pos(), QPoint(210, 110));
    QCOMPARE(form.size(), QSize(483, 354));
    QCOMPARE(form.font().pixelSize(), 13);

    QCOMPARE(form.Notebook1->geometry().size(), QSize(297, 281));
    QCOMPARE(form.Notebook1->geometry().top(), 0);
    // The pages stand in the window's right part.
    QVERIFY(form.Notebook1->geometry().left() > form.Panel1->geometry().right());
    // A child without a font of its own would take over the form's 13 pixels, so 15 here shows
    // that the notebook sets its own.
    QCOMPARE(form.Notebook1->font().pixelSize(), 15);
    QCOMPARE(form.Notebook1->font().family(), QStringLiteral("Liberation Sans"));

    QCOMPARE(form.Memo1.count(), 0);
    VERIFY_DIALOGS(wizard.dialogs);
}

void tst_Frame::logoColumn()
{
    Wizard wizard;
    TForm1 &form = wizard.form;
    QCOMPARE(form.Panel1->size(), QSize(137, 97));
    QCOMPARE(form.Panel1->frameShadow(), QFrame::Sunken);
    QCOMPARE(form.Label1->parentWidget(), form.Panel1);
    QCOMPARE(form.Label2->parentWidget(), form.Panel1);
    QCOMPARE(form.Label1->caption(), QStringLiteral("HTML"));
    QCOMPARE(form.Label2->caption(), QStringLiteral("Vantrel"));
    // QRect::bottom() is top + height - 1: a label at top 10 with height 40 ends at 49, and the
    // next may start at 50.
    QVERIFY(form.Label1->geometry().bottom() <= form.Label2->geometry().top());

    const QFont html = form.Label1->font();
    QCOMPARE(html.family(), QStringLiteral("Liberation Serif"));
    QCOMPARE(html.pixelSize(), 41);
    QVERIFY(html.bold());
    const QFont vantrel = form.Label2->font();
    QCOMPARE(vantrel.family(), QStringLiteral("Liberation Sans"));
    QCOMPARE(vantrel.pixelSize(), 32);
    QVERIFY(vantrel.bold() && vantrel.italic() && vantrel.underline());

    QCOMPARE(form.Label4->caption(), QStringLiteral("Version 1.0 16-bit"));
    QVERIFY(!form.Label3->caption().isEmpty());
    // Both centred in the column under the logo.
    for (Label *label : {form.Label4, form.Label3}) {
        // Both centres are rounded to whole pixels. Panel1 is 137 wide, so its centre lies exactly
        // 68 pixels from its left edge; a label of even width has its centre rounded.
        QCOMPARE(label->geometry().center().x(), form.Panel1->geometry().center().x());
        QVERIFY(label->alignment() & Qt::AlignHCenter);
        QVERIFY(label->geometry().top() > form.Panel1->geometry().bottom());
    }
    QVERIFY(form.Label3->geometry().top() > form.Label4->geometry().top());

    QCOMPARE(form.Bevel1->frameShape(), QFrame::VLine);
    QCOMPARE(form.Bevel1->frameShadow(), QFrame::Sunken);
    QCOMPARE(form.Bevel1->height(), 249);
    QVERIFY(form.Bevel1->geometry().left() > form.Panel1->geometry().right());
    QVERIFY(form.Bevel1->geometry().right() < form.Notebook1->geometry().left());
    VERIFY_DIALOGS(wizard.dialogs);
}

// The ampersand marks the access letter, so the three captions give Alt+C, Alt+B and Alt+N. The
// names are object names, by which buttonRow looks the buttons up.
void tst_Frame::buttonRow_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<bool>("pictureAfterCaption");
    QTest::newRow("closebutton") << "closebutton"
                                 << "&Close" << true << 13 << false;
    QTest::newRow("BackButton") << "BackButton"
                                << "&Back" << false << 16 << false;
    QTest::newRow("NextButton") << "NextButton"
                                << "Begi&n" << true << 16 << true;
}

void tst_Frame::buttonRow()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(bool, shown);
    QFETCH(int, pixelSize);
    QFETCH(bool, pictureAfterCaption);
    Wizard wizard;
    TForm1 &form = wizard.form;
    auto *button = form.findChild<QPushButton *>(name);
    QVERIFY(button);
    QCOMPARE(button->parentWidget(), &form);
    QCOMPARE(button->text(), caption);
    // isHidden() tells the button's own state. isVisible() would be false for all three here,
    // because the window itself is never shown.
    QCOMPARE(button->isHidden(), !shown);
    QCOMPARE(button->size(), QSize(81, 25));
    QCOMPARE(button->font().pixelSize(), pixelSize);
    QVERIFY(!button->icon().isNull());
    // A right-to-left layout direction is what puts a push button's icon after its text; the
    // caption itself still reads from left to right.
    QCOMPARE(button->layoutDirection(), pictureAfterCaption ? Qt::RightToLeft : Qt::LeftToRight);
    QVERIFY(button->toolTip().isEmpty());
    // The row stands below the pages.
    QVERIFY(button->geometry().top() >= form.Notebook1->geometry().bottom());
    VERIFY_DIALOGS(wizard.dialogs);
}

void tst_Frame::noDefaultButton()
{
    Wizard wizard;
    TForm1 &form = wizard.form;
    // A hidden button cannot take the focus, and the loop below must focus every one of them.
    showEverything(form);
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    const QList<QPushButton *> buttons = form.findChildren<QPushButton *>();
    // The button row, openbutton, wantsame1, loadparagraph, addbutton, previewbutton,
    // viewbutton and publishbutton.
    QCOMPARE(buttons.size(), 10);
    for (QPushButton *button : buttons) {
        // Both flags matter: a button with autoDefault set becomes the default one as soon as it
        // gets the focus, even if isDefault() was false before.
        QVERIFY2(!button->isDefault(), qPrintable(button->objectName()));
        QVERIFY2(!button->autoDefault(), qPrintable(button->objectName()));
        // Nor does the focus make a button the default one, or draw it as one.
        for (int page = 0; page < form.Notebook1->count(); ++page) {
            if (form.Notebook1->widget(page)->isAncestorOf(button))
                form.Notebook1->setPageIndex(page);
        }
        // The button's page has been brought to the front by now; the frame's buttons lie on no
        // page and need none. The comparison after this proves that the focus really arrived,
        // without which the last check would say nothing.
        button->setFocus(Qt::TabFocusReason);
        QCOMPARE(QApplication::focusWidget(), button);
        QVERIFY2(!button->isDefault(), qPrintable(button->objectName()));
    }
    VERIFY_DIALOGS(wizard.dialogs);
}

void tst_Frame::enterAndEscapePressNothing_data()
{
    // The box is the object name of a line edit that must lie on the named page, or it could not
    // take the focus. Key_Return is the main key and Key_Enter the keypad's, and Qt reports them
    // as different keys.
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("key");
    QTest::newRow("title Return") << Pages::Netscape << "title" << int(Qt::Key_Return);
    QTest::newRow("title Enter") << Pages::Netscape << "title" << int(Qt::Key_Enter);
    QTest::newRow("title Escape") << Pages::Netscape << "title" << int(Qt::Key_Escape);
    QTest::newRow("link title Return")
        << Pages::LastNetscape << "linktitletext" << int(Qt::Key_Return);
    QTest::newRow("link URL Enter") << Pages::LastNetscape << "linkurltext" << int(Qt::Key_Enter);
    QTest::newRow("email Return") << Pages::Done << "email" << int(Qt::Key_Return);
    QTest::newRow("email Escape") << Pages::Done << "email" << int(Qt::Key_Escape);
}

void tst_Frame::enterAndEscapePressNothing()
{
    QFETCH(QString, page);
    QFETCH(QString, box);
    QFETCH(int, key);
    Wizard wizard;
    TForm1 &form = wizard.form;
    showEverything(form);
    // The page is chosen after showEverything, so the page that holds the box is the active one
    // when the window opens.
    form.Notebook1->setActivePage(page);
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    auto *edit = form.findChild<QLineEdit *>(box);
    QVERIFY(edit);
    edit->setFocus();
    QCOMPARE(QApplication::focusWidget(), edit);

    // A QSignalSpy can be neither copied nor moved, so the vector holds pointers to them. Watching
    // QAbstractButton takes in check boxes and radio buttons as well as push buttons.
    std::vector<std::pair<QAbstractButton *, std::unique_ptr<QSignalSpy>>> spies;
    for (QAbstractButton *button : form.findChildren<QAbstractButton *>())
        spies.emplace_back(button, std::make_unique<QSignalSpy>(button, &QAbstractButton::clicked));
    // A key that the line edit leaves unaccepted travels on to its parents, where a dialog would
    // press its default button on Return or close on Escape. The checks below cover both: no
    // clicks, and the window still visible.
    QTest::keyClick(edit, Qt::Key(key));
    for (const auto &[button, spy] : spies)
        QVERIFY2(spy->isEmpty(), qPrintable(button->objectName()));
    QCOMPARE(form.Notebook1->activePage(), page);
    QVERIFY(form.isVisible());
    VERIFY_DIALOGS(wizard.dialogs);
}

void tst_Frame::accessLetterPressesButton()
{
    // Alt+C presses closebutton wherever the focus is; the quit question is answered No.
    Wizard wizard;
    // The answer has to be scripted before the key is sent, since the question is asked while the
    // click is being handled. No keeps the window open for the checks that follow.
    wizard.dialogs.expectConfirm(QuitQuestion, Answer::No);
    TForm1 &form = wizard.form;
    form.Notebook1->setActivePage(Pages::Netscape);
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    form.title->setFocus();
    QSignalSpy clicked(form.closebutton, &QAbstractButton::clicked);
    QTest::keyClick(form.title, Qt::Key_C, Qt::AltModifier);
    // A button pressed by its access letter shows itself pressed for a moment first.
    QTRY_COMPARE(clicked.size(), 1);
    QVERIFY(form.isVisible());
    // The text is still the one the box starts with: the C of Alt+C was not typed into it.
    QCOMPARE(form.title->text(), QStringLiteral("My very own Home Page"));
    VERIFY_DIALOGS(wizard.dialogs);
}

void tst_Frame::enterPressesFocusedButton_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<bool>("held"); // held down: a press, then the repeats of the key
    QTest::addColumn<int>("presses");
    const Qt::KeyboardModifiers none;
    QTest::newRow("Return") << int(Qt::Key_Return) << none << false << 1;
    QTest::newRow("Enter") << int(Qt::Key_Enter) << none << false << 1;
    // Real keyboards send the keypad's Enter with KeypadModifier set, so that modifier must not
    // count as one, while Shift and Ctrl do and make the key press nothing.
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier)
                                  << false << 1;
    QTest::newRow("Space") << int(Qt::Key_Space) << none << false << 1;
    QTest::newRow("Escape") << int(Qt::Key_Escape) << none << false << 0;
    QTest::newRow("Shift+Return") << int(Qt::Key_Return) << Qt::KeyboardModifiers(Qt::ShiftModifier)
                                  << false << 0;
    QTest::newRow("Ctrl+Enter") << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::ControlModifier)
                                << false << 0;
    // Four press events and one release give a single click; otherwise holding the key down would
    // ask the quit question again and again.
    QTest::newRow("Return held") << int(Qt::Key_Return) << none << true << 1;
}

void tst_Frame::enterPressesFocusedButton()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(bool, held);
    QFETCH(int, presses);
    // Rows that expect no press script no answer, so the quit question is expected exactly where
    // the button is to be pressed.
    Wizard wizard;
    if (presses)
        wizard.dialogs.expectConfirm(QuitQuestion, Answer::No);
    TForm1 &form = wizard.form;
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    form.closebutton->setFocus();
    QSignalSpy clicked(form.closebutton, &QAbstractButton::clicked);
    if (held) {
        // QTest::keyClick sends no auto-repeats, so the events are built by hand. The last
        // argument marks a repeat: one real press, then three repeats, and the single release
        // after the loop.
        for (const bool repeat : {false, true, true, true}) {
            QKeyEvent press(QEvent::KeyPress, key, modifiers, QStringLiteral("\r"), repeat);
            QApplication::sendEvent(form.closebutton, &press);
        }
        QTest::keyRelease(form.closebutton, Qt::Key(key), modifiers);
    } else {
        QTest::keyClick(form.closebutton, Qt::Key(key), modifiers);
    }
    // Compared at once, without waiting as accessLetterPressesButton does: the click must have
    // happened by the time the key events have been handled.
    QCOMPARE(clicked.size(), presses);
    QVERIFY(form.isVisible());
    VERIFY_DIALOGS(wizard.dialogs);
}

void tst_Frame::frameTabOrder()
{
    // After the shown page's controls come Back, Next and Close, then the page again.
    Wizard wizard;
    TForm1 &form = wizard.form;
    // Tab skips hidden controls. BackButton starts out hidden, and email is shown directly here,
    // without ticking wantemail, so that both take their places in the order.
    form.BackButton->show();
    form.email->show();
    form.Notebook1->setActivePage(Pages::Done);
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    form.wantemail->setFocus(Qt::TabFocusReason);
    QStringList visited;
    // The name is noted before each Tab, so eight rounds record eight controls, and the eighth
    // Tab, sent from closebutton, must lead back to wantemail.
    for (int i = 0; i < 8; ++i) {
        visited.append(QApplication::focusWidget()->objectName());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    const QStringList expected = {"wantemail",     "email",      "wantphones", "wantquickpictures",
                                  "previewbutton", "BackButton", "NextButton", "closebutton"};
    QCOMPARE(visited, expected);
    QCOMPARE(QApplication::focusWidget(), form.wantemail);

    // Backwards the same way.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), form.closebutton);
    VERIFY_DIALOGS(wizard.dialogs);
}

void tst_Frame::quitQuestion_data()
{
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<bool>("closes");
    QTest::newRow("Yes") << Answer::Yes << true;
    QTest::newRow("No") << Answer::No << false;
    // Closing the box without choosing counts as No, so the window stays open.
    QTest::newRow("closed box") << Answer::Closed << false;
}

void tst_Frame::quitQuestion()
{
    QFETCH(Answer, answer);
    QFETCH(bool, closes);
    Wizard wizard;
    wizard.dialogs.expectConfirm(QuitQuestion, answer);
    TForm1 &form = wizard.form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.Notebook1->setActivePage(Pages::Netscape);
    // The page and the title are changed from their starting values first, so that a quit question
    // which reset the wizard would show.
    form.title->setText(QStringLiteral("Edited title"));
    form.wantline1->setChecked(false);

    // click() returns once the question has been asked and answered, so the results can be read at
    // once.
    form.closebutton->click();

    QCOMPARE(wizard.dialogs.log(), QStringList{QStringLiteral("confirm: ") + QuitQuestion});
    // Closing hides the window but does not destroy it: the form belongs to the local Wizard, and
    // its controls can still be read below even after Yes.
    QCOMPARE(form.isVisible(), !closes);
    // Whatever the answer, nothing of the wizard's state changes.
    QCOMPARE(form.Notebook1->activePage(), Pages::Netscape);
    QCOMPARE(form.title->text(), QStringLiteral("Edited title"));
    QVERIFY(!form.wantline1->ticked());
    VERIFY_DIALOGS(wizard.dialogs);
}

void tst_Frame::controlsKeepPlacesWhenResized()
{
    Wizard wizard;
    TForm1 &form = wizard.form;
    showEverything(form);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // Geometry is relative to each control's parent, so a place is kept when the control does not
    // move within its page, panel or window.
    QHash<QString, QRect> places;
    for (QWidget *w : namedControls(form))
        places.insert(w->objectName(), w->geometry());
    // The places are stored by object name. Two controls sharing a name would leave one entry for
    // both, and the later comparison would measure one against the other's place.
    QCOMPARE(places.size(), int(namedControls(form).size()));

    // Larger, then smaller than the notebook's own 297 by 281, then back to the designed size, so
    // both growing and shrinking are tried, and the return as well.
    for (const QSize size : {QSize(900, 700), QSize(300, 200), QSize(483, 354)}) {
        form.resize(size);
        // Lets any resize and layout events still waiting take effect before the places are read;
        // without it a late move could go unseen.
        QCoreApplication::processEvents();
        for (QWidget *w : namedControls(form))
            QCOMPARE(w->geometry(), places.value(w->objectName()));
    }
    VERIFY_DIALOGS(wizard.dialogs);
}

void tst_Frame::frameFitsWindow()
{
    // The frame's controls stand inside the window and none covers another.
    Wizard wizard;
    TForm1 &form = wizard.form;
    QList<QWidget *> frame;
    // Direct children share the window's coordinates, so their rectangles can be compared with
    // each other and with form.rect(). Hidden ones are included, so BackButton's place is checked
    // too.
    for (QWidget *w : form.findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        frame.append(w);
    // The three buttons, Notebook1, Panel1, Label3, Label4 and Bevel1. A control added directly to
    // the window changes this count.
    QCOMPARE(frame.size(), 8);
    for (QWidget *w : frame) {
        QVERIFY2(form.rect().contains(w->geometry()), qPrintable(w->objectName()));
        for (QWidget *other : frame) {
            if (other != w && w->geometry().intersects(other->geometry()))
                QFAIL(qPrintable(w->objectName() + " covers " + other->objectName()));
        }
        // A label narrower than its size hint would cut off its text. The cast gives null for
        // controls that are not labels, and they are passed over.
        if (auto *label = qobject_cast<QLabel *>(w)) {
            QVERIFY2(label->sizeHint().width() <= label->width(), qPrintable(w->objectName()));
        }
    }
    // The logo's labels are children of Panel1, so the loop above does not reach them. Their large
    // type is measured in height as well as width, and a failure reports the size needed.
    for (Label *logo : {form.Label1, form.Label2})
        QVERIFY2(logo->sizeHint().width() <= logo->width() &&
                     logo->sizeHint().height() <= logo->height(),
                 qPrintable(QStringLiteral("%1 needs %2x%3")
                                .arg(logo->objectName())
                                .arg(logo->sizeHint().width())
                                .arg(logo->sizeHint().height())));
    VERIFY_DIALOGS(wizard.dialogs);
}

// Creates the QApplication that widgets need and runs the private slots as tests. The moc file is
// included below because a class with Q_OBJECT is defined in this source file, not in a header.
QTEST_MAIN(tst_Frame)
#include "Wizard.h"
#include "tst_frame.moc"
