// SPDX-License-Identifier: MIT

#include "GitPublisher.h"

#include "UploadError.h"
#include "UploadInteraction.h"
#include "Uploader.h"
#include "WipedMemory.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <git2.h>
#include <git2/sys/alloc.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <mutex>

namespace {

// libgit2 keeps the password and the login it builds from it in blocks of its own: its memory
// is wiped as it is freed. It tells each call's place in its sources, which is not needed here.
void *allocate(size_t size, const char *, int)
{
    return std::malloc(size);
}

void *allocateZeroed(size_t count, size_t size, const char *, int)
{
    return std::calloc(count, size);
}

char *copy(const char *text, const char *, int)
{
    return WipedMemory::copy(text, std::strlen(text));
}

char *copyUpTo(const char *text, size_t most, const char *, int)
{
    // The text may lack a terminating null within its first `most` bytes, so the length is looked
    // for only that far.
    return WipedMemory::copy(text, strnlen(text, most));
}

char *copyPart(const char *text, size_t size, const char *, int)
{
    return WipedMemory::copy(text, size);
}

void *reallocate(void *block, size_t size, const char *, int)
{
    return WipedMemory::resize(block, size);
}

void *reallocateArray(void *block, size_t count, size_t size, const char *, int)
{
    size_t total = 0;
    // A product that wrapped round would give a block far smaller than the caller believes. The
    // old block is left as it was, as realloc leaves it on failure.
    if (__builtin_mul_overflow(count, size, &total))
        return nullptr;
    return WipedMemory::resize(block, total);
}

void *allocateArray(size_t count, size_t size, const char *file, int line)
{
    return reallocateArray(nullptr, count, size, file, line);
}

// Filled by position: the order must stay that of the members of git_allocator.
git_allocator wipingAllocator = {allocate,        allocateZeroed, copy,
                                 copyUpTo,        copyPart,       reallocate,
                                 reallocateArray, allocateArray,  WipedMemory::release};

void initialiseGit()
{
    static std::once_flag once;
    std::call_once(once, [] {
        // libgit2 writes to its sockets without MSG_NOSIGNAL: a server that closed the
        // connection (or the watch that shuts a stalled one) would end the whole program with
        // SIGPIPE. Ignored, the write fails with EPIPE and the publish reports the break.
        struct sigaction ignore = {};
        ignore.sa_handler = SIG_IGN;
        sigemptyset(&ignore.sa_mask);
        sigaction(SIGPIPE, &ignore, nullptr);
        // Set before the library starts, so that no block is taken from one allocator and given
        // back to another.
        git_libgit2_opts(GIT_OPT_SET_ALLOCATOR, &wipingAllocator);
        git_libgit2_init();
        // The private repository reads no configuration of the user's or the system's: what
        // it does is this program's alone. The author is read from the user's files apart.
        for (const git_config_level_t level :
             {GIT_CONFIG_LEVEL_PROGRAMDATA, GIT_CONFIG_LEVEL_SYSTEM, GIT_CONFIG_LEVEL_XDG,
              GIT_CONFIG_LEVEL_GLOBAL})
            git_libgit2_opts(GIT_OPT_SET_SEARCH_PATH, level, "");
    });
}

// Makes one of libgit2's free functions the deleter of a unique_ptr. The function is part of the
// type, so the pointer carries no extra data, and a null pointer is never passed to it.
template <typename T, void (*Free)(T *)> struct Freer
{
    void operator()(T *object) const { Free(object); }
};
template <typename T, void (*Free)(T *)> using Owned = std::unique_ptr<T, Freer<T, Free>>;
using Repository = Owned<git_repository, git_repository_free>;
using Remote = Owned<git_remote, git_remote_free>;
using Tree = Owned<git_tree, git_tree_free>;
using Commit = Owned<git_commit, git_commit_free>;
using TreeBuilder = Owned<git_treebuilder, git_treebuilder_free>;
using Config = Owned<git_config, git_config_free>;
using Odb = Owned<git_odb, git_odb_free>;

QByteArray idOf(const git_oid &id)
{
    // One byte more than the hex digits, for the terminating null that git_oid_tostr writes.
    char text[GIT_OID_HEXSZ + 1] = {};
    git_oid_tostr(text, sizeof text, &id);
    return QByteArray(text);
}

// The way back from idOf(): callers pass full hex ids that idOf() made.
git_oid oidOf(const QByteArray &hex)
{
    git_oid id{};
    git_oid_fromstr(&id, hex.constData());
    return id;
}

// What the server answered to a ref as Git's own push tells a branch that moved on.
bool tellsBranchMoved(const QString &status)
{
    // The words are looked for anywhere in the status and in any case, as servers wrap them in
    // text of their own. A match makes push() return false, so that publish() fetches the branch
    // again rather than reporting a refusal.
    for (const char *words : {"non-fast-forward", "fetch first", "stale info", "failed to lock",
                              "failed to update ref"})
        if (status.contains(QLatin1String(words), Qt::CaseInsensitive))
            return true;
    return false;
}

// A name that a tree can hold as one file.
bool isPlainName(const QString &name)
{
    // A slash would mean a folder, and a null character would cut the name short where it is
    // passed on as a C string. The comparison without case also turns away names such as ".GIT",
    // which some file systems take for the repository's own folder.
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) && !name.contains(QChar(0)) &&
           name != QLatin1String(".") && name != QLatin1String("..") &&
           name.compare(QLatin1String(".git"), Qt::CaseInsensitive) != 0;
}

// Text from the user's configuration that cannot break the commit's header line.
QByteArray headerText(QString text)
{
    // Angle brackets enclose the e-mail address in a commit's header and a line break ends the
    // header, so neither may come from the text: "A<b>" followed by a line break becomes "Ab".
    text.remove(QLatin1Char('<'));
    text.remove(QLatin1Char('>'));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text.trimmed().toUtf8();
}

} // namespace

// Where the branch stands on the server, as hex ids of its last commit and of that commit's tree.
// Held as text, it stays usable after the libgit2 objects it was read from are freed.
struct GitPublisher::Tip
{
    QByteArray commit;
    QByteArray tree;
};

// m_hostKey is built from the members, since the parameters are already moved from by then; both
// members must therefore be initialised before it.
GitPublisher::GitPublisher(ServerAddress address, QString user, Secret password,
                           UploadOptions options, UploadInteraction &interaction)
    : m_address(std::move(address)), m_user(std::move(user)), m_password(std::move(password)),
      m_options(std::move(options)), m_interaction(interaction), m_hostKey(m_address, m_options)
{
}

GitPublisher::~GitPublisher() = default;

QString GitPublisher::account() const
{
    // An account written in the address holds over the one given apart; with neither, "git" is the
    // name that SSH Git servers commonly expect.
    if (!m_address.accountInAddress().isEmpty())
        return m_address.accountInAddress();
    return m_user.isEmpty() ? QStringLiteral("git") : m_user;
}

// Starts the count of offered logins afresh. The fetch and the push each log in on their own, so
// without this the push would find the password already used and the keys already passed over.
void GitPublisher::newConnection()
{
    m_loginTried = false;
    m_keyTried = 0;
}

void GitPublisher::setCertificates() const
{
    // The options' authorities (the user's take SSL_CERT_FILE's), else the system's store as
    // Debian keeps it in one file.
    const QByteArray file = m_options.caFile.isEmpty()
                                ? QByteArray("/etc/ssl/certs/ca-certificates.crt")
                                : QFile::encodeName(m_options.caFile);
    // This setting belongs to the whole library, not to one repository, so it is made again for
    // each publish and must come after initialiseGit().
    git_libgit2_opts(GIT_OPT_SET_SSL_CERT_LOCATIONS, file.constData(), nullptr);
}

// Reads all files, then builds a commit on top of the branch's tip in a temporary repository and
// pushes it. Returns the branch used and whether anything had to be sent; every failure leaves as
// an exception.
UploadOutcome GitPublisher::publish(const QList<UploadFile> &pictures, const UploadFile &page)
{
    // Runs on every way out, exceptions included, so the password is kept no longer than this one
    // publish.
    const auto wipe = qScopeGuard([this] { m_password.clear(); });

    initialiseGit();
    // An empty branch is allowed here: fetch() then takes the one the server names as its default.
    if (!m_address.branch().isEmpty()) {
        int valid = 0;
        if (git_reference_name_is_valid(
                &valid, (QStringLiteral("refs/heads/") + m_address.branch()).toUtf8().constData()) <
                0 ||
            !valid)
            throw UploadError::branchNameInvalid(m_address.branch());
    }
    // Each read whole before anything is sent.
    QList<File> files;
    for (const UploadFile &file : Uploader::inOrder(pictures, page)) {
        if (!isPlainName(file.name))
            //: Why an upload did not work; %1 is a file's name.
            throw UploadError::other(QCoreApplication::translate("GitPublisher",
                                                                 "%1 cannot be a file's name in a "
                                                                 "repository")
                                         .arg(file.name));
        const std::shared_ptr<QFile> source = Uploader::openToSend(file.localPath);
        const QByteArray bytes = source->readAll();
        // A read that failed midway, or a file whose size changed meanwhile, shows as a difference
        // here; a part of a file is never committed.
        if (bytes.size() != source->size())
            throw EReadError();
        files.append({file.name, bytes});
        // Kept for fail(), which names the files when the connection breaks.
        m_names.append(file.name);
    }

    setCertificates();
    // The whole set goes in one step, told under the page's name: while the branch is fetched
    // nothing is known of the size (0 of 0), while it is pushed the bytes of the set.
    m_watch.emplace(m_interaction, m_options, page.name);
    // Nothing is asked of the interaction once the publish is over.
    const auto stopWatch = qScopeGuard([this] { m_watch.reset(); });
    for (const File &file : std::as_const(files))
        m_setSize += file.bytes.size();
    if (!m_watch->progress(0, 0))
        throw EAbort();
    // Made for the user alone, and removed whatever happens.
    const QTemporaryDir folder;
    if (!folder.isValid())
        throw UploadError::other(folder.errorString());
    // Declared after the temporary folder and before the remote: destruction runs the other way
    // round, so the remote goes first, then the repository it belongs to, then the folder with its
    // files.
    Repository repository;
    Remote remote;
    {
        git_repository *made = nullptr;
        // The last argument makes the repository bare: trees and commits are written straight to
        // its object store, with no working copy.
        check(git_repository_init(&made, QFile::encodeName(folder.path()).constData(), 1));
        repository.reset(made);
        git_remote *anonymous = nullptr;
        check(git_remote_create_anonymous(&anonymous, made,
                                          m_address.repository().toUtf8().constData()));
        remote.reset(anonymous);
    }
    // Two attempts at most. If the branch moves between the fetch and the push of attempt 0,
    // attempt 1 fetches the new tip and builds the tree and commit on it; if that push is
    // overtaken too, the publish gives up.
    for (int attempt = 0;; ++attempt) {
        const std::optional<Tip> tip = fetch(repository.get(), remote.get());
        const QByteArray newTree = tree(repository.get(), tip, files);
        // A tree's id is derived from its content, so equal ids mean that the branch already holds
        // exactly these files, and an empty commit is avoided.
        if (tip && tip->tree == newTree)
            return {false, m_branch};
        const QByteArray made = commit(repository.get(), newTree, tip);
        git_reference *reference = nullptr;
        const git_oid id = oidOf(made);
        // The 1 lets an existing branch be overwritten: on the second attempt the reference made
        // by the first is still there, and creating it would fail otherwise.
        check(git_reference_create(&reference, repository.get(),
                                   ("refs/heads/" + m_branch.toUtf8()).constData(), &id, 1,
                                   nullptr));
        git_reference_free(reference);
        if (push(remote.get()))
            return {true, m_branch};
        if (attempt > 0)
            throw UploadError::branchKeptMoving(m_branch);
    }
}

// Brings the branch's objects into the repository and returns its tip, or nothing when the server
// has no such branch. It also settles m_branch, which tree-building does not need but the push
// does.
std::optional<GitPublisher::Tip> GitPublisher::fetch(git_repository *repository, git_remote *remote)
{
    // Read by fail(), which words a refused login or a status 403 differently for a fetch and a
    // push.
    m_pushing = false;
    newConnection();
    git_remote_callbacks callbacks = GIT_REMOTE_CALLBACKS_INIT;
    callbacks.credentials = &GitPublisher::credentials;
    callbacks.certificate_check = &GitPublisher::checkCertificate;
    callbacks.sideband_progress = &GitPublisher::serverSaid;
    callbacks.transfer_progress = [](const git_indexer_progress *, void *payload) {
        auto &publisher = *static_cast<GitPublisher *>(payload);
        // A nonzero return from a callback makes libgit2 give up the operation; this is how a
        // Cancel reaches a running transfer.
        return publisher.m_watch->progress(0, 0) ? 0 : GIT_EUSER;
    };
    callbacks.payload = this;
    // The proxy from https_proxy and no_proxy, as for the other protocols.
    git_proxy_options proxy = GIT_PROXY_OPTIONS_INIT;
    proxy.type = GIT_PROXY_AUTO;
    check(git_remote_connect(remote, GIT_DIRECTION_FETCH, &callbacks, &proxy, nullptr));
    // Chosen on the first attempt only, so that a second one stays on the same branch even if the
    // server's default changed in between.
    if (m_branch.isEmpty()) {
        m_branch = m_address.branch();
        git_buf head = GIT_BUF_INIT;
        // An empty repository names no branch to Git's protocol: Pages services take "main".
        if (m_branch.isEmpty() && git_remote_default_branch(&head, remote) == 0)
            m_branch = QString::fromUtf8(head.ptr).remove(
                QRegularExpression(QStringLiteral("^refs/heads/")));
        // Disposed of whether or not it was filled; an untouched buffer is fine here.
        git_buf_dispose(&head);
        if (m_branch.isEmpty())
            m_branch = QStringLiteral("main");
    }
    const QByteArray name = "refs/heads/" + m_branch.toUtf8();
    const git_remote_head **heads = nullptr;
    size_t count = 0;
    check(git_remote_ls(&heads, &count, remote));
    std::optional<git_oid> found;
    // The full name is compared, so neither a tag called "main" nor a branch called "main2" is
    // taken for the branch "main". The id is copied, as the list belongs to the remote.
    for (size_t i = 0; i < count; ++i)
        if (name == heads[i]->name)
            found = heads[i]->oid;
    // A branch that does not exist yet is no error: the files then form a tree of their own and a
    // first commit without a parent, and the push creates the branch.
    if (!found) {
        git_remote_disconnect(remote);
        // Reaching this point means the server accepted what it was offered. The flag is true only
        // if a password was used, and lets fail() tell a login without the right to push from a
        // wrong one.
        m_loginWorked = m_loginTried;
        return std::nullopt;
    }
    git_fetch_options options = GIT_FETCH_OPTIONS_INIT;
    options.callbacks = callbacks;
    options.proxy_opts = proxy;
    // Only the one branch is needed to build on, so no tags are fetched and no FETCH_HEAD is
    // written.
    options.download_tags = GIT_REMOTE_DOWNLOAD_TAGS_NONE;
    options.update_fetchhead = 0;
    // git_strarray wants a writable pointer although the text is not changed; `name` must live
    // until the download is over.
    char *refspec = const_cast<char *>(name.constData());
    const git_strarray refspecs{&refspec, 1};
    check(git_remote_download(remote, &refspecs, &options));
    git_remote_disconnect(remote);
    m_loginWorked = m_loginTried;
    git_commit *tip = nullptr;
    // Possible only after the download, which put the commit into this repository's object store.
    check(git_commit_lookup(&tip, repository, &*found));
    const Commit owned(tip);
    return Tip{idOf(*found), idOf(*git_commit_tree_id(tip))};
}

// Writes the files into the folder the address names, on top of the tip's tree, and returns the id
// of the new root. Entries it does not touch keep their old ids, so the rest of the branch stays
// as it was.
QByteArray GitPublisher::tree(git_repository *repository, const std::optional<Tip> &tip,
                              const QList<File> &files)
{
    // Rebuilds one level and calls itself for the next. For the folder "docs/site" it goes from
    // the root with [docs, site] to docs with [site] and to site with an empty path, where the
    // files are put in; the ids then travel back up. Being recursive, it needs a named
    // std::function.
    const std::function<git_oid(const git_tree *, const QStringList &)> build =
        [&](const git_tree *base, const QStringList &path) {
            git_treebuilder *made = nullptr;
            // A null base gives an empty builder; otherwise the builder starts with all entries of
            // the existing tree.
            check(git_treebuilder_new(&made, repository, base));
            const TreeBuilder builder(made);
            if (path.isEmpty()) {
                for (const File &file : files) {
                    git_oid blob{};
                    check(git_blob_create_from_buffer(&blob, repository, file.bytes.constData(),
                                                      size_t(file.bytes.size())));
                    // Replaces an entry of the same name, so an older version of a file gives way
                    // to the new one.
                    check(git_treebuilder_insert(nullptr, made, file.name.toUtf8().constData(),
                                                 &blob, GIT_FILEMODE_BLOB));
                }
            } else {
                const QByteArray name = path.first().toUtf8();
                Tree inner;
                const git_tree_entry *entry =
                    base ? git_tree_entry_byname(base, name.constData()) : nullptr;
                // Only an entry that is itself a folder is continued. If there is none, or a file
                // has that name, `inner` stays null, the level starts empty and the insert below
                // puts the folder in its place.
                if (entry && git_tree_entry_type(entry) == GIT_OBJECT_TREE) {
                    git_tree *found = nullptr;
                    check(git_tree_lookup(&found, repository, git_tree_entry_id(entry)));
                    inner.reset(found);
                }
                // The inner tree must be written first, as the entry in this one consists of its
                // id.
                const git_oid id = build(inner.get(), path.mid(1));
                check(git_treebuilder_insert(nullptr, made, name.constData(), &id,
                                             GIT_FILEMODE_TREE));
            }
            git_oid written{};
            check(git_treebuilder_write(&written, made));
            return written;
        };
    Tree base;
    if (tip) {
        git_tree *found = nullptr;
        const git_oid id = oidOf(tip->tree);
        check(git_tree_lookup(&found, repository, &id));
        base.reset(found);
    }
    // Empty parts are skipped, so "/docs//site/" gives docs and site, and an empty folder gives an
    // empty path: the files then go into the root.
    return idOf(build(base.get(),
                      m_address.repositoryFolder().split(QLatin1Char('/'), Qt::SkipEmptyParts)));
}

// Returns "name <email>" from the user's Git settings. When the configuration cannot be made or
// holds no name, a fixed name with an empty address is used, so a commit never fails for want of
// an author.
QByteArray GitPublisher::author() const
{
    git_config *made = nullptr;
    QString name;
    QString email;
    if (git_config_new(&made) == 0) {
        const Config config(made);
        // The first file is the user's own and holds over the later ones, as in Git.
        int level = GIT_CONFIG_LEVEL_GLOBAL;
        // Each file gets a level of its own, and a higher level wins in libgit2: the first file
        // takes the global level, 4, the second 3, the third 2.
        for (const QString &file : m_options.gitConfigFiles) {
            if (QFileInfo(file).isFile())
                git_config_add_file_ondisk(made, QFile::encodeName(file).constData(),
                                           git_config_level_t(std::max(1, level)), nullptr, 0);
            // Lowered for a missing file too, so that a file's rank depends on its place in the
            // list alone.
            --level;
        }
        git_buf value = GIT_BUF_INIT;
        if (git_config_get_string_buf(&value, made, "user.name") == 0)
            name = QString::fromUtf8(value.ptr);
        // Disposing also empties the buffer, which makes it ready for the next value.
        git_buf_dispose(&value);
        if (git_config_get_string_buf(&value, made, "user.email") == 0)
            email = QString::fromUtf8(value.ptr);
        git_buf_dispose(&value);
    }
    QByteArray shown = headerText(name);
    // No address that could be taken for the user's own.
    if (shown.isEmpty())
        return "HTML Vantrel <>";
    return shown + " <" + headerText(email) + '>';
}

// Writes the commit as the raw text Git stores and returns its id. No branch points to it yet;
// publish() sets the reference afterwards.
QByteArray GitPublisher::commit(git_repository *repository, const QByteArray &tree,
                                const std::optional<Tip> &tip) const
{
    const QDateTime now = QDateTime::currentDateTime();
    // In minutes, with the sign handled apart so that hours and minutes are both taken from the
    // absolute value. At 5 h 30 min east, 19800 s give 330 and "+0530"; at 3 h 30 min west, -12600
    // s give -210 and "-0330".
    const int offset = now.offsetFromUtc() / 60;
    const QByteArray when = QByteArray::number(now.toSecsSinceEpoch()) + ' ' +
                            (offset < 0 ? '-' : '+') +
                            QStringLiteral("%1%2")
                                .arg(std::abs(offset) / 60, 2, 10, QLatin1Char('0'))
                                .arg(std::abs(offset) % 60, 2, 10, QLatin1Char('0'))
                                .toLatin1();
    const QByteArray person = author() + ' ' + when;
    // The format fixes the order: tree, parent, author, committer, an empty line, the message.
    // Without a tip the parent line is left out, which makes this the branch's first commit.
    QByteArray text = "tree " + tree + '\n';
    if (tip)
        text += "parent " + tip->commit + '\n';
    text += "author " + person + "\ncommitter " + person + "\n\nPut on the Web by HTML Vantrel\n";
    git_odb *made = nullptr;
    check(git_repository_odb(&made, repository));
    const Odb odb(made);
    git_oid id{};
    check(git_odb_write(&id, made, text.constData(), size_t(text.size()), GIT_OBJECT_COMMIT));
    return idOf(id);
}

// Returns true once the server took the commit, false when the branch moved on and a new attempt
// is worth making, and throws for everything else.
bool GitPublisher::push(git_remote *remote)
{
    m_pushing = true;
    // Cleared for each attempt together with the texts below, so that nothing left by an earlier
    // push decides how this one is told.
    m_packing = false;
    newConnection();
    m_refusal.clear();
    m_serverSaid.clear();
    git_push_options options = GIT_PUSH_OPTIONS_INIT;
    options.proxy_opts.type = GIT_PROXY_AUTO;
    options.callbacks.credentials = &GitPublisher::credentials;
    options.callbacks.certificate_check = &GitPublisher::checkCertificate;
    options.callbacks.sideband_progress = &GitPublisher::serverSaid;
    options.callbacks.push_update_reference = &GitPublisher::refUpdated;
    options.callbacks.push_transfer_progress = [](unsigned int current, unsigned int total, size_t,
                                                  void *payload) {
        auto &publisher = *static_cast<GitPublisher *>(payload);
        return publisher.m_watch->progress(current, total) ? 0 : GIT_EUSER;
    };
    options.callbacks.pack_progress = [](int, uint32_t, uint32_t, void *payload) {
        auto &publisher = *static_cast<GitPublisher *>(payload);
        // From here on a break leaves open whether the server took the commit, and fail() says so
        // instead of reporting a plain lost connection.
        publisher.m_packing = true;
        return publisher.m_watch->progress(0, publisher.m_setSize) ? 0 : GIT_EUSER;
    };
    options.callbacks.payload = this;
    // Told before the connection, so that a Cancel then stops the push before it begins.
    if (!m_watch->progress(0, m_setSize))
        throw EAbort();
    // There is no leading plus sign, so the push is not forced: commits that others added
    // meanwhile are never overwritten, but make the push fail as not a fast-forward.
    const QByteArray refspec =
        "refs/heads/" + m_branch.toUtf8() + ":refs/heads/" + m_branch.toUtf8();
    char *text = const_cast<char *>(refspec.constData());
    const git_strarray refspecs{&text, 1};
    const int result = git_remote_push(remote, &refspecs, &options);
    // libgit2 found by itself that the branch moved. After a Cancel or a stall no new attempt may
    // start, so these go on to the ordinary error path.
    if (result == GIT_ENONFASTFORWARD && !m_watch->cancelled() && !m_watch->stalled())
        return false;
    check(result);
    if (m_watch->cancelled())
        throw EAbort();
    // The push can succeed as an exchange while the server refuses the branch itself; that answer
    // arrives through refUpdated().
    if (m_refusal.isEmpty())
        return true;
    if (tellsBranchMoved(m_refusal))
        return false;
    // The server's own message usually says more than the short status, so it is preferred when
    // there is one.
    throw UploadError::branchProtected(m_branch, m_serverSaid.isEmpty() ? m_refusal : m_serverSaid);
}

// A null status means the branch was updated. A refusal is only noted, with 0 returned, so that
// push() can judge it after the exchange has ended in order.
int GitPublisher::refUpdated(const char *, const char *status, void *payload)
{
    if (status)
        static_cast<GitPublisher *>(payload)->m_refusal = QString::fromUtf8(status);
    return 0;
}

int GitPublisher::serverSaid(const char *text, int length, void *payload)
{
    auto &publisher = *static_cast<GitPublisher *>(payload);
    // A hook's own words, without Git's "remote:" progress lines.
    const QString said = QString::fromUtf8(text, length).trimmed();
    // Texts with a percent sign are counters and are skipped. Of several lines the last one that
    // is not empty space around is kept, and later messages replace earlier ones: "a", line break,
    // "b" leaves "b".
    if (!said.isEmpty() && !said.contains(QLatin1Char('%')))
        publisher.m_serverSaid = said.section(QLatin1Char('\n'), -1).trimmed();
    return publisher.m_watch->progress(0, 0) ? 0 : GIT_EUSER;
}

// libgit2 calls this again each time the server refuses what it was given, so each call must offer
// something new or end with an error. Otherwise the same login would be offered over and over.
int GitPublisher::credentials(git_credential **out, const char *, const char *,
                              unsigned int allowed, void *payload)
{
    auto &publisher = *static_cast<GitPublisher *>(payload);
    if (!publisher.m_watch->progress(0, 0))
        return GIT_EUSER;
    const QByteArray account = publisher.account().toUtf8();
    // Asked over SSH when the address itself holds no user; the name alone is wanted here, and a
    // further call asks for the key.
    if (allowed & GIT_CREDENTIAL_USERNAME)
        return git_credential_username_new(out, account.constData());
    if (publisher.m_address.overSsh() && (allowed & GIT_CREDENTIAL_SSH_KEY)) {
        // The agent first, then the user's key files in ssh's order, each once.
        QList<std::pair<QString, QString>> keys;
        const bool agent = !qEnvironmentVariableIsEmpty("SSH_AUTH_SOCK");
        // The list is made anew on each call, while m_keyTried remembers the place in it between
        // calls. A key without a .pub file beside it is offered without one.
        for (const QString &path : publisher.m_options.privateKeys())
            keys.append({path, QFileInfo::exists(path + QStringLiteral(".pub"))
                                   ? path + QStringLiteral(".pub")
                                   : QString()});
        const int attempt = publisher.m_keyTried++;
        if (agent && attempt == 0)
            return git_credential_ssh_key_from_agent(out, account.constData());
        // With an agent, attempt 0 went to the agent, so attempt 1 takes key 0 and attempt 2 key
        // 1; without one, attempt 0 takes key 0. Past the last key, control falls through to the
        // steps below.
        const int index = attempt - (agent ? 1 : 0);
        if (index < keys.size())
            return git_credential_ssh_key_new(
                out, account.constData(),
                keys[index].second.isEmpty() ? nullptr
                                             : QFile::encodeName(keys[index].second).constData(),
                QFile::encodeName(keys[index].first).constData(), nullptr);
    }
    if ((allowed & GIT_CREDENTIAL_USERPASS_PLAINTEXT) && !publisher.m_password.isEmpty() &&
        !publisher.m_loginTried) {
        // Set before the server has judged the password: a second call on this connection means it
        // was refused, and it is not offered again.
        publisher.m_loginTried = true;
        return git_credential_userpass_plaintext_new(out, account.constData(),
                                                     publisher.m_password.data());
    }
    // Reached when nothing is left to offer, also when there was no password or key at all. fail()
    // reads the flag, as the error code alone would look like a Cancel.
    publisher.m_loginRefused = true;
    git_error_set_str(GIT_ERROR_NET, "no login accepted");
    return GIT_EUSER;
}

// Decides whether the server is the right one: a TLS certificate by libgit2's own verdict, an SSH
// host key by m_hostKey, which may ask the user. Zero accepts; the reason for a refusal is stored
// in a member for fail().
int GitPublisher::checkCertificate(git_cert *certificate, int valid, const char *, void *payload)
{
    auto &publisher = *static_cast<GitPublisher *>(payload);
    if (certificate->cert_type != GIT_CERT_HOSTKEY_LIBSSH2) {
        if (valid)
            return 0;
        // libgit2 tells no reason of its TLS library's.
        const git_error *error = git_error_last();
        publisher.m_certificateRefused = error && error->message
                                             ? QString::fromUtf8(error->message)
                                             : QStringLiteral("certificate not verified");
        return GIT_ECERTIFICATE;
    }
    const auto *hostKey = reinterpret_cast<const git_cert_hostkey *>(certificate);
    // The comparison needs the whole key, not just a hash of it, so a connection that gives no raw
    // key is refused.
    if (!(hostKey->type & GIT_CERT_SSH_RAW)) {
        publisher.m_certificateRefused = QStringLiteral("no host key");
        return GIT_ECERTIFICATE;
    }
    // Copied with its length, since the key is binary and may hold null bytes.
    const QByteArray key(hostKey->hostkey, qsizetype(hostKey->hostkey_len));
    // Nothing may be thrown through libgit2: the failure is told once the connection gave up.
    try {
        if (publisher.m_hostKey.known(publisher.m_hostKey.match(key)))
            return 0;
    } catch (const UploadError &) {
        // The exception is stored whole and rethrown by fail(), so the user gets its exact message
        // instead of libgit2's general one.
        publisher.m_hostKeyFailure = std::current_exception();
        return GIT_ECERTIFICATE;
    }
    try {
        // The fetch and the push each connect: the key the user trusted once is not asked
        // again.
        publisher.m_hostKey.trustUnknown(key, [&](const QString &host, int port,
                                                  const QString &type, const QString &fingerprint) {
            return publisher.m_watch->trustUnknownServer(host, port, type, fingerprint);
        });
    } catch (const VantrelError &) {
        publisher.m_hostKeyFailure = std::current_exception();
        return GIT_EUSER;
    }
    return 0;
}

// Turns a failed libgit2 call into the exception the user sees, and never returns. The order
// matters: what the callbacks recorded comes first, because libgit2 reports their refusals only in
// general terms; then come the texts of its messages, and last the class of the error.
void GitPublisher::fail(int code) const
{
    // Read before anything else, as a later libgit2 call could replace it.
    const git_error *error = git_error_last();
    const QString reason =
        error && error->message ? QString::fromUtf8(error->message) : QString::number(code);
    const QString host = m_address.host();
    // A Cancel makes the callbacks return an error of their own, so it is looked at before any
    // other cause.
    if (m_watch && m_watch->cancelled())
        throw EAbort();
    if (m_hostKeyFailure)
        std::rethrow_exception(m_hostKeyFailure);
    if (m_certificateRefused)
        throw UploadError::notTrusted(host, *m_certificateRefused);
    if (m_watch && m_watch->stalled()) {
        // Once the pack goes up, the server may have taken it: either page is there whole.
        if (m_packing)
            throw UploadError::pushBroke();
        // Silence from the very start means the server was never reached; silence after it had
        // answered means the connection broke.
        if (!m_watch->heardFromServer())
            throw UploadError::cannotReach(host);
        throw UploadError::connectionBroke({}, m_names);
    }
    // The login that fetched the branch is refused for the push alone.
    if (m_loginRefused && m_pushing && m_loginWorked && !m_address.overSsh())
        throw UploadError::mayNotPush(m_address.repository());
    if (m_loginRefused) {
        // Over SSH only keys were at stake for the user to check, so the message names the account
        // they were refused for.
        if (m_address.overSsh())
            throw UploadError::sshKeyRefused(account());
        throw UploadError::tokenRefused();
    }
    // The causes below have no error codes of their own and are told by the wording of libgit2's
    // messages; a change in that wording would let them fall through to the general cases.
    if (reason.contains(QLatin1String("failed to resolve address")))
        throw UploadError::nameDoesNotResolve(host);
    if (reason.contains(QLatin1String("failed to connect")))
        throw UploadError::cannotReach(host);
    if (reason.contains(QLatin1String("status code: 404")) ||
        reason.contains(QLatin1String("not found"), Qt::CaseInsensitive) ||
        reason.contains(QLatin1String("does not appear to be a git repository")))
        throw UploadError::repositoryMissing(m_address.repository());
    if (reason.contains(QLatin1String("status code: 401")))
        throw UploadError::tokenRefused();
    // The same status means two things: during the push the login is known but may not write,
    // during the fetch it does not even allow reading.
    if (reason.contains(QLatin1String("status code: 403")))
        throw m_pushing ? UploadError::mayNotPush(m_address.repository())
                        : UploadError::tokenRefused();
    if (error && error->klass == GIT_ERROR_SSL)
        throw UploadError::noSecureConnection(host, reason);
    // A network or SSH error counts as an unreachable server only if nothing was heard from it;
    // otherwise the library's own reason is shown at the end.
    if (error && (error->klass == GIT_ERROR_NET || error->klass == GIT_ERROR_SSH) && m_watch &&
        !m_watch->heardFromServer())
        throw UploadError::cannotReach(host);
    if (error && error->klass == GIT_ERROR_NOMEMORY)
        throw UploadError::outOfMemory(reason);
    throw UploadError::other(reason);
}
