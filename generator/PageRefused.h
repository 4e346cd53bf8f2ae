// SPDX-License-Identifier: MIT

#pragma once

#include "Errors.h"

#include <QCoreApplication>

// A document that is not exactly what this program would write again: another program's
// page, or one of ours changed by hand. Opening it would lose what was added, so it is not
// opened at all. Where the reader can tell the line (from 1) that first differs, the refusal
// names it, so that a user who changed the page knows where to look.
class EPageRefused : public VantrelError
{
public:
    explicit EPageRefused(const QString &path, int line = 0) : VantrelError(text(path, line)) {}

private:
    static QString text(const QString &path, int line)
    {
        const QString refused =
            QCoreApplication::translate("Errors", "The page %1 was not written by HTML Vantrel, "
                                                  "or it was changed since, so it cannot be opened")
                .arg(path);
        if (line <= 0)
            return refused;
        //: %1 is the refusal above, %2 the number of the line that differs.
        return QCoreApplication::translate("Errors", "%1: line %2 is not what HTML Vantrel writes")
            .arg(refused, QString::number(line));
    }
};
