// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QLocale>
#include <QString>
#include <cstdint>
#include <optional>

// The program's file layer on POSIX. Paths keep their case and are never shortened; a path
// longer than the 79-character file-name limit is refused by name, never cut to name another
// file.
namespace FileLayer {

inline constexpr int MaxPathLength = 79;
inline constexpr int16_t DirectoryAttribute = 16;

// The platform's separator ("/" here).
QChar separator();

// Absolute path with "." and ".." folded away; a closing separator is kept.
QString expand(const QString &name);

// Up to and including the last separator ("" when there is none).
QString directoryPart(const QString &path);

// What follows the last separator (the whole path when there is none).
QString fileNamePart(const QString &path);

// The bytes the file system knows `path` by, or nothing when no file has exactly this name:
// Qt reads every byte of a name that is not UTF-8 as U+FFFD, so a path that holds that
// character may stand for a file of other bytes, and a NUL or a lone surrogate cannot reach
// the file system unchanged. Such a path is refused, never turned into another name.
std::optional<QByteArray> encodedName(const QString &path);

// The attribute word of a path: 16 for a directory, 32 (archive) for any other file, with 1
// added when it cannot be written. Nothing when the path cannot be read: it is missing, a
// component on the way is missing or no directory, access is denied, or the path is too long,
// loops or has no exact bytes.
std::optional<int32_t> attributes(const QString &path);

// True when `path` is no longer than MaxPathLength characters.
bool fitsPathLimit(const QString &path);

// Today's date in the short date format of `locale`, the user's own unless one is given.
QString today(const QLocale &locale = QLocale::system());

} // namespace FileLayer
