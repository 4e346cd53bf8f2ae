// SPDX-License-Identifier: MIT

#include "ServerAddress.h"

#include "AddressLogin.h"
#include "UploadError.h"

#include <QRegularExpression>

namespace {

// FTPS on port 990 is the old implicit kind, where TLS starts at once; anywhere else ftps://
// means FTP that must switch to TLS before the login, as Web hosts offer it today.
constexpr int ImplicitFtpsPort = 990;

QString withScheme(const QString &typed, const QString &scheme)
{
    return typed.contains(QStringLiteral("://")) ? typed : scheme + QStringLiteral("://") + typed;
}

// Git's short form: an account, the server, a colon and the repository's path; a colon before
// digits is a port, as in an SFTP address.
const QRegularExpression &shortGitForm()
{
    static const QRegularExpression form(
        QStringLiteral("^(?:([^@/:]+)@)?([^@/:]+):(?!\\d+(?:/|$))(.*)$"));
    return form;
}

// The index of the path's segment that ends in ".git", or -1.
qsizetype repositorySegment(const QStringList &segments)
{
    for (qsizetype i = 0; i < segments.size(); ++i)
        if (segments[i].size() > 4 &&
            segments[i].endsWith(QLatin1String(".git"), Qt::CaseInsensitive))
            return i;
    return -1;
}

} // namespace

ServerAddress ServerAddress::parse(const QString &typed)
{
    ServerAddress address;
    // A login typed into the address is not part of it, and no password is ever shown.
    address.m_typed = AddressLogin::split(typed.trimmed()).address;
    if (address.m_typed.isEmpty())
        throw UploadError::noAddress();
    if (address.parseRepository())
        return address;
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

bool ServerAddress::isGitRepository(const QString &typed)
{
    try {
        return parse(typed).protocol() == Protocol::Git;
    } catch (const UploadError &) {
        return false;
    }
}

bool ServerAddress::parseRepository()
{
    const QRegularExpressionMatch shortForm = shortGitForm().match(m_typed);
    const bool isShort = !m_typed.contains(QStringLiteral("://")) && shortForm.hasMatch();
    QUrl url;
    QString path;
    if (isShort) {
        url.setScheme(QStringLiteral("ssh"));
        url.setHost(shortForm.captured(2));
        path = shortForm.captured(3);
    } else {
        url = QUrl(m_typed, QUrl::TolerantMode);
        path = url.path();
    }
    const QString scheme = url.scheme().toLower();
    const bool overSsh = scheme == QLatin1String("ssh");
    if (!overSsh && scheme != QLatin1String("https"))
        return false;
    const QStringList segments = path.split(QLatin1Char('/'));
    qsizetype repository = repositorySegment(segments);
    // An ssh:// address is Git's whatever it ends in; the others only with a ".git".
    if (repository < 0 && (isShort || !overSsh))
        return false;
    m_protocol = Protocol::Git;
    m_overSsh = overSsh;
    m_account = isShort ? shortForm.captured(1) : QString();
    if (!url.isValid() || url.host().isEmpty())
        throw UploadError::noHost();
    if (repository < 0)
        repository = segments.size() - 1;
    QStringList folder = segments.mid(repository + 1);
    folder.removeAll(QString());
    folder.removeAll(QStringLiteral("."));
    for (const QString &segment : std::as_const(folder))
        if (segment == QLatin1String("..") ||
            segment.compare(QLatin1String(".git"), Qt::CaseInsensitive) == 0)
            throw UploadError::folderOutsideRepository(m_typed);
    m_repositoryFolder =
        folder.isEmpty() ? QString() : folder.join(QLatin1Char('/')) + QLatin1Char('/');
    const QString repositoryPath = segments.mid(0, repository + 1).join(QLatin1Char('/'));
    if (isShort) {
        m_repository = (m_account.isEmpty() ? QString() : m_account + QLatin1Char('@')) +
                       url.host() + QLatin1Char(':') + repositoryPath;
    } else {
        url.setQuery(QString());
        url.setFragment(QString());
        url.setUserInfo(QString());
        url.setPath(repositoryPath);
        m_repository = url.toString(QUrl::FullyEncoded);
    }
    url.setPath(QLatin1Char('/') + m_repositoryFolder);
    m_url = url;
    return true;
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
