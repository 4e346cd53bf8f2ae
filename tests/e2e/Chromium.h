// SPDX-License-Identifier: MIT

#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QUrl>

// Debian's Chromium, run headless on a fresh profile, to see the written pages as a reader's
// browser shows them.
namespace Chromium {

// The browser on PATH, or empty when there is none.
QString executable();

// Opens the file as a reader does (a file:// address) and gives the document as the browser
// built it once loaded. On failure gives an empty text and sets `error`.
QString dumpDom(const QString &path, QString *error);

// The same for a page at a Web address, as a reader of a published page sees it.
QString dumpDom(const QUrl &address, QString *error);

// Loads the file in a frame of a checking page and gives what the browser made of it:
// "characterSet", "title", "h1", "h2" (texts), "links" ([{href, text, attributes}]),
// "bodyAttributes", "background" and "color" (computed colours of the body, as
// "rgb(r, g, b)"), "images" ([{src, url, width, height, attributes}]: the attribute, the address
// it resolved to and the natural size, 0 when it did not load; "attributes" are the names of
// every attribute the element has, in order), "backgroundImage" (the computed value) and
// "backgroundSize" ([width, height] of the background image as loaded, [0, 0] when it did not
// load), "margins" ([left, top] of the body, computed, as "8px"), "fontFamily" (the computed family
// of the first FONT element, empty without one) and "marquees" ([{element, direction, behavior,
// text}]: the element's class name, as "HTMLMarqueeElement", and what the browser made of its
// attributes).
QJsonObject inspect(const QString &path, QString *error);
// The same for a page at a Web address.
QJsonObject inspect(const QUrl &address, QString *error);

// A screen to lay a page out on, in CSS pixels; a mobile one follows a page's viewport line and
// lays out a page without one at the width phones' browsers take for it.
struct Screen
{
    int width;
    int height;
    bool mobile;
    double deviceScale;
};
inline constexpr Screen Phone{390, 844, true, 3};
inline constexpr Screen Desktop{1280, 800, false, 1};

// Opens the file on `screen` and measures its layout once loaded: "layoutWidth" (the width the
// page is laid out at), "contentWidth" (the width of what it holds), "scale" (how much it is
// shrunk to fit the screen), "textSize" (the smallest text, in pixels as it reaches the
// screen), "widest" ({element, right, width}: the element that reaches furthest to the right)
// and "images" ([{natural, shown}]: each picture's natural and shown width). On failure gives
// an empty object and sets `error`.
QJsonObject layout(const QString &path, const Screen &screen, QString *error);

// Opens the file in a tab on `screen`, runs the accessibility checker `checker` (the source of
// axe-core) in it with the rules of `tags` alone ("wcag2a", ...), and gives what it found
// against them: "violations" ([{id, impact, nodes}]: the rule, how grave axe-core holds it, and
// the markup of each element it faults). On failure gives an empty object and sets `error`.
QJsonObject checkAccessibility(const QString &path, const QByteArray &checker,
                               const QStringList &tags, const Screen &screen, QString *error);

// Opens the file on `screen`, for a visitor who asked the system for less motion when
// `lessMotion`, and follows the element that holds `text` from the load until every animation
// of the page has ended, in real time: "animations" ([{endTime}]: when each ends, in
// milliseconds after it starts, as the page declares it), "samples" ([{time, left, right,
// within, seen}], one at the load, one every quarter of a second, one once all have ended: the
// time since the page was opened, the element's edges in CSS pixels, whether the whole of it
// lies within the screen and whether it is what a visitor sees at its centre) and "running"
// (how many animations still ran ten seconds after the load, when the following stops). On
// failure gives an empty object and sets `error`.
QJsonObject followMovement(const QString &path, const QString &text, const Screen &screen,
                           bool lessMotion, QString *error);

} // namespace Chromium
