// SPDX-License-Identifier: MIT

#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

// Watches the making of the application object. Without a display Qt would print its plugin
// messages and abort; instead the program prints one plain line on stderr and ends with exit
// status 1. The messages Qt gives while it starts are held back and passed on only once a
// display is open.
class DisplayCheck
{
public:
    DisplayCheck();
    ~DisplayCheck();
    DisplayCheck(const DisplayCheck &) = delete;
    DisplayCheck &operator=(const DisplayCheck &) = delete;

    static QString noDisplayMessage();
};
