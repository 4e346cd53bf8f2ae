// SPDX-License-Identifier: MIT

#pragma once

#include "Errors.h"

#include <QStringList>
#include <optional>

// Why an upload stopped, in words a beginner can act on. The dispatcher adds the full stop.
class UploadError : public VantrelError
{
public:
    using VantrelError::VantrelError;

    // A file of the server's that was moved aside under a hidden name while the new one went
    // in, and could not be put back: the server may show no file of that name.
    struct Aside
    {
        QString name;
        QString hiddenName;
    };

    static UploadError noAddress();
    static UploadError unknownScheme(const QString &scheme);
    static UploadError noHost();
    static UploadError passwordInClear();
    static UploadError nameDoesNotResolve(const QString &host);
    static UploadError cannotReach(const QString &host);
    static UploadError wrongLogin();
    static UploadError folderMissing(const QString &folder);
    // The same for a folder named from the server's root, with the hint to name it in the home.
    static UploadError folderMissingFromRoot(const QString &host, const QString &folder);
    static UploadError folderNotWritable(const QString &folder);
    static UploadError spaceFull();
    // The server ended a file midway but answers again: full, or a short break.
    static UploadError stoppedTaking(const QString &name);
    static UploadError hostKeyChanged(const QString &host);
    // Told only where a Cancel left something the user must know of.
    static UploadError cancelled();
    // The user trusted the server, but its key could not be added to known_hosts.
    static UploadError serverNotRemembered(const QString &file, const QString &reason);
    // The address holds a user name or password other than the one in its box.
    static UploadError twoUserNames(const QString &inAddress, const QString &inBox);
    static UploadError twoPasswords();
    static UploadError notTrusted(const QString &host, const QString &reason);
    // A Git repository's own failures.
    static UploadError folderOutsideRepository(const QString &typed);
    static UploadError branchNameInvalid(const QString &branch);
    static UploadError repositoryMissing(const QString &repository);
    static UploadError tokenRefused();
    static UploadError sshKeyRefused(const QString &account);
    static UploadError mayNotPush(const QString &repository);
    // The server's own check (a hook) refused the branch; `reason` is what it said, if anything.
    static UploadError branchProtected(const QString &branch, const QString &reason);
    // Someone else changed the branch again while the page went up a second time.
    static UploadError branchKeptMoving(const QString &branch);
    // The connection ended while the repository was taking the new page.
    static UploadError pushBroke();
    static UploadError incomplete(const QString &name);
    static UploadError other(const QString &reason);
    // The failures the connection's library can report, each in the program's words; the
    // library's own reason (in English) follows in parentheses.
    static UploadError noEncryption(const QString &host, const QString &reason);
    static UploadError noSecureConnection(const QString &host, const QString &reason);
    static UploadError stepRefused(const QString &folder, const QString &reason);
    static UploadError unclearAnswer(const QString &host, const QString &reason);
    static UploadError outOfMemory(const QString &reason);
    static UploadError unexpected(const QString &reason);
    // The program's upload library could not be loaded: the installation is incomplete.
    static UploadError uploadNotInstalled(const QString &reason);
    // The connection ended before every file was in place: which already are and which are
    // still the old ones (or missing, when they are new), and the one left aside, if any.
    static UploadError connectionBroke(const QStringList &replaced, const QStringList &notReplaced,
                                       const std::optional<Aside> &aside = {});
    // The same words after another reason, for a failure after some files were replaced or
    // one was left aside.
    static UploadError partly(const UploadError &reason, const QStringList &replaced,
                              const QStringList &notReplaced,
                              const std::optional<Aside> &aside = {});
};
