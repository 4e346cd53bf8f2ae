// SPDX-License-Identifier: MIT

#include "SftpSession.h"

#include "HostKeyTrust.h"
#include "RemoteFolder.h"
#include "Secret.h"
#include "UploadError.h"
#include "UploadInteraction.h"

#include <QCoreApplication>
#include <QFile>
#include <QtEndian>

#include <libssh/libssh.h>
#include <netdb.h>
#include <sys/socket.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>

namespace {

// SFTP's packet types and flags (version 3).
enum : quint8
{
    Init = 1,
    Version = 2,
    OpenFile = 3,
    CloseFile = 4,
    Write = 6,
    Remove = 13,
    Stat = 17,
    Rename = 18,
    Status = 101,
    Handle = 102,
    Attributes = 105,
    Extended = 200,
    ExtendedReply = 201,
};
constexpr quint32 OpenWrite = 0x02;
constexpr quint32 OpenCreate = 0x08;
constexpr quint32 OpenTruncate = 0x10;
constexpr quint32 AttributeSize = 0x01;
constexpr quint32 AttributePermissions = 0x04;
constexpr quint32 StatusOk = 0;

// What goes up in each write request, and how many are on their way at most: OpenSSH's sftp
// sends the same, and the server's window of 2 MB is kept full. It bounds what the upload holds
// of a file at any moment.
constexpr qint64 WriteSize = 32 * 1024;
constexpr int WritesInFlight = 64;
// No answer the upload asks for is longer; a longer one is no SFTP server's.
constexpr quint32 LongestReply = 256 * 1024;

void initialiseSsh()
{
    static std::once_flag once;
    std::call_once(once, [] { ssh_init(); });
}

void putNumber(QByteArray &packet, quint32 value)
{
    char bytes[4];
    qToBigEndian(value, bytes);
    packet.append(bytes, 4);
}

void putNumber64(QByteArray &packet, quint64 value)
{
    char bytes[8];
    qToBigEndian(value, bytes);
    packet.append(bytes, 8);
}

void putString(QByteArray &packet, const QByteArray &text)
{
    putNumber(packet, quint32(text.size()));
    packet.append(text);
}

// Reads an answer's fields in turn; one cut short reads as empty and is marked so.
class Fields
{
public:
    explicit Fields(const QByteArray &bytes) : m_bytes(bytes) {}

    quint32 number()
    {
        if (m_at + 4 > m_bytes.size()) {
            m_short = true;
            return 0;
        }
        const quint32 value = qFromBigEndian<quint32>(m_bytes.constData() + m_at);
        m_at += 4;
        return value;
    }
    quint64 number64()
    {
        const quint64 high = number();
        return high << 32 | number();
    }
    QByteArray string()
    {
        const quint32 length = number();
        if (m_short || length > quint32(m_bytes.size() - m_at)) {
            m_short = true;
            return {};
        }
        const QByteArray text = m_bytes.mid(m_at, qsizetype(length));
        m_at += qsizetype(length);
        return text;
    }
    bool atEnd() const { return m_at >= m_bytes.size(); }
    bool cutShort() const { return m_short; }

private:
    const QByteArray &m_bytes;
    qsizetype m_at = 0;
    bool m_short = false;
};

QString unreadableAnswer()
{
    //: Why an upload did not work.
    return QCoreApplication::translate("RemoteFolder", "the server's answer could not be read");
}

} // namespace

SftpSession::SftpSession(const ServerAddress &address, const QString &user, const Secret &password,
                         const UploadOptions &options, UploadInteraction &interaction)
    : m_address(address), m_user(user), m_password(password), m_options(options),
      m_interaction(interaction), m_hostKey(m_address, m_options),
      m_state(interaction, options, address.host())
{
    initialiseSsh();
}

SftpSession::~SftpSession()
{
    reconnect();
}

void SftpSession::reconnect()
{
    if (!m_ssh)
        return;
    if (m_event) {
        ssh_event_remove_session(m_event, m_ssh);
        ssh_event_free(m_event);
        m_event = nullptr;
    }
    // Without waiting: the goodbye is sent where the socket takes it, and never waited for.
    ssh_disconnect(m_ssh);
    ssh_free(m_ssh);
    m_ssh = nullptr;
    m_channel = nullptr;
    m_outgoing.clear();
    m_incoming.clear();
}

void SftpSession::drop()
{
    if (m_ssh && ssh_get_fd(m_ssh) != SSH_INVALID_SOCKET)
        ::shutdown(ssh_get_fd(m_ssh), SHUT_RDWR);
    reconnect();
}

void SftpSession::broken(bool connecting)
{
    const bool spoke = m_ssh && ssh_get_serverbanner(m_ssh);
    const QString reason = m_ssh ? QString::fromUtf8(ssh_get_error(m_ssh)) : QString();
    drop();
    if (connecting && !spoke)
        m_state.setUnreachable();
    if (reason.startsWith(QLatin1String("Failed to resolve hostname")))
        m_state.fail(UploadError::nameDoesNotResolve(m_address.host()));
    if (!spoke)
        m_state.failUnreached();
    m_state.fail(UploadError::noSecureConnection(m_address.host(), reason));
}

void SftpSession::run(const std::function<bool()> &step, bool connecting)
{
    // While a new connection is made, each of its steps (the server reached and the keys
    // exchanged, the login, the start of SFTP) has the connect limit; the question about an
    // unknown server falls between them, so the user's time over it is never counted. On a
    // connection that works, a request must move bytes within the limit of a transfer that
    // stands still.
    QElapsedTimer quiet;
    quiet.start();
    m_moved = false;
    for (;;) {
        // Asked before the first step too: an operation that ends within one still stops.
        if (!m_state.goOn(m_look)) {
            drop();
            throw EAbort();
        }
        if (step())
            return;
        if (m_moved) {
            m_moved = false;
            quiet.start();
        }
        if (quiet.elapsed() >= m_state.limitMs(connecting)) {
            if (connecting)
                m_state.setUnreachable();
            drop();
            m_state.failUnreached();
        }
        waitForSocket();
    }
}

void SftpSession::waitForSocket()
{
    // Before the socket is made there is nothing to wait on but a moment.
    if (!m_ssh || ssh_get_fd(m_ssh) == SSH_INVALID_SOCKET) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return;
    }
    // libssh's own wait takes what the socket brings and sends what waits, as it comes.
    if (!m_event) {
        m_event = ssh_event_new();
        if (!m_event || ssh_event_add_session(m_event, m_ssh) != SSH_OK) {
            ssh_event_free(m_event);
            m_event = nullptr;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            return;
        }
    }
    ssh_event_dopoll(m_event, RemoteFolder::LookEveryMs);
}

bool SftpSession::doneOrAgain(int code, bool connecting)
{
    if (code == SSH_AGAIN)
        return false;
    if (code != SSH_OK)
        broken(connecting);
    return true;
}

void SftpSession::lookUpName()
{
    struct Lookup
    {
        std::mutex mutex;
        std::condition_variable done;
        bool finished = false;
        int error = 0;
    };
    const auto lookup = std::make_shared<Lookup>();
    const QByteArray host = m_address.host().toUtf8();
    try {
        std::thread([lookup, host] {
            addrinfo hints{};
            hints.ai_socktype = SOCK_STREAM;
            hints.ai_flags = AI_ADDRCONFIG;
            addrinfo *found = nullptr;
            const int error = ::getaddrinfo(host.constData(), nullptr, &hints, &found);
            if (found)
                ::freeaddrinfo(found);
            const std::lock_guard lock(lookup->mutex);
            lookup->error = error;
            lookup->finished = true;
            lookup->done.notify_all();
        }).detach();
    } catch (const std::system_error &) {
        // Without a thread libssh looks the name up itself, and the wait cannot be left.
        return;
    }
    QElapsedTimer waited;
    waited.start();
    std::unique_lock lock(lookup->mutex);
    while (!lookup->finished) {
        lock.unlock();
        if (!m_state.goOn(m_look))
            throw EAbort();
        if (waited.elapsed() >= m_state.limitMs(true)) {
            m_state.setUnreachable();
            m_state.failUnreached();
        }
        lock.lock();
        lookup->done.wait_for(lock, std::chrono::milliseconds(RemoteFolder::LookEveryMs));
    }
    if (lookup->error != 0)
        m_state.fail(UploadError::nameDoesNotResolve(m_address.host()));
}

void SftpSession::open()
{
    if (m_channel)
        return;
    m_state.checkStart();
    reconnect();
    lookUpName();
    m_ssh = ssh_new();
    if (!m_ssh)
        throw UploadError::other(
            //: Why an upload did not work.
            QCoreApplication::translate("RemoteFolder", "the connection could not be prepared"));
    // Only what the upload says: neither ssh's configuration nor the user's other files are
    // read behind its back.
    const int no = 0;
    const int yes = 1;
    const unsigned int port = m_address.port() > 0 ? unsigned(m_address.port()) : 22;
    ssh_options_set(m_ssh, SSH_OPTIONS_PROCESS_CONFIG, &no);
    ssh_options_set(m_ssh, SSH_OPTIONS_HOST, m_address.host().toUtf8().constData());
    ssh_options_set(m_ssh, SSH_OPTIONS_PORT, &port);
    ssh_options_set(m_ssh, SSH_OPTIONS_USER, m_user.toUtf8().constData());
    ssh_options_set(m_ssh, SSH_OPTIONS_KNOWNHOSTS,
                    QFile::encodeName(m_options.knownHostsFile).constData());
    ssh_options_set(m_ssh, SSH_OPTIONS_SSH_DIR, QFile::encodeName(m_options.sshFolder).constData());
    ssh_options_set(m_ssh, SSH_OPTIONS_NODELAY, &yes);
    ssh_set_blocking(m_ssh, 0);

    run([this] { return doneOrAgain(ssh_connect(m_ssh), true); }, true);
    checkServerKey();
    logIn();
    m_channel = ssh_channel_new(m_ssh);
    if (!m_channel)
        broken(true);
    run([this] { return doneOrAgain(ssh_channel_open_session(m_channel), true); }, true);
    run([this] { return doneOrAgain(ssh_channel_request_subsystem(m_channel, "sftp"), true); },
        true);

    QByteArray hello;
    putNumber(hello, 5);
    hello.append(char(Init));
    putNumber(hello, 3);
    m_outgoing = hello;
    std::optional<Reply> version;
    run(
        [&] {
            if (!pump())
                broken(true);
            version = nextReply();
            return version.has_value();
        },
        true);
    if (version->type != Version)
        broken(true);
    Fields fields(version->body);
    fields.number();
    while (!fields.atEnd() && !fields.cutShort()) {
        const QByteArray name = fields.string();
        const QByteArray data = fields.string();
        if (name == "posix-rename@openssh.com")
            m_posixRename = true;
        if (name == "statvfs@openssh.com")
            m_statvfs = true;
    }
    m_state.setConnected();
}

void SftpSession::checkServerKey()
{
    // A key of another kind than the one known is no more trusted than a changed one: ssh asks
    // for the kind it knows, and so does libssh.
    const ssh_known_hosts_e found = ssh_session_is_known_server(m_ssh);
    const KnownHosts::Match match =
        found == SSH_KNOWN_HOSTS_OK ? KnownHosts::Match::Known
        : found == SSH_KNOWN_HOSTS_CHANGED || found == SSH_KNOWN_HOSTS_OTHER
            ? KnownHosts::Match::Changed
            : KnownHosts::Match::Unknown;
    try {
        if (m_hostKey.known(match))
            return;
        ssh_key serverKey = nullptr;
        char *base64 = nullptr;
        if (ssh_get_server_publickey(m_ssh, &serverKey) == SSH_OK)
            ssh_pki_export_pubkey_base64(serverKey, &base64);
        ssh_key_free(serverKey);
        if (!base64)
            broken(true);
        const QByteArray key = QByteArray::fromBase64(base64);
        ssh_string_free_char(base64);
        m_hostKey.trustUnknown(key, [this](const QString &host, int port, const QString &type,
                                           const QString &fingerprint) {
            return m_interaction.trustUnknownServer(host, port, type, fingerprint);
        });
    } catch (...) {
        drop();
        throw;
    }
}

void SftpSession::logIn()
{
    // The time the user took over a question is not the server's: the login has a limit of
    // its own.
    int methods = 0;
    run(
        [this, &methods] {
            const int result = ssh_userauth_none(m_ssh, nullptr);
            if (result == SSH_AUTH_AGAIN)
                return false;
            if (result == SSH_AUTH_ERROR)
                broken(true);
            methods = result == SSH_AUTH_SUCCESS ? -1 : ssh_userauth_list(m_ssh, nullptr);
            return true;
        },
        true);
    if (methods == -1)
        return;
    if ((methods & SSH_AUTH_METHOD_PUBLICKEY) && tryKeys())
        return;
    if (tryPassword(methods))
        return;
    drop();
    throw UploadError::wrongLogin();
}

bool SftpSession::authenticate(const std::function<int()> &call)
{
    int result = SSH_AUTH_AGAIN;
    run(
        [&] {
            result = call();
            if (result == SSH_AUTH_ERROR)
                broken(true);
            return result != SSH_AUTH_AGAIN;
        },
        true);
    return result == SSH_AUTH_SUCCESS;
}

bool SftpSession::tryKeys()
{
    for (const QString &path : m_options.privateKeys()) {
        ssh_key key = nullptr;
        // A key locked by a passphrase is left to the agent.
        if (ssh_pki_import_privkey_file(QFile::encodeName(path).constData(), nullptr, nullptr,
                                        nullptr, &key) != SSH_OK)
            continue;
        const bool in = authenticate([&] { return ssh_userauth_publickey(m_ssh, nullptr, key); });
        ssh_key_free(key);
        if (in)
            return true;
    }
    if (!qEnvironmentVariableIsEmpty("SSH_AUTH_SOCK"))
        return authenticate([this] { return ssh_userauth_agent(m_ssh, nullptr); });
    return false;
}

bool SftpSession::tryPassword(int methods)
{
    if (m_password.isEmpty())
        return false;
    if ((methods & SSH_AUTH_METHOD_PASSWORD) &&
        authenticate([this] { return ssh_userauth_password(m_ssh, nullptr, m_password.data()); }))
        return true;
    if (!(methods & SSH_AUTH_METHOD_INTERACTIVE))
        return false;
    // The server's questions, each answered with the password, as ssh's user would.
    int result = SSH_AUTH_DENIED;
    run(
        [&] {
            result = ssh_userauth_kbdint(m_ssh, nullptr, nullptr);
            if (result == SSH_AUTH_INFO) {
                const int prompts = ssh_userauth_kbdint_getnprompts(m_ssh);
                for (int i = 0; i < prompts; ++i)
                    ssh_userauth_kbdint_setanswer(m_ssh, unsigned(i), m_password.data());
                return false;
            }
            if (result == SSH_AUTH_ERROR)
                broken(true);
            return result != SSH_AUTH_AGAIN;
        },
        true);
    return result == SSH_AUTH_SUCCESS;
}

quint32 SftpSession::send(quint8 type, const QByteArray &body)
{
    const quint32 id = m_nextId++;
    QByteArray packet;
    packet.reserve(body.size() + 9);
    putNumber(packet, quint32(body.size() + 5));
    packet.append(char(type));
    putNumber(packet, id);
    packet.append(body);
    m_outgoing.append(packet);
    return id;
}

bool SftpSession::pump()
{
    // The channel takes what its window has room for; the rest waits for the server to read.
    while (!m_outgoing.isEmpty()) {
        const int taken =
            ssh_channel_write(m_channel, m_outgoing.constData(),
                              quint32(std::min<qsizetype>(m_outgoing.size(), 1 << 20)));
        if (taken < 0)
            return false;
        if (taken == 0)
            break;
        m_outgoing.remove(0, taken);
        m_moved = true;
    }
    std::array<char, 64 * 1024> buffer;
    for (;;) {
        const int got = ssh_channel_read_nonblocking(m_channel, buffer.data(), buffer.size(), 0);
        if (got < 0)
            return false;
        if (got == 0)
            break;
        m_incoming.append(buffer.data(), got);
        m_moved = true;
    }
    return ssh_is_connected(m_ssh) && !ssh_channel_is_closed(m_channel) &&
           !ssh_channel_is_eof(m_channel);
}

std::optional<SftpSession::Reply> SftpSession::nextReply()
{
    if (m_incoming.size() < 5)
        return std::nullopt;
    const quint32 length = qFromBigEndian<quint32>(m_incoming.constData());
    if (length == 0 || length > LongestReply) {
        drop();
        throw UploadError::unclearAnswer(m_address.host(), unreadableAnswer());
    }
    if (quint32(m_incoming.size() - 4) < length)
        return std::nullopt;
    Reply reply{quint8(m_incoming[4]), m_incoming.mid(5, qsizetype(length) - 1)};
    m_incoming.remove(0, qsizetype(length) + 4);
    return reply;
}

SftpSession::Reply SftpSession::request(quint8 type, const QByteArray &body)
{
    open();
    const quint32 id = send(type, body);
    std::optional<Reply> answer;
    run([&] {
        if (!pump())
            broken(false);
        while (std::optional<Reply> reply = nextReply())
            if (reply->body.size() >= 4 && qFromBigEndian<quint32>(reply->body.constData()) == id) {
                answer = std::move(reply);
                answer->body.remove(0, 4);
                return true;
            }
        return false;
    });
    return *answer;
}

void SftpSession::expectStatus(const Reply &reply)
{
    if (reply.type != Status)
        throw UploadError::unclearAnswer(m_address.host(), unreadableAnswer());
    Fields fields(reply.body);
    const quint32 code = fields.number();
    const QString reason = QString::fromUtf8(fields.string());
    if (fields.cutShort())
        throw UploadError::unclearAnswer(m_address.host(), unreadableAnswer());
    if (code != StatusOk)
        throw Refused{code, reason};
}

QByteArray SftpSession::openHandle(const QString &path)
{
    QByteArray body;
    putString(body, path.toUtf8());
    putNumber(body, OpenWrite | OpenCreate | OpenTruncate);
    putNumber(body, AttributePermissions);
    putNumber(body, 0644);
    const Reply reply = request(OpenFile, body);
    if (reply.type != Handle)
        expectStatus(reply);
    Fields fields(reply.body);
    const QByteArray handle = fields.string();
    if (fields.cutShort() || handle.isEmpty())
        throw UploadError::unclearAnswer(m_address.host(), unreadableAnswer());
    return handle;
}

void SftpSession::closeHandle(const QByteArray &handle)
{
    QByteArray body;
    putString(body, handle);
    expectStatus(request(CloseFile, body));
}

void SftpSession::put(const QString &path, QFile &source, const QString &shownName)
{
    if (!source.seek(0))
        throw EReadError();
    // Exactly the size announced: a file that grows meanwhile is cut there, one that shrinks
    // fails rather than leaving a short file on the server.
    const qint64 size = source.size();
    qint64 sent = 0;
    // The file's progress is told from the start, a new connection for it included.
    struct Look
    {
        std::function<bool()> &look;
        ~Look() { look = nullptr; }
    } look{m_look};
    m_look = [&] { return m_interaction.progress(shownName, sent, size); };
    const QByteArray handle = openHandle(path);
    int inFlight = 0;
    std::optional<Refused> refused;
    QByteArray chunk(WriteSize, Qt::Uninitialized);
    QByteArray body;
    run([&] {
        for (;;) {
            if (!pump())
                broken(false);
            bool answered = false;
            while (std::optional<Reply> reply = nextReply()) {
                answered = true;
                --inFlight;
                reply->body.remove(0, 4);
                try {
                    expectStatus(*reply);
                } catch (const Refused &failure) {
                    if (!refused)
                        refused = failure;
                }
            }
            // A new request only once the last one is in the channel: what waits to be sent
            // is never more than one of them.
            bool queued = false;
            if (!refused && m_outgoing.isEmpty() && inFlight < WritesInFlight && sent < size) {
                const qint64 got = source.read(chunk.data(), std::min(WriteSize, size - sent));
                if (got <= 0) {
                    // The writes on their way are never waited for.
                    drop();
                    throw EReadError();
                }
                body.clear();
                putString(body, handle);
                putNumber64(body, quint64(sent));
                putNumber(body, quint32(got));
                body.append(chunk.constData(), got);
                send(Write, body);
                sent += got;
                ++inFlight;
                queued = true;
            }
            if (inFlight == 0 && (refused || sent == size) && m_outgoing.isEmpty())
                return true;
            if (!queued && !answered)
                return false;
        }
    });
    // The close is the last step of the file, and its progress is told whole before it.
    try {
        closeHandle(handle);
    } catch (Refused &failure) {
        // The last writes are the server's to make as it closes the file.
        if (!refused)
            refused = failure;
    }
    if (refused) {
        refused->midway = true;
        throw *refused;
    }
}

std::optional<qint64> SftpSession::size(const QString &path)
{
    QByteArray body;
    putString(body, path.toUtf8());
    const Reply reply = request(Stat, body);
    if (reply.type != Attributes)
        return std::nullopt;
    Fields fields(reply.body);
    const quint32 flags = fields.number();
    const quint64 size = fields.number64();
    if (fields.cutShort() || !(flags & AttributeSize))
        return std::nullopt;
    return qint64(size);
}

void SftpSession::rename(const QString &from, const QString &to)
{
    QByteArray body;
    putString(body, from.toUtf8());
    putString(body, to.toUtf8());
    expectStatus(request(Rename, body));
}

bool SftpSession::replacesInOneStep()
{
    open();
    return m_posixRename;
}

void SftpSession::replace(const QString &from, const QString &to)
{
    QByteArray body;
    putString(body, "posix-rename@openssh.com");
    putString(body, from.toUtf8());
    putString(body, to.toUtf8());
    expectStatus(request(Extended, body));
}

void SftpSession::remove(const QString &path)
{
    QByteArray body;
    putString(body, path.toUtf8());
    expectStatus(request(Remove, body));
}

std::optional<qint64> SftpSession::freeSpace(const QString &path)
{
    open();
    if (!m_statvfs)
        return std::nullopt;
    QByteArray body;
    putString(body, "statvfs@openssh.com");
    putString(body, path.toUtf8());
    const Reply reply = request(Extended, body);
    if (reply.type != ExtendedReply)
        return std::nullopt;
    // f_bsize, f_frsize, f_blocks, f_bfree, f_bavail, each of 64 bits.
    Fields fields(reply.body);
    fields.number64();
    const quint64 blockSize = fields.number64();
    fields.number64();
    fields.number64();
    const quint64 blocks = fields.number64();
    if (fields.cutShort() || blockSize == 0)
        return std::nullopt;
    return qint64(std::min<quint64>(blocks * blockSize, quint64(INT64_MAX)));
}
