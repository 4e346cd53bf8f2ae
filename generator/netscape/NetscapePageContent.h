// SPDX-License-Identifier: MIT

#pragma once

#include "PageLimits.h"

#include <QString>
#include <QStringList>
#include <array>

// What the wizard's controls hold when Finish is pressed: everything the written page is made
// of. The wizard fills it from its controls; texts are as the controls show them.
struct NetscapePageContent
{
    enum class Background
    {
        Standard,
        Colour,
        Image
    };

    QString title;

    Background background = Background::Standard;
    QString backgroundColour;   // color1: RRGGBB, no "#"
    QString imageLocation;      // the background image's path, as typed or chosen
    QString backgroundFileName; // the file name locatebgimage last returned on OK
    bool wantTextColour = false;
    QString textColour; // colortext: RRGGBB, no "#"

    bool wantHeadline = true;
    QString headline;
    bool headlineCentered = true;
    bool wantLine1 = true;
    QString lineWidth1 = QStringLiteral("50");

    bool wantSubheadline = false;
    QString subheadline;
    bool wantLine2 = true;
    QString lineWidth2 = QStringLiteral("50");

    bool wantPicture = false;
    QString picLocation;     // the picture's path, as typed or chosen
    QString pictureFileName; // the file name locatepic last returned on OK
    // What the picture shows, for visitors who cannot see it; empty for one that only decorates.
    QString picDescription;
    bool picCentered = true;
    bool wantLine3 = true;
    QString lineWidth3 = QStringLiteral("50");

    bool wantParagraph = false;
    QStringList paragraph; // the box's lines; the page takes lines 0 to 100
    bool wantLine4 = true;
    QString lineWidth4 = QStringLiteral("50");

    bool wantLinks = false;
    // The wizard's link slots, the first at index 0.
    std::array<QString, PageLimits::LinkSlots> linkTitles;
    std::array<QString, PageLimits::LinkSlots> linkUrls;
    bool wantLine5 = true;
    QString lineWidth5 = QStringLiteral("50");

    bool wantEmail = false;
    QString email;

    bool wantPhones = false; // laid out for a phone's screen, pictures held to its width

    QString date; // today's date in the user's short date format

    QString language; // the page's language code ("de"), empty for English (PageLanguage)
    int wording = 0;  // the wording of its phrases, 0 the newest; a reopened page keeps its own

    bool operator==(const NetscapePageContent &) const = default;
};
