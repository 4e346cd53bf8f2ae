// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QDeadlineTimer>
#include <QJsonObject>
#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>

// A browser driven over its remote debugging pipe: it reads commands from its descriptor 3 and
// writes answers and events to its descriptor 4, each a JSON message ended by a NUL byte; both
// are one end of a socket pair here. Used
// where the command line cannot say what the test needs, as a phone's screen.
class DevToolsPipe
{
public:
    DevToolsPipe() = default;
    ~DevToolsPipe();
    DevToolsPipe(const DevToolsPipe &) = delete;
    DevToolsPipe &operator=(const DevToolsPipe &) = delete;

    // Starts `program` with the pipe's descriptors in place; `arguments` must ask for the
    // pipe (--remote-debugging-pipe).
    bool start(const QString &program, const QStringList &arguments,
               const QProcessEnvironment &environment, QString *error);

    // Sends a command, to the browser or to the page of `session`, and waits for its answer:
    // true with the command's result in `result` (when given), or false with `error` set.
    bool call(const QString &method, const QJsonObject &params, const QString &session,
              QJsonObject *result, QString *error);

    // Waits for an event of the page of `session`, also one that came while a command waited.
    bool waitForEvent(const QString &method, const QString &session, QString *error);

    // Asks the browser to end and waits for it; kills it when it does not.
    void close();

private:
    bool readMessage(QJsonObject *message, const QDeadlineTimer &deadline, QString *error);
    void closeChannel();

    QProcess m_process;
    int m_channel = -1; // this end of the browser's descriptors 3 and 4
    QByteArray m_received;
    QList<QJsonObject> m_events;
    int m_lastId = 0;
};
