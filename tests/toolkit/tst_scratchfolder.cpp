// SPDX-License-Identifier: MIT

#include "ScratchFolder.h"
#include "TestFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTest>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

// The program's private folder and its end: the folder must go with the program whichever way
// the program ends. Each way is played by a child process, this test's own program started
// again in a role.

namespace {

// Environment variable through which startChild() tells the new process its role. main() reads it
// first: set, the process acts as the child; unset or empty, it runs the tests.
const char RoleVariable[] = "VANTREL_SCRATCH_ROLE";

// The child: makes the folder with a file and a hidden one in it, says where on its output,
// and ends as its role says.
int child(const QByteArray &role)
{
    // Done before the folder is first asked for, so that ScratchFolder finds the signal already
    // ignored, as in a program started under nohup.
    if (role == "hangup-ignored")
        std::signal(SIGHUP, SIG_IGN);
    const QString folder = ScratchFolder::path();
    // On failure no path is printed, so startChild() gives an empty string and the parent's check
    // fails.
    if (!TestFiles::write(folder + QStringLiteral("/preview.htm"), "x") ||
        !TestFiles::write(folder + QStringLiteral("/.preview.htm.Ab12Cd"), "x"))
        return 2;
    std::printf("%s\n", QFile::encodeName(folder).constData());
    // Output to a pipe is held back until the buffer fills or the program ends. The waiting roles
    // do not end by themselves, so without this the parent would wait in vain for the path.
    std::fflush(stdout);
    if (role == "return")
        return 0;
    // A code other than 0 tells this ending from a plain return from main.
    if (role == "exit")
        std::exit(3);
    // pause() returns after a signal that was handled, so the loop keeps the child alive until a
    // signal really ends it.
    for (;;)
        pause();
}

} // namespace

class tst_ScratchFolder : public QObject
{
    Q_OBJECT
private slots:
    void privateFolderEmptied();
    void goesWithTheProgram_data();
    void goesWithTheProgram();
    void ignoredHangupStaysIgnored();

private:
    // Starts the child in `role` and gives the folder it made.
    QString startChild(QProcess &process, const char *role);
};

void tst_ScratchFolder::privateFolderEmptied()
{
    const QString folder = ScratchFolder::path();
    const QFileInfo info(folder);
    QVERIFY(info.isDir());
    QCOMPARE(info.absolutePath(), QDir(QDir::tempPath()).absolutePath());
    // Only its owner may enter it: the group and the others get nothing.
    const QFileDevice::Permissions owner =
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
    const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                                            QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                            QFileDevice::WriteOther | QFileDevice::ExeOther;
    QCOMPARE(info.permissions() & (owner | others), owner);
    QCOMPARE(ScratchFolder::path(), folder);

    QVERIFY(TestFiles::write(folder + QStringLiteral("/a.htm"), "x"));
    QVERIFY(TestFiles::write(folder + QStringLiteral("/.hidden"), "x"));
    ScratchFolder::empty();
    QVERIFY(QFileInfo(folder).isDir());
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList());
}

QString tst_ScratchFolder::startChild(QProcess &process, const char *role)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QLatin1String(RoleVariable), QLatin1String(role));
    process.setProcessEnvironment(environment);
    // The child's error output goes straight to that of the test, leaving the path alone on the
    // channel read below.
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(QCoreApplication::applicationFilePath(), {});
    if (!process.waitForStarted() || !process.waitForReadyRead(10000))
        return {};
    // The line may arrive in pieces, so this reads on until it is complete, or until nothing more
    // comes for ten seconds or the child has ended.
    while (!process.canReadLine() && process.waitForReadyRead(10000)) {
    }
    return QString::fromLocal8Bit(process.readLine()).trimmed();
}

void tst_ScratchFolder::goesWithTheProgram_data()
{
    QTest::addColumn<QByteArray>("role");
    QTest::addColumn<int>("signal");   // the signal sent, 0 for none
    QTest::addColumn<bool>("crashed"); // ended by a signal
    QTest::addColumn<int>("exitCode");
    QTest::newRow("return from main") << QByteArray("return") << 0 << false << 0;
    QTest::newRow("exit()") << QByteArray("exit") << 0 << false << 3;
    // In the signal rows the child must be seen to die of the signal: one that tidied up and then
    // left through a normal exit would fail. Their exit code of 0 is not compared.
    QTest::newRow("SIGTERM") << QByteArray("wait") << int(SIGTERM) << true << 0;
    QTest::newRow("SIGINT") << QByteArray("wait") << int(SIGINT) << true << 0;
    QTest::newRow("SIGHUP") << QByteArray("wait") << int(SIGHUP) << true << 0;
}

void tst_ScratchFolder::goesWithTheProgram()
{
    QFETCH(QByteArray, role);
    QFETCH(int, signal);
    QFETCH(bool, crashed);
    QFETCH(int, exitCode);
    QProcess process;
    const QString folder = startChild(process, role.constData());
    QVERIFY2(!folder.isEmpty(), "the child gave no folder");
    if (signal) {
        // Proves that the folder was there before the signal. The roles that end by themselves are
        // not checked, as their folder may already be gone.
        QVERIFY(QFileInfo(folder + QStringLiteral("/preview.htm")).isFile());
        ::kill(pid_t(process.processId()), signal);
    }
    QVERIFY(process.waitForFinished(10000));
    QCOMPARE(process.exitStatus() == QProcess::CrashExit, crashed);
    if (!crashed)
        QCOMPARE(process.exitCode(), exitCode);
    QVERIFY2(!QFileInfo::exists(folder), qPrintable(folder + " outlived the program"));
}

void tst_ScratchFolder::ignoredHangupStaysIgnored()
{
    // Started under nohup, the program goes on after a hang-up, and so does its folder.
    QProcess process;
    const QString folder = startChild(process, "hangup-ignored");
    QVERIFY(!folder.isEmpty());
    ::kill(pid_t(process.processId()), SIGHUP);
    // The child is expected to be still running, so this wait runs its full 300 milliseconds when
    // all is well.
    QVERIFY(!process.waitForFinished(300));
    QVERIFY(QFileInfo(folder).isDir());
    ::kill(pid_t(process.processId()), SIGTERM);
    // SIGTERM was not ignored, so it ends the child, and the folder goes with it.
    QVERIFY(process.waitForFinished(10000));
    QVERIFY(!QFileInfo::exists(folder));
}

// Written out in place of QTEST_MAIN because the role must be looked at before any test starts.
// The child returns through main() like an ordinary program, without a QCoreApplication.
int main(int argc, char **argv)
{
    const QByteArray role = qgetenv(RoleVariable);
    if (!role.isEmpty())
        return child(role);
    QCoreApplication app(argc, argv);
    tst_ScratchFolder test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_scratchfolder.moc"
