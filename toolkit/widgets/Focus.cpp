// SPDX-License-Identifier: MIT

#include "Focus.h"

#include "Errors.h"

#include <QWidget>

namespace Focus {

bool canTake(const QWidget *control)
{
    // Visible to its window rather than visible: a window not shown yet still knows whether
    // the control, its panel and its page are shown.
    return control && control->isEnabled() && control->isVisibleTo(control->window());
}

void give(QWidget *control)
{
    if (!canTake(control))
        throw EInvalidOperation();
    control->setFocus(Qt::OtherFocusReason);
}

} // namespace Focus
