// SPDX-License-Identifier: MIT

#include "Errors.h"
#include "FileLayer.h"
#include "Language.h"

#include <QProcess>
#include <QTest>
#include <QTranslator>

// The choice of the interface language from the user's locale, and what installing it changes:
// the program's texts, Qt's own, and the numbers within the texts.
class tst_Language : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void catalogues();
    void choose_data();
    void choose();
    void followsTheEnvironment_data();
    void followsTheEnvironment();
    void datesFollowTheLocale_data();
    void datesFollowTheLocale();
    void install_data();
    void install();
};

// Qt Test calls this after each test and each row. An installed language holds for the whole
// process, so without this step the German texts of one row would still be in place for whatever
// runs next.
void tst_Language::cleanup()
{
    Language::install(QString());
}

void tst_Language::catalogues()
{
    // The order of the list is compared too, not just its contents.
    QCOMPARE(Language::translated(), (QStringList{"de", "es", "fr"}));
    QVERIFY(Language::catalogue(QStringLiteral("de")));
    // The empty string stands for the program's own English texts, which need no catalogue.
    QVERIFY(!Language::catalogue(QString()));
    QVERIFY(!Language::catalogue(QStringLiteral("it")));
}

void tst_Language::choose_data()
{
    // Languages in the user's order of preference, as QLocale::uiLanguages() lists them. An empty
    // result means English.
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<QString>("chosen");
    QTest::newRow("German") << QStringList{"de-DE", "de-Latn-DE", "de"} << "de";
    // No Austrian catalogue is listed, so the language part of the tag decides.
    QTest::newRow("Austrian German") << QStringList{"de-AT", "de-Latn-AT", "de"} << "de";
    QTest::newRow("French") << QStringList{"fr-FR", "fr"} << "fr";
    QTest::newRow("Canadian French") << QStringList{"fr-CA", "fr"} << "fr";
    QTest::newRow("Spanish") << QStringList{"es-ES", "es"} << "es";
    QTest::newRow("Mexican Spanish") << QStringList{"es-MX", "es"} << "es";
    QTest::newRow("C") << QStringList{"C"} << "";
    QTest::newRow("British English") << QStringList{"en-GB", "en-Latn-GB"} << "";
    QTest::newRow("no catalogue") << QStringList{"it-IT", "it"} << "";
    QTest::newRow("none given") << QStringList{} << "";
    // Italian has no catalogue and is passed over, so the search reaches "de".
    QTest::newRow("first with a catalogue") << QStringList{"it", "it-IT", "de", "de-DE"} << "de";
    // English ends the search although it has no catalogue either: a user who prefers it gets it,
    // not the German further down the list.
    QTest::newRow("English before German") << QStringList{"en-US", "de-DE", "de"} << "";
}

void tst_Language::choose()
{
    QFETCH(QStringList, uiLanguages);
    QFETCH(QString, chosen);
    QCOMPARE(Language::choose(uiLanguages), chosen);
}

void tst_Language::followsTheEnvironment_data()
{
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QString>("chosen");
    QTest::newRow("LANG") << QStringList{"LANG=de_DE.UTF-8"} << "de";
    QTest::newRow("LC_MESSAGES over LANG")
        << QStringList{"LANG=de_DE.UTF-8", "LC_MESSAGES=es_ES.UTF-8"} << "es";
    QTest::newRow("LC_ALL over both")
        << QStringList{"LANG=de_DE.UTF-8", "LC_MESSAGES=es_ES.UTF-8", "LC_ALL=fr_FR.UTF-8"} << "fr";
    // LANGUAGE may hold several languages split by colons. "it" has no catalogue, so "es" is
    // taken, and LC_ALL does not count.
    QTest::newRow("LANGUAGE over all")
        << QStringList{"LC_ALL=fr_FR.UTF-8", "LANGUAGE=it:es"} << "es";
    QTest::newRow("C") << QStringList{"LANG=C"} << "";
    QTest::newRow("Italian") << QStringList{"LANG=it_IT.UTF-8"} << "";
}

namespace {
// The locale is read once per process, so each asks a process of its own: this test itself,
// which prints the language it chooses and today's date as a page in each language writes it.
QMap<QString, QString> askChild(const QStringList &environment)
{
    // Starts from the full environment, since the child may need other settings, such as library
    // paths, to start at all.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Clears what the tester's own session sets; an inherited LC_ALL, for one, would override the
    // LANG of a row.
    for (const char *name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LC_TIME", "LANG"})
        env.remove(QString::fromLatin1(name));
    // Splits at the first "=" only: "LANG=de_DE.UTF-8" gives the name "LANG" and the value
    // "de_DE.UTF-8".
    for (const QString &setting : std::as_const(environment))
        env.insert(setting.section(u'=', 0, 0), setting.section(u'=', 1));
    // Makes main() print its answers and leave. Without it the child would run the tests too and
    // start children of its own, without end.
    env.insert(QStringLiteral("VANTREL_TEST_CHOOSE"), QStringLiteral("1"));
    QProcess child;
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {});
    // The result is not looked at here: a child that fails to start or prints nothing leaves the
    // map without a "chosen" key, which followsTheEnvironment() checks.
    child.waitForFinished(30000);
    QMap<QString, QString> answers;
    const QStringList lines = QString::fromUtf8(child.readAllStandardOutput()).split(u'\n');
    // The text before the first colon is the key and all the rest the value, so "date
    // de:24.12.2025" is stored under "date de". The empty piece after the last line break only
    // adds an empty key.
    for (const QString &line : lines)
        answers.insert(line.section(u':', 0, 0), line.section(u':', 1));
    return answers;
}
} // namespace

void tst_Language::followsTheEnvironment()
{
    QFETCH(QStringList, environment);
    QFETCH(QString, chosen);
    const auto answers = askChild(environment);
    // A missing key would read as an empty string and so pass for the rows that expect English.
    QVERIFY(answers.contains(QStringLiteral("chosen")));
    QCOMPARE(answers.value(QStringLiteral("chosen")), chosen);
}

void tst_Language::datesFollowTheLocale_data()
{
    // The locales whose short date format a page in English, German, French and Spanish gets:
    // the user's own for a page in the interface language, else the page language's own.
    QTest::addColumn<QStringList>("environment");
    // In the order of the pages list in datesFollowTheLocale(): en, de, fr, es.
    QTest::addColumn<QStringList>("locales");
    QTest::newRow("German") << QStringList{"LANG=de_DE.UTF-8"}
                            << QStringList{"en_US", "de_DE", "fr_FR", "es_ES"};
    // The interface is German, so only the German page takes the Austrian format; the other three
    // keep the defaults of their languages.
    QTest::newRow("Austrian German")
        << QStringList{"LANG=de_AT.UTF-8"} << QStringList{"en_US", "de_AT", "fr_FR", "es_ES"};
    QTest::newRow("French") << QStringList{"LANG=fr_FR.UTF-8"}
                            << QStringList{"en_US", "de_DE", "fr_FR", "es_ES"};
    QTest::newRow("Spanish") << QStringList{"LANG=es_ES.UTF-8"}
                             << QStringList{"en_US", "de_DE", "fr_FR", "es_ES"};
    QTest::newRow("US English") << QStringList{"LANG=en_US.UTF-8"}
                                << QStringList{"en_US", "de_DE", "fr_FR", "es_ES"};
    QTest::newRow("British English")
        << QStringList{"LANG=en_GB.UTF-8"} << QStringList{"en_GB", "de_DE", "fr_FR", "es_ES"};
    // Italian has no catalogue, so the interface is English and the English page is the one that
    // gets the Italian format.
    QTest::newRow("Italian, an English interface")
        << QStringList{"LANG=it_IT.UTF-8"} << QStringList{"it_IT", "de_DE", "fr_FR", "es_ES"};
    // LC_TIME changes the dates but not the interface, which stays German by LANG. The German page
    // therefore gets the French format.
    QTest::newRow("LC_TIME over LANG") << QStringList{"LANG=de_DE.UTF-8", "LC_TIME=fr_FR.UTF-8"}
                                       << QStringList{"en_US", "fr_FR", "fr_FR", "es_ES"};
}

void tst_Language::datesFollowTheLocale()
{
    QFETCH(QStringList, environment);
    QFETCH(QStringList, locales);
    const auto answers = askChild(environment);
    const QStringList pages{"en", "de", "fr", "es"};
    for (qsizetype k = 0; k < pages.size(); ++k) {
        // The locale is named outright, so the settings this process runs under have no influence
        // on the expected text.
        const QString expected =
            QLocale(locales.at(k)).toString(QDate::currentDate(), QLocale::ShortFormat);
        // The page's name is put before both sides so that a failure shows which of the four pages
        // differs.
        QCOMPARE(pages.at(k) + u' ' + answers.value(QStringLiteral("date ") + pages.at(k)),
                 pages.at(k) + u' ' + expected);
    }
}

void tst_Language::install_data()
{
    // Plain literals in these rows become QString by way of UTF-8, so the accents below rely on
    // this source being saved as UTF-8.
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("error");    // a toolkit error's text
    QTest::addColumn<QString>("qtButton"); // Qt's own text for a dialog's button
    QTest::addColumn<QString>("number");   // 4.4 as the interface writes it
    QTest::newRow("English") << ""
                             << "Cannot open file /x"
                             << "&Yes"
                             << "4.4";
    QTest::newRow("German") << "de"
                            << "Die Datei /x kann nicht geöffnet werden"
                            << "&Ja"
                            << "4,4";
    QTest::newRow("French") << "fr"
                            << "Impossible d’ouvrir le fichier /x"
                            << "&Oui"
                            << "4,4";
    QTest::newRow("Spanish") << "es"
                             << "No se puede abrir el archivo /x"
                             << "&Sí"
                             << "4,4";
    // The same texts as in the English row: a language without a catalogue changes nothing.
    QTest::newRow("no catalogue") << "it"
                                  << "Cannot open file /x"
                                  << "&Yes"
                                  << "4.4";
}

void tst_Language::install()
{
    QFETCH(QString, language);
    QFETCH(QString, error);
    QFETCH(QString, qtButton);
    QFETCH(QString, number);
    Language::install(language);
    // What counts is the language in effect, not the one asked for, so "it" reads back as empty.
    QCOMPARE(Language::current(), language == QLatin1String("it") ? QString() : language);
    // The error is made after the installation, so its text can follow the new language.
    QCOMPARE(EFOpenError(QStringLiteral("/x")).message(), error);
    // Looks the text up in a context of Qt's own, so this passes for German, French and Spanish
    // only if Qt's translations are loaded beside the program's.
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&Yes"), qtButton);
    // One decimal is asked for, so 4.4 comes out as "4.4" or "4,4" and only the separator depends
    // on the language.
    QCOMPARE(Language::numbers().toString(4.4, 'f', 1), number);
}

// Written by hand, not with a Qt Test macro, because the program has two roles: it runs the tests,
// or it answers askChild() as a child.
int main(int argc, char **argv)
{
    // Needed in both roles: translators are installed on it, and askChild() gets the path of this
    // program from it.
    QCoreApplication app(argc, argv);
    // Only the variable's presence counts, not its value.
    if (qEnvironmentVariableIsSet("VANTREL_TEST_CHOOSE")) {
        // Each line has the form "key:value" that askChild() takes apart.
        printf("chosen:%s\n", qPrintable(Language::choose(QLocale::system().uiLanguages())));
        // The date of a page in each language, under the interface the locale chooses.
        Language::install(Language::user());
        // The empty name is the English page. It is printed as "en" to match the key that
        // datesFollowTheLocale() asks for.
        for (const QString &page :
             {QString(), QStringLiteral("de"), QStringLiteral("fr"), QStringLiteral("es")})
            printf("date %s:%s\n", page.isEmpty() ? "en" : qPrintable(page),
                   qPrintable(FileLayer::today(Language::dates(page))));
        return 0;
    }
    tst_Language test;
    // Returns the number of failed tests, so the exit code is zero only when none failed.
    return QTest::qExec(&test, argc, argv);
}
#include "tst_language.moc"
