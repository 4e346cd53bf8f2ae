// SPDX-License-Identifier: MIT

#pragma once

#include "ServerAddress.h"
#include "UploadError.h"
#include "UploadOptions.h"

#include <QString>
#include <memory>
#include <optional>

class QFile;
class Secret;
class UploadQuestions;

// The target folder on the server, reached through libcurl over one connection that is kept
// between the operations. Each operation throws UploadError in the user's words, EAbort when
// the user stopped it, or ConnectionLost once the connection is gone.
class RemoteFolder
{
public:
    // The connection ended (or stalled) after it had worked: the caller knows what was done.
    class ConnectionLost : public std::exception
    {
    public:
        const char *what() const noexcept override { return "connection lost"; }
    };

    RemoteFolder(const ServerAddress &address, const QString &user, const Secret &password,
                 const UploadOptions &options, UploadQuestions &questions);
    ~RemoteFolder();
    RemoteFolder(const RemoteFolder &) = delete;
    RemoteFolder &operator=(const RemoteFolder &) = delete;

    // Writes the open local file, from its start, to `name` in the folder, telling the
    // questions' progress under `shownName`. Throws EReadError when it cannot be read whole.
    void put(const QString &name, QFile &source, const QString &shownName);
    // The size of `name` on the server; nothing when there is no such file.
    std::optional<qint64> size(const QString &name);
    // Renames `from` to `to`, replacing `to` in one step where the protocol can. Where it
    // cannot (SFTP servers of version 3 refuse to rename over a file) the old file is moved
    // aside, the new one put in its place and the old one removed. A failure in between, a
    // break included, puts the old one back through a new connection; when even that fails,
    // leftAside() tells where the old one is. A break after the new one took the name is no
    // failure: the replacement is done, and the folder goes on over the new connection.
    void replace(const QString &from, const QString &to);
    // The file a failed replace() could not put back, if any.
    std::optional<UploadError::Aside> leftAside() const { return m_leftAside; }
    // The room left in the folder where the server tells it (SFTP servers that offer statvfs);
    // nothing elsewhere or when it cannot be had.
    std::optional<qint64> freeSpace() noexcept;
    // Removes `name`, quietly: for the temporary files left by a failure. Gives whether the
    // server did it.
    bool removeQuietly(const QString &name) noexcept;
    // Drops the connection, so that the next operation opens a new one.
    void reconnect();

private:
    struct Curl;

    void rename(const QString &from, const QString &to);
    // Asks the server about `name` without fetching it.
    void lookAt(const QString &name);
    // Whether the SFTP folder holds `name`; throws when the server cannot tell.
    bool holds(const QString &name);
    // After a failure between moving `name` aside to `aside` and the new file taking the name:
    // gives whether the new one has it after all (the old one is then removed), and otherwise
    // puts the old one back, or records it as left aside.
    bool settleAside(const QString &aside, const QString &name) noexcept;
    // Runs commands on the folder; what they answer is added to `answer` when given.
    void runCommands(const QStringList &commands, QByteArray *answer = nullptr);
    void davRequest(const char *method, const QString &name, const QList<QByteArray> &headers);
    void perform(bool transfer);
    QString path(const QString &name) const;

    ServerAddress m_address;
    QString m_user;
    const Secret &m_password;
    UploadOptions m_options;
    UploadQuestions &m_questions;
    std::unique_ptr<Curl> m_curl;
    // The one key the user trusted: a new connection in the same upload does not ask again.
    QString m_trustedFingerprint;
    bool m_refused = false;
    bool m_connected = false;
    std::optional<UploadError::Aside> m_leftAside;
};
