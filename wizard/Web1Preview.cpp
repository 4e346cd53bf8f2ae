// SPDX-License-Identifier: MIT

#include "Web1.h"

#include "BackgroundTask.h"
#include "DesktopOpener.h"
#include "Errors.h"
#include "FileLayer.h"
#include "PreviewServer.h"
#include "ScratchFolder.h"
#include "WebPicture.h"

#include <QCoreApplication>
#include <QPointer>

// The page in the user's Web browser: before Finish, a preview written into the program's
// private folder and shown from the program's own Web server on the loopback address, since a
// browser in a sandbox may read no file of another program; after Finish, the document as
// written, where the user saved it.

namespace {

const QString PreviewName = QStringLiteral("preview.htm");

// Started by the first Preview, not before, and kept while the program runs, so that a browser
// still showing the preview can reload it and its pictures.
PreviewServer &previewServer()
{
    static QPointer<PreviewServer> server;
    if (!server)
        server = new PreviewServer(QCoreApplication::instance());
    return *server;
}

// Puts the picture quick to load made of `source` in the preview's folder as `name`, or the
// source itself where it goes as it is; a picture gives its size to `size`. False, with nothing
// left, when the source cannot be read or made: the preview then goes without it.
bool previewQuickPicture(const QString &name, const QString &source, bool picture, QSize &size)
{
    WebPicture::Made made;
    try {
        made = WebPicture::make(source,
                                picture ? WebPicture::PictureSide : WebPicture::BackgroundSide);
    } catch (const VantrelError &) {
        return false;
    }
    if (made.bytes)
        ScratchFolder::write(name, *made.bytes);
    else if (!ScratchFolder::copy(name, source))
        return false;
    if (picture)
        size = made.size;
    return true;
}

} // namespace

void TForm1::openInBrowser(const QUrl &address)
{
    const QString shown = DesktopOpener::shown(address);
    // The opener's failure comes once it has ended, from the event loop: through the
    // dispatcher, as every handler's error.
    DesktopOpener::open(address, this, [this, shown] {
        m_dispatch.run([shown] { throw VantrelError(DesktopOpener::failureMessage(shown)); });
    });
}

void TForm1::previewbuttonClick(QObject *)
{
    const QString folder = ScratchFolder::path() + FileLayer::separator();
    // The preview asks nothing and includes both images. It has a line buffer of its own, so
    // the document's stays as the last Finish left it.
    Lines buffer;
    const NetscapePageContent content = pageContent();
    // Each press writes the preview afresh and leaves nothing of an earlier one but the page's
    // name, which a browser still showing it never finds missing. The images are copied beside
    // it under the names the page uses, off the window's thread as a large one takes its time;
    // one that cannot be read is left out, and the browser shows it missing. Both images may
    // go by one name: as in the document's folder, the later one is shown. Pictures quick to
    // load are made so here too, before the page that names the picture's size.
    QStringList kept{PreviewName};
    ImageAnswers answers;
    const QList<NetscapePageWriter::Image> images = chosenStyle() == Style::Netscape
                                                        ? NetscapePageWriter::images(content)
                                                        : QList<NetscapePageWriter::Image>();
    BackgroundTask::run(this, [&] {
        for (const NetscapePageWriter::Image &image : images) {
            if (image.name.isEmpty())
                continue;
            const QString source = FileLayer::expand(image.source);
            const bool picture = &image == &images.back() && content.wantPicture;
            const bool there =
                content.quickPictures
                    ? previewQuickPicture(image.name, source, picture, answers.pictureSize)
                    : ScratchFolder::copy(image.name, source);
            if (there)
                kept << image.name;
        }
    });
    assembleDocument(buffer, answers);
    ScratchFolder::write(PreviewName, buffer.encoded());
    ScratchFolder::keepOnly(kept);
    PreviewServer &server = previewServer();
    // Without a port of its own the preview is shown from its file, which a browser outside a
    // sandbox still reads.
    if (!server.isListening()) {
        openInBrowser(QUrl::fromLocalFile(folder + PreviewName));
        return;
    }
    const QUrl address = server.serve(ScratchFolder::descriptor(), kept);
    openInBrowser(address.resolved(QUrl(PreviewName)));
}

void TForm1::viewbuttonClick(QObject *)
{
    openInBrowser(QUrl::fromLocalFile(htmlfilename));
}
