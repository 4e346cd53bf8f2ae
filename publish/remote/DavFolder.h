// SPDX-License-Identifier: MIT

#pragma once

#include "CurlSession.h"
#include "RemoteFolder.h"
#include "ServerAddress.h"

// A folder over WebDAV, through HTTPS (or HTTP without a password): files go up with PUT, are
// renamed over the old ones with MOVE and removed with DELETE; the server's status tells
// what went wrong.
class DavFolder final : public RemoteFolder, private CurlSession::Rules
{
public:
    // Throws UploadError for a password that plain HTTP would send as it is typed.
    DavFolder(const ServerAddress &address, const QString &user, const Secret &password,
              const UploadOptions &options, UploadInteraction &interaction);

    void put(const QString &name, QFile &source, const QString &shownName) override;
    std::optional<qint64> size(const QString &name) override;
    void replace(const QString &from, const QString &to) override;
    bool removeQuietly(const QString &name) noexcept override;
    void reconnect() override { m_session.reconnect(); }

private:
    void setOptions(CURL *handle) override;
    void readAnswer(long response) override;

    ServerAddress m_address;
    UploadOptions m_options;
    CurlSession m_session;
};
