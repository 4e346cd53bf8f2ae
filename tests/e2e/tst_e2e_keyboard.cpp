#include "CurrentTemporaryDirectory.h"
#include "QtDialogs.h"
#include "StartUp.h"
#include "TestImages.h"
#include "Web1.h"
#include "WizardSession.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QTest>

// The program without a mouse, and as assistive tools see it: Tab visits every control of a
// page in its order and then the button row, the buttons answer to their Alt letters, and
// every control that takes input tells its name.
class tst_e2e_keyboard : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void tabOrder_data();
    void tabOrder();
    void accessibleNames_data() { tabOrder_data(); }
    void accessibleNames();
    void keyboardOnlyRun();
    void enterAndEscapeOutsideButtons();

private:
    // Brings the window to the row's page with the row's options turned on by mouse.
    void prepare();
    QString path(const QString &name) const { return m_dir->filePath(name); }

    std::unique_ptr<CurrentTemporaryDirectory> m_dir;
    QtDialogs m_dialogs;
    std::unique_ptr<TForm1> m_window;
    std::unique_ptr<WizardSession> m_user;
};

namespace {

QStringList names(const QList<QWidget *> &widgets)
{
    QStringList list;
    for (QWidget *w : widgets)
        list << (w ? w->objectName() : QStringLiteral("<none>"));
    return list;
}

QString withoutAccessMark(QString caption)
{
    caption.replace(QLatin1String("&&"), QLatin1String("\x01"));
    caption.remove(QLatin1Char('&'));
    caption.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return caption;
}

} // namespace

void tst_e2e_keyboard::init()
{
    m_dir = std::make_unique<CurrentTemporaryDirectory>(QDir::tempPath() +
                                                        QStringLiteral("/vk-XXXXXX"));
    QVERIFY(m_dir->isValid());
    QVERIFY(TestImages::write(path(QStringLiteral("pic.gif")), TestImages::gif(2, 2, Qt::red)));
    m_window = StartUp::createMainWindow(m_dialogs);
    m_user = std::make_unique<WizardSession>(*m_window);
    QVERIFY(m_user->activate());
}

void tst_e2e_keyboard::cleanup()
{
    m_user.reset();
    m_window.reset();
    m_dir.reset();
}

void tst_e2e_keyboard::tabOrder_data()
{
    QTest::addColumn<int>("presses");        // Next presses from "Welcome"
    QTest::addColumn<QStringList>("clicks"); // options turned on, in this order
    QTest::addColumn<QString>("page");
    QTest::addColumn<QStringList>("order"); // the page's stops, then the button row follows

    const auto row = [](const char *name, int presses, const QStringList &clicks, const char *page,
                        const QStringList &order) {
        QTest::newRow(name) << presses << clicks << QString::fromLatin1(page) << order;
    };
    row("Welcome", 0, {}, "Welcome", {});
    row("HTML type", 1, {}, "HTML type", {"netscape"});
    row("HTML type, other style", 1, {"microsoft"}, "HTML type", {"microsoft"});
    row("Netscape", 2, {}, "Netscape",
        {"title", "wantheadline", "headline", "wantsame1", "headlinecentered", "wantline1",
         "linewidth1"});
    row("Netscape2", 3, {}, "Netscape2", {"wantsubheadline", "wantpicture"});
    row("Netscape2, all shown", 3, {"wantsubheadline", "wantpicture"}, "Netscape2",
        {"wantsubheadline", "subheadline", "wantline2", "wantpicture", "piclocation",
         "wantpiccentered", "wantline3", "linewidth2", "linewidth3"});
    row("Netscape3", 4, {}, "Netscape3", {"stdbgcolor", "wanttextcolor"});
    row("Netscape3, custom colours", 4, {"RGBbgcolor", "wanttextcolor"}, "Netscape3",
        {"gvalue", "rvalue", "bvalue", "RGBbgcolor", "wanttextcolor", "gvalue2", "rvalue2",
         "bvalue2"});
    row("Netscape3, background image", 4, {"bgimage", "wanttextcolor"}, "Netscape3",
        {"bgimage", "imagelocation", "wanttextcolor", "gvalue2", "rvalue2", "bvalue2"});
    row("Netscape4, all shown", 5, {"wantparagraph"}, "Netscape4",
        {"wantparagraph", "paragraph", "loadparagraph", "wantline4", "linewidth4"});
    row("lastNetscape, all shown", 6, {"wantlinks"}, "lastNetscape",
        {"wantlinks", "linktitletext", "linkurltext", "addbutton", "ListBox1", "linewidth5",
         "wantline5"});
    row("done, all shown", 7, {"wantemail"}, "done", {"wantemail", "email", "previewbutton"});
    row("end", 8, {}, "end", {"viewbutton"});
}

void tst_e2e_keyboard::prepare()
{
    QFETCH(int, presses);
    QFETCH(QStringList, clicks);
    QFETCH(QString, page);
    TForm1 &form = *m_window;
    WizardSession &user = *m_user;
    for (int press = 0; press < presses; ++press) {
        if (user.page() == QLatin1String("done"))
            user.dialogs().typeFileName(QStringLiteral("Save HTML As"), QStringLiteral("page"));
        USER(user, click(form.NextButton));
    }
    QCOMPARE(user.page(), page);
    for (const QString &name : clicks) {
        auto *control = form.findChild<QWidget *>(name);
        QVERIFY2(control, qPrintable(name));
        if (name == QLatin1String("wantpicture"))
            user.dialogs().typeFileName(QStringLiteral("Locate Picture"),
                                        QStringLiteral("pic.gif"));
        if (name == QLatin1String("bgimage"))
            user.dialogs().typeFileName(QStringLiteral("Locate Background Image"),
                                        QStringLiteral("pic.gif"));
        USER(user, click(control));
    }
}

void tst_e2e_keyboard::tabOrder()
{
    QFETCH(QStringList, order);
    prepare();
    if (QTest::currentTestFailed())
        return;
    TForm1 &form = *m_window;

    // From the Next button round the whole window: the Close button, the page's stops, the
    // Back button, and Next again. Hidden buttons are no stops.
    QStringList expected;
    if (form.closebutton->isVisible())
        expected << QStringLiteral("closebutton");
    expected << order;
    if (form.BackButton->isVisible())
        expected << QStringLiteral("BackButton");
    expected << QStringLiteral("NextButton");

    form.NextButton->setFocus(Qt::TabFocusReason);
    QCOMPARE(QApplication::focusWidget(), form.NextButton);
    QList<QWidget *> visited;
    for (qsizetype stop = 0; stop < expected.size(); ++stop) {
        QWidget *from = QApplication::focusWidget();
        if (auto *memo = qobject_cast<QPlainTextEdit *>(from)) {
            // In the paragraph box Tab types a tab; Ctrl+Tab goes on.
            const QString before = memo->toPlainText();
            QTest::keyClick(memo, Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), from);
            QCOMPARE(memo->toPlainText(), before + QLatin1Char('\t'));
            QTest::keyClick(memo, Qt::Key_Tab, Qt::ControlModifier);
        } else {
            QTest::keyClick(from, Qt::Key_Tab);
        }
        visited << QApplication::focusWidget();
    }
    QCOMPARE(names(visited), expected);

    // Shift+Tab walks the same stops backwards.
    QList<QWidget *> back;
    for (qsizetype stop = 0; stop + 1 < expected.size(); ++stop) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        back.prepend(QApplication::focusWidget());
    }
    QCOMPARE(names(back), expected.mid(0, expected.size() - 1));
}

void tst_e2e_keyboard::accessibleNames()
{
    QFETCH(QStringList, order);
    prepare();
    if (QTest::currentTestFailed())
        return;
    TForm1 &form = *m_window;

    // Every control that takes input, the colour buttons too, though Tab passes them by.
    QList<QWidget *> controls;
    for (const QString &name : order)
        controls << form.findChild<QWidget *>(name);
    for (QToolButton *button : {form.SpeedButton1, form.SpeedButton2})
        if (button->isVisible())
            controls << button;
    for (QWidget *button :
         {static_cast<QWidget *>(form.BackButton), static_cast<QWidget *>(form.NextButton),
          static_cast<QWidget *>(form.closebutton)})
        if (button->isVisible())
            controls << button;

    QStringList unnamed;
    for (QWidget *control : controls) {
        QVERIFY(control);
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(control);
        QVERIFY2(accessible, qPrintable(control->objectName()));
        const QString name = accessible->text(QAccessible::Name);
        if (name.trimmed().isEmpty()) {
            unnamed << control->objectName();
            continue;
        }
        // A control with a caption is known by it, without the access mark; one without a
        // caption by its hint, where it has one.
        auto *button = qobject_cast<QAbstractButton *>(control);
        if (button && !button->text().isEmpty())
            QCOMPARE(name, withoutAccessMark(button->text()));
        else if (!control->toolTip().isEmpty())
            QCOMPARE(name, control->toolTip());
    }
    QVERIFY2(unnamed.isEmpty(),
             qPrintable(QStringLiteral("no accessible name: %1").arg(unnamed.join(", "))));
}

void tst_e2e_keyboard::keyboardOnlyRun()
{
    TForm1 &form = *m_window;
    WizardSession &user = *m_user;

    // Alt+N begins, Alt+B goes back, the radio buttons answer to their letters.
    USER(user, key(Qt::Key_N, Qt::AltModifier));
    QCOMPARE(user.page(), QStringLiteral("HTML type"));
    USER(user, key(Qt::Key_M, Qt::AltModifier));
    QVERIFY(form.microsoft->chosen());
    USER(user, key(Qt::Key_E, Qt::AltModifier));
    QVERIFY(form.netscape->chosen());
    USER(user, key(Qt::Key_B, Qt::AltModifier));
    QCOMPARE(user.page(), QStringLiteral("Welcome"));
    QCOMPARE(user.nextCaption(), QStringLiteral("Begi&n"));
    USER(user, key(Qt::Key_N, Qt::AltModifier));
    USER(user, key(Qt::Key_N, Qt::AltModifier));
    QCOMPARE(user.page(), QStringLiteral("Netscape"));

    // The title by keys alone: the focus is put into it, the text selected and typed over.
    form.title->setFocus(Qt::TabFocusReason);
    QTest::keyClick(form.title, Qt::Key_A, Qt::ControlModifier);
    WizardSession::typeText(form.title, QStringLiteral("Keys only"));
    // Alt+C asks the quit question; Escape answers No.
    user.dialogs().questionKey(QStringLiteral("Do you really want to Quit?"), Qt::Key_Escape);
    USER(user, key(Qt::Key_C, Qt::AltModifier));
    QVERIFY(form.isVisible());
    QCOMPARE(form.title->text(), QStringLiteral("Keys only"));
    USER(user, key(Qt::Key_N, Qt::AltModifier));
    QCOMPARE(user.page(), QStringLiteral("Netscape2"));

    // Space ticks the box that has the focus; the picture dialog comes and is answered.
    QVERIFY(form.wantpicture->isVisible());
    form.wantpicture->setFocus(Qt::TabFocusReason);
    user.dialogs().typeFileName(QStringLiteral("Locate Picture"), QStringLiteral("pic.gif"));
    USER(user, key(Qt::Key_Space));
    QVERIFY(form.wantpicture->ticked());
    QCOMPARE(form.piclocation->text(), path(QStringLiteral("pic.gif")));
    for (int press = 0; press < 3; ++press)
        USER(user, key(Qt::Key_N, Qt::AltModifier));
    QCOMPARE(user.page(), QStringLiteral("lastNetscape"));

    // The first stop of the page is its option; Space shows the link panel and puts the focus
    // in the title box, Tab goes to the address, Alt+A adds.
    form.NextButton->setFocus(Qt::TabFocusReason);
    USER(user, key(Qt::Key_Tab));
    USER(user, key(Qt::Key_Tab));
    QCOMPARE(QApplication::focusWidget(), form.wantlinks);
    USER(user, key(Qt::Key_Space));
    QCOMPARE(QApplication::focusWidget(), form.linktitletext);
    WizardSession::typeText(form.linktitletext, QStringLiteral("Home"));
    USER(user, key(Qt::Key_Tab));
    QCOMPARE(QApplication::focusWidget(), form.linkurltext);
    WizardSession::typeText(form.linkurltext, QStringLiteral("https://home.example/"));
    USER(user, key(Qt::Key_A, Qt::AltModifier));
    QCOMPARE(form.ListBox1->count(), 1);
    QCOMPARE(form.linktitles[1], QStringLiteral("Home"));
    QCOMPARE(form.linkurltext->text(), QString());

    // Alt+N to "done", and there Alt+N is Finish.
    USER(user, key(Qt::Key_N, Qt::AltModifier));
    QCOMPARE(user.page(), QStringLiteral("done"));
    QCOMPARE(user.nextCaption(), QStringLiteral("Fi&nish"));
    // Enter answers the copy question with its default, Yes.
    QVERIFY(QDir().mkdir(path(QStringLiteral("out"))));
    user.dialogs()
        .typeFileName(QStringLiteral("Save HTML As"), QStringLiteral("out/keys"))
        .questionKey(QStringLiteral("Is it ok to copy the picture: %1 to the location of the "
                                    "HTML file?")
                         .arg(path(QStringLiteral("pic.gif"))),
                     Qt::Key_Return);
    USER(user, key(Qt::Key_N, Qt::AltModifier));
    QCOMPARE(user.page(), QStringLiteral("end"));
    QVERIFY(QFile::exists(path(QStringLiteral("out/keys.htm"))));
    QVERIFY(QFile::exists(path(QStringLiteral("out/pic.gif"))));

    // On "end" the Next button reads "&Close": Alt+C closes the window without a question.
    USER(user, key(Qt::Key_C, Qt::AltModifier));
    QVERIFY(!form.isVisible());
}

void tst_e2e_keyboard::enterAndEscapeOutsideButtons()
{
    TForm1 &form = *m_window;
    WizardSession &user = *m_user;

    // Enter presses the button that has the focus, and only that one.
    form.NextButton->setFocus(Qt::TabFocusReason);
    USER(user, key(Qt::Key_Return));
    QCOMPARE(user.page(), QStringLiteral("HTML type"));
    USER(user, key(Qt::Key_Return));
    QCOMPARE(user.page(), QStringLiteral("Netscape"));

    // In a text box Enter and Escape press nothing.
    form.title->setFocus(Qt::TabFocusReason);
    USER(user, key(Qt::Key_Return));
    USER(user, key(Qt::Key_Escape));
    QCOMPARE(user.page(), QStringLiteral("Netscape"));
    QCOMPARE(form.title->text(), QStringLiteral("My very own Home Page"));

    // Enter on a focused Back button goes back; Escape on a button presses nothing.
    form.BackButton->setFocus(Qt::TabFocusReason);
    USER(user, key(Qt::Key_Escape));
    QCOMPARE(user.page(), QStringLiteral("Netscape"));
    USER(user, key(Qt::Key_Return));
    QCOMPARE(user.page(), QStringLiteral("HTML type"));
}

QTEST_MAIN(tst_e2e_keyboard)
#include "tst_e2e_keyboard.moc"
