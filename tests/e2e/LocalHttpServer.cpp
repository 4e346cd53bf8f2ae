// SPDX-License-Identifier: MIT

#include "LocalHttpServer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

namespace {
// A request line and its headers; a test's browser sends a few hundred bytes.
constexpr qsizetype MaxRequestSize = 64 * 1024;
} // namespace

LocalHttpServer::LocalHttpServer(const QString &directory, std::chrono::milliseconds lifetime,
                                 int maxRequests)
    : m_directory(directory), m_lifetime(lifetime), m_maxRequests(maxRequests)
{
}

// The thread uses this object's members until run() returns, so it has to end before they are
// destroyed; quit() ends its event loop and wait() joins it.
LocalHttpServer::~LocalHttpServer()
{
    quit();
    wait();
}

bool LocalHttpServer::begin()
{
    start();
    // run() tells once it listens, or has failed to.
    m_ready.acquire();
    return m_port != 0;
}

// Valid only after begin() has succeeded, since the port is not known earlier.
QUrl LocalHttpServer::url(const QString &fileName) const
{
    QUrl address;
    address.setScheme(QStringLiteral("http"));
    address.setHost(QStringLiteral("127.0.0.1"));
    address.setPort(m_port);
    address.setPath(QLatin1Char('/') + fileName);
    return address;
}

QStringList LocalHttpServer::requests() const
{
    // Returns a copy made under the lock, because answer() appends to the list in the server's
    // thread.
    QMutexLocker lock(&m_mutex);
    return m_requests;
}

QByteArray LocalHttpServer::contentType(const QString &fileName)
{
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (suffix == QLatin1String("htm") || suffix == QLatin1String("html"))
        return "text/html";
    if (suffix == QLatin1String("gif"))
        return "image/gif";
    if (suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg"))
        return "image/jpeg";
    return "application/octet-stream";
}

QByteArray LocalHttpServer::answer(const QByteArray &request)
{
    // "GET /a%20b.htm?x=1 HTTP/1.1" gives the path "/a b.htm" and the name "a b.htm". Decoding
    // comes before the checks below, so an encoded slash or ".." is caught too. A method other
    // than GET leaves the path empty, which ends in a 404.
    const QList<QByteArray> words = request.left(request.indexOf("\r\n")).split(' ');
    const QString path =
        words.size() >= 2 && words.at(0) == "GET"
            ? QUrl::fromPercentEncoding(words.at(1)).section(QLatin1Char('?'), 0, 0)
            : QString();
    const QString name = path.mid(1);
    QFile file(QDir(m_directory).filePath(name));
    // Only the directory's own files: no way up, no way into another folder.
    const bool found = path.startsWith(QLatin1Char('/')) && !name.isEmpty() &&
                       !name.contains(QLatin1Char('/')) && name != QLatin1String("..") &&
                       file.open(QIODevice::ReadOnly);
    {
        // Requests answered with 404 are recorded as well, with the decoded path and no query.
        QMutexLocker lock(&m_mutex);
        m_requests << QStringLiteral("GET %1 %2").arg(path, found ? "200" : "404");
    }
    if (!found)
        return "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
    const QByteArray body = file.readAll();
    return "HTTP/1.1 200 OK\r\nContent-Type: " + contentType(name) +
           "\r\nContent-Length: " + QByteArray::number(body.size()) +
           "\r\nConnection: close\r\n\r\n" + body;
}

void LocalHttpServer::run()
{
    // Created here rather than in the constructor so that it belongs to this thread and its
    // signals are handled by exec().
    QTcpServer server;
    // Port 0 lets the system pick a free one, so servers running side by side do not collide.
    if (!server.listen(QHostAddress::LocalHost, 0)) {
        m_ready.release();
        return;
    }
    int served = 0;
    QObject::connect(&server, &QTcpServer::newConnection, &server, [&] {
        while (QTcpSocket *socket = server.nextPendingConnection()) {
            QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, &served] {
                // peek() leaves the bytes in the socket, so a request that arrives in pieces is
                // seen from its start each time. It is answered once the blank line after the
                // headers is there or 64 KiB have come.
                const QByteArray request = socket->peek(MaxRequestSize);
                if (!request.contains("\r\n\r\n") && request.size() < MaxRequestSize)
                    return;
                socket->readAll();
                socket->write(answer(request));
                // Closes only after the written answer has gone out; the disconnected signal then
                // deletes the socket.
                socket->disconnectFromHost();
                if (++served >= m_maxRequests)
                    quit();
            });
        }
    });
    // Ends the thread even if fewer than m_maxRequests requests ever come.
    QTimer::singleShot(m_lifetime, &server, [this] { quit(); });
    // Has to be set before the release, as begin() reads it as soon as it wakes.
    m_port = server.serverPort();
    m_ready.release();
    exec();
}
