// SPDX-License-Identifier: MIT

#pragma once

#include "HostKeyTrust.h"
#include "ServerAddress.h"
#include "SessionState.h"
#include "UploadOptions.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>

class QFile;
class Secret;
class UploadInteraction;

struct ssh_session_struct;
struct ssh_channel_struct;
struct ssh_event_struct;

// One SFTP connection (version 3, as OpenSSH speaks it) over libssh, kept between the
// operations and opened again by the first one after it broke or was dropped. The server's key
// is checked against the user's known_hosts, an unknown one asked about; the login tries the
// user's keys, then the password. Every operation runs in steps of at most a tenth of a
// second, so that a Cancel stops it at any step, and no server that does not answer is waited
// for longer than the options' limits. A file goes up as OpenSSH's sftp sends one: in requests
// of 32 KB, many of them on their way at once, which alone keeps a fast connection busy.
//
// Each operation throws UploadError in the user's words, EAbort when the user stopped it,
// RemoteFolder::ConnectionLost once a connection that worked is gone, EReadError when the
// local file cannot be read whole, and Refused when the server answers a request with a
// failure.
class SftpSession
{
public:
    // A request the server answered with a failure; `midway` when it refused the writes of a
    // file it had opened.
    struct Refused
    {
        quint32 code;
        QString reason;
        bool midway = false;
    };
    // SFTP's codes for the failures that matter here.
    static constexpr quint32 NoSuchFile = 2;
    static constexpr quint32 PermissionDenied = 3;

    SftpSession(const ServerAddress &address, const QString &user, const Secret &password,
                const UploadOptions &options, UploadInteraction &interaction);
    ~SftpSession();
    SftpSession(const SftpSession &) = delete;
    SftpSession &operator=(const SftpSession &) = delete;

    // Writes the open local file, from its start, to `path`, telling the progress under
    // `shownName`. New files get the server's usual permissions, readable by the Web server.
    void put(const QString &path, QFile &source, const QString &shownName);
    // The size of the file at `path`; nothing when there is none, whatever the server calls it.
    std::optional<qint64> size(const QString &path);
    // A rename that refuses an existing `to`, as every version 3 server does.
    void rename(const QString &from, const QString &to);
    // A rename over an existing `to` in one step. Only where the server offers it.
    void replace(const QString &from, const QString &to);
    bool replacesInOneStep();
    void remove(const QString &path);
    // The room left for the user at `path`; nothing where the server cannot tell it.
    std::optional<qint64> freeSpace(const QString &path);
    // Drops the connection, so that the next operation opens a new one.
    void reconnect();

private:
    struct Reply
    {
        quint8 type = 0;
        QByteArray body;
    };

    // Opens the connection where none is open: the server reached, its key checked, the login
    // done and SFTP started.
    void open();
    // Looks the server's name up on a thread of its own, so that neither a Cancel nor the
    // connect limit waits for a name server that does not answer; libssh, whose own lookup
    // cannot be left, then asks one that has just answered.
    void lookUpName();
    void checkServerKey();
    void logIn();
    // Makes libssh's login `call` until it is done: whether it let the user in.
    bool authenticate(const std::function<int()> &call);
    bool tryKeys();
    bool tryPassword(int methods);
    // Runs `step` until it gives true, waiting at most LookEveryMs between two, and asks
    // before each whether the user goes on. The limit is the connect limit while
    // `connecting`, else the stall limit, counted since the last byte moved.
    void run(const std::function<bool()> &step, bool connecting = false);
    // libssh's answer to a call made without waiting: whether it is done, throwing on a failure.
    bool doneOrAgain(int code, bool connecting);
    // Waits at most LookEveryMs for the socket to bring something or take what waits.
    void waitForSocket();
    // The connection ends midway: the socket is shut first, so that nothing waits for a server
    // that does not answer.
    void drop();
    [[noreturn]] void broken(bool connecting);

    quint32 send(quint8 type, const QByteArray &body);
    // Hands what waits to be sent to the channel, and takes what it received; false when the
    // connection is gone.
    bool pump();
    std::optional<Reply> nextReply();
    // Sends one request and waits for its answer.
    Reply request(quint8 type, const QByteArray &body);
    // The answer to a request that gives a status: throws Refused for a failure.
    void expectStatus(const Reply &reply);
    QByteArray openHandle(const QString &path);
    void closeHandle(const QByteArray &handle);

    ServerAddress m_address;
    QString m_user;
    const Secret &m_password;
    UploadOptions m_options;
    UploadInteraction &m_interaction;
    // The trust in the server's key over the connections of the upload.
    HostKeyTrust m_hostKey;

    ssh_session_struct *m_ssh = nullptr;
    ssh_channel_struct *m_channel = nullptr;
    ssh_event_struct *m_event = nullptr;
    // What is still to be handed to the channel, and what came from it and is not yet read.
    QByteArray m_outgoing;
    QByteArray m_incoming;
    quint32 m_nextId = 1;
    // The extensions of OpenSSH's the server offers.
    bool m_posixRename = false;
    bool m_statvfs = false;
    // Bytes moved in the step just run.
    bool m_moved = false;

    // Asked before each step where set (the progress of the file going up), in place of the
    // progress between the files.
    std::function<bool()> m_look;
    SessionState m_state;
};
