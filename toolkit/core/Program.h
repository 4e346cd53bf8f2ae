// SPDX-License-Identifier: MIT

#pragma once

#include <QCoreApplication>
#include <QString>

// The program's name and version as the user sees them: in window titles, notice captions,
// the splash, the logo's version line and the page it writes.
namespace Program {

inline const QString Name = QStringLiteral("HTML Vantrel");
// The build's version number, "1.0".
inline const QString Version = QStringLiteral(VANTREL_VERSION);
// The version line under the logo and on the splash, in the interface language.
inline QString versionLine()
{
    return QCoreApplication::translate("Program", "Version %1 16-bit").arg(Version);
}

} // namespace Program
