// SPDX-License-Identifier: MIT

#include "Command.h"

#include <QtTest>

// A build without tests, as on a machine that has only what building and running need: with
// BUILD_TESTING off nothing of the tests is configured, so neither Qt Test nor the xcb headers
// are looked for and there is no test to run. The tree is configured afresh in a folder of
// the test's own, with Qt Test made impossible to find.
class tst_WithoutTests : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void configuresWithoutTestPackages();
    void hasNoTests();
    void stillBuildsTheProgramAndItsFiles();

private:
    QTemporaryDir m_build{QDir::tempPath() + "/vantrel-build-XXXXXX"};
    QByteArray m_cache;
    QByteArray m_configureOutput;
};

void tst_WithoutTests::initTestCase()
{
    QVERIFY(m_build.isValid());
    const Command configure =
        Command::run(QStringLiteral(VANTREL_CMAKE),
                     {"-S", qEnvironmentVariable("VANTREL_SOURCE_DIR"), "-B", m_build.path(), "-G",
                      "Ninja", "-DBUILD_TESTING=OFF", "-DCMAKE_DISABLE_FIND_PACKAGE_Qt6Test=ON"},
                     {}, 240000);
    QVERIFY2(configure.succeeded(), configure.output.constData());
    m_configureOutput = configure.output;
    QFile cache(m_build.filePath("CMakeCache.txt"));
    QVERIFY(cache.open(QIODevice::ReadOnly));
    m_cache = cache.readAll();
}

void tst_WithoutTests::configuresWithoutTestPackages()
{
    QVERIFY(m_cache.contains("\nBUILD_TESTING:BOOL=OFF\n"));
    // CMake says when a package it was told not to find was never looked for.
    QVERIFY2(m_configureOutput.contains("not used by the project") &&
                 m_configureOutput.contains("CMAKE_DISABLE_FIND_PACKAGE_Qt6Test"),
             m_configureOutput.constData());
    QVERIFY2(!m_cache.contains("XCB"), m_cache.constData());
    QVERIFY2(!m_cache.contains("Qt6Test_DIR:PATH=/"), m_cache.constData());
}

void tst_WithoutTests::hasNoTests()
{
    const Command tests = Command::run(QStringLiteral(VANTREL_CTEST), {"-N"}, m_build.path());
    QVERIFY2(tests.succeeded(), tests.output.constData());
    QVERIFY2(tests.output.contains("Total Tests: 0"), tests.output.constData());

    const Command targets = Command::run("ninja", {"-t", "targets", "all"}, m_build.path());
    QVERIFY2(targets.succeeded(), targets.output.constData());
    // The folders' own names are the user's, and may well hold "tests/" or "bench": only what
    // the build names inside them counts.
    QByteArray list = targets.output;
    list.replace(qEnvironmentVariable("VANTREL_SOURCE_DIR").toUtf8(), "SOURCE");
    list.replace(m_build.path().toUtf8(), "BUILD");
    QVERIFY2(!list.contains("\ntest:") && !list.startsWith("test:"), list.constData());
    QVERIFY2(!list.contains("tst_") && !list.contains("bench") && !list.contains("tests/"),
             list.constData());
}

void tst_WithoutTests::stillBuildsTheProgramAndItsFiles()
{
    const Command targets = Command::run("ninja", {"-t", "targets", "all"}, m_build.path());
    for (const char *target : {"app/vantrel:", "\nicons:", "\npackage:", "\ninstall:"})
        QVERIFY2(targets.output.contains(target), target);
}

QTEST_MAIN(tst_WithoutTests)
#include "tst_withouttests.moc"
