// SPDX-License-Identifier: MIT

#pragma once

#include "NetscapePageContent.h"

#include <functional>

class LineScanner;

// Reads the Netscape Navigator style's page back into what the wizard's controls held for
// it. Parts that a page can hold in more than one way (a paragraph line may look like a rule
// or a list) give more than one reading; each is offered to `accept` in turn, and the first
// one it takes ends the reading. Images are named by their place in `directory`.
class NetscapePageReader
{
public:
    using Accept = std::function<bool(const NetscapePageContent &)>;

    // True when `accept` took a reading.
    static bool read(const LineScanner &lines, const QString &directory, const Accept &accept);
};
