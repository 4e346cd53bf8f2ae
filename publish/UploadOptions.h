// SPDX-License-Identifier: MIT

#pragma once

#include <QString>
#include <QStringList>

// Where an upload finds the user's trust and keys, and how long it waits. The program takes
// them from the user's home; tests point them at their own servers' files.
struct UploadOptions
{
    // A server not listed is asked about and added on a Yes, a changed key is refused.
    QString knownHostsFile;
    // ssh's configuration, read in this order for whether known_hosts hashes host names.
    QStringList sshConfigFiles;
    // The folder of the user's SSH keys (id_ed25519, id_ecdsa, id_rsa).
    QString sshFolder;
    // Git's configuration files, the user's first, where a commit finds its author's name and
    // e-mail address.
    QStringList gitConfigFiles;
    // Certificate authorities to trust in place of the system's store; empty for the store.
    QString caFile;
    int connectTimeoutSeconds = 20;
    // A connection through which nothing moves for this long counts as broken.
    int stallSeconds = 60;

    // The user's own key files in sshFolder, in the order ssh tries them: those that are there
    // of id_ed25519, id_ecdsa and id_rsa.
    QStringList privateKeys() const;

    // The user's ~/.ssh, ssh's and Git's configuration, and the certificate authorities of the
    // file SSL_CERT_FILE names or, without it, the system's store.
    static UploadOptions forUser();
};
