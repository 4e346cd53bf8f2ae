// SPDX-License-Identifier: MIT

#include "WipedMemory.h"

#include <malloc.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

void WipedMemory::release(void *block)
{
    if (!block)
        return;
    // The block may be larger than was asked for: all of it is overwritten.
    explicit_bzero(block, malloc_usable_size(block));
    std::free(block);
}

void *WipedMemory::resize(void *block, std::size_t size)
{
    if (!block)
        return std::malloc(size);
    // Never realloc(), which may free the old block as it stands.
    void *moved = std::malloc(size > 0 ? size : 1);
    if (!moved)
        return nullptr;
    std::memcpy(moved, block, std::min(size, malloc_usable_size(block)));
    release(block);
    return moved;
}

char *WipedMemory::copy(const char *text, std::size_t size)
{
    auto *copy = static_cast<char *>(std::malloc(size + 1));
    if (copy) {
        std::memcpy(copy, text, size);
        copy[size] = '\0';
    }
    return copy;
}
