// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

// One file to put on the server: the local copy and the name it gets in the target folder.
struct UploadFile
{
    QString localPath;
    QString name;
};
