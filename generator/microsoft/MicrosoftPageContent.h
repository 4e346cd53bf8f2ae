// SPDX-License-Identifier: MIT

#pragma once

#include <QString>
#include <QStringList>

// What the Internet Explorer style's controls hold when Finish is pressed: everything its
// written page is made of. The wizard fills it from its controls; texts are as the controls
// show them.
struct MicrosoftPageContent
{
    enum class Direction
    {
        Left,
        Right,
        Alternate
    };

    QString title;

    bool wantHeadline = true;
    QString headline;
    QString font = QStringLiteral("Arial");

    bool wantMarquee = false;
    QString marqueeText;
    Direction direction = Direction::Left;

    bool customBackground = false;
    QString backgroundColour = QStringLiteral("000000"); // mscolor: RRGGBB, no "#"
    bool noMargins = false;

    bool wantParagraph = false;
    QStringList paragraph; // the box's lines; the page takes lines 0 to 100

    bool wantEmail = false;
    QString email;

    // Laid out for a phone's screen, pictures held to its width, the scrolling text coming to
    // rest.
    bool wantPhones = false;

    QString date; // today's date in the user's short date format

    QString language; // the page's language code ("de"), empty for English (PageLanguage)
    int wording = 0;  // the wording of its phrases, 0 the newest; a reopened page keeps its own

    bool operator==(const MicrosoftPageContent &) const = default;
};
