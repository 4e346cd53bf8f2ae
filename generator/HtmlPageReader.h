// SPDX-License-Identifier: MIT

#pragma once

#include "PageContent.h"

#include <functional>

class WrittenLines;

// Reads the Netscape Navigator style's page back into what the wizard's controls held for
// it. Parts that a page can hold in more than one way (a paragraph line may look like a rule
// or a list) give more than one reading; each is offered to `accept` in turn, and the first
// one it takes ends the reading. Images are named by their place in `directory`.
class HtmlPageReader
{
public:
    using Accept = std::function<bool(const PageContent &)>;

    // True when `accept` took a reading.
    static bool read(const WrittenLines &lines, const QString &directory, const Accept &accept);
};
