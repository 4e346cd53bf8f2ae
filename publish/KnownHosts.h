// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The user's known_hosts as OpenSSH keeps it. A server the user trusts is added as OpenSSH's
// own ssh adds one: a single line appended, the host's name hashed when ssh's configuration
// asks for it (HashKnownHosts), written "[host]:port" for a port other than 22. Nothing else
// in the file is ever rewritten. Keys are as the server sends them: the SSH wire form.
class KnownHosts
{
public:
    enum class Match
    {
        Known,
        Unknown,
        Changed
    };
    // What `knownHosts` (the file's text) says of `key` for `host` on `port`, as ssh judges it:
    // listed is known; a host listed with other keys only, of its kind or of another kind it no
    // longer offers, presented a changed key; a host not listed is unknown.
    static Match match(const QByteArray &knownHosts, const QString &host, int port,
                       const QByteArray &key);
    // The key's algorithm as known_hosts names it ("ssh-ed25519"); empty for a malformed key.
    static QString keyType(const QByteArray &key);
    // The key's kind as ssh-keygen -l shows it to people ("ED25519", "ECDSA", "RSA").
    static QString shownType(const QByteArray &key);
    // "SHA256:" and the key's digest in base64 without padding, as ssh prints it.
    static QString fingerprint(const QByteArray &key);
    // The line for `host` reached on `port` (a port below 1 is ssh's own, 22), with its end.
    static QByteArray line(const QString &host, int port, const QByteArray &key, bool hashed);
    // Whether ssh's configuration files, read in order as ssh reads them (the user's before the
    // system's, the first value found holding), ask for hashed names when ssh reaches `host`.
    static bool hashesNames(const QStringList &configFiles, const QString &host);
    // Appends `line` to `file`, making its folder (0700) and the file (0600) when they are
    // missing. Throws UploadError naming the file when it cannot.
    static void append(const QString &file, const QByteArray &line);
};
