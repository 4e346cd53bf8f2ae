// SPDX-License-Identifier: MIT

#pragma once

#include "UploadError.h"

// What a failure libcurl reports means to the user: each of its codes maps to one of the
// program's own texts, which the library's English reason, where it adds anything, follows
// in parentheses. It never stands alone.
class LibraryError
{
public:
    // `code` is libcurl's CURLcode; `host` and `folder` those of the server address.
    static UploadError of(int code, const QString &host, const QString &folder,
                          const QString &reason);
    // Whether the code tells a connection that ended or stalled: after it had worked, what
    // was done is known to the caller.
    static bool endsConnection(int code);
};
