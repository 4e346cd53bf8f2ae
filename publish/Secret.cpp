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
{
    // One conversion into a buffer of our own, so that no temporary copy is left behind.
    const qsizetype size = text.size() * 3;
    m_bytes.resize(size);
    char *out = m_bytes.data();
    qsizetype used = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t c = text.at(i).unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() &&
            QChar::isLowSurrogate(text.at(i + 1).unicode())) {
            c = QChar::surrogateToUcs4(char16_t(c), text.at(i + 1).unicode());
            ++i;
        }
        if (c < 0x80) {
            out[used++] = char(c);
        } else if (c < 0x800) {
            out[used++] = char(0xC0 | (c >> 6));
            out[used++] = char(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out[used++] = char(0xE0 | (c >> 12));
            out[used++] = char(0x80 | ((c >> 6) & 0x3F));
            out[used++] = char(0x80 | (c & 0x3F));
        } else {
            out[used++] = char(0xF0 | (c >> 18));
            out[used++] = char(0x80 | ((c >> 12) & 0x3F));
            out[used++] = char(0x80 | ((c >> 6) & 0x3F));
            out[used++] = char(0x80 | (c & 0x3F));
        }
    }
    // Shrinking keeps the buffer (and the zeros written past the end are ours).
    zero(out + used, std::size_t(size - used));
    m_bytes.truncate(used);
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
