// SPDX-License-Identifier: MIT

#pragma once

#include "OpenedPage.h"

#include <QByteArray>
#include <QString>
#include <optional>

// Opens a page this program wrote, of either style, so that it can be changed and written
// again. A document is taken only when writing what was read gives back its very bytes, the
// footer's date aside (that date is kept as read): a page changed by hand or written by
// another program would lose what it holds beyond the wizard's answers, so it is refused.
class PageReader
{
public:
    // The largest document that is read, in bytes; a larger one is no page of ours.
    static constexpr qint64 MaxSize = 1024 * 1024;

    // The page at `path`. Fails with "Cannot open file %s" when it cannot be read and with
    // EPageRefused when it is not a page this program would write again.
    static OpenedPage open(const QString &path);

    // The page that `bytes` hold, for a document at `documentPath`, whose directory holds its
    // images; nothing when they are not a page this program would write again.
    static std::optional<OpenedPage> read(const QByteArray &bytes, const QString &documentPath);

    // The bytes the page's style writes for it, for a document at `documentPath` with its
    // images beside it: what read() compares with.
    static QByteArray bytesOf(const OpenedPage &page, const QString &documentPath);
};
