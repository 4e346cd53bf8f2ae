// SPDX-License-Identifier: MIT

#include "Uploader.h"

#include "RemoteFolder.h"
#include "UploadError.h"
#include "UploadQuestions.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>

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

Uploader::Uploader(ServerAddress address, QString user, Secret password, UploadOptions options,
                   UploadQuestions &questions)
    : m_address(std::move(address)), m_user(std::move(user)), m_password(std::move(password)),
      m_options(std::move(options)), m_questions(questions)
{
}

void Uploader::upload(const QList<UploadFile> &pictures, const UploadFile &page)
{
    struct Wipe
    {
        Secret &secret;
        ~Wipe() { secret.clear(); }
    } wipe{m_password};

    const ServerAddress::Protocol protocol = m_address.protocol();
    if (protocol == ServerAddress::Protocol::Http && !m_password.isEmpty())
        throw UploadError::passwordInClear();
    if (protocol == ServerAddress::Protocol::Ftp && !m_questions.sendPasswordUnencrypted())
        throw EAbort();

    // Each name once, the page last even when a picture shares its name.
    QList<Pending> files;
    for (const UploadFile &picture : pictures) {
        if (picture.name == page.name)
            continue;
        if (std::none_of(files.cbegin(), files.cend(),
                         [&](const Pending &p) { return p.file.name == picture.name; }))
            files.append({picture, temporaryName()});
    }
    files.append({page, temporaryName()});

    RemoteFolder folder(m_address, m_user, m_password, m_options, m_questions);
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
            pending.size = QFileInfo(pending.file.localPath).size();
            // Counted before it is sent, so that a break midway removes what reached the server.
            ++sent;
            sending = true;
            folder.put(pending.temporary, pending.file.localPath, pending.file.name);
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
        // A server ends a write it has no room for as it ends a broken one. SFTP tells the
        // room left: with the partial file gone, less than the file needs tells which it was.
        // FTP cannot; a server that answers again at once may well be full.
        if (sending) {
            const QString name = files[sent - 1].file.name;
            if (const std::optional<qint64> room = folder.freeSpace())
                if (*room < files[sent - 1].size)
                    throw UploadError::spaceFull();
            if (answered && (protocol == ServerAddress::Protocol::Ftps ||
                             protocol == ServerAddress::Protocol::Ftp))
                throw UploadError::stoppedTaking(name);
        }
        throw UploadError::connectionBroke(namesOf(files, 0, replaced),
                                           namesOf(files, replaced, files.size()),
                                           folder.leftAside());
    } catch (const UploadError &error) {
        removeTemporaries();
        throw UploadError::partly(error, namesOf(files, 0, replaced),
                                  namesOf(files, replaced, files.size()), folder.leftAside());
    } catch (...) {
        removeTemporaries();
        throw;
    }
}
