// SPDX-License-Identifier: MIT

#include "HostKeyTrust.h"

#include "ServerAddress.h"
#include "UploadError.h"
#include "UploadOptions.h"

#include <QFile>

// Carries one server's key decision through an upload: match() looks the key up, known() turns the
// result into true, false or an exception, and trustUnknown() settles the false case. The answer
// is kept in the object, so connections must share one instance. A port of 0 or less becomes 22.
HostKeyTrust::HostKeyTrust(const ServerAddress &address, const UploadOptions &options)
    : m_host(address.host()), m_port(address.port() > 0 ? address.port() : 22),
      m_knownHostsFile(options.knownHostsFile), m_sshConfigFiles(options.sshConfigFiles)
{
}

KnownHosts::Match HostKeyTrust::match(const QByteArray &key) const
{
    // Reread on each call; a file that cannot be opened counts as empty, which makes the key
    // Unknown.
    QFile file(m_knownHostsFile);
    const QByteArray known = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    return KnownHosts::match(known, m_host, m_port, key);
}

bool HostKeyTrust::known(KnownHosts::Match match) const
{
    switch (match) {
    case KnownHosts::Match::Known:
        return true;
    case KnownHosts::Match::Changed:
        throw UploadError::hostKeyChanged(m_host);
    case KnownHosts::Match::Unknown:
        break;
    }
    return false;
}

void HostKeyTrust::trustUnknown(const QByteArray &key, const Question &ask)
{
    const QString fingerprint = KnownHosts::fingerprint(key);
    if (fingerprint == m_trustedFingerprint)
        return;
    // After a refusal the short circuit skips the question, even for a different key.
    if (m_refused || !ask(m_host, m_port, KnownHosts::shownType(key), fingerprint)) {
        m_refused = true;
        throw EAbort();
    }
    // Kept as ssh keeps it, so that the next upload (and ssh itself) knows the server.
    try {
        KnownHosts::append(m_knownHostsFile,
                           KnownHosts::line(m_host, m_port, key,
                                            KnownHosts::hashesNames(m_sshConfigFiles, m_host)));
    } catch (const UploadError &) {
        // Later calls then end in EAbort without asking.
        m_refused = true;
        throw;
    }
    m_trustedFingerprint = fingerprint;
}
