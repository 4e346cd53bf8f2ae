// SPDX-License-Identifier: MIT

#pragma once

#include "ImageAnswers.h"
#include "NetscapePageContent.h"
#include "PageFormat.h"
#include "PageLanguage.h"

#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>

class Lines;

// Assembles the Web page line by line from what the controls hold and which images lie beside
// the document. Looks at no disk and asks nothing: the copies are made before (ImageCopies).
class NetscapePageWriter
{
public:
    // The maker's home page, first in every list of links; fixed for a build.
    static QString makerHomePage();

    // A rule's width in percent: the range of the wizard's width boxes, within which the page
    // writes whatever such a box shows.
    static constexpr int MinimumRuleWidth = 5;
    static constexpr int MaximumRuleWidth = 100;

    // The lines whose text the reader takes out again, made here for the writer and the reader
    // alike: the body tag, a heading of `level` (1 or 2), the picture named by `address` (with
    // its size in pixels where one is given) and described by `description`, a slot's link, and
    // the lines around a centred part and at the document's end.
    static QString bodyLine(const NetscapePageContent &content,
                            PageFormat format = NewestPageFormat);
    static QString headingLine(int level, const QString &text);
    static QString linksHeadingLine(const PageLanguage &language);
    // The description is escaped as every attribute value and written as far as the line has
    // room for it, in whole characters and whole escapes, so that the tag always closes; an
    // empty one, or one with no room left, leaves the tag without it.
    static QString pictureLine(const QString &address, const QSize &size = {},
                               const QString &description = QString(),
                               PageFormat format = NewestPageFormat);
    static QString linkLine(const QString &url, const QString &title);
    static QString makerLinkLine(const QString &url, const QString &title);
    // The style a page for phones adds to its head: the list's items stand apart, so that a
    // finger tells one link from the next.
    static QStringList phoneStyle();
    static const QString CentreStart;
    static const QString CentreEnd;
    static const QString ListStart;
    static const QString ListEnd;
    static const QStringList Closing;

    // An image the document names: the file it is copied from and the name the page uses.
    struct Image
    {
        QString source;
        QString name;
    };
    // The images the document names with `answers`, in the document's order: the files that
    // must lie beside it under those names for the page to show them. A refused copy names
    // none.
    static QList<Image> images(const NetscapePageContent &content,
                               const ImageAnswers &answers = {});

    // Appends the document's lines to `buffer`, naming the images `answers` gives as there.
    // The page is written in `format`, an earlier one only to compare with a page read back.
    // Gives the images the document names, in its order.
    static QList<Image> assemble(const NetscapePageContent &content, const ImageAnswers &answers,
                                 Lines &buffer, PageFormat format = NewestPageFormat);
};
