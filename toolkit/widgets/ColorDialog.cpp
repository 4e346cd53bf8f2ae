// SPDX-License-Identifier: MIT

#include "ColorDialog.h"

#include "Dialogs.h"

// Offers the stored colour as the starting one and replaces it only on OK.
bool ColorDialog::execute(Dialogs &dialogs, QWidget *parent)
{
    const std::optional<QColor> chosen = dialogs.runColorDialog(parent, *this);
    if (!chosen)
        return false;
    m_color = *chosen;
    return true;
}
