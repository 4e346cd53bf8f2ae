// SPDX-License-Identifier: MIT

#include "DevToolsPipe.h"

#include <QJsonDocument>

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// A page of the tests loads in well under a second; a browser that says nothing this long
// hangs.
constexpr int AnswerTimeoutMs = 30000;

// The descriptor numbers the browser expects.
constexpr int BrowserReads = 3;
constexpr int BrowserWrites = 4;

// A connected pair whose ends lie above the numbers the child needs, so that placing its end
// there never overwrites another, and closed on exec unless placed. A socket rather than a
// pipe: a command sent to a browser that has gone fails instead of raising SIGPIPE.
bool makeChannel(int ends[2])
{
    int raw[2];
    if (socketpair(AF_UNIX, SOCK_STREAM, 0, raw) != 0)
        return false;
    // F_DUPFD_CLOEXEC takes the lowest free number from 10 up, so ends at 3 and 5 may become 10
    // and 11. If the child's end were 3 itself, dup2() onto 3 would change nothing and leave it
    // closed on exec.
    for (int k = 0; k < 2; ++k) {
        ends[k] = fcntl(raw[k], F_DUPFD_CLOEXEC, 10);
        ::close(raw[k]);
    }
    return ends[0] >= 0 && ends[1] >= 0;
}

} // namespace

// May block while the browser ends. After an explicit close() it normally finds no process and no
// channel left.
DevToolsPipe::~DevToolsPipe()
{
    close();
}

bool DevToolsPipe::start(const QString &program, const QStringList &arguments,
                         const QProcessEnvironment &environment, QString *error)
{
    int ends[2];
    if (!makeChannel(ends)) {
        *error = QStringLiteral("no channel to the browser: %1").arg(qt_error_string(errno));
        return false;
    }
    m_channel = ends[0];
    const int child = ends[1];

    m_process.setProgram(program);
    m_process.setArguments(arguments);
    m_process.setProcessEnvironment(environment);
    // The browser's log is not read; left in a pipe it would fill it and stop the browser.
    m_process.setStandardOutputFile(QProcess::nullDevice());
    m_process.setStandardErrorFile(QProcess::nullDevice());
    // The browser reads and writes its one end; dup2 leaves the copies open across exec.
    m_process.setChildProcessModifier([child] {
        // Runs in the child between fork and exec, where only async-signal-safe calls such as
        // dup2() are allowed. One end serves both numbers because a socket carries data both ways.
        dup2(child, BrowserReads);
        dup2(child, BrowserWrites);
    });
    // The child has its own copies once it is forked, so the parent's is closed next. Kept open,
    // it would hide the browser's exit: readMessage() would see no end of file and wait for its
    // timeout.
    m_process.start();
    ::close(child);
    if (!m_process.waitForStarted(AnswerTimeoutMs)) {
        *error = QStringLiteral("the browser did not start: %1").arg(m_process.errorString());
        closeChannel();
        return false;
    }
    return true;
}

// One command is under way at a time. Messages are read until the answer with this command's id
// comes; events met on the way are kept for waitForEvent(), and answers with another id are
// dropped.
bool DevToolsPipe::call(const QString &method, const QJsonObject &params, const QString &session,
                        QJsonObject *result, QString *error)
{
    const int id = ++m_lastId;
    QJsonObject command{{QStringLiteral("id"), id},
                        {QStringLiteral("method"), method},
                        {QStringLiteral("params"), params}};
    if (!session.isEmpty())
        command.insert(QStringLiteral("sessionId"), session);
    const QByteArray bytes = QJsonDocument(command).toJson(QJsonDocument::Compact) + '\0';
    for (qsizetype written = 0; written < bytes.size();) {
        // send() may take only a part: if 60 of 100 bytes go, the next round sends the 40 from
        // offset 60.
        const ssize_t n = ::send(m_channel, bytes.constData() + written,
                                 size_t(bytes.size() - written), MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            *error = QStringLiteral("%1 could not be sent: %2").arg(method, qt_error_string(errno));
            return false;
        }
        written += n;
    }

    // One deadline for the whole wait; an event that arrives does not renew it.
    const QDeadlineTimer deadline(AnswerTimeoutMs);
    QJsonObject message;
    while (readMessage(&message, deadline, error)) {
        // An event has no id and reads as 0, which never equals a command's, as those count up
        // from 1.
        if (message.value(QStringLiteral("id")).toInt() != id) {
            if (message.contains(QStringLiteral("method")))
                m_events.append(message);
            continue;
        }
        if (message.contains(QStringLiteral("error"))) {
            *error = QStringLiteral("%1 failed: %2")
                         .arg(method,
                              QString::fromUtf8(
                                  QJsonDocument(message.value(QStringLiteral("error")).toObject())
                                      .toJson(QJsonDocument::Compact)));
            return false;
        }
        if (result)
            *result = message.value(QStringLiteral("result")).toObject();
        return true;
    }
    *error = method + QStringLiteral(": ") + *error;
    return false;
}

// Looks through the kept events first, then reads new messages. Events have to be awaited in the
// order they arrive, since those passed over are lost.
bool DevToolsPipe::waitForEvent(const QString &method, const QString &session, QString *error)
{
    const auto matches = [&](const QJsonObject &event) {
        return event.value(QStringLiteral("method")).toString() == method &&
               event.value(QStringLiteral("sessionId")).toString() == session;
    };
    for (qsizetype k = 0; k < m_events.size(); ++k) {
        if (matches(m_events.at(k))) {
            // Drops the match and all before it: waiting for B with A, B, C kept leaves C.
            m_events.remove(0, k + 1);
            return true;
        }
    }
    m_events.clear();
    const QDeadlineTimer deadline(AnswerTimeoutMs);
    QJsonObject message;
    while (readMessage(&message, deadline, error)) {
        if (matches(message))
            return true;
    }
    *error = QStringLiteral("waiting for %1: %2").arg(method, *error);
    return false;
}

// Gives one message per call. A read can bring part of a message or several at once, so bytes
// after the first NUL stay in m_received for the next call, which takes them without touching the
// socket.
bool DevToolsPipe::readMessage(QJsonObject *message, const QDeadlineTimer &deadline, QString *error)
{
    for (;;) {
        const qsizetype end = m_received.indexOf('\0');
        if (end >= 0) {
            const QByteArray text = m_received.left(end);
            m_received.remove(0, end + 1);
            QJsonParseError parseError;
            *message = QJsonDocument::fromJson(text, &parseError).object();
            if (parseError.error != QJsonParseError::NoError) {
                *error = QStringLiteral("the browser sent no JSON: %1")
                             .arg(QString::fromUtf8(text.left(500)));
                return false;
            }
            return true;
        }
        pollfd wait{m_channel, POLLIN, 0};
        // poll() takes a negative timeout as endless, hence the lower bound of 0.
        const int ready = poll(&wait, 1, int(qMax<qint64>(0, deadline.remainingTime())));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready == 0) {
            *error = QStringLiteral("no answer within %1 s").arg(AnswerTimeoutMs / 1000);
            return false;
        }
        char buffer[65536];
        const ssize_t n = ::read(m_channel, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        // A read of 0 bytes is the end of the stream: the other end has been closed.
        if (n <= 0) {
            *error = QStringLiteral("the browser closed its pipe");
            return false;
        }
        m_received.append(buffer, n);
    }
}

// The answer to Browser.close is optional, as the browser may hang up before giving it, so its
// error is ignored. What counts is the exit, awaited for 10 s before the process is killed.
void DevToolsPipe::close()
{
    if (m_process.state() != QProcess::NotRunning) {
        QString ignored;
        if (m_channel >= 0)
            call(QStringLiteral("Browser.close"), {}, {}, nullptr, &ignored);
        if (!m_process.waitForFinished(10000)) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }
    closeChannel();
}

void DevToolsPipe::closeChannel()
{
    if (m_channel >= 0)
        ::close(m_channel);
    // Marks the channel as closed, so that a second call cannot close a descriptor that has since
    // been given the same number.
    m_channel = -1;
}
