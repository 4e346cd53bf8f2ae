// SPDX-License-Identifier: MIT

#pragma once

#include <QString>
#include <QUrl>

// The "Server address" as the user typed it: the protocol, the server and the folder the page
// goes into. An address without "scheme://" is an SFTP address. Paths are the server's own:
// sftp://example.org/var/www/ is /var/www/, sftp://example.org/~/public_html/ lies in the
// user's home; for FTP they are relative to the folder the login starts in.
class ServerAddress
{
public:
    enum class Protocol
    {
        Sftp,
        Ftps,
        Ftp,
        Https,
        Http
    };

    // Throws UploadError when the text names no server or a protocol this program cannot use.
    static ServerAddress parse(const QString &typed);

    Protocol protocol() const { return m_protocol; }
    QString host() const { return m_url.host(); }
    // The port written in the address; -1 when it names none.
    int port() const { return m_url.port(); }
    // The address as typed, trimmed, for the texts the user reads.
    QString typed() const { return m_typed; }
    // The folder's path on the server, decoded, ending in "/".
    QString folder() const { return m_url.path(); }
    // The address libcurl reaches `name` in the folder at (the folder itself for an empty name).
    QByteArray curlUrl(const QString &name = {}) const;
    // The folder on the Web for a "Address of that folder on the Web" text: an address without
    // a scheme is taken as https://, and the folder always ends in "/". Empty for empty text.
    static QUrl webFolder(const QString &typed);

private:
    Protocol m_protocol = Protocol::Sftp;
    QUrl m_url;
    QString m_typed;
};
