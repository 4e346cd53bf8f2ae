// SPDX-License-Identifier: MIT

#pragma once

#include "MicrosoftPageContent.h"
#include "PageFormat.h"

class Lines;

// Assembles the Internet Explorer style's Web page line by line: a chosen font over the whole
// page, a scrolling text, a background colour and page margins. It copies no files, so it
// asks nothing. Knows nothing of widgets.
class MicrosoftPageGenerator
{
public:
    // Appends the document's lines to `buffer`, in `format` (an earlier one only to compare with
    // a page read back).
    static void assemble(const MicrosoftPageContent &content, Lines &buffer,
                         PageFormat format = NewestPageFormat);
};
