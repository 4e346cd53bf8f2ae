// SPDX-License-Identifier: MIT

#include "Web1.h"

#include "Errors.h"
#include "FileLayer.h"
#include "ScratchFolder.h"

#include <QDesktopServices>
#include <QFile>
#include <QUrl>

// The page in the user's Web browser: before Finish, a preview written into the program's
// private folder; after Finish, the document as written.

namespace {

void openInBrowser(const QString &path)
{
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
        throw VantrelError(QStringLiteral("No Web browser could be started to show ") + path);
}

// Puts the image beside the preview under the name the page uses. A link is enough: the
// preview is looked at now, and the link goes with the folder.
void placeImage(const HtmlPageGenerator::Image &image, const QString &folder)
{
    if (image.name.isEmpty())
        return;
    const QString destination = folder + image.name;
    // Both images may go by one name; as in the document's folder, the later one is shown.
    QFile::remove(destination);
    if (!QFile::link(FileLayer::expand(image.source), destination))
        throw EFCreateError(destination);
}

} // namespace

void TForm1::previewbuttonClick(QObject *)
{
    // Each press writes the preview afresh, so nothing of an earlier one is left to show.
    ScratchFolder::empty();
    const QString folder = ScratchFolder::path() + FileLayer::separator();
    const QString page = folder + QStringLiteral("preview.htm");
    // The preview asks nothing and includes both images. It has a line buffer of its own, so
    // the document's stays as the last Finish left it.
    Lines buffer;
    writeDocument(
        page, buffer, [](const QString &) { return true; },
        [](const QString &, const QString &) {});
    for (const HtmlPageGenerator::Image &image : documentImages())
        placeImage(image, folder);
    openInBrowser(page);
}

void TForm1::viewbuttonClick(QObject *)
{
    openInBrowser(htmlfilename);
}
