// SPDX-License-Identifier: MIT

#include "StartUp.h"
#include "Program.h"

#include "DrawnIcon.h"
#include "Language.h"
#include "PageAtStart.h"
#include "Pictures.h"
#include "Splash.h"
#include "Web1.h"

#include <QApplication>
#include <QFontDatabase>
#include <optional>
#include <thread>

namespace StartUp {

std::unique_ptr<TForm1> createMainWindow(Dialogs &dialogs)
{
    return std::make_unique<TForm1>(dialogs);
}

void speakUserLanguage()
{
    Language::install(Language::user());
}

void nameApplication()
{
    // The name alone, no display name: Qt adds a display name to every window title, and each
    // dialog's title is its own. The main window's title is the program's name already.
    QApplication::setApplicationName(Program::Name);
    QApplication::setApplicationVersion(Program::Version);
    // Lets the desktop match the windows to the installed .desktop file and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(VANTREL_APP_ID));
}

void flashSplash()
{
    // Owned here alone: no parent keeps it, and it never becomes the main window.
    auto splash = std::make_unique<Tsplashform>();
    splash->show();
    splash->raise();
    // A direct paint: no event is processed and no time passes before it goes again.
    splash->paintNow();
    splash->hide();
}

int runProgram(QApplication &app, Dialogs &dialogs, const QString &page)
{
    // Reading the system's font configuration is the longest single step of the start-up, and
    // nothing needs it before the splash paints its captions. A second thread reads it while
    // this one builds and shows the splash; the font database takes its own lock, so a caption
    // measured early only waits for it. What it is worth is in bench/README.md.
    std::jthread readFonts([] { QFontDatabase::families(); });
    nameApplication();
    // The window icon is drawn on another thread while the splash is shown, and the program
    // takes it once the splash is gone. The splash, a window that no window manager or task
    // bar lists, shows no icon, so its window waits for no drawing (see bench/README.md).
    const QIcon globe = DrawnIcon::drawnAhead(&Pictures::globeImage, {16, 24, 32, 48, 64, 128});
    flashSplash();
    QApplication::setWindowIcon(globe);
    readFonts.join();
    // Closing the last window ends the event loop, which makes this window the main one.
    QApplication::setQuitOnLastWindowClosed(true);
    // The page given is read and goes into the window right after its first paint, so that the
    // window comes no later for it.
    const std::unique_ptr<TForm1> Form1 = createMainWindow(dialogs);
    std::optional<PageAtStart> opening;
    if (!page.isEmpty())
        opening.emplace(*Form1, page);
    Form1->show();
    app.exec();
    return 0;
}

} // namespace StartUp
