// SPDX-License-Identifier: MIT

#pragma once

#include "UploadFile.h"
#include "UploadOutcome.h"

#include <QList>
#include <QString>

class Secret;
class ServerAddress;
class UploadInteraction;
struct UploadOptions;

// The one function of the upload library, which alone links libcurl and libgit2: the program
// looks it up by name once the library is loaded. It runs an Uploader, or a GitPublisher for a
// Git repository, gives what it did and raises what that raises; the
// password is moved out of `password` and overwritten at the end. The name carries the version
// of the call, so that a library of another build is refused rather than called wrongly.
#define VANTREL_UPLOAD_ENTRY vantrel_upload_v2
using UploadEntry = UploadOutcome(const ServerAddress &address, const QString &user,
                                  Secret &password, const UploadOptions &options,
                                  UploadInteraction &interaction, const QList<UploadFile> &pictures,
                                  const UploadFile &page);
