// SPDX-License-Identifier: MIT

#include "Command.h"

#include <QtTest>

// The build's warnings: CI builds with every warning an error, so a warning never enters the
// tree unseen, while a developer's build reports them and goes on. The tree is configured
// afresh so, in a folder of the test's own.
class tst_StrictBuild : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void ciTurnsWarningsIntoErrors_data();
    void ciTurnsWarningsIntoErrors();
    void everyCompilationIsStrict();
    void testHelpersBuildWithoutWarnings();

private:
    QTemporaryDir m_build{QDir::tempPath() + "/vantrel-strict-XXXXXX"};
    QJsonArray m_compilations;
};

void tst_StrictBuild::initTestCase()
{
    QVERIFY(m_build.isValid());
    const Command configure = Command::run(
        QStringLiteral(VANTREL_CMAKE),
        {"-S", qEnvironmentVariable("VANTREL_SOURCE_DIR"), "-B", m_build.path(), "-G", "Ninja",
         "-DCMAKE_BUILD_TYPE=RelWithDebInfo", "-DBUILD_TESTING=ON", "-DVANTREL_WERROR=ON"},
        {}, 240000);
    QVERIFY2(configure.succeeded(), configure.output.constData());
    QFile commands(m_build.filePath("compile_commands.json"));
    QVERIFY(commands.open(QIODevice::ReadOnly));
    m_compilations = QJsonDocument::fromJson(commands.readAll()).array();
    QVERIFY(!m_compilations.isEmpty());
}

void tst_StrictBuild::ciTurnsWarningsIntoErrors_data()
{
    QTest::addColumn<QStringList>("environment"); // for env(1), before make
    QTest::addColumn<bool>("strict");
    QTest::newRow("CI=true") << QStringList{"CI=true"} << true;
    QTest::newRow("no CI") << QStringList{"-u", "CI"} << false;
    QTest::newRow("CI=false") << QStringList{"CI=false"} << false;
}

// What `make test` and `make sanitize` would configure in a folder not yet configured, as CI
// starts from a clean clone.
void tst_StrictBuild::ciTurnsWarningsIntoErrors()
{
    QFETCH(QStringList, environment);
    QFETCH(bool, strict);
    const QString fresh = m_build.filePath("not-configured");
    const Command make =
        Command::run("env", environment + QStringList{"make", "-n", "-C",
                                                      qEnvironmentVariable("VANTREL_SOURCE_DIR"),
                                                      "build-tests", "BUILD_DIR=" + fresh});
    QVERIFY2(make.succeeded(), make.output.constData());
    QVERIFY2(make.output.contains("-DBUILD_TESTING=ON"), make.output.constData());
    QVERIFY2(make.output.contains("-DVANTREL_WERROR=ON") == strict, make.output.constData());
}

// Every file of the build, the tests' own included, is compiled with the warnings and, so
// configured, with warnings as errors.
void tst_StrictBuild::everyCompilationIsStrict()
{
    QStringList lax;
    for (const QJsonValue &entry : std::as_const(m_compilations)) {
        const QStringList arguments =
            entry.toObject().value("command").toString().split(u' ', Qt::SkipEmptyParts);
        if (!arguments.contains("-Wall") || !arguments.contains("-Wextra") ||
            !arguments.contains("-Werror"))
            lax << entry.toObject().value("file").toString();
    }
    QVERIFY2(lax.isEmpty(), qPrintable(lax.join(u'\n')));
}

// The helpers of the dialog tests, which once built with warnings (missing field initializers),
// compiled as the strict build compiles them; nothing of the build needs to be generated first.
void tst_StrictBuild::testHelpersBuildWithoutWarnings()
{
    QJsonObject compilation;
    for (const QJsonValue &entry : std::as_const(m_compilations)) {
        if (entry.toObject().value("file").toString().endsWith("/tests/e2e/ModalDriver.cpp"))
            compilation = entry.toObject();
    }
    QVERIFY(!compilation.isEmpty());
    const Command compile =
        Command::run("sh", {"-c", compilation.value("command").toString() + " -fsyntax-only"},
                     compilation.value("directory").toString());
    QVERIFY2(compile.succeeded(), compile.output.constData());
    QVERIFY2(!compile.output.contains("warning:"), compile.output.constData());
}

QTEST_GUILESS_MAIN(tst_StrictBuild)
#include "tst_strictbuild.moc"
