// SPDX-License-Identifier: MIT

#include "AddressLogin.h"

#include <QUrl>

#include <cstring>

AddressLogin AddressLogin::split(const QString &typed)
{
    AddressLogin login;
    login.address = typed;
    const qsizetype scheme = typed.indexOf(QLatin1String("://"));
    const qsizetype start = scheme < 0 ? 0 : scheme + 3;
    // The server part ends where the path, a query or a fragment starts; what comes before its
    // last "@" is the login.
    qsizetype end = typed.size();
    for (const QChar stop : {QLatin1Char('/'), QLatin1Char('?'), QLatin1Char('#')}) {
        const qsizetype at = typed.indexOf(stop, start);
        if (at >= 0 && at < end)
            end = at;
    }
    const qsizetype at = typed.lastIndexOf(QLatin1Char('@'), end - 1);
    if (at < start || end == start)
        return login;
    // Git's short form "git@example.org:owner/page.git" names the account the server lets in,
    // with no password: it is part of the address. A colon before digits is a port.
    if (scheme < 0) {
        const qsizetype colon = typed.indexOf(QLatin1Char(':'), at);
        if (colon >= 0 && colon < end) {
            bool port = false;
            typed.mid(colon + 1, end - colon - 1).toInt(&port);
            if (!port)
                return login;
        }
    }
    const QString info = typed.mid(start, at - start);
    const qsizetype colon = info.indexOf(QLatin1Char(':'));
    login.user = QUrl::fromPercentEncoding(info.left(colon < 0 ? info.size() : colon).toUtf8());
    login.hasUser = !login.user.isEmpty();
    if (colon >= 0) {
        QByteArray encoded = info.mid(colon + 1).toUtf8();
        login.password = QUrl::fromPercentEncoding(encoded);
        explicit_bzero(encoded.data(), std::size_t(encoded.size()));
        login.hasPassword = !login.password.isEmpty();
    }
    login.address = typed.left(start) + typed.mid(at + 1);
    return login;
}

void AddressLogin::wipe()
{
    if (password.isDetached())
        explicit_bzero(password.data(), std::size_t(password.size()) * sizeof(QChar));
    password.clear();
}
