// SPDX-License-Identifier: MIT

#include "FileLayer.h"

#include "TextLimit.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QStringList>

#include <sys/stat.h>
#include <unistd.h>

namespace FileLayer {

QChar separator()
{
    return QLatin1Char('/');
}

QString expand(const QString &name)
{
    const QChar sep = separator();
    QString full = name;
    if (!full.startsWith(sep)) {
        QString base = QDir::currentPath();
        if (!base.endsWith(sep))
            base += sep;
        full = base + full;
    }
    const bool closingSeparator = full.endsWith(sep);

    QStringList parts;
    for (const QString &part : full.split(sep, Qt::SkipEmptyParts)) {
        if (part == QLatin1String("."))
            continue;
        if (part == QLatin1String("..")) {
            if (!parts.isEmpty())
                parts.removeLast();
            continue;
        }
        parts.append(part);
    }
    QString result = sep + parts.join(sep);
    if (closingSeparator && !result.endsWith(sep))
        result += sep;
    return result;
}

QString directoryPart(const QString &path)
{
    const qsizetype last = path.lastIndexOf(separator());
    return last < 0 ? QString() : path.left(last + 1);
}

QString fileNamePart(const QString &path)
{
    const qsizetype last = path.lastIndexOf(separator());
    return last < 0 ? path : path.mid(last + 1);
}

std::optional<QByteArray> encodedName(const QString &path)
{
    if (path.contains(QChar::ReplacementCharacter))
        return std::nullopt;
    QByteArray encoded = QFile::encodeName(path);
    if (encoded.contains('\0') || QFile::decodeName(encoded) != path)
        return std::nullopt;
    return encoded;
}

std::optional<int32_t> attributes(const QString &path)
{
    const std::optional<QByteArray> name = encodedName(path);
    if (!name)
        return std::nullopt;
    const QByteArray &encoded = *name;
    struct stat info;
    if (::stat(encoded.constData(), &info) != 0)
        return std::nullopt;
    const bool readOnly = ::access(encoded.constData(), W_OK) != 0;
    int32_t attr = S_ISDIR(info.st_mode) ? DirectoryAttribute : 32;
    if (readOnly)
        attr |= 1;
    return attr;
}

bool fitsPathLimit(const QString &path)
{
    return TextLimit::length(path) <= MaxPathLength;
}

QString today(const QLocale &locale)
{
    return locale.toString(QDate::currentDate(), QLocale::ShortFormat);
}

} // namespace FileLayer
