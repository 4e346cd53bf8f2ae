// SPDX-License-Identifier: MIT

#pragma once

#include "CurlSession.h"
#include "RemoteFolder.h"
#include "ServerAddress.h"

#include <QByteArrayList>
#include <QTemporaryFile>

// A folder over SFTP. The server's key is checked against the user's known_hosts, an unknown
// one asked about; a rename over a file, which servers of version 3 refuse, moves the old one
// aside first; and the room left tells a full disk from a broken connection.
class SftpFolder final : public RemoteFolder, private CurlSession::Rules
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
    void setOptions(CURL *handle) override;
    void beforeRun(CURL *handle) override;
    bool tryAgain(CURL *handle, CURLcode result) override;
    void readRefusal() override;
    void readResult(CURLcode result) override;

    static int checkKey(CURL *, const curl_khkey *known, const curl_khkey *found,
                        curl_khmatch match, void *data);

    void rename(const QString &from, const QString &to);
    // Whether the folder holds `name`; throws when the server cannot tell.
    bool holds(const QString &name);
    // After a failure between moving `name` aside to `aside` and the new file taking the name:
    // gives whether the new one has it after all (the old one is then removed), and otherwise
    // puts the old one back, or records it as left aside.
    bool settleAside(const QString &aside, const QString &name) noexcept;
    // The room left in the folder where the server tells it (servers that offer statvfs);
    // nothing when it cannot be had.
    std::optional<qint64> freeSpace() noexcept;
    void runCommands(const QStringList &commands, QByteArray *answer = nullptr);
    QString path(const QString &name) const;
    int port() const;
    // The known_hosts libcurl reads: a private copy of the user's that asks the server for a
    // kind of key (see KnownHosts::preferring), or at last the user's own.
    QString knownHostsForCurl();

    ServerAddress m_address;
    UploadOptions m_options;
    UploadInteraction &m_interaction;
    CurlSession m_session;
    std::optional<UploadError::Aside> m_leftAside;

    // What the key check of the last operation found.
    bool m_keyChecked = false;
    bool m_keyChanged = false;
    bool m_keyRefused = false;
    // Why a trusted key could not be added to known_hosts.
    QString m_keyNotKept;
    // The one key the user trusted: a new connection in the same upload does not ask again.
    QString m_trustedFingerprint;
    bool m_refused = false;
    // The kinds of key the server is asked for in turn, and the one asked for now; past the
    // end libcurl reads the user's own file.
    QByteArrayList m_keyKinds;
    qsizetype m_kindAsked = 0;
    std::unique_ptr<QTemporaryFile> m_curlKnownHosts;
};
