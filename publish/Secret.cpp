// SPDX-License-Identifier: MIT

#include "Secret.h"

#include <cstring>
#include <utility>

namespace {

// A plain memset before a free may be optimised away; explicit_bzero may not.
void zero(void *data, std::size_t size)
{
    if (size > 0)
        explicit_bzero(data, size);
}

} // namespace

Secret::Secret(const QString &text)
    // The conversion writes into one new buffer of its own and shrinks it in place, so no
    // other copy of the bytes is left behind.
    : m_bytes(text.toUtf8())
{
}

Secret::~Secret()
{
    clear();
}

Secret::Secret(Secret &&other) noexcept : m_bytes(std::exchange(other.m_bytes, {})) {}

Secret &Secret::operator=(Secret &&other) noexcept
{
    if (this != &other) {
        clear();
        m_bytes = std::exchange(other.m_bytes, {});
    }
    return *this;
}

void Secret::clear()
{
    if (!m_bytes.isDetached())
        return m_bytes.clear(); // never shared: the constructor and the moves keep it alone
    zero(m_bytes.data(), std::size_t(m_bytes.capacity()));
    m_bytes.clear();
}

void Secret::wipe(QString &text)
{
    if (!text.isDetached()) {
        text.clear();
        return;
    }
    zero(text.data(), std::size_t(text.size()) * sizeof(QChar));
    text.clear();
}
