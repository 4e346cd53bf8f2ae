// SPDX-License-Identifier: MIT

#include "CommandLine.h"
#include "DisplayCheck.h"
#include "QtDialogs.h"
#include "StartUp.h"

#include <QApplication>
#include <memory>

// The command line is read before Qt's window system starts, so that --help and --version need
// no display (they are answered by a core application alone); Qt then takes its own options
// from it. A page named there is opened at start.
int main(int argc, char **argv)
{
    const CommandLine commandLine(CommandLine::argumentsOf(argc, argv));
    if (commandLine.action() != CommandLine::Action::Run)
        return CommandLine::answer(argc, argv);

    std::unique_ptr<QApplication> app;
    {
        const DisplayCheck check;
        app = std::make_unique<QApplication>(argc, argv);
    }
    StartUp::speakUserLanguage();
    QtDialogs dialogs;
    return StartUp::runProgram(*app, dialogs, commandLine.page());
}
