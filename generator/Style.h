// SPDX-License-Identifier: MIT

#pragma once

// The formatting styles the wizard can write a page in, chosen on the "HTML type" page. Each
// style has its own pages between that page and "done", and its own content, writer and reader.
enum class Style
{
    Netscape,
    Microsoft
};
inline constexpr int StyleCount = 2;
