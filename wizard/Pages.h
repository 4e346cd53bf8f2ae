// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

// The captions of the wizard's thirteen pages; the window's table of pages puts them in their
// order. A page is found by its caption, compared exactly, so each caption is written here once
// and the pages, the moves between them and the tests all name it from here.
namespace Pages {

inline const QString Welcome = QStringLiteral("Welcome");
inline const QString HtmlType = QStringLiteral("HTML type");

// The Internet Explorer style.
inline const QString Microsoft = QStringLiteral("Microsoft");
inline const QString Microsoft1 = QStringLiteral("1 micro");
inline const QString Microsoft2 = QStringLiteral("2micro");
inline const QString LastMicrosoft = QStringLiteral("lastMicrosoft");

// The Netscape Navigator style.
inline const QString Netscape = QStringLiteral("Netscape");
inline const QString Netscape2 = QStringLiteral("Netscape2");
inline const QString Netscape3 = QStringLiteral("Netscape3");
inline const QString Netscape4 = QStringLiteral("Netscape4");
inline const QString LastNetscape = QStringLiteral("lastNetscape");

// Both styles end on these.
inline const QString Done = QStringLiteral("done");
inline const QString End = QStringLiteral("end");

} // namespace Pages
