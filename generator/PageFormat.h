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
    // A page for phones moves its second style's scrolling text for a few seconds, by a rule of
    // its head's style, and then holds it still where visitors can read it, where a marquee
    // moved it for as long as the page was open.
    ScrollingTextStops,
    // A first style's page whose pictures were made quick to load says so on a line of its own
    // below the one that names the program, where only a picture's tag that named its size told
    // it: a page whose only image was its background, or with none, opened as not chosen.
    QuickPicturesNoted,
    // A first style's page for phones holds the items of its lists, its links among them, far
    // enough apart for a finger to tell them apart, by a rule of its head's style, where they
    // stood a line apart.
    ListItemsApart,
};

inline constexpr PageFormat NewestPageFormat = PageFormat::ListItemsApart;

// Every form, the newest first: the order in which a document is tried.
inline constexpr PageFormat PageFormats[] = {
    PageFormat::ListItemsApart, PageFormat::QuickPicturesNoted, PageFormat::ScrollingTextStops,
    PageFormat::EmailParagraph, PageFormat::EscapedAttributes,  PageFormat::PlainAttributes};
