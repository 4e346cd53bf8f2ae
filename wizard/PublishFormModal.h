// SPDX-License-Identifier: MIT

#pragma once

#include "ModalForm.h"
#include "PublishForm.h"

// "Put my page on the Web" as the program's dialogs run it: opened on what `form` holds (its
// password empty). On Upload it gives true with `form` as the user left it; on Cancel false,
// and the password empty.
class PublishFormModal : public ModalForm
{
public:
    explicit PublishFormModal(PublishForm &form) : m_form(form) {}

    QString name() const override { return QStringLiteral("Put my page on the Web"); }
    bool exec(QWidget *parent) override;

    PublishForm &form() const { return m_form; }

private:
    PublishForm &m_form;
};
