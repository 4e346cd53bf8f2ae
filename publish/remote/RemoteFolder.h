// SPDX-License-Identifier: MIT

#pragma once

#include "UploadError.h"

#include <QString>
#include <memory>
#include <optional>

class QFile;
class Secret;
class ServerAddress;
class UploadInteraction;
struct UploadOptions;

// The target folder on the server, file by file, as the upload sees it whatever the protocol:
// each protocol has a class of its own (SftpFolder, FtpFolder, DavFolder), and open() alone
// knows which serves an address. Each operation throws UploadError in the user's words, EAbort
// when the user stopped it, or ConnectionLost once the connection is gone. None waits longer
// than the options' limits for a server that does not answer, and each looks at the
// interaction's progress every tenth of a second, so that a Cancel stops it at any step.
//
// Uploader drives a folder file by file: each under a temporary name, its size checked, then
// replace(). A protocol that sends the whole set in one step would need no folder: it would be
// a class beside Uploader, which the library's entry chooses for its addresses.
class RemoteFolder
{
public:
    // The connection ended (or stalled) after it had worked: the caller knows what was done.
    class ConnectionLost : public std::exception
    {
    public:
        const char *what() const noexcept override { return "connection lost"; }
    };

    // How long an operation waits for the server at most before it looks again whether the
    // user cancelled and whether the server still answers: a Cancel is seen within this.
    static constexpr int LookEveryMs = 100;
    // After a Cancel the temporary files are removed where the server answers at once; a server
    // that does not is left, so that the upload ends within a second of the Cancel.
    static constexpr qint64 ClearingUpAfterCancelMs = 700;

    // The folder the address names, reached over its protocol. Nothing is sent yet; throws
    // UploadError for a login that protocol would send as it is typed.
    static std::unique_ptr<RemoteFolder> open(const ServerAddress &address, const QString &user,
                                              const Secret &password, const UploadOptions &options,
                                              UploadInteraction &interaction);

    virtual ~RemoteFolder() = default;
    RemoteFolder(const RemoteFolder &) = delete;
    RemoteFolder &operator=(const RemoteFolder &) = delete;

    // Refuses, with UploadError, a file's name that the protocol cannot carry safely: asked of
    // every file before anything is sent.
    virtual void checkName(const QString &) const {}
    // Asked once every file is checked, before anything is sent: throws EAbort when the user
    // does not want to go on over this protocol.
    virtual void confirmSending() {}
    // Writes the open local file, from its start, to `name` in the folder, telling the
    // progress under `shownName`. Throws EReadError when it cannot be read whole.
    virtual void put(const QString &name, QFile &source, const QString &shownName) = 0;
    // The size of `name` on the server; nothing when there is no such file.
    virtual std::optional<qint64> size(const QString &name) = 0;
    // Gives `from` the name `to`, replacing `to` in one step where the protocol can; where it
    // cannot, the old file is moved aside and put back on a failure. A break after the new
    // one took the name is no failure: the replacement is done.
    virtual void replace(const QString &from, const QString &to) = 0;
    // The file a failed replace() could not put back, if any.
    virtual std::optional<UploadError::Aside> leftAside() const { return std::nullopt; }
    // Removes `name`, quietly: for the temporary files left by a failure. Gives whether the
    // server did it.
    virtual bool removeQuietly(const QString &name) noexcept = 0;
    // Drops the connection, so that the next operation opens a new one.
    virtual void reconnect() = 0;
    // After a break while `name` of `size` bytes went up and its partial file was removed
    // (`answered`: the server answered that), throws the error that tells the break better,
    // where the protocol can tell one; a server ends a write it has no room for as it ends a
    // broken one.
    virtual void explainBrokenWrite(const QString &, qint64, bool) {}

protected:
    RemoteFolder() = default;
};
