// SPDX-License-Identifier: MIT

#pragma once

#include "MicrosoftPageContent.h"

#include <functional>

class LineScanner;

// Reads the Internet Explorer style's page back into what the wizard's controls held for it.
// As for the other style, each reading the page allows is offered to `accept` in turn, and the
// first one it takes ends the reading.
class MicrosoftPageReader
{
public:
    using Accept = std::function<bool(const MicrosoftPageContent &)>;

    // True when `accept` took a reading.
    static bool read(const LineScanner &lines, const Accept &accept);
};
