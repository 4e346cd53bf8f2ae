// SPDX-License-Identifier: MIT

#pragma once

#include <QString>
#include <QStringList>

// Every text the program handles holds at most 255 characters (code points). Longer texts
// keep their first 255; a joined text is cut where it passes 255 and later pieces are lost.
// A cut never falls inside a character: a surrogate pair stays whole or goes whole.
namespace TextLimit {

inline constexpr int MaxLength = 255;

// The first `limit` code points of `text`.
QString cut(const QString &text, int limit = MaxLength);

// The pieces joined with nothing between them, then cut to `limit` code points.
QString join(const QStringList &pieces, int limit = MaxLength);

// The number of code points in `text`.
int length(const QString &text);

} // namespace TextLimit
