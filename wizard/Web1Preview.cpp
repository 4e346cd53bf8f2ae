// SPDX-License-Identifier: MIT

#include "Web1.h"

#include "DesktopOpener.h"
#include "Errors.h"
#include "FileLayer.h"
#include "ScratchFolder.h"

// The page in the user's Web browser: before Finish, a preview written into the program's
// private folder; after Finish, the document as written.

namespace {

const QString PreviewName = QStringLiteral("preview.htm");

} // namespace

void TForm1::openInBrowser(const QString &path)
{
    // The opener's failure comes once it has ended, from the event loop: through the
    // dispatcher, as every handler's error.
    DesktopOpener::open(path, this, [this, path] {
        m_dispatch.run([path] { throw VantrelError(DesktopOpener::failureMessage(path)); });
    });
}

void TForm1::previewbuttonClick(QObject *)
{
    const QString folder = ScratchFolder::path() + FileLayer::separator();
    // The preview asks nothing and includes both images. It has a line buffer of its own, so
    // the document's stays as the last Finish left it.
    Lines buffer;
    assembleDocument(
        folder + PreviewName, buffer, [](const QString &) { return true; },
        [](const QString &, const QString &) {});
    // Each press writes the preview afresh and leaves nothing of an earlier one but the page's
    // name, which a browser still showing it never finds missing. The images lie beside it
    // under the names the page uses; links are enough, as the preview is looked at now. Both
    // images may go by one name: as in the document's folder, the later one is shown.
    QStringList kept{PreviewName};
    for (const HtmlPageGenerator::Image &image : documentImages()) {
        if (image.name.isEmpty())
            continue;
        ScratchFolder::link(image.name, FileLayer::expand(image.source));
        kept << image.name;
    }
    ScratchFolder::write(PreviewName, buffer.encoded());
    ScratchFolder::keepOnly(kept);
    openInBrowser(folder + PreviewName);
}

void TForm1::viewbuttonClick(QObject *)
{
    openInBrowser(htmlfilename);
}
