// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

// The texts of the program's questions about saving the page, copying its pictures and sending a
// password unencrypted, spelt
// out here as the user reads them, so that every test checks the program against the same
// words.
namespace DialogTexts {

inline const QString SaveTitle = QStringLiteral("Save HTML As");
inline const QString OpenTitle = QStringLiteral("Open HTML Page");

// The notice for a page that is not one the program would write again, full stop included,
// with the line (from 1) where it first differs when that is told.
inline QString refusal(const QString &path, int line = 0)
{
    return QStringLiteral("The page ") + path +
           QStringLiteral(" was not written by HTML Vantrel, or it was changed since, so it "
                          "cannot be opened") +
           (line > 0 ? QStringLiteral(": line %1 is not what HTML Vantrel writes.").arg(line)
                     : QStringLiteral("."));
}

// Asked before a picture is copied next to the document; `source` as the user typed it.
inline QString copyQuestion(const QString &source)
{
    return QStringLiteral("Is it ok to copy the picture: ") + source +
           QStringLiteral(" to the location of the HTML file?");
}

// Asked before a copy replaces a file of the same name.
inline QString replaceQuestion(const QString &destination)
{
    return QStringLiteral("The file ") + destination +
           QStringLiteral(" already exists. Do you want to replace it?");
}

// Asked before an upload to a plain ftp:// address sends anything.
inline const QString PlainPasswordQuestion =
    QStringLiteral("This server address sends your password unencrypted. Do you want to continue?");

} // namespace DialogTexts
