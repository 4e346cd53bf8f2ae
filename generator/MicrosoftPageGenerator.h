#pragma once

#include "MicrosoftPageContent.h"

class Lines;

// Assembles the Internet Explorer style's Web page line by line: a chosen font over the whole
// page, a scrolling text, a background colour and page margins. It copies no files, so it
// asks nothing. Knows nothing of widgets.
class MicrosoftPageGenerator
{
public:
    // Appends the document's lines to `buffer`.
    static void assemble(const MicrosoftPageContent &content, Lines &buffer);
};
