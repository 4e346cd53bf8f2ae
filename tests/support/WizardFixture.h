// SPDX-License-Identifier: MIT

#pragma once

#include "CurrentTemporaryDirectory.h"
#include "ScriptedDialogs.h"
#include "Web1.h"

#include <QTest>
#include <memory>

// The main window of a test: shown, answering its dialogs from a script, in a temporary
// directory that is current while the window lives. A test class opens it in init() and
// closes it in cleanup().
class WizardFixture
{
protected:
    // Gives whether the window is on screen.
    bool openWizard()
    {
        m_dir = std::make_unique<CurrentTemporaryDirectory>();
        if (!m_dir->isValid())
            return false;
        m_dialogs = std::make_unique<ScriptedDialogs>();
        m_form = std::make_unique<TForm1>(*m_dialogs);
        m_form->show();
        return QTest::qWaitForWindowExposed(m_form.get());
    }

    // The window and its script go first, then the directory.
    void closeWizard()
    {
        m_form.reset();
        m_dialogs.reset();
        m_dir.reset();
    }

    std::unique_ptr<CurrentTemporaryDirectory> m_dir;
    std::unique_ptr<ScriptedDialogs> m_dialogs;
    std::unique_ptr<TForm1> m_form;
};
