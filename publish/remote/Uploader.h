// SPDX-License-Identifier: MIT

#pragma once

#include "Secret.h"
#include "ServerAddress.h"
#include "UploadFile.h"
#include "UploadOptions.h"

#include <QList>
#include <QString>
#include <memory>

class QFile;

class UploadInteraction;

// Puts a page and its pictures into a folder on the server so that visitors never meet a
// partial one: every file first goes up under a temporary name and its size is checked;
// only when all are there are they renamed over the old ones, the pictures first and the page
// last. A failure or a Cancel before that removes the temporary files and leaves the server as
// it was; a break during the renames says which files are new and which are still old.
class Uploader
{
public:
    Uploader(ServerAddress address, QString user, Secret password, UploadOptions options,
             UploadInteraction &interaction);

    // Throws UploadError, or EAbort when the user stopped it (Cancel, a No to a question). Each
    // file is opened and checked before anything is sent: one that is not an ordinary file, or
    // over FTP one whose name could break a command, is refused by name, and one that cannot be
    // opened raises EFOpenError. The password is overwritten at the end, whatever happened.
    void upload(const QList<UploadFile> &pictures, const UploadFile &page);

    // The local file opened for sending, if it is an ordinary file and no link; throws
    // UploadError naming it otherwise, EFOpenError when it cannot be opened.
    static std::shared_ptr<QFile> openToSend(const QString &path);
    // The files to send: each name once, the page last even when a picture shares its name.
    static QList<UploadFile> inOrder(const QList<UploadFile> &pictures, const UploadFile &page);

private:
    ServerAddress m_address;
    QString m_user;
    Secret m_password;
    UploadOptions m_options;
    UploadInteraction &m_interaction;
};
