// SPDX-License-Identifier: MIT

#include "UploadError.h"

#include <QCoreApplication>

namespace {

// Joins names as they stand: a.png and b.png give "a.png, b.png", a single name gets no comma. An
// empty list would give an empty string and leave a sentence with nothing after its colon, so both
// callers test for that first.
QString names(const QStringList &files)
{
    return files.join(QStringLiteral(", "));
}

QString whatWasReplaced(const QStringList &replaced, QStringList notReplaced,
                        const std::optional<UploadError::Aside> &aside = {})
{
    // A file set aside may be missing under its own name, so it must not also be listed among the
    // old ones still in place. If the list does not hold the name, nothing is removed.
    if (aside)
        notReplaced.removeAll(aside->name);
    // An empty `replaced` is not enough to say that nothing changed: with a file set aside, the
    // server already differs from what it was. `notReplaced` plays no part here, since this
    // sentence covers the old files as a whole.
    if (replaced.isEmpty() && !aside)
        return QCoreApplication::translate("UploadError",
                                           "Nothing on the server was changed: your old files "
                                           "are still there as they were");
    // Stays empty until a first sentence is written; the later steps test it to know whether they
    // must put a full stop and a space before their own.
    QString text;
    if (!replaced.isEmpty())
        //: %1 lists the names of the files, separated by commas.
        text = QCoreApplication::translate("UploadError",
                                           "These files are already new on the server: %1")
                   .arg(names(replaced));
    // The same sentence exists twice as a text to translate, alone and with a leading ". ",
    // because it comes first when no file was replaced but one was set aside. A change to one
    // wording needs the same change to the other, and to the translations of both.
    if (!notReplaced.isEmpty()) {
        if (text.isEmpty())
            //: %1 lists the names of the files, separated by commas.
            text = QCoreApplication::translate("UploadError", "These are still the old ones: %1")
                       .arg(names(notReplaced));
        else
            //: %1 lists the names of the files, separated by commas.
            text += QCoreApplication::translate("UploadError", ". These are still the old ones: %1")
                        .arg(names(notReplaced));
    }
    // Comes last and can be the whole text: with no file replaced and the aside the only old one,
    // both lists are empty by now and no ". " is put before it.
    if (aside) {
        if (!text.isEmpty())
            text += QStringLiteral(". ");
        //: %1 is a file's name, %2 the hidden name its old copy has on the server.
        text += QCoreApplication::translate("UploadError",
                                            "The old %1 could not be put back in its place: if "
                                            "the server shows no %1, the old one is there under "
                                            "the hidden name %2")
                    .arg(aside->name, aside->hiddenName);
    }
    // Ends without a full stop. connectionBroke() and stoppedTaking() write their own after the %1
    // this fills.
    return text;
}

} // namespace

UploadError UploadError::noAddress()
{
    return UploadError(QCoreApplication::translate(
        "UploadError", "Please type the address of your server first, for instance "
                       "sftp://example.org/public_html/"));
}

UploadError UploadError::unknownScheme(const QString &scheme)
{
    //: %1 is the start of the typed address, as "http".
    return UploadError(QCoreApplication::translate(
                           "UploadError",
                           "The server address starts with \"%1://\", which this program cannot "
                           "upload to. Use an address that starts with sftp://, ftps://, ftp:// "
                           "or https://")
                           .arg(scheme));
}

UploadError UploadError::noHost()
{
    return UploadError(QCoreApplication::translate(
        "UploadError", "The server address names no server. Type it as your Web host gave it, "
                       "for instance sftp://example.org/public_html/"));
}

UploadError UploadError::passwordInClear()
{
    return UploadError(QCoreApplication::translate(
        "UploadError", "An address that starts with http:// would send your password "
                       "unencrypted, so it was not sent. Use the address that starts with "
                       "https:// instead"));
}

// For a name that has no address at all; cannotReach() is for a server that could not be reached,
// where the spelling is only one of the possible causes.
UploadError UploadError::nameDoesNotResolve(const QString &host)
{
    //: %1 is the server's name.
    return UploadError(QCoreApplication::translate(
                           "UploadError", "No server called %1 could be found. Check the "
                                          "spelling of the server address and that you are "
                                          "connected to the Internet")
                           .arg(host));
}

UploadError UploadError::cannotReach(const QString &host)
{
    //: %1 is the server's name.
    return UploadError(QCoreApplication::translate(
                           "UploadError", "The server %1 could not be reached. Check the server "
                                          "address and your Internet connection, then try again")
                           .arg(host));
}

UploadError UploadError::wrongLogin()
{
    return UploadError(QCoreApplication::translate(
        "UploadError", "The server did not accept your user name or password. Check both "
                       "(capital letters count) and try again"));
}

// folderMissingFromRoot() continues this message with a sentence of its own that starts with ". ",
// so a full stop added at the end here would show up twice there.
UploadError UploadError::folderMissing(const QString &folder)
{
    //: %1 is the folder's path on the server.
    return UploadError(QCoreApplication::translate(
                           "UploadError", "The folder %1 does not exist on the server. Check the "
                                          "end of the server address, or create the folder first")
                           .arg(folder));
}

UploadError UploadError::folderMissingFromRoot(const QString &host, const QString &folder)
{
    //: Follows the sentence that the folder does not exist; %1 is the address to write instead.
    return UploadError(folderMissing(folder).message() +
                       QCoreApplication::translate("UploadError",
                                                   ". If it lies in your home folder on the "
                                                   "server, write ~ before it, as in %1")
                           .arg(QStringLiteral("sftp://") + host + QStringLiteral("/~") + folder));
}

UploadError UploadError::folderNotWritable(const QString &folder)
{
    //: %1 is the folder's path on the server.
    return UploadError(
        QCoreApplication::translate("UploadError",
                                    "You may not put files in the folder %1 on the server. Check "
                                    "the end of the server address, or ask your Web host which "
                                    "folder is yours")
            .arg(folder));
}

UploadError UploadError::spaceFull()
{
    return UploadError(QCoreApplication::translate(
        "UploadError", "Your Web space on the server is full. Delete some old files there, or "
                       "ask your Web host for more space"));
}

// Calls whatWasReplaced() with empty lists to get its sentence that nothing was changed, so this
// fits only a failure before the first file has been replaced.
UploadError UploadError::stoppedTaking(const QString &name)
{
    //: %1 is a file's name; %2 says that nothing on the server was changed.
    return UploadError(QCoreApplication::translate(
                           "UploadError", "The server stopped taking %1 before it had all of "
                                          "it: your Web space there may be full, or the "
                                          "connection broke off. %2. Make room there if it is "
                                          "full, then try again")
                           .arg(name, whatWasReplaced({}, {})));
}

// Says nothing of files already replaced; partly() can add that when the upload is cancelled
// midway.
UploadError UploadError::cancelled()
{
    return UploadError(QCoreApplication::translate("UploadError", "You cancelled the upload"));
}

// Matches KnownHosts::Match::Changed, a host listed with other keys only. A host not listed at all
// is Unknown there, and this text would be wrong for it.
UploadError UploadError::hostKeyChanged(const QString &host)
{
    //: %1 is the server's name.
    return UploadError(QCoreApplication::translate(
                           "UploadError",
                           "The server %1 presented a different key than before. The upload "
                           "was stopped")
                           .arg(host));
}

// Both values go into one arg() call, which fills %1 and %2 together. With two calls in a row, a
// "%2" inside the file's path would be replaced by the reason. The other texts here with two
// values rely on the same.
UploadError UploadError::serverNotRemembered(const QString &file, const QString &reason)
{
    //: %1 is the path of the user's known_hosts file; %2 the reason the system gave.
    return UploadError(QCoreApplication::translate(
                           "UploadError", "The server's key could not be added to %1 (%2), so "
                                          "nothing was sent. Check that you may write there, "
                                          "then try again")
                           .arg(file, reason));
}

UploadError UploadError::twoUserNames(const QString &inAddress, const QString &inBox)
{
    //: %1 is the user name written in the server address, %2 the one in the User name box.
    return UploadError(QCoreApplication::translate(
                           "UploadError", "The server address holds the user name %1, but the "
                                          "box User name holds %2. Write the user name in "
                                          "the box User name only")
                           .arg(inAddress, inBox));
}

// Takes no arguments, unlike twoUserNames(), which quotes both names: neither password can get
// into a message this way.
UploadError UploadError::twoPasswords()
{
    return UploadError(QCoreApplication::translate(
        "UploadError", "The server address holds a password that differs from the one in the "
                       "box Password, so nothing was sent. Write the password in the box "
                       "Password only"));
}

// %1 stands twice in the text and the one arg() call fills both. It must be raised before the
// login, as it states that the password was not sent.
UploadError UploadError::notTrusted(const QString &host, const QString &reason)
{
    //: %1 is the server's name; %2 the reason the connection's library gave, in English.
    return UploadError(QCoreApplication::translate(
                           "UploadError", "The server %1 could not prove that it really is %1 "
                                          "(%2). The upload was stopped and your password was "
                                          "not sent")
                           .arg(host, reason));
}

// Thrown by parseRepository() for a segment ".." or ".git", in any case, after the repository's
// own: page.git/docs/../x is refused for its "..". Empty segments and "." are dropped before that
// test and do not lead here.
UploadError UploadError::folderOutsideRepository(const QString &typed)
{
    //: %1 is the server address as the user typed it.
    return UploadError(QCoreApplication::translate(
                           "UploadError", "The server address %1 names a folder outside the "
                                          "repository. Write the folder after \".git\" without "
                                          "\"..\" or \".git\" in it")
                           .arg(typed));
}

// Leaving the box empty is a real way out, because an empty ServerAddress::branch() stands for the
// repository's default branch.
UploadError UploadError::branchNameInvalid(const QString &branch)
{
    //: %1 is the branch name the user typed.
    return UploadError(QCoreApplication::translate(
                           "UploadError", "\"%1\" cannot be the name of a branch. Leave the box "
                                          "Branch empty, or write the branch your Pages service "
                                          "shows, for instance main or pages")
                           .arg(branch));
}

UploadError UploadError::repositoryMissing(const QString &repository)
{
    //: %1 is the repository's address.
    return UploadError(QCoreApplication::translate(
                           "UploadError", "The repository %1 was not found. Check the server "
                                          "address, and that the repository exists and you may "
                                          "see it")
                           .arg(repository));
}

UploadError UploadError::tokenRefused()
{
    return UploadError(QCoreApplication::translate(
        "UploadError", "The server did not accept your user name or access token. Check both, "
                       "and that the token may still be used and may write to the repository"));
}

UploadError UploadError::sshKeyRefused(const QString &account)
{
    //: %1 is the account the server was asked to let in, as "git".
    return UploadError(QCoreApplication::translate(
                           "UploadError", "The server did not let the account %1 in with your "
                                          "SSH keys. Add your public key to your account on the "
                                          "server, or use the address that starts with "
                                          "https://")
                           .arg(account));
}

UploadError UploadError::mayNotPush(const QString &repository)
{
    //: %1 is the repository's address.
    return UploadError(QCoreApplication::translate(
                           "UploadError", "You may not change the repository %1. Ask its owner "
                                          "to let you write to it, or use a repository of your "
                                          "own")
                           .arg(repository));
}

// `reason` is the server's own text and may hold any characters, a "%1" too; the single arg() call
// leaves those as they are.
UploadError UploadError::branchProtected(const QString &branch, const QString &reason)
{
    //: %1 is the branch's name; %2 what the server said.
    return UploadError(QCoreApplication::translate(
                           "UploadError", "The server refused changes to the branch %1, which "
                                          "may be protected there (%2). Nothing was changed. "
                                          "Choose another branch, or allow changes to it in the "
                                          "repository's settings")
                           .arg(branch, reason));
}

// "Twice" is fixed in the text, so it has to agree with the number of tries the caller makes
// before giving up.
UploadError UploadError::branchKeptMoving(const QString &branch)
{
    //: %1 is the branch's name.
    return UploadError(QCoreApplication::translate(
                           "UploadError", "Someone else changed the branch %1 while your page "
                                          "went up, twice. Nothing was changed. Please try again "
                                          "in a moment")
                           .arg(branch));
}

// Needs no lists of files, unlike connectionBroke(): Git moves a branch from one commit to another
// in a single step, so the page is never there half old and half new.
UploadError UploadError::pushBroke()
{
    return UploadError(QCoreApplication::translate(
        "UploadError", "The connection to the server broke off while the repository took your "
                       "page. It holds either your old page or the new one, whole. Put the page "
                       "on the Web again once the connection works"));
}

// Says that the old file is untouched, so the size or content has to be checked before the new
// file takes the old one's place.
UploadError UploadError::incomplete(const QString &name)
{
    //: %1 is a file's name.
    return UploadError(QCoreApplication::translate(
                           "UploadError", "The server did not keep all of %1, so the file on "
                                          "the server was left as it was. Please try again")
                           .arg(name));
}

UploadError UploadError::other(const QString &reason)
{
    //: %1 is the reason, as the connection's library or the server gave it.
    return UploadError(
        QCoreApplication::translate("UploadError", "The upload did not work: %1").arg(reason));
}

UploadError UploadError::noEncryption(const QString &host, const QString &reason)
{
    //: %1 is the server's name; %2 the reason the connection's library gave, in English.
    return UploadError(QCoreApplication::translate(
                           "UploadError", "The server %1 does not offer an encrypted "
                                          "connection, so your password was not sent. Ask your "
                                          "Web host which address to use (%2)")
                           .arg(host, reason));
}

UploadError UploadError::noSecureConnection(const QString &host, const QString &reason)
{
    //: %1 is the server's name; %2 the reason the connection's library gave, in English.
    return UploadError(QCoreApplication::translate(
                           "UploadError", "No secure connection to the server %1 could be set "
                                          "up, so nothing was sent. Check the server address "
                                          "and try again (%2)")
                           .arg(host, reason));
}

// Names only the folder. Such a refusal can come between two files, and partly() then adds which
// are new and which are old.
UploadError UploadError::stepRefused(const QString &folder, const QString &reason)
{
    //: %1 is the folder's path on the server; %2 the reason the connection's library gave.
    return UploadError(QCoreApplication::translate(
                           "UploadError", "The server refused to rename or remove a file in "
                                          "the folder %1 (%2)")
                           .arg(folder, reason));
}

UploadError UploadError::unclearAnswer(const QString &host, const QString &reason)
{
    //: %1 is the server's name; %2 the reason the connection's library gave, in English.
    return UploadError(QCoreApplication::translate(
                           "UploadError", "The server %1 answered in a way this program does "
                                          "not understand (%2)")
                           .arg(host, reason));
}

UploadError UploadError::outOfMemory(const QString &reason)
{
    //: %1 is the reason the connection's library gave, in English.
    return UploadError(QCoreApplication::translate(
                           "UploadError", "There was not enough memory to go on with the "
                                          "upload. Close other programs and try again (%1)")
                           .arg(reason));
}

UploadError UploadError::unexpected(const QString &reason)
{
    //: %1 is the reason the connection's library gave, in English.
    return UploadError(QCoreApplication::translate(
                           "UploadError", "Something this program did not expect went wrong, "
                                          "and the upload was stopped (%1)")
                           .arg(reason));
}

// The upload code is in a library loaded at run time (see UploadEntry), so this text is needed
// exactly when that library is not there and has to be built outside it.
UploadError UploadError::uploadNotInstalled(const QString &reason)
{
    //: %1 is the reason the system gave.
    return UploadError(QCoreApplication::translate(
                           "UploadError",
                           "The part of HTML Vantrel that puts pages on the Web could not be "
                           "loaded, so nothing was sent. Installing the program again should "
                           "mend this (%1)")
                           .arg(reason));
}

// Already tells the state of the files, so its result should not go through partly() as well,
// which would tell it twice. With all lists empty and no aside it reads "The connection to the
// server broke off. Nothing on the server was changed: ...".
UploadError UploadError::connectionBroke(const QStringList &replaced,
                                         const QStringList &notReplaced,
                                         const std::optional<Aside> &aside)
{
    //: %1 says which files on the server are new and which are still the old ones.
    return UploadError(QCoreApplication::translate(
                           "UploadError", "The connection to the server broke off. %1. Put the "
                                          "page on the Web again once the connection works")
                           .arg(whatWasReplaced(replaced, notReplaced, aside)));
}

UploadError UploadError::partly(const UploadError &reason, const QStringList &replaced,
                                const QStringList &notReplaced, const std::optional<Aside> &aside)
{
    // The same test as in whatWasReplaced(), so its sentence that nothing was changed is not
    // reached from here and `reason` keeps its own wording.
    if (replaced.isEmpty() && !aside)
        return reason;
    // Supplies the full stop between the two parts, which is why the messages in this class end
    // without one.
    return UploadError(reason.message() + QStringLiteral(". ") +
                       whatWasReplaced(replaced, notReplaced, aside));
}
