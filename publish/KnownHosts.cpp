// SPDX-License-Identifier: MIT

#include "KnownHosts.h"

#include "UploadError.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int SshPort = 22;
// OpenSSH's hashed names: "|1|", a salt of the digest's size, and the HMAC-SHA1 of the name.
constexpr int SaltSize = 20;
// As ssh, which stops at 16 levels of Include.
constexpr int MostIncludes = 16;

// ssh's patterns: "*" for any run of characters, "?" for one, letters of either case alike.
bool wildcardMatch(QStringView pattern, QStringView text)
{
    qsizetype p = 0;
    qsizetype t = 0;
    qsizetype star = -1;
    qsizetype resume = 0;
    while (t < text.size()) {
        if (p < pattern.size() &&
            (pattern[p] == QLatin1Char('?') || pattern[p].toLower() == text[t].toLower())) {
            ++p;
            ++t;
        } else if (p < pattern.size() && pattern[p] == QLatin1Char('*')) {
            star = p++;
            resume = t;
        } else if (star >= 0) {
            p = star + 1;
            t = ++resume;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == QLatin1Char('*'))
        ++p;
    return p == pattern.size();
}

// A list of patterns, as "Host" takes it: one that matches is enough, a negated one that
// matches rules the host out.
bool hostMatches(const QStringList &patterns, const QString &host)
{
    bool matched = false;
    for (const QString &item : patterns) {
        for (QString pattern : item.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            const bool negated = pattern.startsWith(QLatin1Char('!'));
            if (negated)
                pattern.remove(0, 1);
            if (wildcardMatch(pattern, host)) {
                if (negated)
                    return false;
                matched = true;
            }
        }
    }
    return matched;
}

// "Match" blocks: "all" and the host criteria can be told here; a block that asks for anything
// else (a command run, a user, a canonical name) is taken as not holding.
bool matchHolds(const QStringList &criteria, const QString &host)
{
    bool holds = true;
    for (qsizetype i = 0; i < criteria.size(); ++i) {
        const QString criterion = criteria[i].toLower();
        if (criterion == QLatin1String("all"))
            continue;
        if ((criterion == QLatin1String("host") || criterion == QLatin1String("originalhost")) &&
            i + 1 < criteria.size()) {
            holds = holds && hostMatches({criteria[++i]}, host);
            continue;
        }
        return false;
    }
    return holds;
}

struct ConfigReader
{
    QString host;
    // Relative names in an Include start here: ~/.ssh for the user's files, /etc/ssh for the
    // system's.
    QString base;

    std::optional<bool> read(const QString &path, bool &applies, int depth) const
    {
        QFile file(path);
        if (depth > MostIncludes || !file.open(QIODevice::ReadOnly))
            return std::nullopt;
        while (!file.atEnd()) {
            const QString line = QString::fromUtf8(file.readLine()).trimmed();
            if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
                continue;
            static const QRegularExpression keywordEnd(QStringLiteral("[\\s=]"));
            const qsizetype end = line.indexOf(keywordEnd);
            const QString keyword = line.left(end < 0 ? line.size() : end).toLower();
            QString rest = end < 0 ? QString() : line.mid(end).trimmed();
            if (rest.startsWith(QLatin1Char('=')))
                rest = rest.mid(1).trimmed();
            QStringList arguments =
                rest.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
            for (QString &argument : arguments)
                if (argument.size() >= 2 && argument.startsWith(QLatin1Char('"')) &&
                    argument.endsWith(QLatin1Char('"')))
                    argument = argument.mid(1, argument.size() - 2);
            if (keyword == QLatin1String("host")) {
                applies = hostMatches(arguments, host);
            } else if (keyword == QLatin1String("match")) {
                applies = matchHolds(arguments, host);
            } else if (keyword == QLatin1String("include") && applies) {
                for (const QString &pattern : arguments)
                    if (const std::optional<bool> found = include(pattern, applies, depth))
                        return found;
            } else if (keyword == QLatin1String("hashknownhosts") && applies &&
                       !arguments.isEmpty()) {
                const QString value = arguments.first().toLower();
                return value == QLatin1String("yes") || value == QLatin1String("true");
            }
        }
        return std::nullopt;
    }

    std::optional<bool> include(QString pattern, bool applies, int depth) const
    {
        if (pattern.startsWith(QLatin1String("~/")))
            pattern = QDir::homePath() + pattern.mid(1);
        else if (!pattern.startsWith(QLatin1Char('/')))
            pattern = base + QLatin1Char('/') + pattern;
        const QFileInfo info(pattern);
        const QStringList names =
            QDir(info.path())
                .entryList({info.fileName()}, QDir::Files | QDir::Readable, QDir::Name);
        for (const QString &name : names) {
            // What a Host line inside sets ends with the included file.
            bool inner = applies;
            if (const std::optional<bool> found =
                    read(info.path() + QLatin1Char('/') + name, inner, depth + 1))
                return found;
        }
        return std::nullopt;
    }
};

QByteArray hostName(const QString &host, int port)
{
    QByteArray name = host.toUtf8();
    if (port > 0 && port != SshPort)
        name = '[' + name + "]:" + QByteArray::number(port);
    return name;
}

// Whether a known_hosts name field names the host, plain or hashed, as ssh compares it: a host
// on port 22 by its bare name, on another port only as "[host]:port", so that another port's
// server is another server, asked about on its own.
bool namesHost(const QByteArray &field, const QString &host, int port)
{
    const QByteArray withPort = hostName(host, port);
    for (const QByteArray &name : field.split(',')) {
        if (name.startsWith("|1|")) {
            const QList<QByteArray> parts = name.mid(3).split('|');
            if (parts.size() != 2)
                continue;
            const QByteArray salt = QByteArray::fromBase64(parts[0]);
            const QByteArray hash = QByteArray::fromBase64(parts[1]);
            if (QMessageAuthenticationCode::hash(withPort, salt, QCryptographicHash::Sha1) == hash)
                return true;
        } else if (name.compare(withPort, Qt::CaseInsensitive) == 0) {
            return true;
        }
    }
    return false;
}

QString errnoText()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

} // namespace

QString KnownHosts::keyType(const QByteArray &key)
{
    if (key.size() < 4)
        return {};
    const auto *bytes = reinterpret_cast<const uchar *>(key.constData());
    const quint32 length = quint32(bytes[0]) << 24 | quint32(bytes[1]) << 16 |
                           quint32(bytes[2]) << 8 | quint32(bytes[3]);
    if (length == 0 || length > quint32(key.size() - 4))
        return {};
    return QString::fromLatin1(key.mid(4, qsizetype(length)));
}

QString KnownHosts::shownType(const QByteArray &key)
{
    const QString type = keyType(key);
    if (type == QLatin1String("ssh-ed25519"))
        return QStringLiteral("ED25519");
    if (type.startsWith(QLatin1String("ecdsa-sha2-")))
        return QStringLiteral("ECDSA");
    if (type == QLatin1String("ssh-rsa"))
        return QStringLiteral("RSA");
    if (type == QLatin1String("ssh-dss"))
        return QStringLiteral("DSA");
    if (type.startsWith(QLatin1String("sk-ssh-ed25519")))
        return QStringLiteral("ED25519-SK");
    if (type.startsWith(QLatin1String("sk-ecdsa-")))
        return QStringLiteral("ECDSA-SK");
    return type;
}

QString KnownHosts::fingerprint(const QByteArray &key)
{
    return QStringLiteral("SHA256:") +
           QString::fromLatin1(QCryptographicHash::hash(key, QCryptographicHash::Sha256)
                                   .toBase64(QByteArray::OmitTrailingEquals));
}

QByteArray KnownHosts::line(const QString &host, int port, const QByteArray &key, bool hashed)
{
    QByteArray name = hostName(host, port);
    if (hashed) {
        QByteArray salt(SaltSize, '\0');
        QRandomGenerator::system()->generate(salt.begin(), salt.end());
        name = "|1|" + salt.toBase64() + '|' +
               QMessageAuthenticationCode::hash(name, salt, QCryptographicHash::Sha1).toBase64();
    }
    return name + ' ' + keyType(key).toLatin1() + ' ' + key.toBase64() + '\n';
}

namespace {

// The user's entries for the host, each as its kind and key, in the file's order. Marked lines
// (@cert-authority, @revoked) and comments hold no key of the host.
QList<QList<QByteArray>> entriesFor(const QByteArray &knownHosts, const QString &host, int port)
{
    QList<QList<QByteArray>> entries;
    for (const QByteArray &line : knownHosts.split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() < 3 || fields[0].startsWith('@') || fields[0].startsWith('#'))
            continue;
        if (namesHost(fields[0], host, port))
            entries.append({fields[1], fields[2]});
    }
    return entries;
}

} // namespace

KnownHosts::Match KnownHosts::match(const QByteArray &knownHosts, const QString &host, int port,
                                    const QByteArray &key)
{
    const QByteArray type = keyType(key).toLatin1();
    const QByteArray encoded = key.toBase64();
    // A server asked for a kind it is known by and presenting another has lost that key as
    // surely as one presenting another key of the kind: ssh refuses both.
    Match found = Match::Unknown;
    for (const QList<QByteArray> &entry : entriesFor(knownHosts, host, port)) {
        if (entry[0] == type && entry[1] == encoded)
            return Match::Known;
        found = Match::Changed;
    }
    return found;
}

bool KnownHosts::hashesNames(const QStringList &configFiles, const QString &host)
{
    for (const QString &path : configFiles) {
        const ConfigReader reader{host, QFileInfo(path).path()};
        bool applies = true;
        if (const std::optional<bool> found = reader.read(path, applies, 0))
            return *found;
    }
    return false;
}

void KnownHosts::append(const QString &file, const QByteArray &line)
{
    const QByteArray folder = QFile::encodeName(QFileInfo(file).path());
    if (::mkdir(folder.constData(), 0700) != 0 && errno != EEXIST)
        throw UploadError::serverNotRemembered(file, errnoText());
    const int fd = ::open(QFile::encodeName(file).constData(),
                          O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOCTTY, 0600);
    if (fd < 0)
        throw UploadError::serverNotRemembered(file, errnoText());
    QFile out;
    if (!out.open(fd, QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered,
                  QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        throw UploadError::serverNotRemembered(file, out.errorString());
    }
    QByteArray text = line;
    // A last line without its end would run into the new one.
    QFile in(file);
    if (in.open(QIODevice::ReadOnly) && in.size() > 0 && in.seek(in.size() - 1) &&
        in.read(1) != "\n")
        text.prepend('\n');
    if (out.write(text) != text.size())
        throw UploadError::serverNotRemembered(file, out.errorString());
}
