// SPDX-License-Identifier: MIT

#pragma once

#include "PublishForm.h"
#include "ScriptedDialogs.h"

#include <QList>

// The scripted dialogs of a main window, which also answer the wizard's own forms.
class ScriptedWizardDialogs : public ScriptedDialogs
{
public:
    // "Put my page on the Web", left as `typed` with Upload, or cancelled.
    void expectPublish(const PublishForm &typed);
    void expectPublishCancel();

    // What each "Put my page on the Web" opened with.
    const QList<PublishForm> &offeredForms() const { return m_offeredForms; }

    void reset() override;

protected:
    void formOpened(const ModalForm &form) override;

private:
    QList<PublishForm> m_offeredForms;
};
