// SPDX-License-Identifier: MIT

#pragma once

// The forms of page the program has written, oldest first. Finish writes the newest; a page
// of any of them opens again, since users keep the pages they made with an earlier build.
// Each form differs from the one before it in one place only, which the writers ask about.
enum class PageFormat
{
    // Attribute values as typed: an address holding "&" or '"', or a file name holding "#",
    // went into the page unchanged.
    PlainAttributes,
    // Attribute values escaped, images' file names percent-encoded (AttributeValue).
    EscapedAttributes,
    // The second style's e-mail sentence opens a paragraph of its own instead of running on
    // from the text above it.
    EmailParagraph,
};

inline constexpr PageFormat NewestPageFormat = PageFormat::EmailParagraph;

// Every form, the newest first: the order in which a document is tried.
inline constexpr PageFormat PageFormats[] = {
    PageFormat::EmailParagraph, PageFormat::EscapedAttributes, PageFormat::PlainAttributes};
