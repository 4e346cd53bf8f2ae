// SPDX-License-Identifier: MIT

#pragma once

#include "CurrentTemporaryDirectory.h"
#include "Wizard.h"

#include <QTest>
#include <memory>

// The main window of a test: shown, answering its dialogs from a script, in a temporary
// directory that is current while the window lives. A test class opens it in init() and
// closes it in cleanup().
class WizardFixture
{
protected:
    // Gives whether the window is on screen. Its uploads go through `publish`.
    bool openWizard(PublishSetup publish = {})
    {
        m_dir = std::make_unique<CurrentTemporaryDirectory>();
        if (!m_dir->isValid())
            return false;
        m_wizard = std::make_unique<Wizard>(std::move(publish));
        m_dialogs = &m_wizard->dialogs;
        m_form = &m_wizard->form;
        m_form->show();
        return QTest::qWaitForWindowExposed(m_form);
    }

    // The window and its script go first, then the directory.
    void closeWizard()
    {
        m_form = nullptr;
        m_dialogs = nullptr;
        m_wizard.reset();
        m_dir.reset();
    }

    std::unique_ptr<CurrentTemporaryDirectory> m_dir;
    std::unique_ptr<Wizard> m_wizard;
    ScriptedWizardDialogs *m_dialogs = nullptr;
    TForm1 *m_form = nullptr;
};
