// SPDX-License-Identifier: MIT

#include "ImageCopies.h"

#include "CopyFileTo.h"
#include "FileLayer.h"
#include "TextLimit.h"
#include "WebPicture.h"

namespace {

// One image offered: from where, to which directory, and for a page with quick pictures the
// longest side it is made to (0 for the plain copy); the size beside the page, where asked for.
struct Offer
{
    const QString &location;
    const QString &documentDirectory;
    int longestSide = 0;
    QSize *size = nullptr;
};

// Asks before an image is copied next to the document and copies it on Yes. An image that
// lies there already (a page opened again, or a picture chosen from the document's folder) is
// the file the page names, so nothing is asked; so is one named there that has gone since (the
// user was told when the page was opened), which no copy could bring back. A different file of that
// name already there (another image of the same name, or a stranger's file) is replaced only after
// a second Yes. A picture made quick to load is made before that comparison, which then looks at
// what was made. Returns whether the image is there to be named by the page.
bool offerCopy(const Offer &offer, const ImageCopies::CopyQuestion &askCopy,
               const ImageCopies::Copier &copy, const ImageCopies::SlowWork &slowWork)
{
    const auto slowly = [&slowWork](const std::function<void()> &work) {
        if (slowWork)
            slowWork(work);
        else
            work();
    };
    const QString &location = offer.location;
    const QString &directory = offer.documentDirectory;
    const QString destination = CopyDestination(location, directory);
    const auto measure = [&] {
        if (offer.size)
            slowly([&] { *offer.size = WebPicture::shownSize(destination); });
    };
    if (FileLayer::expand(location) == destination || IsSameFile(location, destination)) {
        measure();
        return true;
    }
    if (!askCopy(ImageCopies::copyQuestion(location)))
        return false;
    const bool quick = offer.longestSide > 0;
    WebPicture::Made made;
    CopyTarget target = CopyTarget::Free;
    bool written = false;
    if (quick) {
        // Made, compared and, where nothing of that name stands in the way, written in one
        // piece of work, under one progress dialog.
        copy(location, directory, [&](const CopyProgress &progress) {
            made = WebPicture::make(location, offer.longestSide, progress);
            target = WebPicture::targetOf(made, location, destination);
            if (target != CopyTarget::SameContent && target != CopyTarget::OtherFile) {
                WebPicture::write(made, location, directory, progress);
                written = true;
            }
        });
    } else {
        slowly([&] { target = CopyTargetOf(location, destination); });
    }
    if (!written) {
        switch (target) {
        case CopyTarget::SameContent:
            measure();
            return true;
        case CopyTarget::OtherFile:
            if (!askCopy(ImageCopies::replaceQuestion(destination)))
                return false;
            break;
        case CopyTarget::Free:
        case CopyTarget::Refused:
        case CopyTarget::SourceUnreadable:
        case CopyTarget::SameFile:
            break;
        }
        copy(location, directory, [&](const CopyProgress &progress) {
            if (quick)
                WebPicture::write(made, location, directory, progress);
            else
                CopyFileTo(location, directory, progress);
        });
    }
    if (offer.size && quick)
        *offer.size = made.size;
    else
        measure();
    return true;
}

} // namespace

QString ImageCopies::copyQuestion(const QString &location)
{
    //: Asked before a picture or background image is copied beside the written page;
    //: %1 is the image's full path.
    return TextLimit::cut(tr("Is it ok to copy the picture: %1 to the location of the HTML file?")
                              .arg(FileLayer::expand(location)));
}

QString ImageCopies::replaceQuestion(const QString &destination)
{
    //: %1 is the full path of a file beside the written page.
    return TextLimit::cut(tr("The file %1 already exists. Do you want to replace it?")
                              .arg(FileLayer::expand(destination)));
}

ImageAnswers ImageCopies::offer(const NetscapePageContent &content, const QString &documentPath,
                                const CopyQuestion &askCopy, const Copier &copy,
                                const SlowWork &slowWork)
{
    const QString directory = FileLayer::directoryPart(documentPath);
    const bool quick = content.quickPictures;
    ImageAnswers answers;
    if (content.background == NetscapePageContent::Background::Image)
        answers.background =
            offerCopy({content.imageLocation, directory, quick ? WebPicture::BackgroundSide : 0},
                      askCopy, copy, slowWork);
    if (content.wantPicture)
        answers.picture =
            offerCopy({content.picLocation, directory, quick ? WebPicture::PictureSide : 0,
                       quick ? &answers.pictureSize : nullptr},
                      askCopy, copy, slowWork);
    return answers;
}
