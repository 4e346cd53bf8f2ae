// SPDX-License-Identifier: MIT

#pragma once

#include <QString>
#include <memory>

class Dialogs;
class QApplication;
class TForm1;

// The program's start-up: the splash window for the moment of one paint, then the main
// window and the event loop until the main window is closed.
namespace StartUp {

// The program's own main window, Form1.
std::unique_ptr<TForm1> createMainWindow(Dialogs &dialogs);

// Speaks the user's language: installs the catalogues of the language the locale asks for
// (LANGUAGE, LC_ALL, LC_MESSAGES, LANG, as Qt reads them), and none when it asks for one the
// program does not speak. The program's own start-up; runProgram() leaves the language as is.
void speakUserLanguage();

// Names the program to the desktop (application name, desktop file id). The run gives the
// program its window icon once the splash is gone.
void nameApplication();

// Shows the splash window, paints it at once without running the event loop, and destroys it.
void flashSplash();

// The whole run: returns 0 once the main window has been closed, by whichever road. A `page`
// is opened right after the window's first paint, as if it had been chosen with "Open a
// page..."; what the user does before that does not reach the window (PageAtStart).
int runProgram(QApplication &app, Dialogs &dialogs, const QString &page = QString());

} // namespace StartUp
