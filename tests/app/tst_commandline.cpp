// SPDX-License-Identifier: MIT

#include "CommandLine.h"

#include <QProcess>
#include <QTest>

#include <csignal>

// The program's command line as a desktop user meets it: the program itself is started, its
// output and exit status read.

class tst_CommandLine : public QObject
{
    Q_OBJECT
private slots:
    void answersAndEnds_data();
    void answersAndEnds();
    void qtOptionsAreQts_data();
    void qtOptionsAreQts();
    void noDisplay();
    void speaksTheUsersLanguage_data();
    void speaksTheUsersLanguage();
    void onePageToOpen_data();
    void onePageToOpen();

private:
    // Starts the program with `arguments`, in English unless `locale` names another locale;
    // without a display unless `platform` names one.
    static void start(QProcess &process, const QStringList &arguments, const QString &platform = {},
                      const QString &locale = {});
};

// The child gets a copy of the test's own environment with a few variables taken out, so what the
// tester's desktop or shell sets for display and language cannot change a result. It returns
// without waiting: a program that could not be started shows up in the caller's waitForStarted()
// or waitForFinished().
void tst_CommandLine::start(QProcess &process, const QStringList &arguments,
                            const QString &platform, const QString &locale)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The first three would let the program find a display or choose a Qt platform. The last three
    // take precedence over LANG, so with LC_ALL left at de_DE.UTF-8, say, the LANG set below would
    // have no effect on the messages.
    for (const char *name :
         {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LANGUAGE", "LC_ALL", "LC_MESSAGES"})
        environment.remove(QString::fromLatin1(name));
    // C.UTF-8 gives the untranslated English texts and still has the output in UTF-8.
    environment.insert(QStringLiteral("LANG"),
                       locale.isEmpty() ? QStringLiteral("C.UTF-8") : locale);
    if (!platform.isEmpty())
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(VANTREL_PROGRAM), arguments);
}

// Each row is one run of answersAndEnds(). The exit code is 0 where the program gave what was
// asked for and 2 where it refused its arguments; the text is expected on stdout in the first
// case, on stderr in the second.
void tst_CommandLine::answersAndEnds_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    // An empty string in this column or the next stands for a stream whose first line is empty, as
    // that of a silent one is.
    QTest::addColumn<QString>("firstOut"); // the first line on stdout
    QTest::addColumn<QString>("firstErr"); // the first line on stderr

    const QString usage = QStringLiteral("Usage: vantrel [options] [page]");
    const QString version = QStringLiteral("HTML Vantrel 1.0");
    QTest::newRow("--help") << QStringList{"--help"} << 0 << usage << QString();
    QTest::newRow("-h") << QStringList{"-h"} << 0 << usage << QString();
    QTest::newRow("--version") << QStringList{"--version"} << 0 << version << QString();
    QTest::newRow("-v") << QStringList{"-v"} << 0 << version << QString();
    // The word after -style belongs to that option: "fusion" must neither count as a page nor keep
    // --version from being answered.
    QTest::newRow("Qt's option before --version")
        << QStringList{"-style", "fusion", "--version"} << 0 << version << QString();
    // The message names the option without its dashes, one or two.
    QTest::newRow("unknown long option") << QStringList{"--frobnicate"} << 2 << QString()
                                         << QStringLiteral("vantrel: Unknown option 'frobnicate'.");
    QTest::newRow("unknown short option")
        << QStringList{"-x"} << 2 << QString() << QStringLiteral("vantrel: Unknown option 'x'.");
    QTest::newRow("two pages") << QStringList{"a.htm", "b.htm"} << 2 << QString()
                               << QStringLiteral("vantrel: Only one page can be opened at a time.");
}

void tst_CommandLine::answersAndEnds()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, firstOut);
    QFETCH(QString, firstErr);

    // No display is needed to answer.
    QProcess process;
    start(process, arguments);
    QVERIFY(process.waitForFinished(20000));
    // Checked before the exit code, which means something only when the process ended by itself
    // and not by a signal.
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), exitCode);
    // split() gives one empty string for empty output, so first() below has an element to read
    // even when the program wrote nothing to that stream.
    const QStringList out = QString::fromLocal8Bit(process.readAllStandardOutput()).split(u'\n');
    const QStringList err = QString::fromLocal8Bit(process.readAllStandardError()).split(u'\n');
    QCOMPARE(out.first(), firstOut);
    QCOMPARE(err.first(), firstErr);
    // The usage follows the error, on the same stream.
    if (exitCode == 2)
        QCOMPARE(err.value(1), QStringLiteral("Usage: vantrel [options] [page]"));
    // Holds for both the --help and the -h row; the other rows have no usage on stdout and pass
    // over it.
    if (firstOut.startsWith(QLatin1String("Usage")))
        QVERIFY(out.join(u'\n').contains(QLatin1String("-v, --version")));
    // The same arguments are parsed once more within the test, with the program's name put in
    // front as in argv, so the class and the running program must agree on the exit code.
    QCOMPARE(CommandLine(QStringList{QStringLiteral("vantrel")} + arguments).exitCode(), exitCode);
}

// Every row ends with the offscreen platform because start() leaves the program no display:
// without it the program would end at once instead of staying up. The rows cover an option with
// its value as a separate word, one with the value after an equals sign, and one without a value.
void tst_CommandLine::qtOptionsAreQts_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("-platform") << QStringList{"-platform", "offscreen"};
    QTest::newRow("-style and -platform")
        << QStringList{"-style", "fusion", "-platform", "offscreen"};
    QTest::newRow("--style=") << QStringList{"--style=fusion", "-platform", "offscreen"};
    QTest::newRow("-reverse") << QStringList{"-reverse", "-platform", "offscreen"};
}

void tst_CommandLine::qtOptionsAreQts()
{
    QFETCH(QStringList, arguments);
    QCOMPARE(CommandLine(QStringList{QStringLiteral("vantrel")} + arguments).action(),
             CommandLine::Action::Run);
    // The window is up and stays up until it is ended.
    QProcess process;
    // The program's stderr goes straight to the test's own, so that its words can be read in the
    // log when it ends too early.
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    start(process, arguments);
    QVERIFY(process.waitForStarted());
    // Here a timeout is the success: waitForFinished() gives false when the program is still
    // running after 1.5 seconds. If it has ended, the message tells its exit code.
    QVERIFY2(!process.waitForFinished(1500),
             qPrintable(QStringLiteral("ended with %1").arg(process.exitCode())));
    // On Unix this sends SIGTERM. Only the end within ten seconds is checked, not the exit code,
    // since a process ended by a signal does not exit normally.
    process.terminate();
    QVERIFY(process.waitForFinished(10000));
}

void tst_CommandLine::noDisplay()
{
    QProcess process;
    start(process, {});
    QVERIFY(process.waitForFinished(20000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    // A missing display gives 1, which a caller can tell from the 2 for wrong arguments.
    QCOMPARE(process.exitCode(), 1);
    // The whole of stderr is compared, not just its start, so one additional line from Qt or a
    // library fails the test.
    QCOMPARE(QString::fromLocal8Bit(process.readAllStandardError()),
             QStringLiteral("HTML Vantrel needs a graphical desktop: no display could be "
                            "opened.\n"));
    QCOMPARE(process.readAllStandardOutput(), QByteArray());
}

// Each row holds the texts of one locale for three runs: the help, an unknown option and a start
// without a display. Texts from Qt's own catalogue and from the program's stand side by side, so a
// row fails when only one of the two is translated.
void tst_CommandLine::speaksTheUsersLanguage_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("usage");        // the help's first line
    QTest::addColumn<QStringList>("headings"); // the help's headings, Qt's own texts
    QTest::addColumn<QString>("description");  // the help's line that describes the program
    QTest::addColumn<QString>("unknown");      // the error of an unknown option, from Qt
    QTest::addColumn<QString>("noDisplay");    // the first words without a display
    QTest::newRow("English") << "en_US.UTF-8"
                             << "Usage: vantrel [options] [page]"
                             << QStringList{"Options:", "Arguments:"}
                             << "A wizard that builds one Web page without HTML."
                             << "vantrel: Unknown option 'bogus'."
                             << "HTML Vantrel needs a graphical desktop";
    QTest::newRow("German") << "de_DE.UTF-8"
                            << "Aufruf: vantrel [Optionen] [Seite]"
                            << QStringList{"Optionen:", "Argumente:"}
                            << "Ein Assistent, der ganz ohne HTML eine Webseite erstellt."
                            << "vantrel: Unbekannte Option 'bogus'."
                            << "HTML Vantrel braucht eine grafische Oberfläche";
    QTest::newRow("French") << "fr_FR.UTF-8"
                            << "Utilisation : vantrel [options] [page]"
                            << QStringList{"Options :", "Arguments :"}
                            << "Un assistant qui crée une page Web sans HTML."
                            << "vantrel: Option inconnue \"bogus\"."
                            << "HTML Vantrel a besoin d’un bureau graphique";
    QTest::newRow("Spanish") << "es_ES.UTF-8"
                             << "Uso: vantrel [opciones] [página]"
                             << QStringList{"Opciones:", "Argumentos:"}
                             << "Un asistente que crea una página web sin HTML."
                             << "vantrel: Opción desconocida «bogus»."
                             << "HTML Vantrel necesita un escritorio gráfico";
    // A language without a translation must fall back to English as a whole, Qt's texts included,
    // not to a mixture.
    QTest::newRow("Italian, no catalogue")
        << "it_IT.UTF-8"
        << "Usage: vantrel [options] [page]" << QStringList{"Options:", "Arguments:"}
        << "A wizard that builds one Web page without HTML."
        << "vantrel: Unknown option 'bogus'."
        << "HTML Vantrel needs a graphical desktop";
}

// What the program says before its window exists is said in the user's language too, Qt's
// own words of the help and of its errors among it: one language throughout.
void tst_CommandLine::speaksTheUsersLanguage()
{
    QFETCH(QString, locale);
    QFETCH(QString, usage);
    QFETCH(QStringList, headings);
    QFETCH(QString, description);
    QFETCH(QString, unknown);
    QFETCH(QString, noDisplay);
    QProcess help;
    start(help, {QStringLiteral("--help")}, {}, locale);
    QVERIFY(help.waitForFinished(20000));
    QCOMPARE(help.exitCode(), 0);
    // Decoded as UTF-8 and not by the test's own locale, because it is the child's locale, UTF-8
    // in every row, that decides the encoding.
    const QStringList out = QString::fromUtf8(help.readAllStandardOutput()).split(u'\n');
    const QString shown = out.join(u'\n');
    QCOMPARE(out.first(), usage);
    // The list's contains() compares whole lines, so a heading must stand alone on its line,
    // without indentation or further words.
    for (const QString &heading : headings)
        QVERIFY2(out.contains(heading), qPrintable(shown));
    QVERIFY2(out.contains(description), qPrintable(shown));

    QProcess wrong;
    start(wrong, {QStringLiteral("--bogus")}, {}, locale);
    QVERIFY(wrong.waitForFinished(20000));
    QCOMPARE(wrong.exitCode(), 2);
    const QStringList err = QString::fromUtf8(wrong.readAllStandardError()).split(u'\n');
    // value() gives an empty string for a line that is not there, so output that is too short
    // fails the comparison instead of reading past the list.
    QCOMPARE(err.value(0), unknown);
    QCOMPARE(err.value(1), usage);

    QProcess run;
    start(run, {}, {}, locale);
    QVERIFY(run.waitForFinished(20000));
    QCOMPARE(run.exitCode(), 1);
    const QString said = QString::fromUtf8(run.readAllStandardError());
    // The row holds only the beginning of the message, so the rest of the sentence is not compared
    // here; noDisplay() checks it in full for English.
    QVERIFY2(said.startsWith(noDisplay), qPrintable(said));
}

void tst_CommandLine::onePageToOpen_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("page");
    QTest::newRow("none") << QStringList{} << QString();
    QTest::newRow("one") << QStringList{"site/index.htm"} << QStringLiteral("site/index.htm");
    // Of the four words only the last is the page: "fusion" is the value of -style, while -reverse
    // takes none and so must not swallow "index.htm".
    QTest::newRow("after Qt's options")
        << QStringList{"-style", "fusion", "-reverse", "index.htm"} << QStringLiteral("index.htm");
}

// A page named on the command line is opened at start (the start-up's tests open one).
void tst_CommandLine::onePageToOpen()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, page);
    // Only the parsing is tested, without starting the program. The page is expected as it was
    // typed, a relative path staying relative, and as an empty string when none was given.
    const CommandLine commandLine(QStringList{QStringLiteral("vantrel")} + arguments);
    QCOMPARE(commandLine.action(), CommandLine::Action::Run);
    QCOMPARE(commandLine.page(), page);
}

// The test itself runs on a QCoreApplication and so needs no display; windows are opened only by
// the programs it starts.
QTEST_GUILESS_MAIN(tst_CommandLine)
#include "tst_commandline.moc"
