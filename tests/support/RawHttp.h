// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QMap>
#include <QTcpSocket>
#include <QUrl>

// One HTTP request sent byte for byte as given, as no browser would send it, and the answer
// read to the end of the connection. The caller's thread waits, so the server must run on
// another thread or in another process. Needs Qt's network module.
namespace RawHttp {

struct Answer
{
    // 0 when nothing came: no connection, or it closed without an answer.
    int status = 0;
    // Names in lower case.
    QMap<QByteArray, QByteArray> headers;
    QByteArray body;
    bool refused = false;
};

inline Answer ask(quint16 port, const QByteArray &request, int timeoutMs = 10000)
{
    Answer answer;
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, port);
    if (!socket.waitForConnected(timeoutMs)) {
        answer.refused = socket.error() == QAbstractSocket::ConnectionRefusedError;
        return answer;
    }
    socket.write(request);
    QByteArray all;
    while (socket.state() == QAbstractSocket::ConnectedState && socket.waitForReadyRead(timeoutMs))
        all += socket.readAll();
    all += socket.readAll();
    const qsizetype end = all.indexOf("\r\n\r\n");
    if (end < 0)
        return answer;
    const QList<QByteArray> lines = all.left(end).split('\n');
    const QList<QByteArray> status = lines.constFirst().trimmed().split(' ');
    if (status.size() >= 2 && status[0].startsWith("HTTP/1."))
        answer.status = status[1].toInt();
    for (qsizetype k = 1; k < lines.size(); ++k) {
        const qsizetype colon = lines[k].indexOf(':');
        if (colon > 0)
            answer.headers.insert(lines[k].left(colon).trimmed().toLower(),
                                  lines[k].mid(colon + 1).trimmed());
    }
    answer.body = all.mid(end + 4);
    return answer;
}

// GET (or another method) of `address` with its own host in the Host header unless `host` is
// given.
inline Answer get(const QUrl &address, const QByteArray &method = "GET",
                  const QByteArray &host = {})
{
    const QByteArray own = address.host().toLatin1() + ':' + QByteArray::number(address.port());
    return ask(quint16(address.port()), method + ' ' + address.path(QUrl::FullyEncoded).toLatin1() +
                                            " HTTP/1.1\r\nHost: " + (host.isEmpty() ? own : host) +
                                            "\r\nConnection: close\r\n\r\n");
}

} // namespace RawHttp
