// SPDX-License-Identifier: MIT

#pragma once

#include "PageContent.h"
#include "PageFormat.h"
#include "PageLanguage.h"

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <functional>

class Lines;

// Assembles the Web page line by line and asks before it copies the background image and the
// picture into the document's directory. Knows nothing of widgets: questions (the copy
// questions, and the question before a copy replaces a different file) go through `askCopy`,
// which returns true only for the user's Yes.
class HtmlPageGenerator
{
    Q_DECLARE_TR_FUNCTIONS(HtmlPageGenerator)

public:
    using CopyQuestion = std::function<bool(const QString &question)>;
    using Copier = std::function<void(const QString &source, const QString &destination)>;
    // Runs a piece of slow file work to its end: the comparison of an image with a file of its
    // name already at the destination, which reads both whole. Empty: the work runs in place.
    using SlowWork = std::function<void(const std::function<void()> &work)>;

    // The maker's home page, first in every list of links; fixed for a build.
    static QString makerHomePage();

    // A rule's width in percent: the range of the wizard's width boxes, within which the page
    // writes whatever such a box shows.
    static constexpr int MinimumRuleWidth = 5;
    static constexpr int MaximumRuleWidth = 100;

    // The copy question for an image path, in the interface language.
    static QString copyQuestion(const QString &location);

    // The question before a copy replaces a different file at its destination path.
    static QString replaceQuestion(const QString &destination);

    // An image the document names: the file it is copied from and the name the page uses.
    struct Image
    {
        QString source;
        QString name;
    };
    // The images the document names when every copy is accepted, in the document's order:
    // the files that must lie beside it under those names for the page to show them.
    static QList<Image> images(const PageContent &content);

    // Appends the document's lines to `buffer` for a document at `documentPath` (a full path),
    // asking the copy questions with `askCopy` and copying with `copy` at their places in the
    // document's order; both are needed. An error of a copy stops the assembly where it is.
    // The comparison before a replace question runs through `slowWork` where one is given.
    // The page is written in `format`, an earlier one only to compare with a page read back.
    // Gives the images the document names, in its order: a refused copy names none.
    static QList<Image> assemble(const PageContent &content, const QString &documentPath,
                                 Lines &buffer, const CopyQuestion &askCopy, const Copier &copy,
                                 const SlowWork &slowWork = {},
                                 PageFormat format = NewestPageFormat);
};
