// SPDX-License-Identifier: MIT

#pragma once

#include "OpenedPage.h"
#include "PageFormat.h"

#include <QByteArray>
#include <QString>
#include <optional>

// Opens a page this program wrote, of either style and in any format it has written, so that
// it can be changed and written again. A document is taken only when writing what was read
// gives back its very bytes, the footer's date aside (that date is kept as read): a page
// changed by hand or written by another program would lose what it holds beyond the wizard's
// answers, so it is refused. Only its line ends and its byte order mark may have changed, as
// transfers and editors change them.
class PageReader
{
public:
    // The largest document that is read, in bytes; a larger one is no page of ours.
    static constexpr qint64 MaxSize = 1024 * 1024;

    // The page at `path`. Fails with "Cannot open file %s" when it cannot be read and with
    // EPageRefused when it is not a page this program would write again.
    static OpenedPage open(const QString &path);

    // The page that `bytes` hold, for a document at `documentPath`, whose directory holds its
    // images; nothing when they are not a page this program would write again. Then
    // `differingLine`, when given, is the line (from 1) where they first leave what the
    // program writes, or 0 when no line can be told.
    static std::optional<OpenedPage> read(const QByteArray &bytes, const QString &documentPath,
                                          int *differingLine = nullptr);

    // The line (from 1) of `given` where `written` first differs from it, 0 where they are
    // the same.
    static int differingLine(const QByteArray &written, const QByteArray &given);

    // The bytes the page's style writes for it in `format`, with its images beside it: what
    // read() compares with.
    static QByteArray bytesOf(const OpenedPage &page, PageFormat format = NewestPageFormat);
};
