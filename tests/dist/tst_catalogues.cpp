// SPDX-License-Identifier: MIT

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

// The catalogues under translations/: they hold every text the sources mark for translation,
// as the update-translations target reads them, and each language translates every one of
// them, keeping its placeholders and, where the English marks one, one access letter, in one
// typography and one form of address per language.
class tst_Catalogues : public QObject
{
    Q_OBJECT
private slots:
    void holdEveryText_data();
    void holdEveryText();
    void translateEveryText_data();
    void translateEveryText();
    void oneTypography_data();
    void oneTypography();
};

namespace {

struct Message
{
    QString context;
    QString source;
    QString translation;
    // True only when the translation element carries no type attribute; any type, such as
    // unfinished, clears it.
    bool finished = true;
};

const QStringList Languages = {QStringLiteral("de"), QStringLiteral("fr"), QStringLiteral("es")};

QString sourceDir()
{
    return qEnvironmentVariable("VANTREL_SOURCE_DIR");
}

QString catalogue(const QString &language)
{
    return sourceDir() + QStringLiteral("/translations/vantrel_%1.ts").arg(language);
}

// Streams through the file and returns its messages in file order. `error` is written only on
// failure, so the caller passes an empty string and checks it afterwards; after a parse error the
// list holds what was read up to there.
QList<Message> read(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return {};
    }
    QXmlStreamReader xml(&file);
    QList<Message> messages;
    QString context;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            // The entry is added as the element opens, because source and translation fill in
            // messages.last(), which needs one to exist.
            messages.append({context, {}, {}, true});
        } else if (xml.name() == QLatin1String("source")) {
            messages.last().source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            // The attributes have to be taken first: readElementText() moves the reader on to the
            // end tag, where there are none.
            const QString type = xml.attributes().value(QLatin1String("type")).toString();
            messages.last().finished = type.isEmpty();
            messages.last().translation = xml.readElementText();
        }
    }
    // A malformed file or an unexpected child element ends the loop through atEnd() and is
    // reported here.
    if (xml.hasError())
        *error = xml.errorString();
    return messages;
}

// Context and source together identify a message, so the same text in two contexts counts twice,
// while repeats within one context fall together.
QSet<QString> keys(const QList<Message> &messages)
{
    QSet<QString> set;
    for (const Message &m : messages)
        set.insert(m.context + QStringLiteral(" | ") + m.source);
    return set;
}

// The distinct markers in sorted order, so a translation may reorder or repeat them: "%2 of %1,
// %1" gives "%1", "%2".
QStringList placeholders(const QString &text)
{
    static const QRegularExpression marker(QStringLiteral("%[1-9]"));
    QStringList found;
    for (const auto &match : marker.globalMatch(text))
        found << match.captured();
    found.sort();
    found.removeDuplicates();
    return found;
}

// Counts ampersands that mark a letter. A doubled one stands for a plain ampersand and a last one
// has no letter, so "Save && &Quit" gives 1.
int accessLetters(const QString &text)
{
    int letters = 0;
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text.at(i) != u'&')
            continue;
        if (text.at(i + 1) != u'&')
            ++letters;
        // Skips the character just looked at; otherwise the second half of "&&x" would count as a
        // marker.
        ++i;
    }
    return letters;
}

} // namespace

void tst_Catalogues::holdEveryText_data()
{
    QTest::addColumn<QString>("language");
    for (const QString &language : Languages)
        QTest::newRow(qPrintable(language)) << language;
}

// lupdate reads the sources into a copy of the catalogue: it finds no text the catalogue
// lacks, and the catalogue holds no text the sources no longer have.
void tst_Catalogues::holdEveryText()
{
    QFETCH(QString, language);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString copy = folder.filePath(QStringLiteral("vantrel_%1.ts").arg(language));
    QVERIFY(QFile::copy(catalogue(language), copy));
    // Without -no-obsolete, lupdate would keep dropped texts in the copy, and since keys() takes
    // no notice of the type they would never show up in `gone`.
    QStringList arguments{QStringLiteral("-locations"), QStringLiteral("none"),
                          QStringLiteral("-no-obsolete"), QStringLiteral("-silent")};
    // A source folder left out here goes unread, and its texts in the catalogue would be reported
    // as gone.
    for (const char *folderName : {"toolkit", "generator", "publish", "wizard", "app"})
        arguments << sourceDir() + QLatin1Char('/') + QLatin1String(folderName);
    arguments << QStringLiteral("-ts") << copy;
    QProcess lupdate;
    lupdate.setProcessChannelMode(QProcess::MergedChannels);
    lupdate.start(QStringLiteral(VANTREL_LUPDATE), arguments);
    QVERIFY(lupdate.waitForFinished(60000));
    const QByteArray output = lupdate.readAll();
    QVERIFY2(lupdate.exitStatus() == QProcess::NormalExit && lupdate.exitCode() == 0,
             output.constData());
    // Every text is marked where lupdate can read it: in a class with its own tr().
    QVERIFY2(!output.contains("lacks Q_OBJECT"), output.constData());

    QString error;
    const QList<Message> committed = read(catalogue(language), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    const QList<Message> current = read(copy, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // A reworded text is in both sets, its new wording in `missing` and its old one in `gone`; the
    // first check to fail ends the test.
    const QSet<QString> missing = keys(current) - keys(committed);
    const QSet<QString> gone = keys(committed) - keys(current);
    QVERIFY2(missing.isEmpty(),
             qPrintable(QStringLiteral("run update-translations: ") +
                        QStringList(missing.begin(), missing.end()).join(u'\n')));
    QVERIFY2(gone.isEmpty(), qPrintable(QStringLiteral("run update-translations: ") +
                                        QStringList(gone.begin(), gone.end()).join(u'\n')));
}

void tst_Catalogues::translateEveryText_data()
{
    holdEveryText_data();
}

void tst_Catalogues::translateEveryText()
{
    QFETCH(QString, language);
    QString error;
    const QList<Message> messages = read(catalogue(language), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // An empty list would pass the loop below with nothing checked.
    QVERIFY(!messages.isEmpty());
    // Faults are collected so that one run names them all; each message gets at most one, the
    // first that applies.
    QStringList faults;
    for (const Message &m : messages) {
        const QString where = m.context + QStringLiteral(" \"") + m.source + QStringLiteral("\": ");
        if (!m.finished || m.translation.isEmpty())
            faults << where + QStringLiteral("not translated");
        else if (placeholders(m.translation) != placeholders(m.source))
            faults << where + QStringLiteral("placeholders differ");
        else if (accessLetters(m.source) > 0 && accessLetters(m.translation) != 1)
            faults << where + QStringLiteral("needs one access letter");
        else if (accessLetters(m.source) == 0 && accessLetters(m.translation) != 0)
            faults << where + QStringLiteral("marks an access letter the English has not");
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
}

namespace {

// A rule of a language's typography or address: a text that matches `fault` breaks it.
struct Rule
{
    const char *name;
    const char *fault;
};

} // namespace

void tst_Catalogues::oneTypography_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QList<Rule>>("rules");

    // Every language: the ellipsis is its one character, never three full stops; no two
    // spaces in a row.
    const QList<Rule> all{{"three full stops for an ellipsis", R"(\.\.\.)"},
                          {"two spaces in a row", R"([ \x{A0}\x{202F}]{2})"}};
    // German and Spanish set no space before a colon, question or exclamation mark or
    // semicolon; only French does.
    const Rule spaceBeforePunctuation{"a space before : ? ! ;", R"(\s[:?!;])"};
    QTest::newRow("de")
        << "de"
        << all + QList<Rule>{
                     // A caption that goes on ("Laden …") keeps its ellipsis
                     // apart, on a no-break space, never alone on a line.
                     {"an ellipsis without a no-break space before it", R"((?:^|[^\x{A0}])…)"},
                     spaceBeforePunctuation,
                     {"the familiar address (du)", R"((?i)\b(du|dich|dir|dein\w*)\b)"},
                 };
    QTest::newRow("fr")
        << "fr"
        << all + QList<Rule>{
                     {"a space before an ellipsis", R"(\s…)"},
                     // A colon, question or exclamation mark or semicolon, a
                     // closing guillemet, take a no-break space before them,
                     // an opening one after it; "%1:1" and "://" are no
                     // punctuation.
                     {"no no-break space before : ? ! ;", R"([^\x{A0}][:?!;](?:\s|$))"},
                     {"no no-break space inside guillemets", R"(«[^\x{A0}]|[^\x{A0}]»)"},
                     {"the familiar address (tu)", R"((?i)\b(tu|toi|ton|tes|te)\b|\bt’)"},
                 };
    QTest::newRow("es") << "es"
                        << all + QList<Rule>{
                                     {"a space before an ellipsis", R"(\s…)"},
                                     spaceBeforePunctuation,
                                     // Every question and exclamation opens with its
                                     // inverted mark.
                                     {"a question without ¿", R"(^[^¿]*\?)"},
                                     {"an exclamation without ¡", R"(^[^¡]*!)"},
                                     {"the familiar address (tú)",
                                      R"((?i)\b(tú|tienes|puedes|quieres|tu|tus|te|ti)\b)"},
                                 };
}

// The rules are checked on every translation: what the wizard shows, what the command line
// prints, and the phrases of the written page.
void tst_Catalogues::oneTypography()
{
    QFETCH(QString, language);
    QFETCH(QList<Rule>, rules);
    QString error;
    const QList<Message> messages = read(catalogue(language), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QStringList faults;
    for (const Rule &rule : rules) {
        const QRegularExpression fault(QString::fromUtf8(rule.fault),
                                       QRegularExpression::UseUnicodePropertiesOption);
        QVERIFY2(fault.isValid(), rule.name);
        for (const Message &m : messages) {
            if (fault.match(m.translation).hasMatch())
                faults << QStringLiteral("%1: \"%2\"").arg(QLatin1String(rule.name), m.translation);
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
}

QTEST_GUILESS_MAIN(tst_Catalogues)
#include "tst_catalogues.moc"
