// SPDX-License-Identifier: MIT

#pragma once

#include <QMutex>
#include <QSemaphore>
#include <QString>
#include <QStringList>
#include <QThread>
#include <QUrl>
#include <chrono>

// A small Web server for the tests: it serves the files of one directory on 127.0.0.1, as
// many static hosts do, with a content type that names no character set ("text/html" for a
// page). It runs in a thread of its own, so that a browser the test waits for can load from
// it; it answers at most `maxRequests` requests and stops by itself after `lifetime`, at the
// latest when the object goes.
class LocalHttpServer : public QThread
{
public:
    explicit LocalHttpServer(const QString &directory,
                             std::chrono::milliseconds lifetime = std::chrono::seconds(90),
                             int maxRequests = 50);
    ~LocalHttpServer() override;

    // Starts listening; false when no port could be had.
    bool begin();

    // The address of a file of the directory.
    QUrl url(const QString &fileName) const;

    // What was asked, one line per request ("GET /page.htm 200").
    QStringList requests() const;

    static QByteArray contentType(const QString &fileName);

protected:
    void run() override;

private:
    QByteArray answer(const QByteArray &request);

    QString m_directory;
    std::chrono::milliseconds m_lifetime;
    int m_maxRequests;
    quint16 m_port = 0;
    QSemaphore m_ready;
    mutable QMutex m_mutex;
    QStringList m_requests;
};
