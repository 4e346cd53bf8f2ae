// SPDX-License-Identifier: MIT

#pragma once

#include <QSize>

// Which of the first style's images lie beside the document under the names the page gives
// them, so that the page names them: an image whose copy the user refused is left out. Both
// are there for a page whose images were beside it already, and for the preview.
struct ImageAnswers
{
    bool background = true;
    bool picture = true;
    // With quick pictures, the size of the picture beside the document as a browser shows it;
    // empty when it cannot be told.
    QSize pictureSize;

    bool operator==(const ImageAnswers &) const = default;
};
