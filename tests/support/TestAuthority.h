// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

// A certificate authority of the test's own and a server certificate it signed for 127.0.0.1,
// made with openssl in `folder`: the TLS servers use the certificate, the uploads trust
// the authority's file in place of the system's store.
class TestAuthority
{
public:
    explicit TestAuthority(const QString &folder) : m_folder(folder) {}

    bool create(QString *error);
    QString authorityFile() const { return m_folder + QStringLiteral("/ca.pem"); }
    QString certificateFile() const { return m_folder + QStringLiteral("/server.pem"); }
    QString keyFile() const { return m_folder + QStringLiteral("/server.key"); }

private:
    QString m_folder;
};
