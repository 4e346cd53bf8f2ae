// SPDX-License-Identifier: MIT

#include "FileDialog.h"

#include "Dialogs.h"
#include "FileLayer.h"

#include <QDir>
#include <QRegularExpression>

// Holds the settings of one file dialog and converts them to the forms its runner needs. execute()
// hands the object itself to Dialogs, then stores the expanded path and moves the current
// directory, which the whole process shares. The next run therefore starts from the last choice.
FileDialog::FileDialog(Kind kind, QString title, QString filter, QString defaultExtension)
    : m_kind(kind), m_title(std::move(title)), m_filter(std::move(filter)),
      m_defaultExtension(std::move(defaultExtension))
{
}

QStringList FileDialog::nameFilters() const
{
    QStringList filters;
    const QStringList parts = m_filter.split(QLatin1Char('|'));
    // Steps by description and pattern pairs, so a description left without a pattern is dropped:
    // "A|*.a|B" gives only "A (*.a)".
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns = parts.at(i + 1).split(QLatin1Char(';'), Qt::SkipEmptyParts);
        // "*.*" means every file, also one without an extension; Qt takes a pattern as it
        // stands, so there it is "*".
        patterns.replaceInStrings(QRegularExpression(QStringLiteral("^\\*\\.\\*$")),
                                  QStringLiteral("*"));
        filters.append(QStringLiteral("%1 (%2)").arg(parts.at(i), patterns.join(QLatin1Char(' '))));
    }
    return filters;
}

QString FileDialog::withDefaultExtension(const QString &name) const
{
    if (name.isEmpty() || m_defaultExtension.isEmpty())
        return name;
    // Only the file-name part is searched for a dot: with "htm", "/a.b/page" becomes
    // "/a.b/page.htm", while "page." stays as it is.
    const QString fileName = FileLayer::fileNamePart(name);
    if (fileName.isEmpty() || fileName.contains(QLatin1Char('.')))
        return name;
    return name + QLatin1Char('.') + m_defaultExtension;
}

bool FileDialog::execute(Dialogs &dialogs, QWidget *parent)
{
    const std::optional<QString> chosen = dialogs.runFileDialog(parent, *this);
    if (!chosen || chosen->isEmpty())
        return false;
    m_fileName = FileLayer::expand(*chosen);
    QDir::setCurrent(FileLayer::directoryPart(m_fileName));
    return true;
}
