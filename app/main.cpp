// SPDX-License-Identifier: MIT

#include "QtDialogs.h"
#include "StartUp.h"

#include <QApplication>

// The program takes no arguments of its own; Qt sees the command line only for its own options.
int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QtDialogs dialogs;
    return StartUp::runProgram(app, dialogs);
}
