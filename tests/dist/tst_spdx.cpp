// SPDX-License-Identifier: MIT

#include "Command.h"

#include <QtTest>

// The licence line: every source, script and build file of the checkout starts with it, and
// tools/add-spdx puts it in the comment form of each kind of file, once.
class tst_Spdx : public QObject
{
    Q_OBJECT

private slots:
    void everyFileHasTheLine();
    void addsTheLineOnce_data();
    void addsTheLineOnce();

private:
    static QString script()
    {
        return qEnvironmentVariable("VANTREL_SOURCE_DIR") + "/tools/add-spdx";
    }
};

void tst_Spdx::everyFileHasTheLine()
{
    // The script lists the files that lack the line and nothing else; in a locale that the
    // machine does not have, bash itself would warn on the same channel.
    qputenv("LC_ALL", "C");
    // The setting above reaches the script by inheritance, and stays in force for the tests that
    // run after this one.
    const Command check =
        Command::run(script(), {"--check", qEnvironmentVariable("VANTREL_SOURCE_DIR")});
    QVERIFY2(check.succeeded(), check.output.constData());
    QVERIFY2(check.output.isEmpty(), check.output.constData());
}

// Each row gives a file's content before and after the script; where the two are equal the script
// must leave the file alone.
void tst_Spdx::addsTheLineOnce_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("tracked");
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("after");

    const QByteArray slashes = "// SPDX-License-Identifier: MIT\n\n";
    const QByteArray hash = "# SPDX-License-Identifier: MIT\n\n";
    QTest::newRow("C++ source") << "a.cpp" << true << QByteArray("#include <x>\n")
                                << slashes + "#include <x>\n";
    QTest::newRow("header in a folder")
        << "sub/b.h" << true << QByteArray("#pragma once\n") << slashes + "#pragma once\n";
    QTest::newRow("CMake list") << "sub/CMakeLists.txt" << true << QByteArray("project(x)\n")
                                << hash + "project(x)\n";
    QTest::newRow("CMake module") << "x.cmake" << true << QByteArray("set(a b)\n")
                                  << hash + "set(a b)\n";
    QTest::newRow("Makefile") << "Makefile" << true << QByteArray("all:\n\ttrue\n")
                              << hash + "all:\n\ttrue\n";
    QTest::newRow("menu entry") << "a.desktop.in" << true << QByteArray("[Desktop Entry]\n")
                                << hash + "[Desktop Entry]\n";
    // The system recognises a shebang only in the file's very first bytes, so the licence line
    // goes second.
    QTest::newRow("script keeps its shebang first")
        << "tools/run" << true << QByteArray("#!/usr/bin/env bash\necho\n")
        << QByteArray("#!/usr/bin/env bash\n# SPDX-License-Identifier: MIT\n\necho\n");
    // An XML declaration is allowed only at the very start of a document, so here too the comment
    // follows it.
    QTest::newRow("XML keeps its declaration first")
        << "a.metainfo.xml.in" << true << QByteArray("<?xml version=\"1.0\"?>\n<component/>\n")
        << QByteArray("<?xml version=\"1.0\"?>\n<!-- SPDX-License-Identifier: MIT -->\n\n"
                      "<component/>\n");
    QTest::newRow("XML without a declaration")
        << "r.qrc" << true << QByteArray("<RCC/>\n")
        << QByteArray("<!-- SPDX-License-Identifier: MIT -->\n\n<RCC/>\n");
    // A blank line in a manual page's source shows up as space in the output, so none is added.
    QTest::newRow("manual page, without a blank line")
        << "x.1.in" << true << QByteArray(".TH X 1\n")
        << QByteArray(".\\\" SPDX-License-Identifier: MIT\n.TH X 1\n");
    // No blank line follows the licence line here, and the script must not add one to a file that
    // has the line.
    const QByteArray has = "// SPDX-License-Identifier: MIT\nint x;\n";
    QTest::newRow("has the line") << "c.cpp" << true << has << has;
    QTest::newRow("text") << "README.md" << true << QByteArray("# Title\n")
                          << QByteArray("# Title\n");
    QTest::newRow("changelog, which takes no comment")
        << "changelog.in" << true << QByteArray("x (1) unstable\n")
        << QByteArray("x (1) unstable\n");
    QTest::newRow("not tracked") << "d.cpp" << false << QByteArray("int y;\n")
                                 << QByteArray("int y;\n");
}

// Builds a checkout with one file, runs the script twice on it and compares content and mode after
// each run.
void tst_Spdx::addsTheLineOnce()
{
    QFETCH(QString, name);
    QFETCH(bool, tracked);
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);

    QTemporaryDir checkout;
    QVERIFY(checkout.isValid());
    const Command init = Command::run("git", {"init", "--quiet"}, checkout.path());
    QVERIFY2(init.succeeded(), init.output.constData());
    const QString path = checkout.filePath(name);
    // Makes "sub" for "sub/b.h"; for a name without a folder the path is the checkout itself, and
    // mkpath() succeeds on a folder that exists.
    QVERIFY(QDir(checkout.path()).mkpath(QFileInfo(path).path()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(before);
    file.close();
    // The mode of a script survives.
    QVERIFY(file.setPermissions(file.permissions() | QFile::ExeOwner));
    // Read back from the file system rather than computed, since the comparison below is with what
    // it reports.
    const QFile::Permissions mode = file.permissions();
    if (tracked) {
        const Command add = Command::run("git", {"add", name}, checkout.path());
        QVERIFY2(add.succeeded(), add.output.constData());
    }

    // The second run meets the script's own line and must add no other: "a.cpp" has to equal
    // `after` both times.
    for (int run = 0; run < 2; ++run) {
        const Command spdx = Command::run(script(), {checkout.path()});
        QVERIFY2(spdx.succeeded(), spdx.output.constData());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), after);
        file.close();
        QCOMPARE(file.permissions(), mode);
    }
    // Passes for the rows left unchanged too, so a README, a changelog or an untracked file does
    // not count as lacking the line.
    const Command check = Command::run(script(), {"--check", checkout.path()});
    QVERIFY2(check.succeeded(), check.output.constData());
}

QTEST_MAIN(tst_Spdx)
#include "tst_spdx.moc"
