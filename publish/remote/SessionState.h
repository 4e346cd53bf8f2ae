// SPDX-License-Identifier: MIT

#pragma once

#include <QElapsedTimer>
#include <QString>
#include <functional>

class UploadError;
class UploadInteraction;
struct UploadOptions;

// What a session with one server keeps across the operations of an upload, whichever library
// carries it (libcurl, libssh): the user's Cancel, after which only a brief clearing up goes
// on; the time limits; whether a connection ever worked, so that a later failure is told as a
// broken connection; and whether a new one found no server answering, which is then not asked
// again in this upload, as the clearing up after it would only wait for the same limit once
// more.
class SessionState
{
public:
    SessionState(UploadInteraction &interaction, const UploadOptions &options, const QString &host);

    // Asked while an operation runs, with `ask` telling whether the user goes on (the
    // interaction's progress between the files where it is empty): false once the user
    // cancelled and the clearing up after it has had its moment.
    bool goOn(const std::function<bool()> &ask = {});
    bool cancelled() const { return m_cancelled.isValid(); }
    // Throws before an operation where none may start: the server did not answer before, or
    // the clearing up after a Cancel is over.
    void checkStart() const;
    // How long a step may wait for the server: the connect limit while a new connection is
    // made, else the limit of a transfer that stands still.
    qint64 limitMs(bool connecting) const { return connecting ? m_connectMs : m_stallMs; }

    bool connected() const { return m_connected; }
    void setConnected() { m_connected = true; }
    void setUnreachable() { m_unreachable = true; }
    // Throws RemoteFolder::ConnectionLost where a connection has worked, else `error`.
    [[noreturn]] void fail(const UploadError &error) const;
    // The same with the error of a server that could not be reached.
    [[noreturn]] void failUnreached() const;

private:
    UploadInteraction &m_interaction;
    QString m_host;
    qint64 m_connectMs;
    qint64 m_stallMs;
    bool m_connected = false;
    bool m_unreachable = false;
    // Since when the user cancelled; invalid while the upload goes on.
    QElapsedTimer m_cancelled;
};
