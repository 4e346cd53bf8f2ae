// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

class QWidget;

// A dialog of one of the program's features in which the user fills in a form. It runs
// through Dialogs::runForm(), so the program shows the feature's own dialog and the tests answer
// it from a script, in turn with every other question.
class ModalForm
{
public:
    virtual ~ModalForm() = default;

    // The name by which a script knows the form: the dialog's title in English.
    virtual QString name() const = 0;

    // Shows the feature's dialog modally on `parent`; true when the user confirmed it.
    virtual bool exec(QWidget *parent) = 0;
};
