// SPDX-License-Identifier: MIT

#pragma once

#include "TextLimit.h"

// How much a page holds, for the writers and the readers alike.
namespace PageLimits {

// The paragraph box's lines that go into a page: lines 0 to 100; later lines never do.
inline constexpr int ParagraphLines = 101;
// The links a page lists besides the maker's: the wizard's link slots.
inline constexpr int LinkSlots = 10;
// The most characters a line of a page holds: every line is cut there, later text lost.
inline constexpr int LineLength = TextLimit::MaxLength;
// The most characters a picture's description holds. Beside the longest file name a dialog
// gives, the picture's line still has room for all of it unless escapes lengthen them.
inline constexpr int DescriptionLength = 125;

} // namespace PageLimits
