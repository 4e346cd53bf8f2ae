// SPDX-License-Identifier: MIT

#pragma once

#include "NetscapePageContent.h"

#include <QString>

// A largest page for the tests and the benchmark of the page generator: every option on but
// the lines for phones, every text at the text limit, 101 paragraph lines, all ten link slots
// used and both images chosen. With both copies accepted it gives 149 lines.
inline NetscapePageContent largestContent()
{
    const auto full = [](char16_t letter) { return QString(255, QChar(letter)); };
    NetscapePageContent c;
    c.title = full(u'T');
    c.background = NetscapePageContent::Background::Image;
    c.imageLocation = QStringLiteral("/pics/back.gif");
    c.backgroundFileName = c.imageLocation;
    c.wantTextColour = true;
    c.textColour = QStringLiteral("FF8000");
    c.headline = full(u'H');
    c.wantSubheadline = true;
    c.subheadline = full(u'S');
    c.wantPicture = true;
    c.picLocation = QStringLiteral("/pics/me.png");
    c.pictureFileName = c.picLocation;
    c.wantParagraph = true;
    for (int k = 0; k < 101; ++k)
        c.paragraph << full(char16_t(u'a' + k % 26));
    c.wantLinks = true;
    for (std::size_t k = 0; k < c.linkTitles.size(); ++k) {
        c.linkTitles[k] = full(u'L');
        c.linkUrls[k] = full(u'u');
    }
    c.wantEmail = true;
    c.email = full(u'e');
    c.date = QStringLiteral("22/12/2026");
    return c;
}
