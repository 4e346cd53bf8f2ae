// SPDX-License-Identifier: MIT

#pragma once

#include "PageFormat.h"
#include "PageLanguage.h"

#include <QString>
#include <QStringList>

class Lines;

// The lines that every style's page writes alike: the page's opening and head, the paragraph,
// the e-mail invitation and the credit at its foot. Every line is one text: joined from its
// pieces and cut at the text limit, later pieces lost.
namespace SharedLines {

// The product's Web page, which the credit links to; fixed for a build.
QString productPage();

// The page's first line in its language, the line that names the program, the line that notes
// its pictures were made quick to load when `quickPictures`, and the head with the page's
// title. A page for phones names its language, English too, names the screen's width as its
// layout width and holds its pictures within it; `style` are the lines of a style of its own
// that it adds before the title, none for a page not for phones.
void appendHead(const PageLanguage &language, const QString &title, bool forPhones, Lines &buffer,
                const QStringList &style = {}, bool quickPictures = false);
QString programLine();
QString quickPicturesLine();
QString viewportLine();
QString pictureWidthLine();

// A rule `percent` wide of the page's width.
QString ruleLine(const QString &percent);

// The paragraph box's lines 0 to 100 that hold text; later lines never go into a page.
void appendParagraph(const QStringList &paragraph, Lines &buffer);

// The invitation to write to `email` in the page's language, and an empty line.
void appendEmail(const QString &email, const PageLanguage &language, Lines &buffer,
                 PageFormat format = NewestPageFormat);

// A rule, the line that names the date and links to the product page in the page's language,
// and an empty line.
void appendCredit(const QString &date, const PageLanguage &language, Lines &buffer,
                  PageFormat format = NewestPageFormat);

} // namespace SharedLines
