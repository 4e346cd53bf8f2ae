// SPDX-License-Identifier: MIT

#pragma once

#include "UploadModule.h"
#include "UploadOptions.h"

// What the window's uploads go through, fixed when the window is made: where they find the
// user's known servers, keys and trusted authorities, and the library that carries them. The
// program's window takes the user's own; a test's window points them at its own servers.
struct PublishSetup
{
    UploadOptions options = UploadOptions::forUser();
    // Loaded on the first upload; it outlives the window.
    UploadModule *module = &UploadModule::program();
};
