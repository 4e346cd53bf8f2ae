// SPDX-License-Identifier: MIT

#include "CommandLine.h"
#include "DisplayCheck.h"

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

private:
    // Starts the program with `arguments`; without a display unless `platform` names one.
    static void start(QProcess &process, const QStringList &arguments,
                      const QString &platform = {});
};

void tst_CommandLine::start(QProcess &process, const QStringList &arguments,
                            const QString &platform)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    if (!platform.isEmpty())
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(VANTREL_PROGRAM), arguments);
}

void tst_CommandLine::answersAndEnds_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("firstOut"); // the first line on stdout
    QTest::addColumn<QString>("firstErr"); // the first line on stderr

    const QString usage = QStringLiteral("Usage: vantrel [options]");
    const QString version = QStringLiteral("HTML Vantrel 1.0");
    QTest::newRow("--help") << QStringList{"--help"} << 0 << usage << QString();
    QTest::newRow("-h") << QStringList{"-h"} << 0 << usage << QString();
    QTest::newRow("--version") << QStringList{"--version"} << 0 << version << QString();
    QTest::newRow("-v") << QStringList{"-v"} << 0 << version << QString();
    QTest::newRow("Qt's option before --version")
        << QStringList{"-style", "fusion", "--version"} << 0 << version << QString();
    QTest::newRow("unknown long option") << QStringList{"--frobnicate"} << 2 << QString()
                                         << QStringLiteral("vantrel: Unknown option 'frobnicate'.");
    QTest::newRow("unknown short option")
        << QStringList{"-x"} << 2 << QString() << QStringLiteral("vantrel: Unknown option 'x'.");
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
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), exitCode);
    const QStringList out = QString::fromLocal8Bit(process.readAllStandardOutput()).split(u'\n');
    const QStringList err = QString::fromLocal8Bit(process.readAllStandardError()).split(u'\n');
    QCOMPARE(out.first(), firstOut);
    QCOMPARE(err.first(), firstErr);
    // The usage follows the error, on the same stream.
    if (exitCode == 2)
        QCOMPARE(err.value(1), QStringLiteral("Usage: vantrel [options]"));
    if (firstOut.startsWith(QLatin1String("Usage")))
        QVERIFY(out.join(u'\n').contains(QLatin1String("-v, --version")));
    QCOMPARE(CommandLine(QStringList{QStringLiteral("vantrel")} + arguments).exitCode(), exitCode);
}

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
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    start(process, arguments);
    QVERIFY(process.waitForStarted());
    QVERIFY2(!process.waitForFinished(1500),
             qPrintable(QStringLiteral("ended with %1").arg(process.exitCode())));
    process.terminate();
    QVERIFY(process.waitForFinished(10000));
}

void tst_CommandLine::noDisplay()
{
    QProcess process;
    start(process, {});
    QVERIFY(process.waitForFinished(20000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 1);
    QCOMPARE(QString::fromLocal8Bit(process.readAllStandardError()),
             DisplayCheck::noDisplayMessage() + QLatin1Char('\n'));
    QCOMPARE(process.readAllStandardOutput(), QByteArray());
}

QTEST_GUILESS_MAIN(tst_CommandLine)
#include "tst_commandline.moc"
