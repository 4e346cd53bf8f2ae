// SPDX-License-Identifier: MIT

#include "PreviewServer.h"

#include <QFile>
#include <QHostAddress>
#include <QMutex>
#include <QMutexLocker>
#include <QRandomGenerator>
#include <QSemaphore>
#include <QSet>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>

#include <cerrno>
#include <fcntl.h>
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

// One browser's connection: one request, its answer, then the connection is closed.
class Connection : public QObject
{
public:
    Connection(QTcpSocket *socket, std::shared_ptr<PreviewServer::State> state)
        : QObject(socket), m_socket(socket), m_state(std::move(state))
    {
        m_idle.setSingleShot(true);
        m_idle.setInterval(IdleMs);
        QObject::connect(&m_idle, &QTimer::timeout, m_socket, &QTcpSocket::abort);
        QObject::connect(m_socket, &QTcpSocket::readyRead, this, &Connection::onReadyRead);
        QObject::connect(m_socket, &QTcpSocket::bytesWritten, this, &Connection::pump);
        QObject::connect(m_socket, &QTcpSocket::disconnected, m_socket, &QObject::deleteLater);
        QObject::connect(m_socket, &QTcpSocket::errorOccurred, m_socket, &QObject::deleteLater);
        m_idle.start();
    }

    ~Connection() override
    {
        if (m_file >= 0)
            ::close(m_file);
    }

private:
    void onReadyRead()
    {
        if (!m_closing)
            m_idle.start();
        if (m_answered) {
            // Whatever follows the request is not read: the connection ends with the answer.
            m_socket->readAll();
            return;
        }
        m_head += m_socket->read(MaxHeadSize + 4 - m_head.size());
        qsizetype end = m_head.indexOf("\r\n\r\n");
        if (end < 0)
            end = m_head.indexOf("\n\n");
        if (end < 0) {
            if (m_head.size() > MaxHeadSize)
                answer(notFound(false));
            return;
        }
        m_head.truncate(end);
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
        m_socket->write(headers);
        pump();
    }

    // Sends the file's next slices while the connection has taken what went before.
    void pump()
    {
        if (!m_answered || m_closing)
            return;
        m_idle.start();
        while (m_file >= 0 && m_socket->bytesToWrite() < SliceSize) {
            if (m_left == 0) {
                ::close(m_file);
                m_file = -1;
                break;
            }
            QByteArray slice(qMin<qint64>(SliceSize, m_left), Qt::Uninitialized);
            const ssize_t got = ::pread(m_file, slice.data(), size_t(slice.size()), m_offset);
            if (got < 0 && errno == EINTR)
                continue;
            if (got <= 0) {
                // The file ended before its size: the reader must not take a short file for
                // the whole.
                m_socket->abort();
                return;
            }
            slice.truncate(got);
            m_socket->write(slice);
            m_offset += got;
            m_left -= got;
        }
        // Once all is sent, the server says it has finished but goes on taking what the reader
        // still sends, until the reader closes: closed with unread bytes, a connection would
        // be reset, and the reader could lose the answer.
        if (m_file < 0 && !m_closing && m_socket->bytesToWrite() == 0) {
            m_closing = true;
            ::shutdown(int(m_socket->socketDescriptor()), SHUT_WR);
            m_idle.start(LingerMs);
        }
    }

    QTcpSocket *m_socket;
    std::shared_ptr<PreviewServer::State> m_state;
    QTimer m_idle;
    QByteArray m_head;
    bool m_answered = false;
    bool m_closing = false;
    int m_file = -1;
    qint64 m_offset = 0;
    qint64 m_left = 0;
};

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
        QTcpServer server;
        QObject::connect(&server, &QTcpServer::newConnection, &server, [&] {
            while (QTcpSocket *socket = server.nextPendingConnection())
                new Connection(socket, m_state);
        });
        m_state->listening = server.listen(QHostAddress::LocalHost, 0);
        m_state->port = server.serverPort();
        m_state->host = "127.0.0.1:" + QByteArray::number(m_state->port);
        started.release();
        if (m_state->listening)
            exec();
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
