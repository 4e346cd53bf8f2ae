// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

// The account the tests' servers let in. As root it is a user made for the test, with a
// password and its home in the test's folder, deleted again when the object goes; otherwise
// it is the user running the tests, who can log in by key only (a server not run as root
// cannot check passwords).
class TestUser
{
public:
    // `home` must exist; as root it is handed to the new user.
    explicit TestUser(const QString &home);
    ~TestUser();
    TestUser(const TestUser &) = delete;
    TestUser &operator=(const TestUser &) = delete;

    static bool isRoot();
    // Opens a folder of the test to the test user, who must reach its home inside.
    static void openToOthers(const QString &folder);
    bool isValid() const { return !m_name.isEmpty(); }
    QString error() const { return m_error; }
    QString name() const { return m_name; }
    // Empty when this account has no password the test knows.
    QString password() const { return m_password; }
    // Gives `path` to the user (as root; otherwise it is the user's already).
    void own(const QString &path) const;

private:
    QString m_name;
    QString m_password;
    QString m_error;
    bool m_created = false;
};
