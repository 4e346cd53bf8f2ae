// SPDX-License-Identifier: MIT

#include "Language.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace Language {

namespace {
// Chooses the interface language from the user's locale and swaps the matching translators in the
// application. install() records what it loaded in one shared state, which current() reads and
// numbers() and dates() build on. beforeStart() stays outside that state with a translator of its
// own.
const QString Folder = QStringLiteral(":/i18n");
const QString Prefix = QStringLiteral("vantrel_");

struct Installed
{
    // Empty whenever `program` is null, so it names only a language that really loaded.
    QString code;
    std::unique_ptr<QTranslator> program;
    std::unique_ptr<QTranslator> qt;
};

Installed &installed()
{
    static Installed state;
    return state;
}

// The language part of a locale name: "de" of "de-DE" and of "de_DE.UTF-8".
QString languageOf(const QString &name)
{
    // A name QLocale cannot parse becomes the C locale, as "C" itself does, and so counts as
    // English.
    const QLocale locale(name);
    if (locale.language() == QLocale::C)
        return QStringLiteral("en");
    return QLocale::languageToCode(locale.language(), QLocale::ISO639Part1);
}
} // namespace

QStringList translated()
{
    QStringList codes;
    const QStringList files = QDir(Folder).entryList({Prefix + QStringLiteral("*.qm")});
    // "vantrel_de.qm" loses its prefix, then the three characters of ".qm", leaving "de".
    for (const QString &file : files)
        codes.append(file.mid(Prefix.size()).chopped(3));
    codes.sort();
    return codes;
}

QString choose(const QStringList &uiLanguages)
{
    // Runs at every start, before the first window: English, the usual answer, lists no
    // catalogues, and any other language looks for its own catalogue alone.
    for (const QString &name : uiLanguages) {
        const QString code = languageOf(name);
        if (code == QLatin1String("en"))
            return QString();
        // The code is empty for a language without a two-letter one; the next name is tried.
        if (!code.isEmpty() &&
            QFile::exists(Folder + QLatin1Char('/') + Prefix + code + QStringLiteral(".qm")))
            return code;
    }
    return QString();
}

QString user()
{
    static const QString code = choose(QLocale::system().uiLanguages());
    return code;
}

std::unique_ptr<QTranslator> catalogue(const QString &code)
{
    if (code.isEmpty())
        return nullptr;
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(Prefix + code, Folder))
        return nullptr;
    return translator;
}

void install(const QString &code)
{
    Installed &state = installed();
    // The application holds plain pointers, so the old translators leave it before the assignments
    // below delete them.
    for (QTranslator *translator : {state.program.get(), state.qt.get()}) {
        if (translator)
            QCoreApplication::removeTranslator(translator);
    }
    state.program = catalogue(code);
    state.qt.reset();
    state.code = state.program ? code : QString();
    if (!state.program)
        return;
    // Optional: when this load fails, the program's catalogue is still installed alone.
    auto qt = std::make_unique<QTranslator>();
    if (qt->load(QStringLiteral("qtbase_") + code,
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        state.qt = std::move(qt);
    // The translator installed last is searched first, so Qt's is asked before this one.
    QCoreApplication::installTranslator(state.program.get());
    if (state.qt)
        QCoreApplication::installTranslator(state.qt.get());
}

QString beforeStart(const char *context, const char *source)
{
    // Asked directly and never installed, so it needs no application object.
    static const std::unique_ptr<QTranslator> users = catalogue(user());
    const QString translated = users ? users->translate(context, source) : QString();
    return translated.isEmpty() ? QString::fromUtf8(source) : translated;
}

QString current()
{
    return installed().code;
}

QLocale numbers()
{
    const QString code = current();
    if (code.isEmpty())
        return QLocale::c();
    const QLocale user = QLocale::system();
    // With interface "de", a de_AT user keeps Austrian formats, while an en_US user gets
    // QLocale("de").
    if (languageOf(user.name()) == code)
        return user;
    return QLocale(code);
}

QLocale dates(const QString &pageCode)
{
    // An English page under an English interface matches too, both codes being empty.
    if (pageCode == current())
        return QLocale::system();
    // A language's code alone names its usual country.
    return QLocale(pageCode.isEmpty() ? QStringLiteral("en") : pageCode);
}

} // namespace Language
