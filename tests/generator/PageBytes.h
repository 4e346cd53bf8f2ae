// SPDX-License-Identifier: MIT

#pragma once

#include "OpenedPage.h"
#include "PageReader.h"

#include <QByteArray>
#include <QString>

// The bytes the writers give for a content, for the tests of the page reader: every image
// copy taken, none made, as for a page whose images lie beside it.
namespace PageBytes {

inline QByteArray of(const OpenedPage &page)
{
    return PageReader::bytesOf(page);
}

inline QByteArray of(const NetscapePageContent &content)
{
    return of(OpenedPage(content));
}

inline QByteArray of(const MicrosoftPageContent &content)
{
    return of(OpenedPage(content));
}

} // namespace PageBytes
