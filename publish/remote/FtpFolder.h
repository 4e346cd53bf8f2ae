// SPDX-License-Identifier: MIT

#pragma once

#include "CurlSession.h"
#include "RemoteFolder.h"
#include "ServerAddress.h"

// A folder over FTPS, or plain FTP once the user agreed to send the password unencrypted.
// Commands run in the folder itself, once libcurl has changed into it; a rename replaces the
// old file in one step.
class FtpFolder final : public RemoteFolder, private CurlSession::Rules
{
public:
    FtpFolder(const ServerAddress &address, const QString &user, const Secret &password,
              const UploadOptions &options, UploadInteraction &interaction);

    // A command ends at a line break, so a name holding one (a page from elsewhere can name any
    // picture) would give the server commands of its own.
    void checkName(const QString &name) const override;
    // Plain FTP sends the password as it is typed: asked first.
    void confirmSending() override;
    void put(const QString &name, QFile &source, const QString &shownName) override;
    std::optional<qint64> size(const QString &name) override;
    void replace(const QString &from, const QString &to) override;
    bool removeQuietly(const QString &name) noexcept override;
    void reconnect() override { m_session.reconnect(); }
    // FTP cannot tell the room left; a server that answers again at once may well be full.
    void explainBrokenWrite(const QString &name, qint64 size, bool answered) override;

private:
    void setOptions(CURL *handle) override;
    void readResponse(long response) override;
    void readResult(CURLcode result) override;

    void runCommands(const QStringList &commands);

    ServerAddress m_address;
    UploadOptions m_options;
    UploadInteraction &m_interaction;
    CurlSession m_session;
};
