// SPDX-License-Identifier: MIT

#pragma once

#include "RemoteFolder.h"
#include "ServerAddress.h"
#include "SftpSession.h"

// A folder over SFTP. A file is replaced in one step where the server offers it (OpenSSH's
// posix-rename); elsewhere, as version 3 renames over no file, the old one is moved aside
// first. The room left tells a full disk from a broken connection.
class SftpFolder final : public RemoteFolder
{
public:
    SftpFolder(const ServerAddress &address, const QString &user, const Secret &password,
               const UploadOptions &options, UploadInteraction &interaction);

    void put(const QString &name, QFile &source, const QString &shownName) override;
    std::optional<qint64> size(const QString &name) override;
    // Renames in one step where the server can. Where it cannot the old file is moved aside,
    // the new one put in its place and the old one removed. A failure in between, a break
    // included, puts the old one back through a new connection; when even that fails,
    // leftAside() tells where the old one is. After a break once the new one took the name the
    // folder goes on over the new connection.
    void replace(const QString &from, const QString &to) override;
    std::optional<UploadError::Aside> leftAside() const override { return m_leftAside; }
    bool removeQuietly(const QString &name) noexcept override;
    void reconnect() override { m_session.reconnect(); }
    void explainBrokenWrite(const QString &name, qint64 size, bool answered) override;

private:
    // The error a new file that could not be opened tells, in the user's words.
    UploadError refusal(const SftpSession::Refused &refused) const;
    void rename(const QString &from, const QString &to);
    // Whether the folder holds `name`; throws when the server cannot tell.
    bool holds(const QString &name);
    // After a failure between moving `name` aside to `aside` and the new file taking the name:
    // gives whether the new one has it after all (the old one is then removed), and otherwise
    // puts the old one back, or records it as left aside.
    bool settleAside(const QString &aside, const QString &name) noexcept;
    std::optional<qint64> freeSpace() noexcept;
    // Throws spaceFull where the server tells less room than `size` bytes.
    void throwIfNoRoom(qint64 size);
    QString path(const QString &name) const;

    ServerAddress m_address;
    SftpSession m_session;
    std::optional<UploadError::Aside> m_leftAside;
};
