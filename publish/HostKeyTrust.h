// SPDX-License-Identifier: MIT

#pragma once

#include "KnownHosts.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>

class ServerAddress;
struct UploadOptions;

// Whether the upload goes on with the key an SSH server presents, by the rules of OpenSSH's
// ssh, for every connection of one upload to it (SFTP, and Git over SSH): a key the user's
// known_hosts lists for the server is trusted and a changed one refused; about an unknown one
// the user is asked, and a Yes appends its line to known_hosts as ssh does. The key trusted so
// is not asked about again by a later connection of the upload, and a No holds for all of them.
class HostKeyTrust
{
public:
    // The question about the unknown key of `keyType` ("ED25519") with `fingerprint` of the
    // server `host` on `port`: go on only on true.
    using Question = std::function<bool(const QString &host, int port, const QString &keyType,
                                        const QString &fingerprint)>;

    HostKeyTrust(const ServerAddress &address, const UploadOptions &options);

    // What the user's known_hosts, read now, says of the server's `key` (the SSH wire form).
    KnownHosts::Match match(const QByteArray &key) const;
    // True for a known key, false for an unknown one; throws UploadError for a changed one.
    bool known(KnownHosts::Match match) const;
    // Asks about the server's unknown `key` and appends its line on a Yes. Throws EAbort on a
    // No, or UploadError when the line cannot be added (and the upload then asks no more).
    void trustUnknown(const QByteArray &key, const Question &ask);

private:
    QString m_host;
    int m_port;
    QString m_knownHostsFile;
    QStringList m_sshConfigFiles;
    QString m_trustedFingerprint;
    bool m_refused = false;
};
