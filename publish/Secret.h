// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QString>

// A password on its way to the server. It is held once, never copied, and overwritten with
// zeros when it is cleared or goes, so that it does not linger in the program's memory after
// the upload.
class Secret
{
public:
    Secret() = default;
    explicit Secret(const QString &text);
    ~Secret();
    Secret(const Secret &) = delete;
    Secret &operator=(const Secret &) = delete;
    Secret(Secret &&other) noexcept;
    Secret &operator=(Secret &&other) noexcept;

    bool isEmpty() const { return m_bytes.isEmpty(); }
    // The UTF-8 bytes, NUL-terminated, valid until the secret is cleared.
    const char *data() const { return m_bytes.constData(); }

    void clear();

    // Overwrites the characters of a string the user typed (a line edit's copy, for instance)
    // and empties it.
    static void wipe(QString &text);

private:
    QByteArray m_bytes;
};
