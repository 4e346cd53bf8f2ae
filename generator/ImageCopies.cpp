// SPDX-License-Identifier: MIT

#include "ImageCopies.h"

#include "CopyFileTo.h"
#include "FileLayer.h"
#include "TextLimit.h"

namespace {

// Asks before an image is copied next to the document and copies it on Yes. An image that
// lies there already (a page opened again, or a picture chosen from the document's folder) is
// the file the page names, so nothing is asked; so is one named there that has gone since (the
// user was told when the page was opened), which no copy could bring back. A different file of that
// name already there (another image of the same name, or a stranger's file) is replaced only after
// a second Yes. Returns whether the image is there to be named by the page.
bool offerCopy(const QString &location, const QString &documentDirectory,
               const ImageCopies::CopyQuestion &askCopy, const ImageCopies::Copier &copy,
               const ImageCopies::SlowWork &slowWork)
{
    const QString destination = CopyDestination(location, documentDirectory);
    if (FileLayer::expand(location) == destination || IsSameFile(location, destination))
        return true;
    if (!askCopy(ImageCopies::copyQuestion(location)))
        return false;
    CopyTarget target = CopyTarget::Free;
    const auto inspect = [&] { target = CopyTargetOf(location, destination); };
    if (slowWork)
        slowWork(inspect);
    else
        inspect();
    switch (target) {
    case CopyTarget::SameContent:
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
    copy(location, documentDirectory);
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
    ImageAnswers answers;
    if (content.background == NetscapePageContent::Background::Image)
        answers.background = offerCopy(content.imageLocation, directory, askCopy, copy, slowWork);
    if (content.wantPicture)
        answers.picture = offerCopy(content.picLocation, directory, askCopy, copy, slowWork);
    return answers;
}
