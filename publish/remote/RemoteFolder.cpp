// SPDX-License-Identifier: MIT

#include "RemoteFolder.h"

#include "DavFolder.h"
#include "FtpFolder.h"
#include "ServerAddress.h"
#include "SftpFolder.h"

std::unique_ptr<RemoteFolder> RemoteFolder::open(const ServerAddress &address, const QString &user,
                                                 const Secret &password,
                                                 const UploadOptions &options,
                                                 UploadInteraction &interaction)
{
    // The one place that knows every protocol: a new one is a class and a line here.
    switch (address.protocol()) {
    case ServerAddress::Protocol::Sftp:
        return std::make_unique<SftpFolder>(address, user, password, options, interaction);
    case ServerAddress::Protocol::Ftps:
    case ServerAddress::Protocol::Ftp:
        return std::make_unique<FtpFolder>(address, user, password, options, interaction);
    case ServerAddress::Protocol::Https:
    case ServerAddress::Protocol::Http:
        return std::make_unique<DavFolder>(address, user, password, options, interaction);
    // A repository is no folder: GitPublisher takes it whole.
    case ServerAddress::Protocol::Git:
        break;
    }
    throw UploadError::unexpected(QStringLiteral("no folder for ") + address.typed());
}
