// SPDX-License-Identifier: MIT

#include "ScriptedWizardDialogs.h"

#include "PublishFormModal.h"

namespace {
// Scripts the answers to the publish form by handing expectations to the base class under the
// form's name, and records what each such form held as it opened.
const QString PublishName = QStringLiteral("Put my page on the Web");
}

void ScriptedWizardDialogs::expectPublish(const PublishForm &typed)
{
    expectForm(PublishName, [typed](ModalForm &form) {
        if (auto *publish = dynamic_cast<PublishFormModal *>(&form))
            publish->form() = typed;
    });
}

void ScriptedWizardDialogs::expectPublishCancel()
{
    expectFormCancel(PublishName);
}

void ScriptedWizardDialogs::reset()
{
    ScriptedDialogs::reset();
    m_offeredForms.clear();
}

void ScriptedWizardDialogs::formOpened(const ModalForm &form)
{
    // Forms of other kinds fail the cast and are not recorded.
    if (auto *publish = dynamic_cast<const PublishFormModal *>(&form))
        m_offeredForms.append(publish->form());
}
