// SPDX-License-Identifier: MIT

#include "ServerAddress.h"

#include "AddressLogin.h"
#include "UploadError.h"

namespace {

// FTPS on port 990 is the old implicit kind, where TLS starts at once; anywhere else ftps://
// means FTP that must switch to TLS before the login, as Web hosts offer it today.
constexpr int ImplicitFtpsPort = 990;

QString withScheme(const QString &typed, const QString &scheme)
{
    return typed.contains(QStringLiteral("://")) ? typed : scheme + QStringLiteral("://") + typed;
}

} // namespace

ServerAddress ServerAddress::parse(const QString &typed)
{
    ServerAddress address;
    // A login typed into the address is not part of it, and no password is ever shown.
    address.m_typed = AddressLogin::split(typed.trimmed()).address;
    if (address.m_typed.isEmpty())
        throw UploadError::noAddress();
    address.m_url = QUrl(withScheme(address.m_typed, QStringLiteral("sftp")), QUrl::TolerantMode);
    const QString scheme = address.m_url.scheme().toLower();
    if (scheme == QLatin1String("sftp"))
        address.m_protocol = Protocol::Sftp;
    else if (scheme == QLatin1String("ftps"))
        address.m_protocol = Protocol::Ftps;
    else if (scheme == QLatin1String("ftp"))
        address.m_protocol = Protocol::Ftp;
    else if (scheme == QLatin1String("https"))
        address.m_protocol = Protocol::Https;
    else if (scheme == QLatin1String("http"))
        address.m_protocol = Protocol::Http;
    else
        throw UploadError::unknownScheme(address.m_url.scheme());
    if (!address.m_url.isValid() || address.m_url.host().isEmpty())
        throw UploadError::noHost();
    // Whatever follows the folder is not part of it; the address names a folder, not a file.
    address.m_url.setQuery(QString());
    address.m_url.setFragment(QString());
    address.m_url.setUserInfo(QString());
    QString path = address.m_url.path();
    if (!path.startsWith(QLatin1Char('/')))
        path.prepend(QLatin1Char('/'));
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    address.m_url.setPath(path);
    return address;
}

QByteArray ServerAddress::curlUrl(const QString &name) const
{
    QUrl url = m_url;
    if (m_protocol == Protocol::Ftps)
        url.setScheme(url.port() == ImplicitFtpsPort ? QStringLiteral("ftps")
                                                     : QStringLiteral("ftp"));
    url.setPath(m_url.path() + name);
    return url.toEncoded(QUrl::FullyEncoded);
}

QUrl ServerAddress::webFolder(const QString &typed)
{
    const QString text = typed.trimmed();
    if (text.isEmpty())
        return {};
    QUrl url(withScheme(text, QStringLiteral("https")), QUrl::TolerantMode);
    QString path = url.path();
    if (!path.endsWith(QLatin1Char('/')))
        url.setPath(path + QLatin1Char('/'));
    return url;
}
