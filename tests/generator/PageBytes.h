// SPDX-License-Identifier: MIT

#pragma once

#include "HtmlPageGenerator.h"
#include "Lines.h"
#include "MicrosoftPageGenerator.h"
#include "OpenedPage.h"

#include <QByteArray>
#include <QString>

// The bytes the writers give for a content, for the tests of the page reader: every image
// copy taken, none made, as for a page whose images lie beside it.
namespace PageBytes {

inline QByteArray of(const PageContent &content, const QString &documentPath)
{
    Lines buffer;
    HtmlPageGenerator::assemble(
        content, documentPath, buffer, [](const QString &) { return true; },
        [](const QString &, const QString &) {});
    return buffer.encoded();
}

inline QByteArray of(const MicrosoftPageContent &content)
{
    Lines buffer;
    MicrosoftPageGenerator::assemble(content, buffer);
    return buffer.encoded();
}

inline QByteArray of(const OpenedPage &page, const QString &documentPath)
{
    return page.style == OpenedPage::Style::Microsoft ? of(page.microsoft)
                                                      : of(page.netscape, documentPath);
}

} // namespace PageBytes
