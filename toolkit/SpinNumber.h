#pragma once

#include <QString>
#include <optional>

// How the text of a spin box reads as a number, for the box itself and for whoever writes
// the number out: a whole number with an optional sign, held within the box's range; any
// other text counts as the minimum.
namespace SpinNumber {

// The text read as a whole number with an optional sign, or nothing when it is not one. A
// number too large for 64 bits reads as the largest one of its sign, which is out of every
// range anyway.
std::optional<qint64> wholeNumber(const QString &text);

// The number the text reads as within minimum to maximum.
int readAs(const QString &text, int minimum, int maximum);

} // namespace SpinNumber
