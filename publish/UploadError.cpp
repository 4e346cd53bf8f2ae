// SPDX-License-Identifier: MIT

#include "UploadError.h"

namespace {

QString names(const QStringList &files)
{
    return files.join(QStringLiteral(", "));
}

QString whatWasReplaced(const QStringList &replaced, const QStringList &notReplaced)
{
    if (replaced.isEmpty())
        return QStringLiteral("Nothing on the server was changed: your old files are still "
                              "there as they were");
    QString text = QStringLiteral("These files are already new on the server: ") + names(replaced);
    if (!notReplaced.isEmpty())
        text += QStringLiteral(". These are still the old ones: ") + names(notReplaced);
    return text;
}

} // namespace

UploadError UploadError::noAddress()
{
    return UploadError(QStringLiteral("Please type the address of your server first, for "
                                      "instance sftp://example.org/public_html/"));
}

UploadError UploadError::unknownScheme(const QString &scheme)
{
    return UploadError(QStringLiteral("The server address starts with \"") + scheme +
                       QStringLiteral("://\", which this program cannot upload to. Use an "
                                      "address that starts with sftp://, ftps://, ftp:// or "
                                      "https://"));
}

UploadError UploadError::noHost()
{
    return UploadError(
        QStringLiteral("The server address names no server. Type it as your Web "
                       "host gave it, for instance sftp://example.org/public_html/"));
}

UploadError UploadError::passwordInClear()
{
    return UploadError(QStringLiteral("An address that starts with http:// would send your "
                                      "password unencrypted, so it was not sent. Use the "
                                      "address that starts with https:// instead"));
}

UploadError UploadError::nameDoesNotResolve(const QString &host)
{
    return UploadError(QStringLiteral("No server called ") + host +
                       QStringLiteral(" could be found. Check the spelling of the server "
                                      "address and that you are connected to the Internet"));
}

UploadError UploadError::cannotReach(const QString &host)
{
    return UploadError(QStringLiteral("The server ") + host +
                       QStringLiteral(" could not be reached. Check the server address and "
                                      "your Internet connection, then try again"));
}

UploadError UploadError::wrongLogin()
{
    return UploadError(QStringLiteral("The server did not accept your user name or password. "
                                      "Check both (capital letters count) and try again"));
}

UploadError UploadError::folderMissing(const QString &folder)
{
    return UploadError(QStringLiteral("The folder ") + folder +
                       QStringLiteral(" does not exist on the server. Check the end of the "
                                      "server address, or create the folder first"));
}

UploadError UploadError::folderMissingFromRoot(const QString &host, const QString &folder)
{
    return UploadError(folderMissing(folder).message() +
                       QStringLiteral(". If it lies in your home folder on the server, write ~ "
                                      "before it, as in sftp://") +
                       host + QStringLiteral("/~") + folder);
}

UploadError UploadError::folderNotWritable(const QString &folder)
{
    return UploadError(QStringLiteral("You may not put files in the folder ") + folder +
                       QStringLiteral(" on the server. Check the end of the server address, "
                                      "or ask your Web host which folder is yours"));
}

UploadError UploadError::spaceFull()
{
    return UploadError(QStringLiteral("Your Web space on the server is full. Delete some old "
                                      "files there, or ask your Web host for more space"));
}

UploadError UploadError::stoppedTaking(const QString &name)
{
    return UploadError(QStringLiteral("The server stopped taking ") + name +
                       QStringLiteral(" before it had all of it: your Web space there may be "
                                      "full, or the connection broke off. ") +
                       whatWasReplaced({}, {}) +
                       QStringLiteral(". Make room there if it is full, then try again"));
}

UploadError UploadError::hostKeyChanged(const QString &host)
{
    return UploadError(QStringLiteral("The server ") + host +
                       QStringLiteral(" presented a different key than before. The upload was "
                                      "stopped"));
}

UploadError UploadError::notTrusted(const QString &host, const QString &reason)
{
    return UploadError(QStringLiteral("The server ") + host +
                       QStringLiteral(" could not prove that it really is ") + host +
                       QStringLiteral(" (") + reason +
                       QStringLiteral("). The upload was stopped and your password was not "
                                      "sent"));
}

UploadError UploadError::incomplete(const QString &name)
{
    return UploadError(QStringLiteral("The server did not keep all of ") + name +
                       QStringLiteral(", so the file on the server was left as it was. Please "
                                      "try again"));
}

UploadError UploadError::other(const QString &reason)
{
    return UploadError(QStringLiteral("The upload did not work: ") + reason);
}

UploadError UploadError::connectionBroke(const QStringList &replaced,
                                         const QStringList &notReplaced)
{
    return UploadError(QStringLiteral("The connection to the server broke off. ") +
                       whatWasReplaced(replaced, notReplaced) +
                       QStringLiteral(". Put the page on the Web again once the connection "
                                      "works"));
}

UploadError UploadError::partly(const UploadError &reason, const QStringList &replaced,
                                const QStringList &notReplaced)
{
    if (replaced.isEmpty())
        return reason;
    return UploadError(reason.message() + QStringLiteral(". ") +
                       whatWasReplaced(replaced, notReplaced));
}
