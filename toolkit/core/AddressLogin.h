// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

// A user name and password typed into a server address ("sftp://anna:secret@example.org/www/"),
// taken out of it: the address without them is what the program keeps and shows, the two go
// to their own boxes. They are decoded ("%40" is "@"); the rest of the address stays as typed.
struct AddressLogin
{
    QString address;
    QString user;
    QString password;
    bool hasUser = false;
    bool hasPassword = false;

    static AddressLogin split(const QString &typed);
    // Overwrites the password's characters.
    void wipe();
};
