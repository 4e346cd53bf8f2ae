// SPDX-License-Identifier: MIT

#include "SftpFolder.h"

#include <QFile>

SftpFolder::SftpFolder(const ServerAddress &address, const QString &user, const Secret &password,
                       const UploadOptions &options, UploadInteraction &interaction)
    : m_address(address), m_session(address, user, password, options, interaction)
{
}

QString SftpFolder::path(const QString &name) const
{
    // A path below "/~/" is given relative to the home, where the server starts it.
    const QString folder = m_address.folder();
    if (folder.startsWith(QLatin1String("/~/")))
        return folder.mid(3) + name;
    return folder + name;
}

UploadError SftpFolder::refusal(const SftpSession::Refused &refused) const
{
    const QString folder = m_address.folder();
    switch (refused.code) {
    case SftpSession::NoSuchFile:
        // Paths start at the server's root, where Web hosts seldom keep the user's folder.
        if (!folder.startsWith(QLatin1String("/~/")))
            return UploadError::folderMissingFromRoot(m_address.host(), folder);
        return UploadError::folderMissing(folder);
    default:
        return UploadError::folderNotWritable(folder);
    }
}

void SftpFolder::put(const QString &name, QFile &source, const QString &shownName)
{
    try {
        m_session.put(path(name), source, shownName);
    } catch (const SftpSession::Refused &refused) {
        if (!refused.midway)
            throw refusal(refused);
        // A server refuses a write it has no room for as any other: the room left tells it.
        throwIfNoRoom(source.size());
        throw UploadError::stoppedTaking(shownName);
    }
}

std::optional<qint64> SftpFolder::size(const QString &name)
{
    return m_session.size(path(name));
}

bool SftpFolder::holds(const QString &name)
{
    return m_session.size(path(name)).has_value();
}

void SftpFolder::rename(const QString &from, const QString &to)
{
    try {
        m_session.rename(path(from), path(to));
    } catch (const SftpSession::Refused &refused) {
        throw UploadError::stepRefused(m_address.folder(), refused.reason);
    }
}

void SftpFolder::replace(const QString &from, const QString &to)
{
    if (m_session.replacesInOneStep()) {
        try {
            m_session.replace(path(from), path(to));
            return;
        } catch (const ConnectionLost &) {
            // The server may have done it before the break: the temporary name gone and the
            // file in its place is a replacement done, and the folder goes on.
            reconnect();
            if (!holds(from) && holds(to))
                return;
            throw;
        } catch (const SftpSession::Refused &) {
            // A server may offer the step and still refuse it: the road without it is taken.
        }
    }
    if (!size(to)) {
        rename(from, to);
        return;
    }
    const QString aside = from + QStringLiteral(".old");
    // From here until the new file has the name, any failure must not leave the old one aside.
    try {
        rename(to, aside);
        rename(from, to);
    } catch (const EAbort &) {
        settleAside(aside, to);
        throw;
    } catch (...) {
        // The connection may have broken after the server did the last rename: the new file
        // in its place is a replacement done.
        if (settleAside(aside, to))
            return;
        throw;
    }
    removeQuietly(aside);
}

bool SftpFolder::settleAside(const QString &aside, const QString &name) noexcept
{
    // What the server did last may never have been heard of: it is looked at afresh, over a
    // new connection, since the old one may be gone. A second break gets one more try.
    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            reconnect();
            if (!holds(aside))
                return false;
            if (holds(name)) {
                removeQuietly(aside);
                return true;
            }
            rename(aside, name);
            return false;
        } catch (const ConnectionLost &) {
        } catch (...) {
            break;
        }
    }
    m_leftAside = UploadError::Aside{name, aside};
    return false;
}

std::optional<qint64> SftpFolder::freeSpace() noexcept
{
    try {
        const QString folder = path(QString());
        return m_session.freeSpace(folder.isEmpty() ? QStringLiteral(".") : folder);
    } catch (...) {
        return std::nullopt;
    }
}

void SftpFolder::throwIfNoRoom(qint64 size)
{
    if (const std::optional<qint64> room = freeSpace())
        if (*room < size)
            throw UploadError::spaceFull();
}

void SftpFolder::explainBrokenWrite(const QString &, qint64 size, bool)
{
    // The room left tells it: with the partial file gone, less than the file needs.
    throwIfNoRoom(size);
}

bool SftpFolder::removeQuietly(const QString &name) noexcept
{
    try {
        m_session.remove(path(name));
        return true;
    } catch (...) {
    }
    return false;
}
