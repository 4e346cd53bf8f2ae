// SPDX-License-Identifier: MIT

#pragma once

#include <cstddef>

// The allocation the upload's libraries are given where they let a program choose it (libcurl
// and libgit2 do, libssh does not): they keep copies of the password and build the messages
// that carry it, so every block they free, or leave behind when one grows, is overwritten
// first and none of it lingers. The blocks are the C library's own.
class WipedMemory
{
public:
    // Overwrites the whole block, then frees it; nothing for a null one.
    static void release(void *block);
    // `block` moved to one of `size` bytes, the old one released; a new block for a null one.
    // Nothing when there is no room, and `block` is kept as it was.
    static void *resize(void *block, std::size_t size);
    // The `size` bytes of `text` and a null after them, in a new block.
    static char *copy(const char *text, std::size_t size);
};
