// SPDX-License-Identifier: MIT

#include "RemoteFolder.h"

#include "Secret.h"
#include "UploadError.h"
#include "UploadQuestions.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <curl/curl.h>
#include <malloc.h>

#include <cstring>
#include <mutex>

namespace {

// libcurl keeps copies of the password (and libssh2, which allocates through libcurl, builds
// packets from it). Every block they free is overwritten first, so none of it lingers.
void *curlMalloc(size_t size)
{
    return std::malloc(size);
}

void curlFree(void *block)
{
    if (!block)
        return;
    explicit_bzero(block, malloc_usable_size(block));
    std::free(block);
}

void *curlRealloc(void *block, size_t size)
{
    if (!block)
        return std::malloc(size);
    void *moved = std::malloc(size > 0 ? size : 1);
    if (!moved)
        return nullptr;
    std::memcpy(moved, block, std::min(size, malloc_usable_size(block)));
    curlFree(block);
    return moved;
}

char *curlStrdup(const char *text)
{
    const size_t size = std::strlen(text) + 1;
    auto *copy = static_cast<char *>(std::malloc(size));
    if (copy)
        std::memcpy(copy, text, size);
    return copy;
}

void *curlCalloc(size_t count, size_t size)
{
    return std::calloc(count, size);
}

void initialiseCurl()
{
    static std::once_flag once;
    std::call_once(once, [] {
        curl_global_init_mem(CURL_GLOBAL_DEFAULT, curlMalloc, curlFree, curlRealloc, curlStrdup,
                             curlCalloc);
    });
}

// A name or path inside an SFTP command, quoted as libcurl reads it.
QString quoted(QString path)
{
    path.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    path.replace(QLatin1Char('"'), QLatin1String("\\\""));
    return QLatin1Char('"') + path + QLatin1Char('"');
}

bool usesTls(ServerAddress::Protocol protocol)
{
    return protocol == ServerAddress::Protocol::Ftps || protocol == ServerAddress::Protocol::Https;
}

bool isFtp(ServerAddress::Protocol protocol)
{
    return protocol == ServerAddress::Protocol::Ftps || protocol == ServerAddress::Protocol::Ftp;
}

bool isHttp(ServerAddress::Protocol protocol)
{
    return protocol == ServerAddress::Protocol::Https || protocol == ServerAddress::Protocol::Http;
}

} // namespace

struct RemoteFolder::Curl
{
    Curl() : handle(curl_easy_init())
    {
        if (!handle)
            throw UploadError::other(
                //: Why an upload did not work.
                QCoreApplication::translate("RemoteFolder",
                                            "the connection could not be prepared"));
    }
    ~Curl()
    {
        curl_easy_cleanup(handle);
        curl_slist_free_all(list);
    }
    void setList(const QList<QByteArray> &lines)
    {
        curl_slist_free_all(list);
        list = nullptr;
        for (const QByteArray &line : lines)
            list = curl_slist_append(list, line.constData());
    }

    CURL *handle;
    char errors[CURL_ERROR_SIZE] = {};
    curl_slist *list = nullptr;

    // The file being sent.
    QFile file;
    QString shownName;
    qint64 fileSize = 0;
    qint64 sent = 0;
    bool readFailed = false;

    bool keyChanged = false;
    bool keyRefused = false;

    RemoteFolder *owner = nullptr;

    static size_t read(char *buffer, size_t size, size_t count, void *data);
    static int seek(void *data, curl_off_t offset, int origin);
    static int progress(void *data, curl_off_t, curl_off_t, curl_off_t total, curl_off_t now);
    static int checkKey(CURL *, const curl_khkey *known, const curl_khkey *found,
                        curl_khmatch match, void *data);
};

RemoteFolder::RemoteFolder(const ServerAddress &address, const QString &user,
                           const Secret &password, const UploadOptions &options,
                           UploadQuestions &questions)
    : m_address(address), m_user(user), m_password(password), m_options(options),
      m_questions(questions)
{
    initialiseCurl();
    m_curl = std::make_unique<Curl>();
}

RemoteFolder::~RemoteFolder() = default;

void RemoteFolder::reconnect()
{
    m_curl = std::make_unique<Curl>();
}

QString RemoteFolder::path(const QString &name) const
{
    // FTP commands run in the folder itself, once libcurl has changed into it.
    if (isFtp(m_address.protocol()))
        return name;
    // SFTP commands take a path relative to the home for one below "/~/", which libcurl
    // expands in addresses but not in quoted names.
    const QString folder = m_address.folder();
    if (folder.startsWith(QLatin1String("/~/")))
        return folder.mid(3) + name;
    return folder + name;
}

size_t RemoteFolder::Curl::read(char *buffer, size_t size, size_t count, void *data)
{
    auto *curl = static_cast<Curl *>(data);
    // Exactly the size announced: a file that grows meanwhile is cut there, one that shrinks
    // fails rather than leaving a short file on the server.
    const qint64 wanted = std::min<qint64>(qint64(size * count), curl->fileSize - curl->sent);
    if (wanted <= 0)
        return 0;
    const qint64 got = curl->file.read(buffer, wanted);
    if (got <= 0) {
        curl->readFailed = true;
        return CURL_READFUNC_ABORT;
    }
    curl->sent += got;
    return size_t(got);
}

int RemoteFolder::Curl::seek(void *data, curl_off_t offset, int origin)
{
    auto *curl = static_cast<Curl *>(data);
    if (origin != SEEK_SET || !curl->file.seek(offset))
        return CURL_SEEKFUNC_CANTSEEK;
    curl->sent = offset;
    return CURL_SEEKFUNC_OK;
}

int RemoteFolder::Curl::progress(void *data, curl_off_t, curl_off_t, curl_off_t, curl_off_t now)
{
    auto *curl = static_cast<Curl *>(data);
    return curl->owner->m_questions.progress(curl->shownName, now, curl->fileSize) ? 0 : 1;
}

int RemoteFolder::Curl::checkKey(CURL *, const curl_khkey *, const curl_khkey *found,
                                 curl_khmatch match, void *data)
{
    auto *curl = static_cast<Curl *>(data);
    RemoteFolder &folder = *curl->owner;
    if (match == CURLKHMATCH_OK)
        return CURLKHSTAT_FINE;
    if (match == CURLKHMATCH_MISMATCH) {
        curl->keyChanged = true;
        return CURLKHSTAT_REJECT;
    }
    const QByteArray key = found->len > 0 ? QByteArray(found->key, qsizetype(found->len))
                                          : QByteArray::fromBase64(QByteArray(found->key));
    // The form ssh prints and Web hosts publish: SHA256: and the digest in base64 unpadded.
    const QString fingerprint =
        QStringLiteral("SHA256:") +
        QString::fromLatin1(QCryptographicHash::hash(key, QCryptographicHash::Sha256)
                                .toBase64(QByteArray::OmitTrailingEquals));
    if (fingerprint == folder.m_trustedFingerprint)
        return CURLKHSTAT_FINE;
    // Never written to known_hosts: the user's file is only read. A No holds for the whole
    // upload, the clearing up after it included.
    if (folder.m_refused ||
        !folder.m_questions.trustUnknownServer(folder.m_address.host(), fingerprint)) {
        folder.m_refused = true;
        curl->keyRefused = true;
        return CURLKHSTAT_REJECT;
    }
    folder.m_trustedFingerprint = fingerprint;
    return CURLKHSTAT_FINE;
}

namespace {

void setText(CURL *handle, CURLoption option, const QString &text)
{
    curl_easy_setopt(handle, option, text.toUtf8().constData());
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

static size_t discard(char *, size_t size, size_t count, void *)
{
    return size * count;
}

// What SFTP commands answer comes as header lines.
static size_t keepHeader(char *data, size_t size, size_t count, void *lines)
{
    static_cast<QByteArray *>(lines)->append(data, qsizetype(size * count));
    return size * count;
}

// Every operation starts from the same settings; libcurl keeps the connection across a reset.
static void prepare(CURL *handle, char *errors, const ServerAddress &address, const QString &user,
                    const Secret &password, const UploadOptions &options)
{
    curl_easy_reset(handle);
    errors[0] = '\0';
    curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, errors);
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    // Nothing is downloaded; what an FTP server tells of a file's size is not for the terminal.
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &discard);
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "sftp,ftp,ftps,https,http");
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, long(options.connectTimeoutSeconds));
    curl_easy_setopt(handle, CURLOPT_SERVER_RESPONSE_TIMEOUT, long(options.stallSeconds));
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_TIME, long(options.stallSeconds));
    // A file goes up in the largest pieces libcurl takes (2 MB, allocated for an upload only)
    // rather than 64 KB: libcurl reads the next piece only once one is through, and over SFTP
    // a small piece leaves the connection waiting for the server's answer after each.
    curl_easy_setopt(handle, CURLOPT_UPLOAD_BUFFERSIZE, 2L * 1024 * 1024);
    setText(handle, CURLOPT_USERNAME, user);
    curl_easy_setopt(handle, CURLOPT_PASSWORD, password.isEmpty() ? "" : password.data());
    if (usesTls(address.protocol())) {
        curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
        if (!options.caFile.isEmpty())
            setText(handle, CURLOPT_CAINFO, options.caFile);
    }
    if (isFtp(address.protocol())) {
        curl_easy_setopt(handle, CURLOPT_USE_SSL,
                         address.protocol() == ServerAddress::Protocol::Ftps
                             ? long(CURLUSESSL_ALL)
                             : long(CURLUSESSL_NONE));
    }
    if (isHttp(address.protocol()))
        curl_easy_setopt(handle, CURLOPT_HTTPAUTH, long(CURLAUTH_BASIC | CURLAUTH_DIGEST));
    if (address.protocol() == ServerAddress::Protocol::Sftp) {
        long methods = CURLSSH_AUTH_AGENT | CURLSSH_AUTH_PASSWORD | CURLSSH_AUTH_KEYBOARD;
        const QString key = privateKey(options.sshFolder);
        if (!key.isEmpty()) {
            methods |= CURLSSH_AUTH_PUBLICKEY;
            setText(handle, CURLOPT_SSH_PRIVATE_KEYFILE, key);
            curl_easy_setopt(handle, CURLOPT_SSH_PUBLIC_KEYFILE, "");
        }
        curl_easy_setopt(handle, CURLOPT_SSH_AUTH_TYPES, methods);
        setText(handle, CURLOPT_SSH_KNOWNHOSTS, options.knownHostsFile);
    }
}

void RemoteFolder::perform(bool transfer)
{
    Curl &curl = *m_curl;
    curl.owner = this;
    curl.keyChanged = curl.keyRefused = curl.readFailed = false;
    CURL *handle = curl.handle;
    if (m_address.protocol() == ServerAddress::Protocol::Sftp) {
        curl_easy_setopt(handle, CURLOPT_SSH_KEYFUNCTION, &Curl::checkKey);
        curl_easy_setopt(handle, CURLOPT_SSH_KEYDATA, &curl);
    }
    curl_easy_setopt(handle, CURLOPT_NOPROGRESS, transfer ? 0L : 1L);
    if (transfer) {
        curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, &Curl::progress);
        curl_easy_setopt(handle, CURLOPT_XFERINFODATA, &curl);
    }
    const CURLcode result = curl_easy_perform(handle);
    long response = 0;
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &response);
    curl_off_t pretransfer = 0;
    curl_easy_getinfo(handle, CURLINFO_PRETRANSFER_TIME_T, &pretransfer);
    if (result == CURLE_OK || pretransfer > 0)
        m_connected = true;

    if (result == CURLE_OK) {
        if (!isHttp(m_address.protocol()) || response < 400)
            return;
        switch (response) {
        case 401:
            throw UploadError::wrongLogin();
        case 403:
        case 405:
            throw UploadError::folderNotWritable(m_address.folder());
        case 404:
        case 409:
            throw UploadError::folderMissing(m_address.folder());
        case 413:
        case 507:
            throw UploadError::spaceFull();
        default:
            throw UploadError::other(
                //: Why an upload did not work; %1 is the number the server answered with.
                QCoreApplication::translate("RemoteFolder", "the server answered with the code %1")
                    .arg(response));
        }
    }
    const QString host = m_address.host();
    const QString reason = curl.errors[0] ? QString::fromUtf8(curl.errors)
                                          : QString::fromUtf8(curl_easy_strerror(result));
    if (curl.readFailed)
        throw EReadError();
    if (curl.keyChanged)
        throw UploadError::hostKeyChanged(host);
    if (curl.keyRefused || result == CURLE_ABORTED_BY_CALLBACK)
        throw EAbort();
    // An FTP server that runs out of room says so with 452 or 552. vsftpd and others end the
    // data connection and answer 451 ("local error") when a write fails, which often arrives
    // too late to be read: either way it looks like a broken connection.
    if (isFtp(m_address.protocol()) && (response == 452 || response == 552))
        throw UploadError::spaceFull();
    if (isFtp(m_address.protocol()) && response == 451)
        throw ConnectionLost();
    switch (result) {
    case CURLE_COULDNT_RESOLVE_HOST:
        throw UploadError::nameDoesNotResolve(host);
    case CURLE_COULDNT_CONNECT:
    case CURLE_OPERATION_TIMEDOUT:
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
    case CURLE_GOT_NOTHING:
    case CURLE_PARTIAL_FILE:
    case CURLE_SSH:
        if (m_connected)
            throw ConnectionLost();
        if (result == CURLE_SSH)
            throw UploadError::other(reason);
        throw UploadError::cannotReach(host);
    case CURLE_LOGIN_DENIED:
    case CURLE_AUTH_ERROR:
        throw UploadError::wrongLogin();
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
        throw UploadError::notTrusted(host, reason);
    case CURLE_REMOTE_FILE_NOT_FOUND:
        // SFTP paths start at the server's root, where Web hosts seldom keep the user's folder.
        if (m_address.protocol() == ServerAddress::Protocol::Sftp &&
            !m_address.folder().startsWith(QLatin1String("/~/")))
            throw UploadError::folderMissingFromRoot(m_address.host(), m_address.folder());
        throw UploadError::folderMissing(m_address.folder());
    case CURLE_REMOTE_ACCESS_DENIED:
        // An FTP server answers so when it cannot change into the folder.
        if (isFtp(m_address.protocol()))
            throw UploadError::folderMissing(m_address.folder());
        throw UploadError::folderNotWritable(m_address.folder());
    case CURLE_UPLOAD_FAILED:
        throw UploadError::folderNotWritable(m_address.folder());
    case CURLE_REMOTE_DISK_FULL:
        throw UploadError::spaceFull();
    default:
        throw UploadError::other(reason);
    }
}

void RemoteFolder::put(const QString &name, const QString &localPath, const QString &shownName)
{
    Curl &curl = *m_curl;
    curl.file.setFileName(localPath);
    if (!curl.file.open(QIODevice::ReadOnly))
        throw EFOpenError(localPath);
    curl.fileSize = curl.file.size();
    curl.sent = 0;
    curl.shownName = shownName;
    prepare(curl.handle, curl.errors, m_address, m_user, m_password, m_options);
    curl_easy_setopt(curl.handle, CURLOPT_URL, m_address.curlUrl(name).constData());
    curl_easy_setopt(curl.handle, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(curl.handle, CURLOPT_INFILESIZE_LARGE, curl_off_t(curl.fileSize));
    curl_easy_setopt(curl.handle, CURLOPT_READFUNCTION, &Curl::read);
    curl_easy_setopt(curl.handle, CURLOPT_READDATA, &curl);
    curl_easy_setopt(curl.handle, CURLOPT_SEEKFUNCTION, &Curl::seek);
    curl_easy_setopt(curl.handle, CURLOPT_SEEKDATA, &curl);
    // New files get the server's usual permissions, readable by the Web server.
    curl_easy_setopt(curl.handle, CURLOPT_NEW_FILE_PERMS, 0644L);
    try {
        perform(true);
    } catch (...) {
        curl.file.close();
        throw;
    }
    curl.file.close();
    if (curl.sent != curl.fileSize)
        throw EReadError();
}

std::optional<qint64> RemoteFolder::size(const QString &name)
{
    Curl &curl = *m_curl;
    prepare(curl.handle, curl.errors, m_address, m_user, m_password, m_options);
    curl_easy_setopt(curl.handle, CURLOPT_URL, m_address.curlUrl(name).constData());
    curl_easy_setopt(curl.handle, CURLOPT_NOBODY, 1L);
    try {
        perform(false);
    } catch (const UploadError &) {
        // A file that is not there reads as missing, whatever the protocol calls it.
        long response = 0;
        curl_easy_getinfo(curl.handle, CURLINFO_RESPONSE_CODE, &response);
        if (isFtp(m_address.protocol()) && response == 550)
            return std::nullopt;
        if (isHttp(m_address.protocol()) && response == 404)
            return std::nullopt;
        if (m_address.protocol() == ServerAddress::Protocol::Sftp)
            return std::nullopt;
        throw;
    }
    curl_off_t length = -1;
    curl_easy_getinfo(curl.handle, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    if (length < 0)
        return std::nullopt;
    return qint64(length);
}

void RemoteFolder::runCommands(const QStringList &commands, QByteArray *answer)
{
    Curl &curl = *m_curl;
    prepare(curl.handle, curl.errors, m_address, m_user, m_password, m_options);
    curl_easy_setopt(curl.handle, CURLOPT_URL, m_address.curlUrl().constData());
    curl_easy_setopt(curl.handle, CURLOPT_NOBODY, 1L);
    if (answer) {
        curl_easy_setopt(curl.handle, CURLOPT_HEADERFUNCTION, &keepHeader);
        curl_easy_setopt(curl.handle, CURLOPT_HEADERDATA, answer);
    }
    QList<QByteArray> lines;
    for (const QString &command : commands)
        lines.append(command.toUtf8());
    curl.setList(lines);
    // SFTP commands name whole paths; FTP ones are sent after the change into the folder.
    curl_easy_setopt(curl.handle, isFtp(m_address.protocol()) ? CURLOPT_POSTQUOTE : CURLOPT_QUOTE,
                     curl.list);
    perform(false);
}

void RemoteFolder::rename(const QString &from, const QString &to)
{
    switch (m_address.protocol()) {
    case ServerAddress::Protocol::Sftp:
        runCommands(
            {QStringLiteral("rename ") + quoted(path(from)) + QLatin1Char(' ') + quoted(path(to))});
        return;
    case ServerAddress::Protocol::Ftps:
    case ServerAddress::Protocol::Ftp:
        runCommands({QStringLiteral("RNFR ") + path(from), QStringLiteral("RNTO ") + path(to)});
        return;
    case ServerAddress::Protocol::Https:
    case ServerAddress::Protocol::Http:
        davRequest("MOVE", from, {"Destination: " + m_address.curlUrl(to), "Overwrite: T"});
        return;
    }
}

void RemoteFolder::davRequest(const char *method, const QString &name,
                              const QList<QByteArray> &headers)
{
    Curl &curl = *m_curl;
    prepare(curl.handle, curl.errors, m_address, m_user, m_password, m_options);
    curl_easy_setopt(curl.handle, CURLOPT_URL, m_address.curlUrl(name).constData());
    curl_easy_setopt(curl.handle, CURLOPT_CUSTOMREQUEST, method);
    curl.setList(headers);
    curl_easy_setopt(curl.handle, CURLOPT_HTTPHEADER, curl.list);
    perform(false);
}

void RemoteFolder::replace(const QString &from, const QString &to)
{
    if (m_address.protocol() != ServerAddress::Protocol::Sftp || !size(to)) {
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
    rename(to, aside);
    try {
        rename(from, to);
    } catch (const ConnectionLost &) {
        // The old file must not stay aside: a new connection puts it back.
        reconnect();
        putBack(aside, to);
        throw;
    } catch (...) {
        putBack(aside, to);
        throw;
    }
    removeQuietly(aside);
}

std::optional<qint64> RemoteFolder::freeSpace() noexcept
{
    if (m_address.protocol() != ServerAddress::Protocol::Sftp)
        return std::nullopt;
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

void RemoteFolder::putBack(const QString &aside, const QString &name) noexcept
{
    try {
        rename(aside, name);
    } catch (...) {
    }
}

bool RemoteFolder::removeQuietly(const QString &name) noexcept
{
    try {
        switch (m_address.protocol()) {
        case ServerAddress::Protocol::Sftp:
            runCommands({QStringLiteral("rm ") + quoted(path(name))});
            return true;
        case ServerAddress::Protocol::Ftps:
        case ServerAddress::Protocol::Ftp:
            runCommands({QStringLiteral("DELE ") + path(name)});
            return true;
        case ServerAddress::Protocol::Https:
        case ServerAddress::Protocol::Http:
            davRequest("DELETE", name, {});
            return true;
        }
    } catch (...) {
    }
    return false;
}
