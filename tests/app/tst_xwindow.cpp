// SPDX-License-Identifier: MIT

#include "MappedFiles.h"
#include "Splash.h"
#include "TestOnXvfb.h"
#include "Wizard.h"
#include "XWindows.h"

#include <QApplication>
#include <QScreen>
#include <QtTest>

#include <cstdio>

namespace {

// The processes that carry `entry` in their environment, as "pid command".
QStringList processesWith(const QByteArray &entry)
{
    QStringList found;
    const QStringList pids = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs);
    for (const QString &pid : pids) {
        bool number = false;
        pid.toInt(&number);
        QFile environ(QStringLiteral("/proc/%1/environ").arg(pid));
        if (!number || !environ.open(QIODevice::ReadOnly))
            continue;
        if (environ.readAll().split('\0').contains(entry)) {
            QFile command(QStringLiteral("/proc/%1/cmdline").arg(pid));
            const QByteArray line = command.open(QIODevice::ReadOnly) ? command.readAll() : "";
            found << pid + QLatin1Char(' ') + QString::fromLocal8Bit(line).replace('\0', ' ');
        }
    }
    return found;
}

bool oneColour(const QImage &picture)
{
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (picture.pixel(x, y) != picture.pixel(0, 0))
                return false;
    return true;
}

// The window class the installed desktop file names (StartupWMClass).
QString desktopWindowClass()
{
    QFile file(QStringLiteral(VANTREL_DESKTOP_FILE));
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("<no desktop file>");
    for (const QByteArray &line : file.readAll().split('\n')) {
        if (line.startsWith("StartupWMClass="))
            return QString::fromUtf8(line.mid(int(sizeof "StartupWMClass=") - 1));
    }
    return QStringLiteral("<no StartupWMClass>");
}

} // namespace

// The program's windows on a real X server, as a user (and the window manager) sees them:
// the program's own binary is started and closed from outside, and pictures of the splash and
// of every page are taken for review (saved under screenshots/ in the build directory).
//
// This test runs its own Xvfb and uses the xcb platform whatever the environment says.
class tst_XWindow : public QObject
{
    Q_OBJECT
public:
    explicit tst_XWindow(std::string display) : m_display(std::move(display)) {}

private slots:
    void initTestCase();
    void programWindowAndFrameClose_data();
    void programWindowAndFrameClose();
    void splashWindow();
    void pagePictures();
    void otherStylePictures();
    void optionPictures();

private:
    bool showAndWait(TForm1 &form);
    // Saves a picture of the page shown as page-NN-<caption>[-suffix].png.
    void picture(TForm1 &form, const QString &suffix = {});
    // A picture of the screen's pixels where `widget` lies, as the X server holds them.
    static QImage pictureOf(QWidget &widget);
    void save(const QImage &picture, const QString &name);

    std::string m_display;
    QDir m_pictures;
};

void tst_XWindow::initTestCase()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    const QString buildDir = qEnvironmentVariable("VANTREL_BUILD_DIR", QDir::currentPath());
    m_pictures = QDir(buildDir + "/screenshots");
    QVERIFY(m_pictures.mkpath(QStringLiteral(".")));
}

QImage tst_XWindow::pictureOf(QWidget &widget)
{
    // Let the pending layouts and paints run as they would for a user before looking.
    QTest::qWait(50);
    widget.repaint();
    const QRect frame = widget.frameGeometry();
    return widget.screen()
        ->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height())
        .toImage();
}

void tst_XWindow::save(const QImage &picture, const QString &name)
{
    const QString path = m_pictures.filePath(name);
    QVERIFY2(picture.save(path), qPrintable(path));
    qInfo("picture: %s", qPrintable(path));
}

void tst_XWindow::programWindowAndFrameClose_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("no arguments") << QStringList();
    QTest::newRow("Qt's own options") << QStringList{"-style", "fusion", "-reverse"};
}

// The real program: its main window appears named "HTML Vantrel" at 210, 110 with an outer size
// of 483 by 354 (this server has no window manager, so outer and inner are one), with the
// globe as its icon and no splash left on screen; a close request from the frame ends the
// program at once with exit code 0, asking nothing. It leaves no settings behind and no process
// running.
void tst_XWindow::programWindowAndFrameClose()
{
    QFETCH(QStringList, arguments);
    XWindows x(m_display);
    QVERIFY(x.connected());
    x.watchTopLevels();

    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("DISPLAY"), QString::fromStdString(m_display));
    QTemporaryDir home;
    QVERIFY(home.isValid());
    for (const char *variable : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME"})
        environment.insert(QLatin1String(variable), home.path());
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QLatin1String(NoSessionBus));
    program.setProcessEnvironment(environment);
    program.setWorkingDirectory(home.path());
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program.start(QStringLiteral(VANTREL_PROGRAM), arguments);
    QVERIFY2(program.waitForStarted(), qPrintable(program.errorString()));

    XWindows::Window window = 0;
    QTRY_VERIFY_WITH_TIMEOUT((window = x.findMainWindow("HTML Vantrel")) != 0, 20000);
    QTRY_VERIFY_WITH_TIMEOUT(x.painted(window), 10000);

    const std::optional<XWindows::Geometry> geometry = x.geometry(window);
    QVERIFY(geometry);
    QCOMPARE(QRect(geometry->x, geometry->y, geometry->width + 2 * geometry->border,
                   geometry->height + 2 * geometry->border),
             QRect(210, 110, 483, 354));
    QVERIFY(x.hasProperty(window, "_NET_WM_ICON"));
    // The desktop file names the class the window has, so a task bar groups the window under
    // the menu entry's icon.
    QCOMPARE(QString::fromStdString(x.windowClass(window)), desktopWindowClass());

    // The splash was on the screen, and it was taken off and destroyed before the main window
    // came: one unmanaged window mapped, unmapped and destroyed, and only then the main window
    // mapped.
    QStringList story;
    XWindows::Window splash = 0;
    for (const XWindows::Change &change : x.changes()) {
        if (change.kind == XWindows::Change::Mapped && change.overrideRedirect && !splash) {
            splash = change.window;
            story << "splash shown";
        } else if (splash && change.window == splash) {
            if (change.kind == XWindows::Change::Unmapped)
                story << "splash hidden";
            else if (change.kind == XWindows::Change::Destroyed)
                story << "splash destroyed";
        } else if (change.window == window && change.kind == XWindows::Change::Mapped) {
            story << "main window shown";
        }
    }
    QCOMPARE(story, QStringList({"splash shown", "splash hidden", "splash destroyed",
                                 "main window shown"}));
    for (XWindows::Window shown : x.mappedTopLevels())
        QVERIFY2(shown == window || !x.overrideRedirect(shown), "the splash is still on screen");

    // The upload's library, and libcurl with it, waits for the first upload.
    const QStringList mapped = mappedFiles(program.processId());
    QVERIFY2(!mapped.filter(QStringLiteral("/libQt6Widgets.so")).isEmpty(),
             qPrintable(mapped.join(QLatin1Char('\n'))));
    QCOMPARE(uploadLibraries(mapped), QStringList());

    x.requestClose(window);
    QVERIFY2(program.waitForFinished(10000), "the program did not end on a close request");
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
    // Nothing the program started is still running.
    QCOMPARE(processesWith("HOME=" + QFile::encodeName(home.path())), QStringList());

    // Nothing written for the next run: no settings, no state, no files in the working folder.
    QDirIterator left(home.path(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                      QDirIterator::Subdirectories);
    QStringList files;
    while (left.hasNext()) {
        const QString path = left.next();
        if (QFileInfo(path).isFile())
            files << path;
    }
    QCOMPARE(files, QStringList());
}

// The splash as the start-up shows it: centred, painted at once, unmanaged.
void tst_XWindow::splashWindow()
{
    XWindows x(m_display);
    QVERIFY(x.connected());
    Tsplashform splash;
    splash.show();
    splash.paintNow();
    // On the screen and painted at once, before Qt has taken a single event: the wait below
    // runs no event loop, it only gives the server time to read what Qt has sent it.
    const auto id = XWindows::Window(splash.winId());
    QDeadlineTimer deadline(5000);
    while (!x.painted(id) && !deadline.hasExpired())
        QThread::msleep(1);
    QVERIFY(x.painted(id));

    const std::optional<XWindows::Geometry> geometry = x.geometry(id);
    QVERIFY(geometry);
    QCOMPARE(QRect(geometry->x, geometry->y, geometry->width, geometry->height),
             QRect((x.screenWidth() - 269) / 2, (x.screenHeight() - 269) / 2, 269, 269));
    // No window manager places, frames, focuses or lists it.
    QVERIFY(x.overrideRedirect(id));

    save(pictureOf(splash), QStringLiteral("splash.png"));
}

// A picture of every page as the user reaches it, for a person to look at: the Netscape road
// from Welcome through Finish to "end", the Internet Explorer road's own pages, and the option
// pages once more with every option ticked. Each must show more than an empty page.
void tst_XWindow::pagePictures()
{
    QTemporaryDir documents;
    QVERIFY(documents.isValid());
    Wizard wizard;
    TForm1 &form = wizard.form;
    QVERIFY(showAndWait(form));

    const auto next = [&form] { QTest::mouseClick(form.NextButton, Qt::LeftButton); };
    for (const QString &page : {Pages::Welcome, Pages::HtmlType, Pages::Netscape, Pages::Netscape2,
                                Pages::Netscape3, Pages::Netscape4, Pages::LastNetscape}) {
        QCOMPARE(form.Notebook1->activePage(), page);
        picture(form);
        next();
    }
    QCOMPARE(form.Notebook1->activePage(), Pages::Done);
    picture(form);
    wizard.dialogs.expectFile(QStringLiteral("Save HTML As"), documents.filePath("page.htm"));
    next();
    QCOMPARE(form.Notebook1->activePage(), Pages::End);
    picture(form);
    VERIFY_DIALOGS(wizard.dialogs);
}

void tst_XWindow::otherStylePictures()
{
    Wizard wizard;
    TForm1 &form = wizard.form;
    QVERIFY(showAndWait(form));
    QTest::mouseClick(form.NextButton, Qt::LeftButton);
    QTest::mouseClick(form.microsoft, Qt::LeftButton);
    QVERIFY(form.microsoft->isChecked());
    for (const QString &page :
         {Pages::Microsoft, Pages::Microsoft1, Pages::Microsoft2, Pages::LastMicrosoft}) {
        QTest::mouseClick(form.NextButton, Qt::LeftButton);
        QCOMPARE(form.Notebook1->activePage(), page);
        picture(form);
    }
    VERIFY_DIALOGS(wizard.dialogs);
}

void tst_XWindow::optionPictures()
{
    Wizard wizard;
    TForm1 &form = wizard.form;
    QVERIFY(showAndWait(form));
    for (const QString &page : {Pages::Netscape, Pages::Netscape2, Pages::Netscape3,
                                Pages::Netscape4, Pages::LastNetscape, Pages::Done}) {
        form.Notebook1->setActivePage(page);
        QWidget *shown = form.Notebook1->widget(form.Notebook1->currentIndex());
        for (CheckBox *option : shown->findChildren<CheckBox *>())
            if (option->isVisible())
                option->setTicked(true);
        if (form.RGBbgcolor->isVisible())
            form.RGBbgcolor->setChecked(true);
        picture(form, QStringLiteral("options"));
    }
    // Only the pictures matter here, not what the options asked on the way.
    wizard.dialogs.reset();
}

bool tst_XWindow::showAndWait(TForm1 &form)
{
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        return false;
    XWindows x(m_display);
    return QTest::qWaitFor([&] { return x.painted(XWindows::Window(form.winId())); });
}

void tst_XWindow::picture(TForm1 &form, const QString &suffix)
{
    const QImage page = pictureOf(form);
    QCOMPARE(page.size(), QSize(483, 354));
    const QString caption = form.Notebook1->activePage();
    QVERIFY2(!oneColour(page.copy(form.Notebook1->geometry())), qPrintable(caption));
    QString name = QStringLiteral("page-%1-%2")
                       .arg(form.Notebook1->currentIndex(), 2, 10, QLatin1Char('0'))
                       .arg(QString(caption).replace(' ', '-'));
    if (!suffix.isEmpty())
        name += '-' + suffix;
    save(page, name + ".png");
}

// The program started here gets NoSessionBus too, so that what lies in the home folder
// afterwards is what the program wrote.
int main(int argc, char **argv)
{
    return execOnXvfb<tst_XWindow>(argc, argv, SessionBus::None);
}

#include "tst_xwindow.moc"
