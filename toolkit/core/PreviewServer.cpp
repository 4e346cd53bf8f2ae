// SPDX-License-Identifier: MIT

#include "PreviewServer.h"

#include <QFile>
#include <QMutex>
#include <QMutexLocker>
#include <QRandomGenerator>
#include <QSemaphore>
#include <QSet>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>

#include <arpa/inet.h>
#include <cerrno>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// What a connection sends at most ahead of the reader, and reads of a file at once.
constexpr qint64 SliceSize = 64 * 1024;
// A request's line and headers; a browser's are a few hundred bytes.
constexpr qsizetype MaxHeadSize = 16 * 1024;
// A connection that neither asks nor takes anything for this long is closed.
constexpr int IdleMs = 30000;
// How long a reader is given to close once it has the whole answer.
constexpr int LingerMs = 5000;

const QByteArray NotFoundBody = QByteArrayLiteral("Not Found\n");

// Compares in a time that does not tell how much of the folder's name a guess got right.
bool sameBytes(const QByteArray &a, const QByteArray &b)
{
    if (a.size() != b.size())
        return false;
    unsigned char difference = 0;
    for (qsizetype k = 0; k < a.size(); ++k)
        difference |= static_cast<unsigned char>(a[k] ^ b[k]);
    return difference == 0;
}

} // namespace

struct PreviewServer::State
{
    ~State()
    {
        if (folder >= 0)
            ::close(folder);
    }

    // Opens a served file for reading: a plain file of the folder, reached without a link.
    int open(const QString &name, struct stat *info)
    {
        QMutexLocker lock(&mutex);
        if (folder < 0 || !names.contains(name))
            return -1;
        // Non-blocking, so that a pipe put in a file's place cannot hold the thread up.
        const int fd = ::openat(folder, QFile::encodeName(name).constData(),
                                O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
        if (fd < 0)
            return -1;
        if (::fstat(fd, info) != 0 || !S_ISREG(info->st_mode)) {
            ::close(fd);
            return -1;
        }
        return fd;
    }

    QMutex mutex;
    int folder = -1;
    QSet<QString> names;
    // Set before the thread starts, read-only afterwards.
    QByteArray token;
    QByteArray host;
    quint16 port = 0;
    bool listening = false;
};

namespace {

// One browser's connection: one request, its answer, then the connection is closed. The socket
// is non-blocking; notifiers say when it can be read and written.
class Connection : public QObject
{
public:
    Connection(int socket, std::shared_ptr<PreviewServer::State> state)
        : m_socket(socket), m_state(std::move(state)), m_readable(socket, QSocketNotifier::Read),
          m_writable(socket, QSocketNotifier::Write)
    {
        m_writable.setEnabled(false);
        m_idle.setSingleShot(true);
        m_idle.setInterval(IdleMs);
        QObject::connect(&m_idle, &QTimer::timeout, this, &Connection::end);
        QObject::connect(&m_readable, &QSocketNotifier::activated, this, &Connection::onReadable);
        QObject::connect(&m_writable, &QSocketNotifier::activated, this, &Connection::pump);
        m_idle.start();
    }

    ~Connection() override
    {
        m_readable.setEnabled(false);
        m_writable.setEnabled(false);
        ::close(m_socket);
        if (m_file >= 0)
            ::close(m_file);
    }

private:
    void end()
    {
        m_readable.setEnabled(false);
        m_writable.setEnabled(false);
        m_idle.stop();
        deleteLater();
    }

    void onReadable()
    {
        char buffer[4096];
        const ssize_t got = ::recv(m_socket, buffer, sizeof buffer, 0);
        if (got < 0 && (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK))
            return;
        if (got == 0 && m_answered && !m_closing) {
            // The reader has said all it will; the answer still goes out.
            m_readable.setEnabled(false);
            return;
        }
        if (got <= 0) {
            // The reader closed, or the connection broke: nothing more goes out.
            end();
            return;
        }
        if (!m_closing)
            m_idle.start();
        // Whatever follows the request is not read: the connection ends with the answer.
        if (m_answered)
            return;
        m_head.append(buffer, got);
        qsizetype headEnd = m_head.indexOf("\r\n\r\n");
        if (headEnd < 0)
            headEnd = m_head.indexOf("\n\n");
        if (headEnd > MaxHeadSize || (headEnd < 0 && m_head.size() > MaxHeadSize)) {
            answer(notFound(false));
            return;
        }
        if (headEnd < 0)
            return;
        m_head.truncate(headEnd);
        answer(respond());
    }

    QByteArray notFound(bool head) const
    {
        QByteArray response = "HTTP/1.1 404 Not Found\r\n"
                              "Content-Type: text/plain; charset=utf-8\r\n"
                              "Content-Length: " +
                              QByteArray::number(NotFoundBody.size()) +
                              "\r\n"
                              "Connection: close\r\n\r\n";
        if (!head)
            response += NotFoundBody;
        return response;
    }

    // The answer's status line and headers, with the file to follow opened as m_file.
    QByteArray respond()
    {
        const QList<QByteArray> lines = m_head.split('\n');
        const QList<QByteArray> request = lines.constFirst().trimmed().split(' ');
        const bool head = !request.isEmpty() && request.constFirst() == "HEAD";
        if (request.size() != 3 || (request[0] != "GET" && !head) ||
            !request[2].startsWith("HTTP/1."))
            return notFound(head);

        // Exactly one Host header, naming this server as the browser was sent to it.
        int hosts = 0;
        bool ownHost = false;
        for (qsizetype k = 1; k < lines.size(); ++k) {
            const QByteArray line = lines[k].trimmed();
            const qsizetype colon = line.indexOf(':');
            if (colon <= 0 || line.left(colon).trimmed().toLower() != "host")
                continue;
            ++hosts;
            ownHost = line.mid(colon + 1).trimmed().toLower() == m_state->host;
        }
        if (hosts != 1 || !ownHost)
            return notFound(head);

        // "/" + the folder's name + "/" + one file's name, percent-encoded as a browser sends
        // it; nothing else, so that no "..", second slash or query reaches a file.
        const QByteArray &target = request[1];
        const QByteArray prefix = '/' + m_state->token + '/';
        if (!sameBytes(target.left(prefix.size()), prefix))
            return notFound(head);
        const QByteArray encoded = target.mid(prefix.size());
        if (encoded.isEmpty() || encoded.contains('/') || encoded.contains('?') ||
            encoded.contains('#'))
            return notFound(head);
        const QByteArray decoded = QByteArray::fromPercentEncoding(encoded);
        const QString name = QString::fromUtf8(decoded);
        if (decoded.contains('/') || decoded.contains('\0') || name.toUtf8() != decoded ||
            name == QLatin1String(".") || name == QLatin1String(".."))
            return notFound(head);

        struct stat info;
        const int fd = m_state->open(name, &info);
        if (fd < 0)
            return notFound(head);
        if (head)
            ::close(fd);
        else
            m_file = fd;
        m_left = info.st_size;
        return "HTTP/1.1 200 OK\r\n"
               "Content-Type: " +
               PreviewServer::contentType(name) +
               "\r\n"
               "Content-Length: " +
               QByteArray::number(qint64(info.st_size)) +
               "\r\n"
               // Each Preview writes the page afresh under the same address.
               "Cache-Control: no-store\r\n"
               "Connection: close\r\n\r\n";
    }

    void answer(const QByteArray &headers)
    {
        m_answered = true;
        m_head.clear();
        m_out = headers;
        m_sent = 0;
        pump();
    }

    // Sends what is ready, and the file's next slice once that has gone, as long as the
    // connection takes it; then waits for the socket to take more.
    void pump()
    {
        if (m_closing)
            return;
        m_idle.start();
        for (;;) {
            if (m_sent == m_out.size()) {
                if (!nextSlice())
                    return;
                if (m_out.isEmpty())
                    break;
            }
            // MSG_NOSIGNAL: a reader gone is an error here, never a signal that ends the
            // program.
            const ssize_t n = ::send(m_socket, m_out.constData() + m_sent,
                                     size_t(m_out.size() - m_sent), MSG_NOSIGNAL);
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
                m_writable.setEnabled(true);
                return;
            }
            if (n <= 0) {
                end();
                return;
            }
            m_sent += n;
        }
        // All is sent: the server says it has finished but goes on taking what the reader
        // still sends, until the reader closes. Closed with unread bytes, a connection would be
        // reset, and the reader could lose the answer.
        m_writable.setEnabled(false);
        m_closing = true;
        ::shutdown(m_socket, SHUT_WR);
        if (!m_readable.isEnabled())
            end();
        else
            m_idle.start(LingerMs);
    }

    // The file's next slice in m_out, empty once the file is sent; false when it cannot be
    // read to its size, and the connection has ended: the reader must not take a short file
    // for the whole.
    bool nextSlice()
    {
        m_out.clear();
        m_sent = 0;
        if (m_file < 0 || m_left == 0)
            return true;
        m_out.resize(qMin<qint64>(SliceSize, m_left));
        ssize_t got;
        do
            got = ::pread(m_file, m_out.data(), size_t(m_out.size()), m_offset);
        while (got < 0 && errno == EINTR);
        if (got <= 0) {
            end();
            return false;
        }
        m_out.truncate(got);
        m_offset += got;
        m_left -= got;
        return true;
    }

    const int m_socket;
    std::shared_ptr<PreviewServer::State> m_state;
    QSocketNotifier m_readable;
    QSocketNotifier m_writable;
    QTimer m_idle;
    QByteArray m_head;
    bool m_answered = false;
    bool m_closing = false;
    QByteArray m_out;
    qsizetype m_sent = 0;
    int m_file = -1;
    qint64 m_offset = 0;
    qint64 m_left = 0;
};

// A listening socket of the loopback address on a port the system picks; -1 when none can be
// had. Close-on-exec, as every socket of the server: no program started from here inherits one.
int listenOnLoopback(quint16 *port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return -1;
    sockaddr_in address = {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    socklen_t size = sizeof address;
    if (::bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0 ||
        ::listen(fd, 64) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr *>(&address), &size) != 0) {
        ::close(fd);
        return -1;
    }
    *port = ntohs(address.sin_port);
    return fd;
}

class ServerThread : public QThread
{
public:
    explicit ServerThread(std::shared_ptr<PreviewServer::State> state) : m_state(std::move(state))
    {
    }

    QSemaphore started;

protected:
    void run() override
    {
        const int listening = listenOnLoopback(&m_state->port);
        m_state->listening = listening >= 0;
        m_state->host = "127.0.0.1:" + QByteArray::number(m_state->port);
        started.release();
        if (listening < 0)
            return;
        {
            // The connections are its children, and go with it.
            QObject connections;
            QSocketNotifier incoming(listening, QSocketNotifier::Read);
            QObject::connect(&incoming, &QSocketNotifier::activated, &connections, [&] {
                int socket;
                while ((socket = ::accept4(listening, nullptr, nullptr,
                                           SOCK_NONBLOCK | SOCK_CLOEXEC)) >= 0)
                    (new Connection(socket, m_state))->setParent(&connections);
            });
            exec();
            incoming.setEnabled(false);
        }
        ::close(listening);
    }

private:
    std::shared_ptr<PreviewServer::State> m_state;
};

} // namespace

PreviewServer::PreviewServer(QObject *parent) : QObject(parent), m_state(std::make_shared<State>())
{
    QByteArray random(20, Qt::Uninitialized);
    QRandomGenerator::system()->generate(random.begin(), random.end());
    m_state->token = random.toHex();
    auto *thread = new ServerThread(m_state);
    m_thread = thread;
    thread->start();
    thread->started.acquire();
}

PreviewServer::~PreviewServer()
{
    m_thread->quit();
    m_thread->wait();
    delete m_thread;
}

bool PreviewServer::isListening() const
{
    return m_state->listening;
}

quint16 PreviewServer::port() const
{
    return m_state->port;
}

QUrl PreviewServer::serve(int folder, const QStringList &names)
{
    {
        QMutexLocker lock(&m_state->mutex);
        if (m_state->folder >= 0)
            ::close(m_state->folder);
        m_state->folder = folder;
        m_state->names = QSet<QString>(names.begin(), names.end());
    }
    return QUrl(QStringLiteral("http://%1/%2/")
                    .arg(QString::fromLatin1(m_state->host), QString::fromLatin1(m_state->token)));
}

QByteArray PreviewServer::contentType(const QString &name)
{
    static const QList<std::pair<QLatin1String, QByteArray>> Types = {
        {QLatin1String("htm"), "text/html; charset=utf-8"},
        {QLatin1String("html"), "text/html; charset=utf-8"},
        {QLatin1String("gif"), "image/gif"},
        {QLatin1String("jpg"), "image/jpeg"},
        {QLatin1String("jpeg"), "image/jpeg"},
        {QLatin1String("jpe"), "image/jpeg"},
        {QLatin1String("jfif"), "image/jpeg"},
        {QLatin1String("png"), "image/png"},
        {QLatin1String("apng"), "image/apng"},
        {QLatin1String("bmp"), "image/bmp"},
        {QLatin1String("webp"), "image/webp"},
        {QLatin1String("avif"), "image/avif"},
        {QLatin1String("svg"), "image/svg+xml"},
        {QLatin1String("ico"), "image/vnd.microsoft.icon"},
        {QLatin1String("xbm"), "image/x-xbitmap"},
    };
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot >= 0) {
        const QString extension = name.mid(dot + 1).toLower();
        for (const auto &[known, type] : Types) {
            if (extension == known)
                return type;
        }
    }
    // A picture of another kind: the browser tells it by its first bytes.
    return "application/octet-stream";
}
