// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

// What an upload needs from the user while it runs: the answers to its questions, and its
// progress shown, through which a Cancel comes back. It calls these on its own thread; the
// window brings each to the user and waits for the answer.
class UploadInteraction
{
public:
    virtual ~UploadInteraction() = default;

    // An SSH server (SFTP, or a Git repository over SSH) whose key is not in known_hosts, with
    // the key's kind ("ED25519") and fingerprint: go on only on true, which adds the key to
    // known_hosts.
    virtual bool trustUnknownServer(const QString &host, int port, const QString &keyType,
                                    const QString &fingerprint) = 0;
    // A plain ftp:// address, asked before anything is sent: go on only on true.
    virtual bool sendPasswordUnencrypted() = 0;
    // `done` of `total` bytes of the file `name`; false stops the upload. It is asked again
    // and again (with an empty name while the upload waits for the server between the files),
    // so it must answer at once.
    virtual bool progress(const QString &name, qint64 done, qint64 total) = 0;
};
