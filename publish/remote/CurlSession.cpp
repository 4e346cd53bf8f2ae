// SPDX-License-Identifier: MIT

#include "CurlSession.h"

#include "LibraryError.h"
#include "RemoteFolder.h"
#include "Secret.h"
#include "UploadError.h"
#include "UploadInteraction.h"
#include "WipedMemory.h"

#include <QCoreApplication>
#include <QFile>
#include <QSet>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <mutex>

namespace {

// libcurl keeps copies of the password, and builds the messages that carry it: its memory is
// wiped as it is freed.
void *curlMalloc(size_t size)
{
    return std::malloc(size);
}

char *curlStrdup(const char *text)
{
    return WipedMemory::copy(text, std::strlen(text));
}

void *curlCalloc(size_t count, size_t size)
{
    return std::calloc(count, size);
}

void initialiseCurl()
{
    static std::once_flag once;
    std::call_once(once, [] {
        curl_global_init_mem(CURL_GLOBAL_DEFAULT, curlMalloc, WipedMemory::release,
                             WipedMemory::resize, curlStrdup, curlCalloc);
    });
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

size_t discard(char *, size_t size, size_t count, void *)
{
    return size * count;
}

constexpr int LookEveryMs = RemoteFolder::LookEveryMs;

} // namespace

struct CurlSession::Curl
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

    // This handle's connection has worked once.
    bool established = false;
    // The sockets of its connections, so that one stopped midway can be shut at once.
    QSet<curl_socket_t> sockets;

    CurlSession *owner = nullptr;

    // Runs the operation set up on the handle to its end, or until the user cancels or the
    // server has sent nothing for the time limit.
    CURLcode run();

    // Shuts the connections' sockets: libcurl then stops at once what it would still say to a
    // server that does not answer.
    void shutSockets();

    static int opened(void *data, curl_socket_t socket, curlsocktype);
    static int closed(void *data, curl_socket_t socket);
    static size_t read(char *buffer, size_t size, size_t count, void *data);
    static int seek(void *data, curl_off_t offset, int origin);
    static int progress(void *data, curl_off_t, curl_off_t, curl_off_t total, curl_off_t now);
};

CurlSession::CurlSession(const ServerAddress &address, const QString &user, const Secret &password,
                         const UploadOptions &options, UploadInteraction &interaction, Rules &rules)
    : m_address(address), m_user(user), m_password(password), m_options(options),
      m_interaction(interaction), m_rules(rules), m_state(interaction, options, address.host())
{
    initialiseCurl();
    m_curl = std::make_unique<Curl>();
}

CurlSession::~CurlSession() = default;

void CurlSession::reconnect()
{
    m_curl = std::make_unique<Curl>();
}

long CurlSession::response() const
{
    long response = 0;
    curl_easy_getinfo(m_curl->handle, CURLINFO_RESPONSE_CODE, &response);
    return response;
}

std::optional<qint64> CurlSession::contentLength() const
{
    curl_off_t length = -1;
    curl_easy_getinfo(m_curl->handle, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    if (length < 0)
        return std::nullopt;
    return qint64(length);
}

size_t CurlSession::Curl::read(char *buffer, size_t size, size_t count, void *data)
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

int CurlSession::Curl::seek(void *data, curl_off_t offset, int origin)
{
    auto *curl = static_cast<Curl *>(data);
    if (origin != SEEK_SET || !curl->source->seek(offset))
        return CURL_SEEKFUNC_CANTSEEK;
    curl->sent = offset;
    return CURL_SEEKFUNC_OK;
}

int CurlSession::Curl::progress(void *data, curl_off_t, curl_off_t, curl_off_t, curl_off_t now)
{
    auto *curl = static_cast<Curl *>(data);
    CurlSession &session = *curl->owner;
    // Once cancelled the file stops at once: no clearing up sends the rest of it.
    if (session.m_state.cancelled())
        return 1;
    const auto ask = [&] {
        return session.m_interaction.progress(curl->shownName, now, curl->fileSize);
    };
    return session.m_state.goOn(ask) ? 0 : 1;
}

int CurlSession::Curl::opened(void *data, curl_socket_t socket, curlsocktype)
{
    static_cast<Curl *>(data)->sockets.insert(socket);
    return CURL_SOCKOPT_OK;
}

int CurlSession::Curl::closed(void *data, curl_socket_t socket)
{
    static_cast<Curl *>(data)->sockets.remove(socket);
    return ::close(socket);
}

void CurlSession::Curl::shutSockets()
{
    for (const curl_socket_t socket : std::as_const(sockets))
        ::shutdown(socket, SHUT_RDWR);
}

CURLcode CurlSession::Curl::run()
{
    CurlSession &session = *owner;
    // Until a new connection is made (the name looked up, the server reached, the login done)
    // the connect limit holds; on a connection that works, a command, which moves no bytes that
    // libcurl counts, must be answered within the limit of a transfer that stands still.
    bool connecting = !established;
    QElapsedTimer quiet;
    quiet.start();
    curl_off_t moved = 0;
    CURLcode result = CURLE_OK;
    curl_multi_add_handle(multi, handle);
    for (;;) {
        // Asked before the first step too: an operation that ends within one still stops.
        if (!session.m_state.goOn()) {
            result = CURLE_ABORTED_BY_CALLBACK;
            break;
        }
        int running = 0;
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
        if (up + down != moved || (connecting && pretransfer > 0)) {
            moved = up + down;
            quiet.start();
        }
        connecting = connecting && pretransfer == 0;
        if (quiet.elapsed() >= session.m_state.limitMs(connecting)) {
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

void CurlSession::setText(CURL *handle, CURLoption option, const QString &text)
{
    curl_easy_setopt(handle, option, text.toUtf8().constData());
}

void CurlSession::verifyServer(CURL *handle, const UploadOptions &options)
{
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!options.caFile.isEmpty())
        setText(handle, CURLOPT_CAINFO, options.caFile);
}

// Every operation starts from the same settings; libcurl keeps the connection across a reset.
CURL *CurlSession::prepare()
{
    Curl &curl = *m_curl;
    CURL *handle = curl.handle;
    curl_easy_reset(handle);
    curl.errors[0] = '\0';
    curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, curl.errors);
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    // Nothing is downloaded; what an FTP server tells of a file's size is not for the terminal.
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &discard);
    // The connect limit is kept by Curl::run(); libcurl's own, five minutes, never comes first.
    curl_easy_setopt(handle, CURLOPT_SERVER_RESPONSE_TIMEOUT, long(m_options.stallSeconds));
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_TIME, long(m_options.stallSeconds));
    // A file goes up in the largest pieces libcurl takes (2 MB, allocated for an upload only)
    // rather than 64 KB: libcurl reads the next piece only once one is through.
    curl_easy_setopt(handle, CURLOPT_UPLOAD_BUFFERSIZE, 2L * 1024 * 1024);
    setText(handle, CURLOPT_USERNAME, m_user);
    curl_easy_setopt(handle, CURLOPT_PASSWORD, m_password.isEmpty() ? "" : m_password.data());
    m_rules.setOptions(handle);
    return handle;
}

void CurlSession::perform(bool transfer)
{
    Curl &curl = *m_curl;
    curl.owner = this;
    curl.readFailed = false;
    m_state.checkStart();
    CURL *handle = curl.handle;
    curl_easy_setopt(handle, CURLOPT_SOCKOPTFUNCTION, &Curl::opened);
    curl_easy_setopt(handle, CURLOPT_SOCKOPTDATA, &curl);
    curl_easy_setopt(handle, CURLOPT_CLOSESOCKETFUNCTION, &Curl::closed);
    curl_easy_setopt(handle, CURLOPT_CLOSESOCKETDATA, &curl);
    curl_easy_setopt(handle, CURLOPT_NOPROGRESS, transfer ? 0L : 1L);
    if (transfer) {
        curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, &Curl::progress);
        curl_easy_setopt(handle, CURLOPT_XFERINFODATA, &curl);
    }
    const CURLcode result = curl.run();
    const long answer = response();
    curl_off_t pretransfer = 0;
    curl_easy_getinfo(handle, CURLINFO_PRETRANSFER_TIME_T, &pretransfer);
    if (result == CURLE_OK || pretransfer > 0) {
        curl.established = true;
        m_state.setConnected();
    } else if (!curl.established &&
               (result == CURLE_COULDNT_CONNECT || result == CURLE_OPERATION_TIMEDOUT)) {
        m_state.setUnreachable();
    }

    if (result == CURLE_OK) {
        m_rules.readAnswer(answer);
        return;
    }
    const QString reason = curl.errors[0] ? QString::fromUtf8(curl.errors)
                                          : QString::fromUtf8(curl_easy_strerror(result));
    if (curl.readFailed)
        throw EReadError();
    if (result == CURLE_ABORTED_BY_CALLBACK)
        throw EAbort();
    m_rules.readResponse(answer);
    // A command on a connection that broke fails as one the server refused: told apart first.
    if (result == CURLE_QUOTE_ERROR && m_state.connected() && hungUp(curl.sockets))
        throw RemoteFolder::ConnectionLost();
    if (m_state.connected() && LibraryError::endsConnection(result))
        throw RemoteFolder::ConnectionLost();
    m_rules.readResult(result);
    throw LibraryError::of(result, m_address.host(), m_address.folder(), reason);
}

void CurlSession::put(const QByteArray &url, QFile &source, const QString &shownName)
{
    Curl &curl = *m_curl;
    if (!source.seek(0))
        throw EReadError();
    curl.source = &source;
    curl.fileSize = source.size();
    curl.sent = 0;
    curl.shownName = shownName;
    CURL *handle = prepare();
    curl_easy_setopt(handle, CURLOPT_URL, url.constData());
    curl_easy_setopt(handle, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(handle, CURLOPT_INFILESIZE_LARGE, curl_off_t(curl.fileSize));
    curl_easy_setopt(handle, CURLOPT_READFUNCTION, &Curl::read);
    curl_easy_setopt(handle, CURLOPT_READDATA, &curl);
    curl_easy_setopt(handle, CURLOPT_SEEKFUNCTION, &Curl::seek);
    curl_easy_setopt(handle, CURLOPT_SEEKDATA, &curl);
    // New files get the server's usual permissions, readable by the Web server.
    curl_easy_setopt(handle, CURLOPT_NEW_FILE_PERMS, 0644L);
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

std::optional<qint64> CurlSession::size(const QByteArray &url, long missing)
{
    // Asked without fetching the file.
    CURL *handle = prepare();
    curl_easy_setopt(handle, CURLOPT_URL, url.constData());
    curl_easy_setopt(handle, CURLOPT_NOBODY, 1L);
    try {
        perform(false);
    } catch (const UploadError &) {
        if (response() == missing)
            return std::nullopt;
        throw;
    }
    return contentLength();
}

void CurlSession::runCommands(const QByteArray &url, const QStringList &commands, CURLoption where)
{
    Curl &curl = *m_curl;
    CURL *handle = prepare();
    curl_easy_setopt(handle, CURLOPT_URL, url.constData());
    curl_easy_setopt(handle, CURLOPT_NOBODY, 1L);
    QList<QByteArray> lines;
    for (const QString &command : commands)
        lines.append(command.toUtf8());
    curl.setList(lines);
    curl_easy_setopt(handle, where, curl.list);
    perform(false);
}

void CurlSession::request(const char *method, const QByteArray &url,
                          const QList<QByteArray> &headers)
{
    Curl &curl = *m_curl;
    CURL *handle = prepare();
    curl_easy_setopt(handle, CURLOPT_URL, url.constData());
    curl_easy_setopt(handle, CURLOPT_CUSTOMREQUEST, method);
    curl.setList(headers);
    curl_easy_setopt(handle, CURLOPT_HTTPHEADER, curl.list);
    perform(false);
}
