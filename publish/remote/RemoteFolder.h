// SPDX-License-Identifier: MIT

#pragma once

#include "ServerAddress.h"
#include "UploadError.h"
#include "UploadOptions.h"

#include <QByteArrayList>
#include <QElapsedTimer>
#include <QString>
#include <memory>
#include <optional>

class QFile;
class QTemporaryFile;
class Secret;
class UploadQuestions;

// The target folder on the server, reached through libcurl over one connection that is kept
// between the operations. Each operation throws UploadError in the user's words, EAbort when
// the user stopped it, or ConnectionLost once the connection is gone. None waits longer than
// the options' limits for a server that does not answer, and each looks at the questions'
// progress every tenth of a second, so that a Cancel stops it at any step.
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
    // Asked while an operation runs: false once the user cancelled and the clearing up after
    // it has had its moment.
    bool goOn();
    QString path(const QString &name) const;
    // The known_hosts libcurl reads: a private copy of the user's that asks the server for a
    // kind of key (see KnownHosts::preferring), or at last the user's own.
    QString knownHostsForCurl();

    ServerAddress m_address;
    QString m_user;
    const Secret &m_password;
    UploadOptions m_options;
    UploadQuestions &m_questions;
    std::unique_ptr<Curl> m_curl;
    // The one key the user trusted: a new connection in the same upload does not ask again.
    QString m_trustedFingerprint;
    bool m_refused = false;
    // The kinds of key the server is asked for in turn, and the one asked for now; past the
    // end libcurl reads the user's own file.
    QByteArrayList m_keyKinds;
    qsizetype m_kindAsked = 0;
    std::unique_ptr<QTemporaryFile> m_curlKnownHosts;
    bool m_connected = false;
    std::optional<UploadError::Aside> m_leftAside;
    // A new connection found no server answering within its limit.
    bool m_unreachable = false;
    // How many questions were asked, so that the time spent over one is not taken for a
    // server that does not answer.
    int m_asked = 0;
    // Since when the user cancelled; invalid while the upload goes on.
    QElapsedTimer m_cancelled;
};
