// SPDX-License-Identifier: MIT

#include "Uploader.h"

#include "RemoteFolder.h"
#include "UploadError.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QScopeGuard>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Hidden from folder listings, and never the name of a file the page uses.
QString temporaryName()
{
    return QStringLiteral(".vantrel-upload-%1.part")
        .arg(QRandomGenerator::system()->generate64(), 16, 16, QLatin1Char('0'));
}

struct Pending
{
    UploadFile file;
    QString temporary;
    // Open from the check on until it is sent, so that what was checked is what goes up.
    std::shared_ptr<QFile> source = nullptr;
    qint64 size = 0;
};

QStringList namesOf(const QList<Pending> &files, qsizetype from, qsizetype to)
{
    QStringList names;
    for (qsizetype i = from; i < to; ++i)
        names.append(files[i].file.name);
    return names;
}

} // namespace

// Only an ordinary file goes up, opened where it lies: a link beside the page (an unpacked
// archive can hold one to any file of the user's) is never followed, and a pipe or a device
// is never waited on: it is opened without waiting and refused once its kind shows.
std::shared_ptr<QFile> Uploader::openToSend(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    int fd;
    do {
        fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    } while (fd < 0 && errno == EINTR);
    struct stat info;
    if (fd >= 0 && (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) ||
                    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0)) {
        ::close(fd);
        fd = -1;
    }
    auto file = std::make_shared<QFile>();
    if (fd >= 0 && file->open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        return file;
    if (fd >= 0)
        ::close(fd);
    // What lies there, for the message only: the refusal itself came from the open.
    const QFileInfo found(path);
    if (found.isSymLink())
        //: %1 is a file's path, %2 the path its link leads to.
        throw UploadError(QCoreApplication::translate(
                              "Uploader", "%1 is a link to %2. Only ordinary files are put on "
                                          "the Web, so nothing was sent")
                              .arg(path, found.symLinkTarget()));
    if (found.exists() && !found.isFile())
        //: %1 is a file's path.
        throw UploadError(QCoreApplication::translate(
                              "Uploader", "%1 is not an ordinary file but a folder, a device or "
                                          "the like. Only ordinary files are put on the Web, so "
                                          "nothing was sent")
                              .arg(path));
    throw EFOpenError(path);
}

QList<UploadFile> Uploader::inOrder(const QList<UploadFile> &pictures, const UploadFile &page)
{
    QList<UploadFile> files;
    for (const UploadFile &picture : pictures)
        if (picture.name != page.name &&
            std::none_of(files.cbegin(), files.cend(),
                         [&](const UploadFile &f) { return f.name == picture.name; }))
            files.append(picture);
    files.append(page);
    return files;
}

Uploader::Uploader(ServerAddress address, QString user, Secret password, UploadOptions options,
                   UploadInteraction &interaction)
    : m_address(std::move(address)), m_user(std::move(user)), m_password(std::move(password)),
      m_options(std::move(options)), m_interaction(interaction)
{
}

void Uploader::upload(const QList<UploadFile> &pictures, const UploadFile &page)
{
    const auto wipe = qScopeGuard([this] { m_password.clear(); });

    const std::unique_ptr<RemoteFolder> remote =
        RemoteFolder::open(m_address, m_user, m_password, m_options, m_interaction);
    RemoteFolder &folder = *remote;

    QList<Pending> files;
    for (const UploadFile &file : inOrder(pictures, page))
        files.append({file, temporaryName()});
    // Every file is checked before anything is sent.
    for (Pending &pending : files) {
        folder.checkName(pending.file.name);
        pending.source = openToSend(pending.file.localPath);
        pending.size = pending.source->size();
    }

    folder.confirmSending();

    qsizetype sent = 0;
    qsizetype replaced = 0;
    bool sending = false;
    // Gives whether the server answered.
    const auto removeTemporaries = [&] {
        bool answered = false;
        for (qsizetype i = replaced; i < sent; ++i)
            answered = folder.removeQuietly(files[i].temporary) || answered;
        return answered;
    };
    try {
        for (Pending &pending : files) {
            // Counted before it is sent, so that a break midway removes what reached the server.
            ++sent;
            sending = true;
            folder.put(pending.temporary, *pending.source, pending.file.name);
            sending = false;
            if (folder.size(pending.temporary) != pending.size)
                throw UploadError::incomplete(pending.file.name);
        }
        for (Pending &pending : files) {
            folder.replace(pending.temporary, pending.file.name);
            ++replaced;
            if (folder.size(pending.file.name) != pending.size)
                //: Why an upload did not work; %1 is a file's name.
                throw UploadError::other(
                    QCoreApplication::translate("Uploader",
                                                "the server shows %1 with another size than was "
                                                "sent")
                        .arg(pending.file.name));
        }
    } catch (const RemoteFolder::ConnectionLost &) {
        folder.reconnect();
        const bool answered = removeTemporaries();
        if (sending)
            folder.explainBrokenWrite(files[sent - 1].file.name, files[sent - 1].size, answered);
        throw UploadError::connectionBroke(namesOf(files, 0, replaced),
                                           namesOf(files, replaced, files.size()),
                                           folder.leftAside());
    } catch (const UploadError &error) {
        removeTemporaries();
        throw UploadError::partly(error, namesOf(files, 0, replaced),
                                  namesOf(files, replaced, files.size()), folder.leftAside());
    } catch (const EAbort &) {
        removeTemporaries();
        // A Cancel while an old file was moved aside, with a server that did not answer in
        // time to have it put back, leaves it under its hidden name: the user must hear where.
        if (const std::optional<UploadError::Aside> aside = folder.leftAside())
            throw UploadError::partly(UploadError::cancelled(), namesOf(files, 0, replaced),
                                      namesOf(files, replaced, files.size()), aside);
        throw;
    } catch (...) {
        removeTemporaries();
        throw;
    }
}
