// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

// How the text of a spin box reads as a number, for the box itself and for whoever writes
// the number out: a whole number with an optional sign, held within the box's range; any
// other text counts as the minimum.
namespace SpinNumber {

// The number the text reads as within minimum to maximum.
int readAs(const QString &text, int minimum, int maximum);

} // namespace SpinNumber
