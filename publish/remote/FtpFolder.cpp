// SPDX-License-Identifier: MIT

#include "FtpFolder.h"

#include "UploadInteraction.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

bool isControl(QChar c)
{
    return c.category() == QChar::Other_Control;
}

// A name as a message shows it: each control character as its visible sign, so that a line
// break shows where it lies rather than breaking the message.
QString visible(QString name)
{
    for (QChar &c : name) {
        if (!isControl(c))
            continue;
        if (c.unicode() < 0x20)
            c = QChar(0x2400 + c.unicode());
        else if (c.unicode() == 0x7f)
            c = QChar(0x2421);
        else
            c = QChar::ReplacementCharacter;
    }
    return name;
}

} // namespace

FtpFolder::FtpFolder(const ServerAddress &address, const QString &user, const Secret &password,
                     const UploadOptions &options, UploadInteraction &interaction)
    : m_address(address), m_options(options), m_interaction(interaction),
      m_session(address, user, password, options, interaction, *this)
{
}

void FtpFolder::checkName(const QString &name) const
{
    if (std::none_of(name.cbegin(), name.cend(), isControl))
        return;
    //: %1 is a file's name, its control characters shown as signs such as ␊.
    throw UploadError(QCoreApplication::translate(
                          "Uploader",
                          "The name %1 holds a line break or another control character, which "
                          "an FTP server could take for a command, so nothing was sent. Give "
                          "the file another name, or use an address that starts with sftp://")
                          .arg(visible(name)));
}

void FtpFolder::confirmSending()
{
    if (m_address.protocol() == ServerAddress::Protocol::Ftp &&
        !m_interaction.sendPasswordUnencrypted())
        throw EAbort();
}

void FtpFolder::setOptions(CURL *handle)
{
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "ftp,ftps");
    const bool tls = m_address.protocol() == ServerAddress::Protocol::Ftps;
    if (tls)
        CurlSession::verifyServer(handle, m_options);
    curl_easy_setopt(handle, CURLOPT_USE_SSL, tls ? long(CURLUSESSL_ALL) : long(CURLUSESSL_NONE));
}

void FtpFolder::readResponse(long response)
{
    // A server that runs out of room says so with 452 or 552. vsftpd and others end the data
    // connection and answer 451 ("local error") when a write fails, which often arrives too
    // late to be read: either way it looks like a broken connection.
    if (response == 452 || response == 552)
        throw UploadError::spaceFull();
    if (response == 451)
        throw ConnectionLost();
}

void FtpFolder::readResult(CURLcode result)
{
    // The server answers so when it cannot change into the folder.
    if (result == CURLE_REMOTE_ACCESS_DENIED)
        throw UploadError::folderMissing(m_address.folder());
}

void FtpFolder::put(const QString &name, QFile &source, const QString &shownName)
{
    m_session.put(m_address.curlUrl(name), source, shownName);
}

std::optional<qint64> FtpFolder::size(const QString &name)
{
    return m_session.size(m_address.curlUrl(name), 550);
}

void FtpFolder::runCommands(const QStringList &commands)
{
    // Sent after the change into the folder, so the names are the files' own.
    m_session.runCommands(m_address.curlUrl(), commands, CURLOPT_POSTQUOTE);
}

void FtpFolder::replace(const QString &from, const QString &to)
{
    runCommands({QStringLiteral("RNFR ") + from, QStringLiteral("RNTO ") + to});
}

bool FtpFolder::removeQuietly(const QString &name) noexcept
{
    try {
        runCommands({QStringLiteral("DELE ") + name});
        return true;
    } catch (...) {
    }
    return false;
}

void FtpFolder::explainBrokenWrite(const QString &name, qint64, bool answered)
{
    if (answered)
        throw UploadError::stoppedTaking(name);
}
