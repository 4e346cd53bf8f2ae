// SPDX-License-Identifier: MIT

#pragma once

#include "ScriptedWizardDialogs.h"
#include "Web1.h"

#include <QStringList>

// The main window of a test, answering its dialogs from a script, on the page the test works
// on (the first unless the test names one). It is not shown; WizardFixture shows one in a directory
// of its own.
struct Wizard
{
    // Built whole at once, as the program's window is right after its first paint. Its uploads
    // go through `publish`, the user's own unless a test's servers need another.
    explicit Wizard(PublishSetup publish = {});
    explicit Wizard(const QString &page);

    // The control of that name; a name that the window does not have ends the test run.
    QWidget *named(const QString &name) const;
    bool shown(const QString &name) const { return named(name)->isVisibleTo(&form); }
    bool shown(const QWidget *control) const { return control->isVisibleTo(&form); }

    // A click as the mouse gives it: the control takes the focus, then its handler runs.
    void click(const QString &name);
    void click(const QStringList &names);

    // Whether the keyboard focus is on `control` or inside it (a spin box's editor).
    bool hasFocusIn(const QWidget *control) const;

    ScriptedWizardDialogs dialogs;
    TForm1 form;
};

// The program's main window while the program runs, found among the top-level windows as the
// user finds it; null when it is not open.
TForm1 *runningMainWindow();
