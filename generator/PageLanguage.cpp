// SPDX-License-Identifier: MIT

#include "PageLanguage.h"

#include "Language.h"

#include <QCoreApplication>
#include <QHash>
#include <QMutex>
#include <QTranslator>

#include <cstring>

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

// The phrases the first release wrote where they have been reworded since: French without
// the no-break space before a colon, Spanish addressing the reader as tú. Every other phrase
// of that wording is the newest one.
struct EarlierPhrase
{
    const char *code;
    const char *english;
    const char *written;
};
constexpr EarlierPhrase FirstWording[] = {
    {"fr", "Here are some links:", "Voici quelques liens :"},
    {"fr", "You can reach me by e-mail at: %1", "Vous pouvez m’écrire à l’adresse : %1"},
    {"es", "Here are some links:", "Aquí tienes algunos enlaces:"},
    {"es", "You can reach me by e-mail at: %1", "Puedes escribirme a esta dirección: %1"},
};
} // namespace

PageLanguage::PageLanguage() = default;

PageLanguage::PageLanguage(const QString &code, int wording) : m_catalogue(catalogueOf(code))
{
    if (m_catalogue) {
        m_code = code;
        m_wording = wording > 0 && wordings(code) > 1 ? 1 : 0;
    }
}

int PageLanguage::wordings(const QString &code)
{
    for (const EarlierPhrase &earlier : FirstWording) {
        if (code == QLatin1String(earlier.code))
            return 2;
    }
    return 1;
}

QString PageLanguage::phrase(const char *english) const
{
    if (m_wording > 0) {
        for (const EarlierPhrase &earlier : FirstWording) {
            if (m_code == QLatin1String(earlier.code) && std::strcmp(english, earlier.english) == 0)
                return QString::fromUtf8(earlier.written);
        }
    }
    if (m_catalogue) {
        const QString translated = m_catalogue->translate("PageLanguage", english);
        if (!translated.isEmpty())
            return translated;
    }
    return QString::fromUtf8(english);
}

QString PageLanguage::htmlLine(bool namingEnglish) const
{
    if (!m_code.isEmpty())
        return htmlLineNaming(m_code);
    return namingEnglish ? htmlLineNaming(QStringLiteral("en")) : QStringLiteral("<HTML>");
}

QString PageLanguage::htmlLineNaming(const QString &code)
{
    return QStringLiteral("<HTML LANG=\"") + code + QStringLiteral("\">");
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
