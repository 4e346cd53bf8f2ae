// SPDX-License-Identifier: MIT

#include "PageLanguage.h"

#include "Language.h"

#include <QCoreApplication>
#include <QHash>
#include <QMutex>
#include <QTranslator>

namespace {
// Each catalogue is read once: a page's every phrase, and every page after it, share it. A
// page is read off the user-interface thread, so the catalogues are shared between threads.
std::shared_ptr<const QTranslator> catalogueOf(const QString &code)
{
    static QMutex guard;
    const QMutexLocker lock(&guard);
    static QHash<QString, std::shared_ptr<const QTranslator>> read;
    const auto found = read.constFind(code);
    if (found != read.constEnd())
        return *found;
    std::unique_ptr<QTranslator> loaded = Language::catalogue(code);
    // It lives as long as the program, so it belongs to the thread that outlives the others.
    if (loaded && QCoreApplication::instance())
        loaded->moveToThread(QCoreApplication::instance()->thread());
    std::shared_ptr<const QTranslator> catalogue = std::move(loaded);
    read.insert(code, catalogue);
    return catalogue;
}
} // namespace

PageLanguage::PageLanguage() = default;

PageLanguage::PageLanguage(const QString &code) : m_catalogue(catalogueOf(code))
{
    if (m_catalogue)
        m_code = code;
}

QString PageLanguage::phrase(const char *english) const
{
    if (m_catalogue) {
        const QString translated = m_catalogue->translate("PageLanguage", english);
        if (!translated.isEmpty())
            return translated;
    }
    return QString::fromUtf8(english);
}

QString PageLanguage::htmlLine() const
{
    if (m_code.isEmpty())
        return QStringLiteral("<HTML>");
    return QStringLiteral("<HTML LANG=\"%1\">").arg(m_code);
}

QString PageLanguage::linksHeading() const
{
    //: A heading of the written Web page, above the list of the author's links.
    return phrase(QT_TRANSLATE_NOOP("PageLanguage", "Here are some links:"));
}

QString PageLanguage::makerLinkTitle() const
{
    //: The title of the first link of every written Web page: the maker's own home page.
    return phrase(QT_TRANSLATE_NOOP("PageLanguage", "Dorvel's Homepage"));
}

QString PageLanguage::emailInvitation(const QString &link) const
{
    //: A sentence of the written Web page; %1 is the author's e-mail address as a link.
    return phrase(QT_TRANSLATE_NOOP("PageLanguage", "You can reach me by e-mail at: %1")).arg(link);
}

QString PageLanguage::footer(const QString &date, const QString &link) const
{
    //: The last line of every written Web page; %1 is today's date, %2 the program's name as
    //: a link to its home page.
    return phrase(QT_TRANSLATE_NOOP("PageLanguage", "This Web Page was created on %1 with %2"))
        .arg(date, link);
}
