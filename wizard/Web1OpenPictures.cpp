// SPDX-License-Identifier: MIT

#include "Web1.h"

#include "Dialogs.h"
#include "ErrorDispatch.h"
#include "FileLayer.h"
#include "TextLimit.h"

// A page opened again names its pictures where they were when it was written. One that has
// gone since is told at once, not first by Finish: the picture's box keeps its name, so the
// page is written again as it was, and the user knows to put the picture back or choose
// another.
void TForm1::tellMissingPictures()
{
    // The other style's page names no image.
    if (chosenStyle() == Style::Microsoft)
        return;
    QStringList missing;
    for (const NetscapePageWriter::Image &image : NetscapePageWriter::images(pageContent())) {
        const QString path = FileLayer::expand(image.source);
        const std::optional<int32_t> attributes = FileLayer::attributes(path);
        const bool there = attributes && !(*attributes & FileLayer::DirectoryAttribute);
        if (!there && !missing.contains(path))
            missing << path;
    }
    if (missing.isEmpty())
        return;
    //: Shown when a page is opened whose picture is gone; %1 is the picture's full path.
    QString text = tr("The picture %1 of this page is missing. Put it back, or choose another "
                      "picture, before you finish the page.")
                       .arg(missing.constFirst());
    if (missing.size() > 1) {
        //: Shown when a page is opened whose background image and picture are both gone; %1
        //: and %2 are their full paths.
        text = tr("The pictures %1 and %2 of this page are missing. Put them back, or choose "
                  "other pictures, before you finish the page.")
                   .arg(missing.at(0), missing.at(1));
    }
    dialogs().inform(this, ErrorDispatch::caption(), TextLimit::cut(text), QString());
}
