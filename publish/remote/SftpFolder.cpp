// SPDX-License-Identifier: MIT

#include "SftpFolder.h"

#include "KnownHosts.h"
#include "UploadInteraction.h"

#include <QFile>
#include <QFileInfo>

namespace {

// A name or path inside an SFTP command, quoted as libcurl reads it.
QString quoted(QString path)
{
    path.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    path.replace(QLatin1Char('"'), QLatin1String("\\\""));
    return QLatin1Char('"') + path + QLatin1Char('"');
}

// The user's own key files, the first one found; libssh2 reads its public half from it.
QString privateKey(const QString &folder)
{
    for (const char *name : {"id_ed25519", "id_ecdsa", "id_rsa"}) {
        const QString path = folder + QLatin1Char('/') + QLatin1String(name);
        if (QFileInfo(path).isFile())
            return path;
    }
    return {};
}

} // namespace

SftpFolder::SftpFolder(const ServerAddress &address, const QString &user, const Secret &password,
                       const UploadOptions &options, UploadInteraction &interaction)
    : m_address(address), m_options(options), m_interaction(interaction),
      m_session(address, user, password, options, interaction, *this)
{
}

int SftpFolder::port() const
{
    return m_address.port() > 0 ? m_address.port() : 22;
}

QString SftpFolder::path(const QString &name) const
{
    // Commands take a path relative to the home for one below "/~/", which libcurl expands in
    // addresses but not in quoted names.
    const QString folder = m_address.folder();
    if (folder.startsWith(QLatin1String("/~/")))
        return folder.mid(3) + name;
    return folder + name;
}

void SftpFolder::setOptions(CURL *handle)
{
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "sftp");
    long methods = CURLSSH_AUTH_AGENT | CURLSSH_AUTH_PASSWORD | CURLSSH_AUTH_KEYBOARD;
    const QString key = privateKey(m_options.sshFolder);
    if (!key.isEmpty()) {
        methods |= CURLSSH_AUTH_PUBLICKEY;
        CurlSession::setText(handle, CURLOPT_SSH_PRIVATE_KEYFILE, key);
        curl_easy_setopt(handle, CURLOPT_SSH_PUBLIC_KEYFILE, "");
    }
    curl_easy_setopt(handle, CURLOPT_SSH_AUTH_TYPES, methods);
    CurlSession::setText(handle, CURLOPT_SSH_KNOWNHOSTS, m_options.knownHostsFile);
}

void SftpFolder::beforeRun(CURL *handle)
{
    m_keyChecked = m_keyChanged = m_keyRefused = false;
    m_keyNotKept.clear();
    curl_easy_setopt(handle, CURLOPT_SSH_KEYFUNCTION, &SftpFolder::checkKey);
    curl_easy_setopt(handle, CURLOPT_SSH_KEYDATA, this);
    CurlSession::setText(handle, CURLOPT_SSH_KNOWNHOSTS, knownHostsForCurl());
}

// A server without a key of the kind asked for ends the first connection before showing one:
// it is asked for the next kind, and at last left to choose. Later connections ask for the
// kind that worked.
bool SftpFolder::tryAgain(CURL *handle, CURLcode result)
{
    if (m_keyChecked || (result != CURLE_SSH && result != CURLE_FAILED_INIT) ||
        m_kindAsked >= m_keyKinds.size())
        return false;
    ++m_kindAsked;
    m_curlKnownHosts.reset();
    CurlSession::setText(handle, CURLOPT_SSH_KNOWNHOSTS, knownHostsForCurl());
    return true;
}

void SftpFolder::readRefusal()
{
    if (m_keyChanged)
        throw UploadError::hostKeyChanged(m_address.host());
    if (!m_keyNotKept.isEmpty())
        throw UploadError(m_keyNotKept);
    if (m_keyRefused)
        throw EAbort();
}

void SftpFolder::readResult(CURLcode result)
{
    // Paths start at the server's root, where Web hosts seldom keep the user's folder.
    if (result == CURLE_REMOTE_FILE_NOT_FOUND &&
        !m_address.folder().startsWith(QLatin1String("/~/")))
        throw UploadError::folderMissingFromRoot(m_address.host(), m_address.folder());
}

int SftpFolder::checkKey(CURL *, const curl_khkey *known, const curl_khkey *found,
                         curl_khmatch match, void *data)
{
    auto &folder = *static_cast<SftpFolder *>(data);
    folder.m_keyChecked = true;
    if (match == CURLKHMATCH_OK)
        return CURLKHSTAT_FINE;
    // Only the line put first for an unknown server holds the placeholder.
    const bool unknown =
        known && known->key && known->len == 0 && folder.m_kindAsked < folder.m_keyKinds.size() &&
        QByteArray(known->key) == KnownHosts::placeholder(folder.m_keyKinds[folder.m_kindAsked]);
    if (match == CURLKHMATCH_MISMATCH && !unknown) {
        folder.m_keyChanged = true;
        return CURLKHSTAT_REJECT;
    }
    const QByteArray key = found->len > 0 ? QByteArray(found->key, qsizetype(found->len))
                                          : QByteArray::fromBase64(QByteArray(found->key));
    const QString fingerprint = KnownHosts::fingerprint(key);
    if (fingerprint == folder.m_trustedFingerprint)
        return CURLKHSTAT_FINE;
    // A No holds for the whole upload, the clearing up after it included.
    folder.m_session.asking();
    const QString host = folder.m_address.host();
    const int port = folder.port();
    if (folder.m_refused || !folder.m_interaction.trustUnknownServer(
                                host, port, KnownHosts::shownType(key), fingerprint)) {
        folder.m_refused = true;
        folder.m_keyRefused = true;
        return CURLKHSTAT_REJECT;
    }
    // Kept as ssh keeps it, so that the next upload (and ssh itself) knows the server. libcurl
    // could write the file too, but it would write all of it anew.
    try {
        KnownHosts::append(
            folder.m_options.knownHostsFile,
            KnownHosts::line(host, port, key,
                             KnownHosts::hashesNames(folder.m_options.sshConfigFiles, host)));
    } catch (const UploadError &error) {
        folder.m_refused = true;
        folder.m_keyNotKept = error.message();
        return CURLKHSTAT_REJECT;
    }
    folder.m_trustedFingerprint = fingerprint;
    folder.m_curlKnownHosts.reset();
    return CURLKHSTAT_FINE;
}

QString SftpFolder::knownHostsForCurl()
{
    QByteArray known;
    if (m_keyKinds.isEmpty() || !m_curlKnownHosts) {
        QFile user(m_options.knownHostsFile);
        if (user.open(QIODevice::ReadOnly))
            known = user.readAll();
    }
    if (m_keyKinds.isEmpty())
        m_keyKinds = KnownHosts::kindsToAsk(known, m_address.host(), port());
    if (m_kindAsked >= m_keyKinds.size())
        return m_options.knownHostsFile;
    if (!m_curlKnownHosts) {
        auto file = std::make_unique<QTemporaryFile>();
        const QByteArray text =
            KnownHosts::preferring(known, m_address.host(), port(), m_keyKinds[m_kindAsked]);
        if (!file->open() || file->write(text) != text.size() || !file->flush()) {
            m_kindAsked = m_keyKinds.size();
            return m_options.knownHostsFile;
        }
        m_curlKnownHosts = std::move(file);
    }
    return m_curlKnownHosts->fileName();
}

void SftpFolder::put(const QString &name, QFile &source, const QString &shownName)
{
    m_session.put(m_address.curlUrl(name), source, shownName);
}

std::optional<qint64> SftpFolder::size(const QString &name)
{
    // A file that is not there reads as missing, whatever the server calls it.
    return m_session.size(m_address.curlUrl(name), [] { return true; });
}

bool SftpFolder::holds(const QString &name)
{
    try {
        m_session.lookAt(m_address.curlUrl(name));
    } catch (const UploadError &) {
        if (m_session.result() == CURLE_REMOTE_FILE_NOT_FOUND)
            return false;
        throw;
    }
    return true;
}

void SftpFolder::runCommands(const QStringList &commands, QByteArray *answer)
{
    // The commands name whole paths.
    m_session.runCommands(m_address.curlUrl(), commands, CURLOPT_QUOTE, answer);
}

void SftpFolder::rename(const QString &from, const QString &to)
{
    runCommands(
        {QStringLiteral("rename ") + quoted(path(from)) + QLatin1Char(' ') + quoted(path(to))});
}

void SftpFolder::replace(const QString &from, const QString &to)
{
    if (!size(to)) {
        rename(from, to);
        return;
    }
    try {
        rename(from, to);
        return;
    } catch (const UploadError &) {
        // Version 3 of SFTP, which OpenSSH speaks, never renames over a file.
    }
    const QString aside = from + QStringLiteral(".old");
    // From here until the new file has the name, any failure must not leave the old one aside.
    try {
        rename(to, aside);
        rename(from, to);
    } catch (const EAbort &) {
        settleAside(aside, to);
        throw;
    } catch (...) {
        // The connection may have broken after the server did the last rename: the new file
        // in its place is a replacement done.
        if (settleAside(aside, to))
            return;
        throw;
    }
    removeQuietly(aside);
}

bool SftpFolder::settleAside(const QString &aside, const QString &name) noexcept
{
    // What the server did last may never have been heard of: it is looked at afresh, over a
    // new connection, since the old one may be gone. A second break gets one more try.
    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            reconnect();
            if (!holds(aside))
                return false;
            if (holds(name)) {
                removeQuietly(aside);
                return true;
            }
            rename(aside, name);
            return false;
        } catch (const ConnectionLost &) {
        } catch (...) {
            break;
        }
    }
    m_leftAside = UploadError::Aside{name, aside};
    return false;
}

std::optional<qint64> SftpFolder::freeSpace() noexcept
{
    try {
        // libcurl hands the answer of "statvfs" over as header lines "f_bavail: <blocks>".
        QByteArray answer;
        const QString folder = path(QString());
        runCommands(
            {QStringLiteral("statvfs ") + quoted(folder.isEmpty() ? QStringLiteral(".") : folder)},
            &answer);
        qint64 blocks = -1;
        qint64 blockSize = -1;
        for (const QByteArray &line : answer.split('\n')) {
            const QList<QByteArray> field = line.trimmed().split(' ');
            if (field.size() == 2 && field[0] == "f_bavail:")
                blocks = field[1].toLongLong();
            if (field.size() == 2 && field[0] == "f_frsize:")
                blockSize = field[1].toLongLong();
        }
        if (blocks < 0 || blockSize <= 0)
            return std::nullopt;
        return blocks * blockSize;
    } catch (...) {
        return std::nullopt;
    }
}

void SftpFolder::explainBrokenWrite(const QString &, qint64 size, bool)
{
    // The room left tells it: with the partial file gone, less than the file needs.
    if (const std::optional<qint64> room = freeSpace())
        if (*room < size)
            throw UploadError::spaceFull();
}

bool SftpFolder::removeQuietly(const QString &name) noexcept
{
    try {
        runCommands({QStringLiteral("rm ") + quoted(path(name))});
        return true;
    } catch (...) {
    }
    return false;
}
