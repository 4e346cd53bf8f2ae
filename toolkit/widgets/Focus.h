// SPDX-License-Identifier: MIT

#pragma once

class QWidget;

namespace Focus {

// Gives `control` the keyboard focus. A control that cannot take it (it is disabled, or it,
// its panel or its page is hidden) raises "Cannot focus a disabled or invisible window".
void give(QWidget *control);

// Whether `control` could take the focus now.
bool canTake(const QWidget *control);

} // namespace Focus
