// SPDX-License-Identifier: MIT

#pragma once

#include "Errors.h"

#include <QCoreApplication>

// A document that is not exactly what this program would write again: another program's
// page, or one of ours changed by hand. Opening it would lose what was added, so it is not
// opened at all.
class EPageRefused : public VantrelError
{
public:
    explicit EPageRefused(const QString &path)
        : VantrelError(QCoreApplication::translate(
                           "Errors", "The page %1 was not written by HTML Vantrel, "
                                     "or it was changed since, so it cannot be opened")
                           .arg(path))
    {
    }
};
