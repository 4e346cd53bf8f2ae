// SPDX-License-Identifier: MIT

#include "DialogTexts.h"
#include "SiteFixture.h"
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
class tst_Keyboard : public QObject, private SiteFixture
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void tabOrder_data();
    void tabOrder();
    void accessibleNames_data() { tabOrder_data(); }
    void accessibleNames();
    void firstFocus();
    void pageNames();
    void keyboardOnlyRun();
    void enterAndEscapeOutsideButtons();

private:
    // Brings the window to the row's page with the row's options turned on by mouse.
    void prepare();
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

void tst_Keyboard::init()
{
    makeFolder(QDir::tempPath() + QStringLiteral("/vk-XXXXXX"));
    if (QTest::currentTestFailed())
        return;
    QVERIFY(TestImages::write(path(QStringLiteral("pic.gif")), TestImages::gif(2, 2, Qt::red)));
    m_window = StartUp::createMainWindow(m_dialogs);
    m_window->finishBuilding();
    m_user = std::make_unique<WizardSession>(*m_window);
    QVERIFY(m_user->activate());
}

void tst_Keyboard::cleanup()
{
    m_user.reset();
    removeFolders();
}

void tst_Keyboard::tabOrder_data()
{
    QTest::addColumn<QStringList>("road"); // from "Welcome": "Next" presses, options clicked
    QTest::addColumn<QString>("page");
    QTest::addColumn<QStringList>("order"); // the page's stops, then the button row follows

    const auto row = [](const char *name, const QStringList &road, const QString &page,
                        const QStringList &order) { QTest::newRow(name) << road << page << order; };
    const QString next = QStringLiteral("Next");
    const QStringList toNetscape = {next, next};
    const QStringList toMicrosoft = {next, QStringLiteral("microsoft"), next};
    row("Welcome", {}, Pages::Welcome, {"openbutton"});
    row("Welcome, after Back", {next, QStringLiteral("BackButton")}, Pages::Welcome,
        {"openbutton"});
    row("HTML type", {next}, Pages::HtmlType, {"netscape"});
    row("HTML type, other style", {next, "microsoft"}, Pages::HtmlType, {"microsoft"});
    row("Microsoft", toMicrosoft, Pages::Microsoft,
        {"mstitle", "mswantheadline", "msheadline", "msfont"});
    row("Microsoft, headline off", toMicrosoft + QStringList{"mswantheadline"}, Pages::Microsoft,
        {"mstitle", "mswantheadline", "msfont"});
    row("1 micro", toMicrosoft + QStringList{next}, Pages::Microsoft1, {"wantmarquee"});
    row("1 micro, all shown", toMicrosoft + QStringList{next, "wantmarquee"}, Pages::Microsoft1,
        {"wantmarquee", "marqueetext", "marqueeleft"});
    row("2micro", toMicrosoft + QStringList{next, next}, Pages::Microsoft2,
        {"msstdbgcolor", "wantnomargins"});
    row("2micro, custom colour", toMicrosoft + QStringList{next, next, "mscustombgcolor"},
        Pages::Microsoft2,
        {"mscustombgcolor", "msrvalue", "msgvalue", "msbvalue", "wantnomargins"});
    row("lastMicrosoft", toMicrosoft + QStringList{next, next, next}, Pages::LastMicrosoft,
        {"wantmsparagraph"});
    row("lastMicrosoft, all shown", toMicrosoft + QStringList{next, next, next, "wantmsparagraph"},
        Pages::LastMicrosoft, {"wantmsparagraph", "msparagraph"});
    row("done, other style", toMicrosoft + QStringList{next, next, next, next}, Pages::Done,
        {"wantemail", "wantphones", "previewbutton"});
    row("end, other style", toMicrosoft + QStringList{next, next, next, next, next}, Pages::End,
        {"viewbutton", "publishbutton"});
    row("Netscape", toNetscape, Pages::Netscape,
        {"title", "wantheadline", "headline", "wantsame1", "headlinecentered", "wantline1",
         "linewidth1"});
    row("Netscape, headline off", toNetscape + QStringList{next, "BackButton", "wantheadline"},
        Pages::Netscape, {"title", "wantheadline"});
    row("Netscape2", toNetscape + QStringList{next}, Pages::Netscape2,
        {"wantsubheadline", "wantpicture"});
    row("Netscape2, all shown", toNetscape + QStringList{next, "wantsubheadline", "wantpicture"},
        Pages::Netscape2,
        {"wantsubheadline", "subheadline", "wantline2", "wantpicture", "piclocation",
         "picdescription", "wantpiccentered", "wantline3", "linewidth2", "linewidth3"});
    const QStringList toNetscape3 = toNetscape + QStringList{next, next};
    row("Netscape3", toNetscape3, Pages::Netscape3, {"stdbgcolor", "wanttextcolor"});
    row("Netscape3, custom colours", toNetscape3 + QStringList{"RGBbgcolor", "wanttextcolor"},
        Pages::Netscape3,
        {"gvalue", "rvalue", "bvalue", "RGBbgcolor", "wanttextcolor", "gvalue2", "rvalue2",
         "bvalue2"});
    row("Netscape3, background image", toNetscape3 + QStringList{"bgimage", "wanttextcolor"},
        Pages::Netscape3,
        {"bgimage", "imagelocation", "wanttextcolor", "gvalue2", "rvalue2", "bvalue2"});
    row("Netscape4", toNetscape3 + QStringList{next}, Pages::Netscape4, {"wantparagraph"});
    row("Netscape4, all shown", toNetscape3 + QStringList{next, "wantparagraph"}, Pages::Netscape4,
        {"wantparagraph", "paragraph", "loadparagraph", "wantline4", "linewidth4"});
    row("lastNetscape", toNetscape3 + QStringList{next, next}, Pages::LastNetscape, {"wantlinks"});
    row("lastNetscape, all shown", toNetscape3 + QStringList{next, next, "wantlinks"},
        Pages::LastNetscape,
        {"wantlinks", "linktitletext", "linkurltext", "addbutton", "ListBox1", "linewidth5",
         "wantline5"});
    row("done, all shown", toNetscape3 + QStringList{next, next, next, "wantemail"}, Pages::Done,
        {"wantemail", "email", "wantphones", "previewbutton"});
    row("end", toNetscape3 + QStringList{next, next, next, next}, Pages::End,
        {"viewbutton", "publishbutton"});
}

void tst_Keyboard::prepare()
{
    QFETCH(QStringList, road);
    QFETCH(QString, page);
    TForm1 &form = *m_window;
    WizardSession &user = *m_user;
    for (const QString &step : road) {
        auto *control =
            step == QLatin1String("Next") ? form.NextButton : form.findChild<QWidget *>(step);
        QVERIFY2(control, qPrintable(step));
        if (control == form.NextButton && user.page() == Pages::Done)
            user.dialogs().typeFileName(QStringLiteral("Save HTML As"), QStringLiteral("page"));
        if (step == QLatin1String("wantpicture"))
            user.dialogs().typeFileName(QStringLiteral("Locate Picture"),
                                        QStringLiteral("pic.gif"));
        if (step == QLatin1String("bgimage"))
            user.dialogs().typeFileName(QStringLiteral("Locate Background Image"),
                                        QStringLiteral("pic.gif"));
        USER(user, click(control));
    }
    QCOMPARE(user.page(), page);
}

// Presses Tab, or Shift+Tab, where the focus is. In the paragraph box Tab types a tab, which
// is checked, and Ctrl+Tab goes on.
static void tabFromFocus(bool forwards)
{
    QWidget *from = QApplication::focusWidget();
    QVERIFY(from);
    auto *memo = qobject_cast<QPlainTextEdit *>(from);
    if (!forwards) {
        QTest::keyClick(from, Qt::Key_Backtab, Qt::ShiftModifier);
    } else if (memo) {
        const QString before = memo->toPlainText();
        QTest::keyClick(memo, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), from);
        QCOMPARE(memo->toPlainText(), before + QLatin1Char('\t'));
        QTest::keyClick(memo, Qt::Key_Tab, Qt::ControlModifier);
    } else {
        QTest::keyClick(from, Qt::Key_Tab);
    }
}

void tst_Keyboard::tabOrder()
{
    QFETCH(QStringList, order);
    prepare();
    if (QTest::currentTestFailed())
        return;
    TForm1 &form = *m_window;

    // The ring: the page's stops, the Back button, the Next button and the Close button, then
    // the page again. Hidden buttons are no stops.
    QStringList stops = order;
    for (QWidget *button :
         std::initializer_list<QWidget *>{form.BackButton, form.NextButton, form.closebutton})
        if (button->isVisible())
            stops << button->objectName();

    // It starts at the page's first stop, or, on a page without one, at the page container,
    // where the focus rests then; the container itself is no stop.
    QWidget *first =
        order.isEmpty() ? form.Notebook1 : form.findChild<QWidget *>(order.constFirst());
    QVERIFY(first);
    const auto walk = [&](bool forwards, const QStringList &expected) {
        first->setFocus(Qt::TabFocusReason);
        QCOMPARE(QApplication::focusWidget(), first);
        QList<QWidget *> visited;
        for (qsizetype stop = 0; stop < expected.size(); ++stop) {
            tabFromFocus(forwards);
            visited << QApplication::focusWidget();
        }
        QCOMPARE(names(visited), expected);
    };

    QStringList forwards = order.isEmpty() ? stops : stops.mid(1);
    forwards << stops.constFirst();
    walk(true, forwards);
    if (QTest::currentTestFailed())
        return;

    QStringList backwards;
    for (qsizetype stop = stops.size() - 1; stop > 0; --stop)
        backwards << stops.at(stop);
    backwards << (order.isEmpty() ? stops.mid(0, 1) + stops.mid(stops.size() - 1)
                                  : stops.mid(0, 1));
    walk(false, backwards);
    if (QTest::currentTestFailed())
        return;

    // From the container itself, where the focus rests after a page change that found no
    // control to take it, Tab goes to the first stop and Shift+Tab to the last.
    for (const bool ahead : {true, false}) {
        form.Notebook1->setFocus(Qt::OtherFocusReason);
        QCOMPARE(QApplication::focusWidget(), form.Notebook1);
        tabFromFocus(ahead);
        QCOMPARE(QApplication::focusWidget()->objectName(),
                 ahead ? stops.constFirst() : stops.constLast());
    }
}

// The window opens with the focus on Begin, so that the first Enter begins.
void tst_Keyboard::firstFocus()
{
    TForm1 &form = *m_window;
    QCOMPARE(QApplication::focusWidget(), form.NextButton);
    USER(*m_user, key(Qt::Key_Return));
    QCOMPARE(m_user->page(), Pages::HtmlType);
}

void tst_Keyboard::accessibleNames()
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

    // Each has a name of its own; a control with a caption is known by it, without the access
    // mark; the hint is the description, said after the name, never the name again.
    QStringList unnamed;
    QHash<QString, QString> named; // name -> control
    for (QWidget *control : controls) {
        QVERIFY(control);
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(control);
        QVERIFY2(accessible, qPrintable(control->objectName()));
        const QString name = accessible->text(QAccessible::Name);
        if (name.trimmed().isEmpty()) {
            unnamed << control->objectName();
            continue;
        }
        QVERIFY2(!named.contains(name),
                 qPrintable(QStringLiteral("%1 and %2 are both \"%3\"")
                                .arg(named.value(name), control->objectName(), name)));
        named.insert(name, control->objectName());
        auto *button = qobject_cast<QAbstractButton *>(control);
        if (button && !button->text().isEmpty())
            QCOMPARE(name, withoutAccessMark(button->text()));
        if (!control->toolTip().isEmpty()) {
            QCOMPARE(accessible->text(QAccessible::Description), control->toolTip());
            QVERIFY2(name != control->toolTip(), qPrintable(control->objectName()));
        }
    }
    QVERIFY2(unnamed.isEmpty(),
             qPrintable(QStringLiteral("no accessible name: %1").arg(unnamed.join(", "))));

    // The page container bears the name of the page shown.
    const QString page =
        QAccessible::queryAccessibleInterface(form.Notebook1)->text(QAccessible::Name);
    QVERIFY(!page.isEmpty());
    QCOMPARE(page, form.Notebook1->widget(form.Notebook1->currentIndex())->accessibleName());
}

// A page change reaches assistive tools as a change of the page container's name: it bears
// the name of the page shown, which each page has of its own. (The events that Qt sends for
// it go out only while a tool listens, which no test platform here can stand in for.)
void tst_Keyboard::pageNames()
{
    TForm1 &form = *m_window;
    WizardSession &user = *m_user;
    const auto containerName = [&] {
        return QAccessible::queryAccessibleInterface(form.Notebook1)->text(QAccessible::Name);
    };

    QStringList pages = {containerName()};
    for (const QString &page :
         {Pages::HtmlType, Pages::Netscape, Pages::Netscape2, Pages::Netscape3}) {
        USER(user, key(Qt::Key_N, Qt::AltModifier));
        QCOMPARE(user.page(), page);
        pages << containerName();
    }
    for (int press = 0; press < 3; ++press)
        USER(user, key(Qt::Key_B, Qt::AltModifier));
    QCOMPARE(user.page(), Pages::HtmlType);
    USER(user, key(Qt::Key_M, Qt::AltModifier));
    for (const QString &page :
         {Pages::Microsoft, Pages::Microsoft1, Pages::Microsoft2, Pages::LastMicrosoft}) {
        USER(user, key(Qt::Key_N, Qt::AltModifier));
        QCOMPARE(user.page(), page);
        pages << containerName();
    }
    USER(user, key(Qt::Key_N, Qt::AltModifier));
    QCOMPARE(user.page(), Pages::Done);
    pages << containerName();

    // Every page has a name, each its own, and the container bore it while the page was shown.
    QStringList names;
    for (int page = 0; page < form.Notebook1->count(); ++page)
        names << form.Notebook1->widget(page)->accessibleName();
    QVERIFY(!names.contains(QString()));
    QCOMPARE(QSet<QString>(names.cbegin(), names.cend()).size(), names.size());
    QCOMPARE(pages, QStringList({names[0], names[1], names[6], names[7], names[8], names[2],
                                 names[3], names[4], names[5], names[11]}));
}

void tst_Keyboard::keyboardOnlyRun()
{
    TForm1 &form = *m_window;
    WizardSession &user = *m_user;

    // Alt+N begins, Alt+B goes back, the radio buttons answer to their letters.
    USER(user, key(Qt::Key_N, Qt::AltModifier));
    QCOMPARE(user.page(), Pages::HtmlType);
    USER(user, key(Qt::Key_M, Qt::AltModifier));
    QVERIFY(form.microsoft->chosen());
    USER(user, key(Qt::Key_E, Qt::AltModifier));
    QVERIFY(form.netscape->chosen());
    USER(user, key(Qt::Key_B, Qt::AltModifier));
    QCOMPARE(user.page(), Pages::Welcome);
    QCOMPARE(user.nextCaption(), QStringLiteral("Begi&n"));
    // The focus was on the page left, so it goes to the page's one stop; Tab goes on to Begin.
    QCOMPARE(QApplication::focusWidget(), form.openbutton);
    USER(user, key(Qt::Key_Tab));
    QCOMPARE(QApplication::focusWidget(), form.NextButton);
    USER(user, key(Qt::Key_N, Qt::AltModifier));
    USER(user, key(Qt::Key_N, Qt::AltModifier));
    QCOMPARE(user.page(), Pages::Netscape);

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
    QCOMPARE(user.page(), Pages::Netscape2);

    // Space ticks the box that has the focus; the picture dialog comes and is answered.
    QVERIFY(form.wantpicture->isVisible());
    form.wantpicture->setFocus(Qt::TabFocusReason);
    user.dialogs().typeFileName(QStringLiteral("Locate Picture"), QStringLiteral("pic.gif"));
    USER(user, key(Qt::Key_Space));
    QVERIFY(form.wantpicture->ticked());
    QCOMPARE(form.piclocation->text(), path(QStringLiteral("pic.gif")));
    for (int press = 0; press < 3; ++press)
        USER(user, key(Qt::Key_N, Qt::AltModifier));
    QCOMPARE(user.page(), Pages::LastNetscape);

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
    QCOMPARE(form.linktitles[0], QStringLiteral("Home"));
    QCOMPARE(form.linkurltext->text(), QString());

    // Alt+N to "done", and there Alt+N is Finish.
    USER(user, key(Qt::Key_N, Qt::AltModifier));
    QCOMPARE(user.page(), Pages::Done);
    QCOMPARE(user.nextCaption(), QStringLiteral("Fi&nish"));
    // Enter answers the copy question with its default, Yes.
    QVERIFY(QDir().mkdir(path(QStringLiteral("out"))));
    user.dialogs()
        .typeFileName(QStringLiteral("Save HTML As"), QStringLiteral("out/keys"))
        .questionKey(DialogTexts::copyQuestion(path(QStringLiteral("pic.gif"))), Qt::Key_Return);
    USER(user, key(Qt::Key_N, Qt::AltModifier));
    QCOMPARE(user.page(), Pages::End);
    QVERIFY(QFile::exists(path(QStringLiteral("out/keys.htm"))));
    QVERIFY(QFile::exists(path(QStringLiteral("out/pic.gif"))));

    // On "end" the Next button reads "&Close": Alt+C closes the window without a question.
    USER(user, key(Qt::Key_C, Qt::AltModifier));
    QVERIFY(!form.isVisible());
}

void tst_Keyboard::enterAndEscapeOutsideButtons()
{
    TForm1 &form = *m_window;
    WizardSession &user = *m_user;

    // Enter presses the button that has the focus, and only that one.
    form.NextButton->setFocus(Qt::TabFocusReason);
    USER(user, key(Qt::Key_Return));
    QCOMPARE(user.page(), Pages::HtmlType);
    USER(user, key(Qt::Key_Return));
    QCOMPARE(user.page(), Pages::Netscape);

    // In a text box Enter and Escape press nothing.
    form.title->setFocus(Qt::TabFocusReason);
    USER(user, key(Qt::Key_Return));
    USER(user, key(Qt::Key_Escape));
    QCOMPARE(user.page(), Pages::Netscape);
    QCOMPARE(form.title->text(), QStringLiteral("My very own Home Page"));

    // Enter on a focused Back button goes back; Escape on a button presses nothing.
    form.BackButton->setFocus(Qt::TabFocusReason);
    USER(user, key(Qt::Key_Escape));
    QCOMPARE(user.page(), Pages::Netscape);
    USER(user, key(Qt::Key_Return));
    QCOMPARE(user.page(), Pages::HtmlType);
}

QTEST_MAIN(tst_Keyboard)
#include "tst_keyboard.moc"
