// SPDX-License-Identifier: MIT

#include "Web1.h"

#include "AddressLogin.h"
#include "BackgroundUpload.h"
#include "Dialogs.h"
#include "ErrorDispatch.h"
#include "Errors.h"
#include "FileLayer.h"
#include "PublishFormModal.h"
#include "RememberedServer.h"
#include "Secret.h"
#include "ServerAddress.h"
#include "UploadError.h"
#include "UploadModule.h"

#include <QFileInfo>
#include <QScopeGuard>
#include <QUrl>

// The written page on the user's Web space: the dialog, the upload and where to see it.

namespace {

// The pictures the written page names go up as they lie beside it. One missing there (the
// page names the file last chosen in the dialog, the copy the path typed after) goes up from
// where it was copied, under the name the page gives it. Whatever lies beside the page under
// that name, a link included, is what is sent or refused.
QList<UploadFile> picturesOf(const QList<NetscapePageWriter::Image> &images, const QString &folder)
{
    QList<UploadFile> pictures;
    for (const NetscapePageWriter::Image &image : images) {
        if (image.name.isEmpty())
            continue;
        const QString beside = folder + image.name;
        const QFileInfo there(beside);
        pictures.append(
            {there.exists() || there.isSymLink() ? beside : FileLayer::expand(image.source),
             image.name});
    }
    return pictures;
}

// A user name and password typed into the server address log in as the boxes' would (the
// dialog moves them there; a scripted form may not have). The address kept and shown
// afterwards holds neither. One that differs from its box is refused.
void takeLoginFromAddress(PublishForm &form)
{
    AddressLogin login = AddressLogin::split(form.server);
    const auto wipe = qScopeGuard([&] { login.wipe(); });
    if (login.hasUser && !form.user.isEmpty() && form.user != login.user)
        throw UploadError::twoUserNames(login.user, form.user);
    if (login.hasPassword && !form.password.isEmpty() && form.password != login.password)
        throw UploadError::twoPasswords();
    if (login.hasUser)
        form.user = login.user;
    if (login.hasPassword)
        form.password = login.password;
    form.server = login.address;
}

} // namespace

void TForm1::publishbuttonClick(QObject *)
{
    const std::optional<RememberedServer> remembered = RememberedServer::load();
    PublishForm form;
    if (remembered) {
        form.server = remembered->server;
        form.user = remembered->user;
        form.webAddress = remembered->webAddress;
        form.branch = remembered->branch;
        form.remember = true;
    }
    PublishFormModal dialog(form);
    if (!dialogs().runForm(this, dialog))
        return;
    {
        auto wipe = qScopeGuard([&] { Secret::wipe(form.password); });
        takeLoginFromAddress(form);
        wipe.dismiss();
    }
    Secret password(form.password);
    Secret::wipe(form.password);

    // An address that cannot be used is not kept: what it holds may be a mistyped login.
    ServerAddress address = ServerAddress::parse(form.server);
    address.setBranch(form.branch);
    // Asked for, or asked to be forgotten; otherwise nothing is written anywhere.
    if (form.remember)
        RememberedServer{form.server.trimmed(), form.user, form.webAddress.trimmed(),
                         form.branch.trimmed()}
            .save();
    else if (remembered)
        RememberedServer::forget();

    const QString document = htmlfilename;
    const UploadFile page{document, FileLayer::fileNamePart(document)};
    const QList<UploadFile> pictures =
        picturesOf(m_writtenImages, FileLayer::directoryPart(document));
    // The upload's library is loaded on the upload's own thread by the first upload, so that
    // the window keeps painting meanwhile; one that cannot be loaded ends the upload with its
    // error before anything is sent or asked.
    BackgroundUpload background(dialogs(), this, dialogs().progressDelay());
    // Closing the window meanwhile asks the quit question even here on "end": a Yes stops the
    // upload, which clears up, and then closes the window.
    UploadOutcome outcome;
    background.run(
        [&](UploadInteraction &interaction) {
            outcome = m_publish.module->upload(address, form.user, password, m_publish.options,
                                               interaction, pictures, page);
        },
        [this] { return confirmQuit(); });

    const QUrl web = ServerAddress::webFolder(form.webAddress);
    QString text;
    if (address.protocol() != ServerAddress::Protocol::Git)
        //: %1 is the server's address as the user typed it.
        text = tr("Your page was put on %1.").arg(address.typed());
    else if (outcome.changed)
        //: %1 is the repository's address, %2 the branch.
        text = tr("Your page was put on the branch %2 of %1.")
                   .arg(address.repository(), outcome.branch);
    else
        //: %1 is the repository's address, %2 the branch.
        text = tr("Your page was already on the branch %2 of %1, so nothing was changed.")
                   .arg(address.repository(), outcome.branch);
    if (!dialogs().inform(this, ErrorDispatch::caption(), text,
                          web.isEmpty() ? QString() : tr("View it on the Web")))
        return;
    QUrl published = web;
    published.setPath(web.path() + page.name);
    openInBrowser(published);
}
