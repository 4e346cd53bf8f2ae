// SPDX-License-Identifier: MIT

#pragma once

#include "MicrosoftPageContent.h"
#include "PageContent.h"

// A page this program wrote, read back: the style it was written in and what the wizard's
// controls held for it. Only the content of the style written is filled; the other keeps the
// wizard's starting values.
struct OpenedPage
{
    enum class Style
    {
        Netscape,
        Microsoft
    };

    Style style = Style::Netscape;
    PageContent netscape;
    MicrosoftPageContent microsoft;

    bool operator==(const OpenedPage &) const = default;
};
