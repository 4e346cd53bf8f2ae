// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

// What the user typed into "Put my page on the Web". The password is the caller's to overwrite
// as soon as it has taken it.
struct PublishForm
{
    QString server;
    QString user;
    QString password;
    QString webAddress;
    bool remember = false;
    // The branch of a Git repository; empty for its default branch.
    QString branch = {};
};
