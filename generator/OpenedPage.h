// SPDX-License-Identifier: MIT

#pragma once

#include "MicrosoftPageContent.h"
#include "NetscapePageContent.h"
#include "Style.h"

#include <variant>

// A page this program wrote, read back: what the wizard's controls held for it, in the style
// it was written in.
struct OpenedPage
{
    std::variant<NetscapePageContent, MicrosoftPageContent> content;

    OpenedPage() = default;
    OpenedPage(NetscapePageContent c) : content(std::move(c)) {}
    OpenedPage(MicrosoftPageContent c) : content(std::move(c)) {}

    Style style() const
    {
        return std::holds_alternative<MicrosoftPageContent>(content) ? Style::Microsoft
                                                                     : Style::Netscape;
    }
    // The content of the style the page is in; asking for the other style's throws
    // std::bad_variant_access.
    const NetscapePageContent &netscape() const { return std::get<NetscapePageContent>(content); }
    NetscapePageContent &netscape() { return std::get<NetscapePageContent>(content); }
    const MicrosoftPageContent &microsoft() const
    {
        return std::get<MicrosoftPageContent>(content);
    }
    MicrosoftPageContent &microsoft() { return std::get<MicrosoftPageContent>(content); }

    bool operator==(const OpenedPage &) const = default;
};
