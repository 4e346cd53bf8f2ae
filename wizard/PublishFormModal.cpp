// SPDX-License-Identifier: MIT

#include "PublishFormModal.h"

#include "PublishDialog.h"

// Shows a PublishDialog and overwrites the caller's form through m_form only on acceptance.
bool PublishFormModal::exec(QWidget *parent)
{
    PublishDialog dialog(parent, m_form);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    m_form = dialog.takeForm();
    return true;
}
