// SPDX-License-Identifier: MIT

#include "Web1.h"

#include "BackgroundTask.h"
#include "DesktopOpener.h"
#include "Errors.h"
#include "FileLayer.h"
#include "PreviewServer.h"
#include "ScratchFolder.h"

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
    const QList<NetscapePageWriter::Image> images = assembleDocument(buffer);
    // Each press writes the preview afresh and leaves nothing of an earlier one but the page's
    // name, which a browser still showing it never finds missing. The images are copied beside
    // it under the names the page uses, off the window's thread as a large one takes its time;
    // one that cannot be read is left out, and the browser shows it missing. Both images may
    // go by one name: as in the document's folder, the later one is shown.
    QStringList kept{PreviewName};
    BackgroundTask::run(this, [&] {
        for (const NetscapePageWriter::Image &image : images) {
            if (!image.name.isEmpty() &&
                ScratchFolder::copy(image.name, FileLayer::expand(image.source)))
                kept << image.name;
        }
    });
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
