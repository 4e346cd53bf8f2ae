// SPDX-License-Identifier: MIT

#pragma once

#include <QString>
#include <QUrl>

// The "Server address" as the user typed it: the protocol, the server and the folder the page
// goes into. An address without "scheme://" is an SFTP address. Paths are the server's own:
// sftp://example.org/var/www/ is /var/www/, sftp://example.org/~/public_html/ lies in the
// user's home; for FTP they are relative to the folder the login starts in.
//
// A Git repository is named as Git names it: https://host/owner/page.git,
// ssh://git@host/owner/page.git or git@host:owner/page.git; what follows ".git" is the folder
// inside the repository ("https://host/owner/page.git/docs" puts the page in docs/). The page
// goes to a branch, which the user gives in a box of its own.
class ServerAddress
{
public:
    enum class Protocol
    {
        Sftp,
        Ftps,
        Ftp,
        Https,
        Http,
        Git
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
    // Whether `typed` names a Git repository, as parse() would take it.
    static bool isGitRepository(const QString &typed);
    // For a Git repository: the repository's own address, as Git reaches it (the folder after
    // ".git" left out, no login but the SSH account of the short form); whether it is reached
    // over SSH; the account the address names (the short form's "git"), empty when it names
    // none; and the folder inside it, relative and ending in "/", empty for the top.
    QString repository() const { return m_repository; }
    bool overSsh() const { return m_overSsh; }
    QString accountInAddress() const { return m_account; }
    QString repositoryFolder() const { return m_repositoryFolder; }
    // The branch the page goes to; empty for the repository's default branch.
    QString branch() const { return m_branch; }
    void setBranch(const QString &branch) { m_branch = branch.trimmed(); }

    // The folder on the Web for a "Address of that folder on the Web" text: an address without
    // a scheme is taken as https://, and the folder always ends in "/". Empty for empty text.
    static QUrl webFolder(const QString &typed);

private:
    Protocol m_protocol = Protocol::Sftp;
    // Takes a Git repository's parts from the address; false when it names none.
    bool parseRepository();

    QUrl m_url;
    QString m_typed;
    QString m_repository;
    bool m_overSsh = false;
    QString m_account;
    QString m_repositoryFolder;
    QString m_branch;
};
