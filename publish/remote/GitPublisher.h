// SPDX-License-Identifier: MIT

#pragma once

#include "ConnectionWatch.h"
#include "HostKeyTrust.h"
#include "Secret.h"
#include "ServerAddress.h"
#include "UploadFile.h"
#include "UploadOptions.h"
#include "UploadOutcome.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <exception>
#include <optional>

class UploadInteraction;
struct git_cert;
struct git_credential;
struct git_remote;
struct git_repository;

// Puts a page and its pictures on a branch of a Git repository, as Pages services publish it,
// through libgit2, in one step: the branch is fetched into a private temporary folder, the
// files replace their earlier copies in the folder inside the repository (no other file is
// touched), one commit is made and pushed. A branch that does not exist yet is made with the
// page alone. A push refused because someone else changed the branch meanwhile is made again
// once on top of that change. When the branch holds the same files already, nothing is
// committed. No program is started; the password goes to libgit2 alone.
//
// HTTPS certificates are checked against the system's store (or the options' authorities),
// SSH host keys against the user's known_hosts by the rules SFTP's follow too (HostKeyTrust).
class GitPublisher
{
public:
    GitPublisher(ServerAddress address, QString user, Secret password, UploadOptions options,
                 UploadInteraction &interaction);
    ~GitPublisher();
    GitPublisher(const GitPublisher &) = delete;
    GitPublisher &operator=(const GitPublisher &) = delete;

    // Throws UploadError, or EAbort when the user stopped it; as Uploader, every file is
    // opened and checked before anything is sent, and the password is overwritten at the end.
    UploadOutcome publish(const QList<UploadFile> &pictures, const UploadFile &page);

    // libgit2's callbacks.
    static int credentials(git_credential **out, const char *url, const char *userFromUrl,
                           unsigned int allowed, void *payload);
    static int checkCertificate(git_cert *certificate, int valid, const char *host, void *payload);
    static int refUpdated(const char *name, const char *status, void *payload);
    static int serverSaid(const char *text, int length, void *payload);

private:
    struct File
    {
        QString name;
        QByteArray bytes;
    };
    struct Tip;

    // The branch's last commit on the server, fetched; nothing when the branch does not exist.
    std::optional<Tip> fetch(git_repository *repository, git_remote *remote);
    // The tree of `tip` with the files put in the repository's folder.
    QByteArray tree(git_repository *repository, const std::optional<Tip> &tip,
                    const QList<File> &files);
    QByteArray commit(git_repository *repository, const QByteArray &tree,
                      const std::optional<Tip> &tip) const;
    // Pushes the branch; false when the server's branch moved since it was fetched.
    bool push(git_remote *remote);
    // The author from the user's Git configuration, else the program's own name.
    QByteArray author() const;
    QString account() const;
    // Throws what libgit2's failure `code` means to the user.
    [[noreturn]] void fail(int code) const;
    void check(int code) const
    {
        if (code < 0)
            fail(code);
    }
    void setCertificates() const;
    // Each connection offers the login and the keys afresh.
    void newConnection();

    ServerAddress m_address;
    QString m_user;
    Secret m_password;
    UploadOptions m_options;
    UploadInteraction &m_interaction;
    // The trust in an SSH server's key over the fetch's and the push's connections.
    HostKeyTrust m_hostKey;
    std::optional<ConnectionWatch> m_watch;
    QStringList m_names;
    QString m_branch;
    // The bytes of the page and its pictures.
    qint64 m_setSize = 0;

    // What the connection tried, and what the last operation learnt.
    bool m_pushing = false;
    // The server told what it holds and the pack for it is being made or sent.
    bool m_packing = false;
    // The login was accepted for the fetch.
    bool m_loginWorked = false;
    bool m_loginTried = false;
    bool m_loginRefused = false;
    int m_keyTried = 0;
    // What the server's key, refused or not trusted, ended the connection with.
    std::exception_ptr m_hostKeyFailure;
    std::optional<QString> m_certificateRefused;
    // The server's refusal of the branch, and what it said meanwhile.
    QString m_refusal;
    QString m_serverSaid;
};
