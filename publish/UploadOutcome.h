// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

// What an upload that worked did, for the notice after it.
struct UploadOutcome
{
    // False when the server held this very page already, so that nothing was changed.
    bool changed = true;
    // The branch a Git repository's page went to; empty for the other protocols.
    QString branch;
};
