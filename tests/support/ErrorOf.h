// SPDX-License-Identifier: MIT

#pragma once

#include "Errors.h"

#include <QString>

// Runs `action` and gives the message of the error it raised ("" when none).
template <typename Action> QString errorOf(Action action)
{
    try {
        action();
    } catch (const VantrelError &error) {
        return error.message();
    }
    return QString();
}
