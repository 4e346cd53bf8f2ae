// SPDX-License-Identifier: MIT

#include "RemoteFolder.h"

#include "KnownHosts.h"
#include "LibraryError.h"
#include "Secret.h"
#include "UploadError.h"
#include "UploadQuestions.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryFile>
#include <curl/curl.h>
#include <malloc.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QElapsedTimer>

#include <algorithm>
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

// Whether the server has closed the connections whose `sockets` libcurl keeps, or they broke:
// libcurl tells a command that failed so the same way as one the server refused. The sockets
// are the ones libcurl opened itself, as the handle keeps its connection inside the multi
// handle between operations.
bool hungUp(const QSet<curl_socket_t> &sockets)
{
    // The state the system keeps tells a closed or reset end without reading what it sent.
    return std::none_of(sockets.cbegin(), sockets.cend(), [](curl_socket_t socket) {
        tcp_info info{};
        socklen_t size = sizeof info;
        return ::getsockopt(socket, IPPROTO_TCP, TCP_INFO, &info, &size) != 0 ||
               info.tcpi_state == TCP_ESTABLISHED;
    });
}

// How long libcurl waits for the server at most before the upload looks again whether the user
// cancelled and whether the server still answers: a Cancel is seen within this.
constexpr int LookEveryMs = 100;
// After a Cancel the temporary files are removed where the server answers at once; a server
// that does not is left, so that the upload ends within a second of the Cancel.
constexpr qint64 ClearingUpAfterCancelMs = 700;

} // namespace

struct RemoteFolder::Curl
{
    Curl() : handle(curl_easy_init()), multi(curl_multi_init())
    {
        if (!handle || !multi)
            throw UploadError::other(
                //: Why an upload did not work.
                QCoreApplication::translate("RemoteFolder",
                                            "the connection could not be prepared"));
    }
    ~Curl()
    {
        curl_easy_cleanup(handle);
        // The connection is kept by the multi handle between the operations, and closed here.
        curl_multi_cleanup(multi);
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
    // Runs each operation in steps of at most LookEveryMs, so that the upload can stop it
    // at any moment: while it connects, sends, or waits for the answer to a command.
    CURLM *multi;
    char errors[CURL_ERROR_SIZE] = {};
    curl_slist *list = nullptr;

    // The file being sent.
    QFile *source = nullptr;
    QString shownName;
    qint64 fileSize = 0;
    qint64 sent = 0;
    bool readFailed = false;

    bool keyChecked = false;
    bool keyChanged = false;
    bool keyRefused = false;
    // What the last operation ended with.
    CURLcode result = CURLE_OK;
    // This handle's connection has worked once.
    bool established = false;
    // The sockets of its connections, so that one stopped midway can be shut at once.
    QSet<curl_socket_t> sockets;
    // Why a trusted key could not be added to known_hosts.
    QString keyNotKept;

    RemoteFolder *owner = nullptr;

    // Runs the operation set up on the handle to its end, or until the user cancels or the
    // server has sent nothing for the time limit.
    CURLcode run();

    // Shuts the connections' sockets: libcurl and libssh2 then stop at once what they would
    // still say to a server that does not answer (an SSH goodbye waits a second for it).
    void shutSockets();

    static int opened(void *data, curl_socket_t socket, curlsocktype);
    static int closed(void *data, curl_socket_t socket);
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
    const qint64 got = curl->source->read(buffer, wanted);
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
    if (origin != SEEK_SET || !curl->source->seek(offset))
        return CURL_SEEKFUNC_CANTSEEK;
    curl->sent = offset;
    return CURL_SEEKFUNC_OK;
}

int RemoteFolder::Curl::progress(void *data, curl_off_t, curl_off_t, curl_off_t, curl_off_t now)
{
    auto *curl = static_cast<Curl *>(data);
    RemoteFolder &folder = *curl->owner;
    if (folder.m_cancelled.isValid())
        return 1;
    if (folder.m_questions.progress(curl->shownName, now, curl->fileSize))
        return 0;
    folder.m_cancelled.start();
    return 1;
}

int RemoteFolder::Curl::opened(void *data, curl_socket_t socket, curlsocktype)
{
    static_cast<Curl *>(data)->sockets.insert(socket);
    return CURL_SOCKOPT_OK;
}

int RemoteFolder::Curl::closed(void *data, curl_socket_t socket)
{
    static_cast<Curl *>(data)->sockets.remove(socket);
    return ::close(socket);
}

void RemoteFolder::Curl::shutSockets()
{
    for (const curl_socket_t socket : std::as_const(sockets))
        ::shutdown(socket, SHUT_RDWR);
}

bool RemoteFolder::goOn()
{
    // Once cancelled, only the clearing up goes on, and only briefly.
    if (m_cancelled.isValid())
        return m_cancelled.elapsed() < ClearingUpAfterCancelMs;
    if (m_questions.progress(QString(), 0, 0))
        return true;
    m_cancelled.start();
    return false;
}

CURLcode RemoteFolder::Curl::run()
{
    RemoteFolder &folder = *owner;
    // Until a new connection is made (the name looked up, the server reached, the login done)
    // the connect limit holds; on a connection that works, a command, which moves no bytes that
    // libcurl counts, must be answered within the limit of a transfer that stands still.
    const qint64 connectMs = 1000 * qint64(folder.m_options.connectTimeoutSeconds);
    const qint64 stallMs = 1000 * qint64(folder.m_options.stallSeconds);
    bool connecting = !established;
    QElapsedTimer quiet;
    quiet.start();
    curl_off_t moved = 0;
    CURLcode result = CURLE_OK;
    curl_multi_add_handle(multi, handle);
    for (;;) {
        // Asked before the first step too: an operation that ends within one still stops.
        if (!folder.goOn()) {
            result = CURLE_ABORTED_BY_CALLBACK;
            break;
        }
        int running = 0;
        const int asked = folder.m_asked;
        if (curl_multi_perform(multi, &running) != CURLM_OK) {
            result = CURLE_OUT_OF_MEMORY;
            break;
        }
        if (running == 0) {
            int queued = 0;
            const CURLMsg *message = curl_multi_info_read(multi, &queued);
            result =
                message && message->msg == CURLMSG_DONE ? message->data.result : CURLE_GOT_NOTHING;
            break;
        }
        curl_off_t up = 0;
        curl_off_t down = 0;
        curl_off_t pretransfer = 0;
        curl_easy_getinfo(handle, CURLINFO_SIZE_UPLOAD_T, &up);
        curl_easy_getinfo(handle, CURLINFO_SIZE_DOWNLOAD_T, &down);
        curl_easy_getinfo(handle, CURLINFO_PRETRANSFER_TIME_T, &pretransfer);
        // The time a user took over a question is not the server's.
        if (up + down != moved || folder.m_asked != asked || (connecting && pretransfer > 0)) {
            moved = up + down;
            quiet.start();
        }
        connecting = connecting && pretransfer == 0;
        if (quiet.elapsed() >= (connecting ? connectMs : stallMs)) {
            // Told as libcurl tells its own limits.
            result = CURLE_OPERATION_TIMEDOUT;
            break;
        }
        curl_multi_poll(multi, nullptr, 0, LookEveryMs, nullptr);
    }
    // Taken off midway, the connection is dropped without a word to a server that may not
    // answer it.
    if (result == CURLE_ABORTED_BY_CALLBACK || result == CURLE_OPERATION_TIMEDOUT)
        shutSockets();
    curl_multi_remove_handle(multi, handle);
    return result;
}

int RemoteFolder::Curl::checkKey(CURL *, const curl_khkey *known, const curl_khkey *found,
                                 curl_khmatch match, void *data)
{
    auto *curl = static_cast<Curl *>(data);
    RemoteFolder &folder = *curl->owner;
    curl->keyChecked = true;
    if (match == CURLKHMATCH_OK)
        return CURLKHSTAT_FINE;
    // Only the line put first for an unknown server holds the placeholder.
    const bool unknown =
        known && known->key && known->len == 0 && folder.m_kindAsked < folder.m_keyKinds.size() &&
        QByteArray(known->key) == KnownHosts::placeholder(folder.m_keyKinds[folder.m_kindAsked]);
    if (match == CURLKHMATCH_MISMATCH && !unknown) {
        curl->keyChanged = true;
        return CURLKHSTAT_REJECT;
    }
    const QByteArray key = found->len > 0 ? QByteArray(found->key, qsizetype(found->len))
                                          : QByteArray::fromBase64(QByteArray(found->key));
    const QString fingerprint = KnownHosts::fingerprint(key);
    if (fingerprint == folder.m_trustedFingerprint)
        return CURLKHSTAT_FINE;
    // A No holds for the whole upload, the clearing up after it included.
    ++folder.m_asked;
    const QString host = folder.m_address.host();
    const int port = folder.m_address.port() > 0 ? folder.m_address.port() : 22;
    if (folder.m_refused || !folder.m_questions.trustUnknownServer(
                                host, port, KnownHosts::shownType(key), fingerprint)) {
        folder.m_refused = true;
        curl->keyRefused = true;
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
        curl->keyNotKept = error.message();
        return CURLKHSTAT_REJECT;
    }
    folder.m_trustedFingerprint = fingerprint;
    folder.m_curlKnownHosts.reset();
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
    // The connect limit is kept by Curl::run(), which leaves out the time the user spends over
    // the question about an unknown server; libcurl's own, five minutes, ends only a question
    // left unanswered.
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
    curl.keyChecked = curl.keyChanged = curl.keyRefused = curl.readFailed = false;
    curl.keyNotKept.clear();
    // A server that did not answer a new connection is not asked again in this upload: the
    // clearing up after it would only wait for the same limit once more.
    if (m_unreachable) {
        if (m_connected)
            throw ConnectionLost();
        throw UploadError::cannotReach(m_address.host());
    }
    if (m_cancelled.isValid() && m_cancelled.elapsed() >= ClearingUpAfterCancelMs)
        throw EAbort();
    CURL *handle = curl.handle;
    curl_easy_setopt(handle, CURLOPT_SOCKOPTFUNCTION, &Curl::opened);
    curl_easy_setopt(handle, CURLOPT_SOCKOPTDATA, &curl);
    curl_easy_setopt(handle, CURLOPT_CLOSESOCKETFUNCTION, &Curl::closed);
    curl_easy_setopt(handle, CURLOPT_CLOSESOCKETDATA, &curl);
    const bool sftp = m_address.protocol() == ServerAddress::Protocol::Sftp;
    if (sftp) {
        curl_easy_setopt(handle, CURLOPT_SSH_KEYFUNCTION, &Curl::checkKey);
        curl_easy_setopt(handle, CURLOPT_SSH_KEYDATA, &curl);
        setText(handle, CURLOPT_SSH_KNOWNHOSTS, knownHostsForCurl());
    }
    curl_easy_setopt(handle, CURLOPT_NOPROGRESS, transfer ? 0L : 1L);
    if (transfer) {
        curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, &Curl::progress);
        curl_easy_setopt(handle, CURLOPT_XFERINFODATA, &curl);
    }
    CURLcode result = curl.run();
    // A server without a key of the kind asked for ends the first connection before showing
    // one: it is asked for the next kind, and at last left to choose. Later connections ask
    // for the kind that worked.
    while (sftp && !m_connected && !curl.keyChecked && curl.sent == 0 &&
           (result == CURLE_SSH || result == CURLE_FAILED_INIT) &&
           m_kindAsked < m_keyKinds.size()) {
        ++m_kindAsked;
        m_curlKnownHosts.reset();
        setText(handle, CURLOPT_SSH_KNOWNHOSTS, knownHostsForCurl());
        curl.errors[0] = '\0';
        result = curl.run();
    }
    curl.result = result;
    long response = 0;
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &response);
    curl_off_t pretransfer = 0;
    curl_easy_getinfo(handle, CURLINFO_PRETRANSFER_TIME_T, &pretransfer);
    if (result == CURLE_OK || pretransfer > 0)
        m_connected = curl.established = true;
    else if (!curl.established &&
             (result == CURLE_COULDNT_CONNECT || result == CURLE_OPERATION_TIMEDOUT))
        m_unreachable = true;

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
    if (!curl.keyNotKept.isEmpty())
        throw UploadError(curl.keyNotKept);
    if (curl.keyRefused || result == CURLE_ABORTED_BY_CALLBACK)
        throw EAbort();
    // An FTP server that runs out of room says so with 452 or 552. vsftpd and others end the
    // data connection and answer 451 ("local error") when a write fails, which often arrives
    // too late to be read: either way it looks like a broken connection.
    if (isFtp(m_address.protocol()) && (response == 452 || response == 552))
        throw UploadError::spaceFull();
    if (isFtp(m_address.protocol()) && response == 451)
        throw ConnectionLost();
    // A command on a connection that broke fails as one the server refused: told apart first.
    if (result == CURLE_QUOTE_ERROR && m_connected && hungUp(curl.sockets))
        throw ConnectionLost();
    if (m_connected && LibraryError::endsConnection(result))
        throw ConnectionLost();
    // What depends on the protocol; the rest is told as libcurl's code means it.
    switch (result) {
    case CURLE_REMOTE_FILE_NOT_FOUND:
        // SFTP paths start at the server's root, where Web hosts seldom keep the user's folder.
        if (m_address.protocol() == ServerAddress::Protocol::Sftp &&
            !m_address.folder().startsWith(QLatin1String("/~/")))
            throw UploadError::folderMissingFromRoot(m_address.host(), m_address.folder());
        break;
    case CURLE_REMOTE_ACCESS_DENIED:
        // An FTP server answers so when it cannot change into the folder.
        if (isFtp(m_address.protocol()))
            throw UploadError::folderMissing(m_address.folder());
        break;
    default:
        break;
    }
    throw LibraryError::of(result, host, m_address.folder(), reason);
}

QString RemoteFolder::knownHostsForCurl()
{
    const int port = m_address.port() > 0 ? m_address.port() : 22;
    QByteArray known;
    if (m_keyKinds.isEmpty() || !m_curlKnownHosts) {
        QFile user(m_options.knownHostsFile);
        if (user.open(QIODevice::ReadOnly))
            known = user.readAll();
    }
    if (m_keyKinds.isEmpty())
        m_keyKinds = KnownHosts::kindsToAsk(known, m_address.host(), port);
    if (m_kindAsked >= m_keyKinds.size())
        return m_options.knownHostsFile;
    if (!m_curlKnownHosts) {
        auto file = std::make_unique<QTemporaryFile>();
        const QByteArray text =
            KnownHosts::preferring(known, m_address.host(), port, m_keyKinds[m_kindAsked]);
        if (!file->open() || file->write(text) != text.size() || !file->flush()) {
            m_kindAsked = m_keyKinds.size();
            return m_options.knownHostsFile;
        }
        m_curlKnownHosts = std::move(file);
    }
    return m_curlKnownHosts->fileName();
}

void RemoteFolder::put(const QString &name, QFile &source, const QString &shownName)
{
    Curl &curl = *m_curl;
    if (!source.seek(0))
        throw EReadError();
    curl.source = &source;
    curl.fileSize = source.size();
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
        curl.source = nullptr;
        throw;
    }
    curl.source = nullptr;
    if (curl.sent != curl.fileSize)
        throw EReadError();
}

void RemoteFolder::lookAt(const QString &name)
{
    Curl &curl = *m_curl;
    prepare(curl.handle, curl.errors, m_address, m_user, m_password, m_options);
    curl_easy_setopt(curl.handle, CURLOPT_URL, m_address.curlUrl(name).constData());
    curl_easy_setopt(curl.handle, CURLOPT_NOBODY, 1L);
    perform(false);
}

std::optional<qint64> RemoteFolder::size(const QString &name)
{
    Curl &curl = *m_curl;
    try {
        lookAt(name);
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

bool RemoteFolder::holds(const QString &name)
{
    try {
        lookAt(name);
    } catch (const UploadError &) {
        if (m_curl->result == CURLE_REMOTE_FILE_NOT_FOUND)
            return false;
        throw;
    }
    return true;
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

bool RemoteFolder::settleAside(const QString &aside, const QString &name) noexcept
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
