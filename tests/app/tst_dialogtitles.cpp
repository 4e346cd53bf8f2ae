// SPDX-License-Identifier: MIT

#include "ErrorDispatch.h"
#include "QtDialogs.h"
#include "StartUp.h"
#include "TestOnXvfb.h"
#include "WizardFixture.h"
#include "XWindows.h"

#include <QApplication>
#include <QDialog>
#include <QtTest>

#include <cstdio>
#include <functional>

// The titles of the program's windows as the window system shows them (the names of their X
// windows), with the program named as the start-up names it: each dialog and box carries its
// own title alone, and the main window "HTML Vantrel".
//
// This test runs its own Xvfb and uses the xcb platform whatever the environment says.
class tst_DialogTitles : public QObject, private WizardFixture
{
    Q_OBJECT
public:
    explicit tst_DialogTitles(std::string display) : m_display(std::move(display)) {}

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void mainWindow();
    void dialogs_data();
    void dialogs();

private:
    std::string m_display;
};

using Show = std::function<void(TForm1 &, Dialogs &)>;
Q_DECLARE_METATYPE(Show)

void tst_DialogTitles::initTestCase()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    StartUp::nameApplication();
}

void tst_DialogTitles::init()
{
    QVERIFY(openWizard());
}

void tst_DialogTitles::cleanup()
{
    closeWizard();
}

void tst_DialogTitles::mainWindow()
{
    TForm1 &form = *m_form;
    XWindows x(m_display);
    QVERIFY(x.connected());
    QTRY_COMPARE(QString::fromStdString(x.name(XWindows::Window(form.winId()))),
                 QStringLiteral("HTML Vantrel"));
    // Once it has the keyboard (this server has no window manager to give it), the focus is
    // on Begin.
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QCOMPARE(QApplication::focusWidget(), form.NextButton);
}

void tst_DialogTitles::dialogs_data()
{
    QTest::addColumn<Show>("show");
    QTest::addColumn<QString>("title");

    const auto file = [](FileDialog TForm1::*dialog) {
        return Show([dialog](TForm1 &form, Dialogs &dialogs) {
            dialogs.runFileDialog(&form, form.*dialog);
        });
    };
    QTest::newRow("Locate Picture") << file(&TForm1::locatepic) << "Locate Picture";
    QTest::newRow("Locate Background Image")
        << file(&TForm1::locatebgimage) << "Locate Background Image";
    QTest::newRow("Load Text From File") << file(&TForm1::locatetext) << "Load Text From File";
    QTest::newRow("Save HTML As") << file(&TForm1::htmlsave) << "Save HTML As";
    QTest::newRow("Open HTML Page") << file(&TForm1::htmlopen) << "Open HTML Page";
    QTest::newRow("question") << Show([](TForm1 &form, Dialogs &dialogs) {
        dialogs.confirm(&form, QStringLiteral("Do you really want to Quit?"));
    }) << "Confirm";
    QTest::newRow("error notice") << Show([](TForm1 &form, Dialogs &dialogs) {
        dialogs.error(&form, ErrorDispatch::caption(), QStringLiteral("Stream write error."));
    }) << "HTML Vantrel";
    // The colour chooser keeps Qt's own title, without an addition.
    QTest::newRow("colour chooser") << Show([](TForm1 &form, Dialogs &dialogs) {
        dialogs.runColorDialog(&form, form.ColorDialog1);
    }) << QString();
}

void tst_DialogTitles::dialogs()
{
    QFETCH(Show, show);
    QFETCH(QString, title);
    TForm1 &form = *m_form;
    XWindows x(m_display);
    QVERIFY(x.connected());

    // Once the box is up and named on the server, its name is read and the box is closed.
    QString widgetTitle, shownTitle;
    QTimer poll;
    QDeadlineTimer deadline(10000);
    connect(&poll, &QTimer::timeout, this, [&] {
        auto *box = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!box && !deadline.hasExpired())
            return;
        if (box) {
            shownTitle = QString::fromStdString(x.name(XWindows::Window(box->winId())));
            if (shownTitle.isEmpty() && !deadline.hasExpired())
                return;
            widgetTitle = box->windowTitle();
            box->reject();
        }
        poll.stop();
    });
    poll.start(20);
    QtDialogs real;
    show(form, real);
    poll.stop();

    QVERIFY2(!shownTitle.isEmpty(), "no box came, or its window has no name");
    QCOMPARE(shownTitle, widgetTitle);
    if (!title.isEmpty())
        QCOMPARE(shownTitle, title);
    QVERIFY2(!shownTitle.contains(QStringLiteral("HTML Vantrel")) ||
                 shownTitle == QStringLiteral("HTML Vantrel"),
             qPrintable(shownTitle));
}

int main(int argc, char **argv)
{
    // Qt's own dialogs keep their settings under the home folder: here it is a folder of the
    // test's own, removed at the end.
    QTemporaryDir home;
    if (!home.isValid()) {
        std::fprintf(stderr, "FAIL: no temporary folder\n");
        return 1;
    }
    for (const char *variable :
         {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"})
        qputenv(variable, home.path().toLocal8Bit());
    // The test needs no bus, and the desktop's does no harm.
    return execOnXvfb<tst_DialogTitles>(argc, argv, SessionBus::DesktopsOrNone);
}

#include "tst_dialogtitles.moc"
