// SPDX-License-Identifier: MIT

#pragma once

#include "CopyFileTo.h"
#include "ImageAnswers.h"
#include "NetscapePageContent.h"

#include <QCoreApplication>
#include <QString>
#include <functional>

// Brings the first style's images beside the document before its page is written: asks
// before it copies the background image and the picture into the document's directory, and
// copies them on Yes. Knows nothing of widgets: questions (the copy questions, and the question
// before a copy replaces a different file) go through `askCopy`, which returns true only for
// the user's Yes.
class ImageCopies
{
    Q_DECLARE_TR_FUNCTIONS(ImageCopies)

public:
    using CopyQuestion = std::function<bool(const QString &question)>;
    // The file work of one image, told its progress; it leaves nothing when it fails or is
    // stopped.
    using FileWork = std::function<void(const CopyProgress &progress)>;
    // Runs the work that brings `source` into the directory `destination`: the plain copy, or
    // the reading and making of a picture quick to load.
    using Copier = std::function<void(const QString &source, const QString &destination,
                                      const FileWork &work)>;
    // Runs a piece of slow file work to its end: the comparison of an image with a file of its
    // name already at the destination, which reads both whole. Empty: the work runs in place.
    using SlowWork = std::function<void(const std::function<void()> &work)>;

    // The copy question for an image path, in the interface language.
    static QString copyQuestion(const QString &location);

    // The question before a copy replaces a different file at its destination path.
    static QString replaceQuestion(const QString &destination);

    // Offers the copies of the images `content` names for a document at `documentPath` (a full
    // path), the background image first, asking with `askCopy` and copying with `copy`; both
    // are needed. An error of a copy stops the offers where they are and reaches the caller.
    // The comparison before a replace question runs through `slowWork` where one is given.
    // Gives which images are there to be named by the page. With quick pictures each image is
    // made quick to load (WebPicture) as it is brought there, and the answers give the size
    // of the picture beside the page, also of one that was there already.
    static ImageAnswers offer(const NetscapePageContent &content, const QString &documentPath,
                              const CopyQuestion &askCopy, const Copier &copy,
                              const SlowWork &slowWork = {});
};
