// SPDX-License-Identifier: MIT

#include "UploadEntry.h"

#include "GitPublisher.h"
#include "Uploader.h"

extern "C" __attribute__((visibility("default"))) UploadOutcome
VANTREL_UPLOAD_ENTRY(const ServerAddress &address, const QString &user, Secret &password,
                     const UploadOptions &options, UploadInteraction &interaction,
                     const QList<UploadFile> &pictures, const UploadFile &page)
{
    // A repository takes the whole set in one step; every other protocol goes file by file.
    if (address.protocol() == ServerAddress::Protocol::Git)
        return GitPublisher(address, user, std::move(password), options, interaction)
            .publish(pictures, page);
    Uploader(address, user, std::move(password), options, interaction).upload(pictures, page);
    return {};
}

// The library's entry and the program's idea of it must agree, or the program would call it
// with the wrong arguments.
static_assert(std::is_same_v<decltype(VANTREL_UPLOAD_ENTRY), UploadEntry>);
