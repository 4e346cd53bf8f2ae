// SPDX-License-Identifier: MIT

#pragma once

#include "Lines.h"
#include "MicrosoftPageWriter.h"
#include "NetscapePageWriter.h"
#include "OpenedPage.h"

#include <QByteArray>
#include <variant>

// The bytes the writers give for a content, for the tests of the page reader: as Finish
// writes them for a page whose images lie beside it. They are made by the writers themselves,
// not by the reader, so that what the reader compares a page with is checked too.
namespace PageBytes {

inline QByteArray of(const NetscapePageContent &content)
{
    Lines buffer;
    NetscapePageWriter::assemble(content, {}, buffer);
    return buffer.encoded();
}

inline QByteArray of(const MicrosoftPageContent &content)
{
    Lines buffer;
    MicrosoftPageWriter::assemble(content, buffer);
    return buffer.encoded();
}

inline QByteArray of(const OpenedPage &page)
{
    return std::visit([](const auto &content) { return of(content); }, page.content);
}

} // namespace PageBytes
