// SPDX-License-Identifier: MIT

#pragma once

#include "ServerAddress.h"
#include "SessionState.h"
#include "UploadOptions.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <curl/curl.h>
#include <memory>
#include <optional>

class QFile;
class Secret;
class UploadInteraction;

// One connection to an FTP, FTPS or WebDAV server through libcurl, kept between the
// operations, and what the folders of these protocols share: the settings each operation
// starts from, the run of an operation in steps of a tenth of a second (so that a Cancel stops
// it at any step and no server that does not answer is waited for longer than the options'
// limits), the file being sent, the connections' sockets, and what a failure means. Each
// operation throws UploadError in the user's words, EAbort when the user stopped it, or
// RemoteFolder::ConnectionLost once the connection is gone. What differs between the
// protocols is asked of its Rules.
class CurlSession
{
public:
    // What a protocol adds to the session. Each is called while an operation is set up or
    // once it ended.
    class Rules
    {
    public:
        virtual ~Rules() = default;
        // The protocol's own settings, set on every operation after the shared ones.
        virtual void setOptions(CURL *handle) = 0;
        // An operation that ended well with the server's `response`: throws where the
        // protocol reads it as a failure.
        virtual void readAnswer(long) {}
        // Throws what the server's `response` tells the protocol, before a break is looked for.
        virtual void readResponse(long) {}
        // Throws what the protocol reads into libcurl's `result` where it differs from what
        // the code tells in general.
        virtual void readResult(CURLcode) {}
    };

    CurlSession(const ServerAddress &address, const QString &user, const Secret &password,
                const UploadOptions &options, UploadInteraction &interaction, Rules &rules);
    ~CurlSession();
    CurlSession(const CurlSession &) = delete;
    CurlSession &operator=(const CurlSession &) = delete;

    // Writes the open local file, from its start, to `url`, telling the progress under
    // `shownName`. Throws EReadError when it cannot be read whole.
    void put(const QByteArray &url, QFile &source, const QString &shownName);
    // The size of the file at `url`; nothing when there is no such file, which the server
    // tells with the answer `missing`.
    std::optional<qint64> size(const QByteArray &url, long missing);
    // Runs `commands` at `url` as the option `where` of libcurl sends them.
    void runCommands(const QByteArray &url, const QStringList &commands, CURLoption where);
    // An HTTP request with no body.
    void request(const char *method, const QByteArray &url, const QList<QByteArray> &headers);
    // Drops the connection, so that the next operation opens a new one.
    void reconnect();

    // The settings of a connection encrypted with TLS, the server's certificate checked.
    static void verifyServer(CURL *handle, const UploadOptions &options);
    static void setText(CURL *handle, CURLoption option, const QString &text);

private:
    struct Curl;

    // The server's answer to the last operation.
    long response() const;
    // The size the server told in the last operation; nothing when it told none.
    std::optional<qint64> contentLength() const;
    // Sets the shared settings up for a new operation.
    CURL *prepare();
    void perform(bool transfer);

    ServerAddress m_address;
    QString m_user;
    const Secret &m_password;
    UploadOptions m_options;
    UploadInteraction &m_interaction;
    Rules &m_rules;
    std::unique_ptr<Curl> m_curl;
    SessionState m_state;
};
