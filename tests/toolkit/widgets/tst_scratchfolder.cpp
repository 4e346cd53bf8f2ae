// SPDX-License-Identifier: MIT

#include "Errors.h"
#include "ScopedEnvironment.h"
#include "ScratchFolder.h"
#include "TestFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

// The program's private folder and its end: the folder must go with the program whichever way
// the program ends. Each way is played by a child process, this test's own program started
// again in a role.

namespace {

// Set in a child's environment by startChild and read first thing in main: when it holds a role
// the program plays the child, and when it is unset or empty the program runs the tests.
const char RoleVariable[] = "VANTREL_SCRATCH_ROLE";

// The child: makes the folder with a file and a hidden one in it, says where on its output,
// and ends as its role says.
int child(const QByteArray &role)
{
    // Done before path() makes the folder, so the hang-up is already ignored by then, as it is in
    // a program started under nohup.
    if (role == "hangup-ignored")
        std::signal(SIGHUP, SIG_IGN);
    const QString folder = ScratchFolder::path();
    // The early end prints no path, so startChild gives an empty string and the calling test fails
    // there. The code 2 differs from the 0 and 3 that the roles end with.
    if (!TestFiles::write(folder + QStringLiteral("/preview.htm"), "x") ||
        !TestFiles::write(folder + QStringLiteral("/.preview.htm.Ab12Cd"), "x"))
        return 2;
    std::printf("%s\n", QFile::encodeName(folder).constData());
    // Output into a pipe is buffered in full, so without the flush the path would stay in a child
    // that then waits in pause(), and the parent would run into its timeout.
    std::fflush(stdout);
    if (role == "return")
        return 0;
    // Ends the process from inside this function: local objects are not destroyed and main is not
    // returned to, so the folder's removal cannot hang on either.
    if (role == "exit")
        std::exit(3);
    // Roles "wait" and "hangup-ignored" come here. pause() returns once a signal handler has run,
    // so the loop keeps the child alive until a signal really ends it.
    for (;;)
        pause();
}

} // namespace

// Tests the private folder in two ways. The tests on its contents run in this process and share
// one folder, since path() gives the same one again; they therefore empty it, and put it back
// where they changed it, before the next test. The tests on its place and its end start a child
// through startChild, read the folder's path from the child's output, and check the parent folder
// or whether the folder is gone after the child has ended.
class tst_ScratchFolder : public QObject
{
    Q_OBJECT
private slots:
    void privateFolderEmptied();
    void placedInASafeFolder_data();
    void placedInASafeFolder();
    void filesReplacedInPlace();
    void swappedFolderIsNotWritten_data();
    void swappedFolderIsNotWritten();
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
    // Only its owner may enter it: the group and the others get nothing.
    const QFileDevice::Permissions owner =
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
    const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                                            QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                            QFileDevice::WriteOther | QFileDevice::ExeOther;
    // permissions() also reports the rights of the current user as separate flags, so the mask
    // keeps the comparison to owner, group and others.
    QCOMPARE(info.permissions() & (owner | others), owner);
    QCOMPARE(ScratchFolder::path(), folder);

    QVERIFY(TestFiles::write(folder + QStringLiteral("/a.htm"), "x"));
    QVERIFY(TestFiles::write(folder + QStringLiteral("/.hidden"), "x"));
    // An empty list keeps no file, yet the folder itself has to stay, as later tests go on using
    // the same path.
    ScratchFolder::keepOnly({});
    QVERIFY(QFileInfo(folder).isDir());
    // QDir leaves hidden entries out unless asked, so without the Hidden flag a surviving
    // ".hidden" would go unnoticed.
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList());
}

void tst_ScratchFolder::placedInASafeFolder_data()
{
    QTest::addColumn<int>("runtimeMode");   // of $XDG_RUNTIME_DIR, -1 for none
    QTest::addColumn<int>("temporaryMode"); // of $TMPDIR, -1 for one that does not exist
    QTest::addColumn<QString>("expected");  // "runtime", "temporary" or "/tmp"

    // Modes are octal. The sticky bit in 01777 lets anyone create entries but stops them from
    // renaming or removing those of others; plain 0777 has no such guard, so that row expects
    // /tmp.
    QTest::newRow("private runtime folder") << 0700 << 01777 << "runtime";
    // The two places are held to different rules: 0755 rules out the runtime folder, which must be
    // closed to others, but is enough for TMPDIR below, where others only must not be able to swap
    // entries.
    QTest::newRow("runtime folder others may read") << 0755 << 01777 << "temporary";
    QTest::newRow("no runtime folder, sticky TMPDIR") << -1 << 01777 << "temporary";
    QTest::newRow("TMPDIR of its owner alone") << -1 << 0755 << "temporary";
    QTest::newRow("TMPDIR anyone may swap") << -1 << 0777 << "/tmp";
    QTest::newRow("TMPDIR the group may swap") << -1 << 0770 << "/tmp";
    QTest::newRow("TMPDIR missing") << -1 << -1 << "/tmp";
}

void tst_ScratchFolder::placedInASafeFolder()
{
    QFETCH(int, runtimeMode);
    QFETCH(int, temporaryMode);
    QFETCH(QString, expected);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString runtime = dir.filePath(QStringLiteral("runtime"));
    const QString temporary = dir.filePath(QStringLiteral("temporary"));
    // These settings reach the child because startChild copies this process's environment, so they
    // must be made before it is called.
    ScopedEnvironment environment;
    if (runtimeMode >= 0) {
        QVERIFY(QDir().mkdir(runtime));
        // The mode is set by chmod since mkdir() cuts the rights it gives by the umask, which
        // could turn 0777 into 0755 and change what the row tests.
        QCOMPARE(::chmod(QFile::encodeName(runtime).constData(), mode_t(runtimeMode)), 0);
        environment.set("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
    } else {
        environment.unset("XDG_RUNTIME_DIR");
    }
    if (temporaryMode >= 0) {
        QVERIFY(QDir().mkdir(temporary));
        QCOMPARE(::chmod(QFile::encodeName(temporary).constData(), mode_t(temporaryMode)), 0);
    }
    // Set even when the folder was not made: the "TMPDIR missing" row needs a variable that names
    // nothing, not an absent variable.
    environment.set("TMPDIR", QFile::encodeName(temporary));

    // A program of its own, started in these surroundings, makes its folder.
    QProcess process;
    const QString folder = startChild(process, "return");
    QVERIFY(process.waitForFinished(10000));
    QVERIFY2(!folder.isEmpty(), "the child gave no folder");
    // path() works on the text alone, so it is right even though the child has ended and its
    // folder is gone.
    const QString parent = QFileInfo(folder).path();
    if (expected == QLatin1String("runtime"))
        QCOMPARE(parent, runtime);
    else if (expected == QLatin1String("temporary"))
        QCOMPARE(parent, temporary);
    else
        QCOMPARE(parent, expected);
}

void tst_ScratchFolder::filesReplacedInPlace()
{
    QTemporaryDir sources;
    QVERIFY(sources.isValid());
    const QString one = sources.filePath(QStringLiteral("one.gif"));
    const QString two = sources.filePath(QStringLiteral("two.gif"));
    QVERIFY(TestFiles::write(one, "one"));
    // Larger than one slice of the copy.
    const QByteArray large = QByteArray(3 * 1024 * 1024 + 17, 'p');
    // The size is 3145745 bytes; the odd 17 at the end leave an incomplete last slice, which the
    // comparison of the whole content below would miss if it were dropped.
    QVERIFY(TestFiles::write(two, large));
    const QString folder = ScratchFolder::path();
    ScratchFolder::write(QStringLiteral("preview.htm"), "first");
    QVERIFY(ScratchFolder::copy(QStringLiteral("pic.gif"), one));
    // Both files are opened before they are replaced. The old content can still be read afterwards
    // only if the new content went to another file that took over the name; writing into the same
    // file would show "second" here.
    QFile reader(folder + QStringLiteral("/preview.htm"));
    QVERIFY(reader.open(QIODevice::ReadOnly));
    QFile picture(folder + QStringLiteral("/pic.gif"));
    QVERIFY(picture.open(QIODevice::ReadOnly));

    // A reader of the earlier files goes on reading them; the names give the new ones at once.
    ScratchFolder::write(QStringLiteral("preview.htm"), "second");
    QVERIFY(ScratchFolder::copy(QStringLiteral("pic.gif"), two));
    QCOMPARE(reader.readAll(), QByteArray("first"));
    QCOMPARE(picture.readAll(), QByteArray("one"));
    QCOMPARE(TestFiles::read(folder + QStringLiteral("/preview.htm")), QByteArray("second"));
    // A copy, not a link: the folder's readers never leave it.
    QVERIFY(!QFileInfo(folder + QStringLiteral("/pic.gif")).isSymLink());
    QCOMPARE(TestFiles::read(folder + QStringLiteral("/pic.gif")), large);

    // A source that is gone, or no file, leaves the earlier copy and nothing else.
    QVERIFY(
        !ScratchFolder::copy(QStringLiteral("pic.gif"), sources.filePath(QStringLiteral("gone"))));
    // The source here is a folder, which exists but cannot be copied as a file.
    QVERIFY(!ScratchFolder::copy(QStringLiteral("pic.gif"), sources.path()));
    QCOMPARE(TestFiles::read(folder + QStringLiteral("/pic.gif")), large);
    QCOMPARE(TestFiles::entries(folder), (QStringList{"pic.gif", "preview.htm"}));
    QVERIFY(TestFiles::write(folder + QStringLiteral("/stale.gif"), "x"));
    ScratchFolder::keepOnly({QStringLiteral("preview.htm")});
    QCOMPARE(TestFiles::entries(folder), QStringList{"preview.htm"});
    // Leaves no preview.htm behind: the next test creates a link of that name, and QFile::link
    // fails when the name is taken.
    ScratchFolder::keepOnly({});
}

void tst_ScratchFolder::swappedFolderIsNotWritten_data()
{
    QTest::addColumn<QString>("attack");
    QTest::newRow("link planted in the folder") << "link";
    QTest::newRow("folder renamed, another put in its place") << "swap";
    QTest::newRow("folder opened to others") << "mode";
}

void tst_ScratchFolder::swappedFolderIsNotWritten()
{
    QFETCH(QString, attack);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString victim = dir.filePath(QStringLiteral("victim.txt"));
    QVERIFY(TestFiles::write(victim, "precious"));

    const QString folder = ScratchFolder::path();
    const QString page = folder + QStringLiteral("/preview.htm");
    const QString moved = dir.filePath(QStringLiteral("moved"));
    if (attack == QLatin1String("link")) {
        QVERIFY(QFile::link(victim, page));
    } else if (attack == QLatin1String("swap")) {
        // The known path now leads to a different folder holding a link to the victim, so a write
        // that went by the path alone would reach the victim's file.
        QVERIFY(QDir().rename(folder, moved));
        QVERIFY(QDir().mkdir(folder));
        QVERIFY(QFile::link(victim, page));
    } else {
        QCOMPARE(::chmod(QFile::encodeName(folder).constData(), 0777), 0);
    }

    QString error;
    // A refusal arrives as an exception. Keeping its message lets the same checks serve the row
    // that succeeds, with an empty message, and the two that are refused.
    try {
        ScratchFolder::write(QStringLiteral("preview.htm"), "the user's page");
    } catch (const VantrelError &e) {
        error = e.message();
    }
    QCOMPARE(TestFiles::read(victim), QByteArray("precious"));
    if (attack == QLatin1String("link")) {
        // The link itself is replaced, never written through.
        QCOMPARE(error, QString());
        QCOMPARE(TestFiles::read(page), QByteArray("the user's page"));
    } else {
        QCOMPARE(error, QStringLiteral("Cannot create file ") + page);
    }
    // The folder as it was, for the next row.
    if (attack == QLatin1String("swap")) {
        QDir(folder).removeRecursively();
        QVERIFY(QDir().rename(moved, folder));
    }
    QCOMPARE(::chmod(QFile::encodeName(folder).constData(), 0700), 0);
    ScratchFolder::keepOnly({});
}

// Gives the first line the child prints, or an empty string when it does not start or prints
// nothing within ten seconds. The caller keeps `process`, as the child may still be running.
QString tst_ScratchFolder::startChild(QProcess &process, const char *role)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Goes into a copy of the environment, so this process itself never takes on a role.
    environment.insert(QLatin1String(RoleVariable), QLatin1String(role));
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(QCoreApplication::applicationFilePath(), {});
    if (!process.waitForStarted() || !process.waitForReadyRead(10000))
        return {};
    // A wait may end with only part of the line there, so it goes on until the newline has come; a
    // timeout or the child's end stops the loop too.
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
    // QProcess calls an end by signal a crash. Expecting one means that the child removes its
    // folder and still dies of the signal, instead of turning it into an ordinary exit.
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
    // Only a child that waits can be looked at before its end; one that returns or exits may
    // already be gone. Finding the file now shows that the later absence comes from the signal.
    if (signal) {
        QVERIFY(QFileInfo(folder + QStringLiteral("/preview.htm")).isFile());
        ::kill(pid_t(process.processId()), signal);
    }
    QVERIFY(process.waitForFinished(10000));
    QCOMPARE(process.exitStatus() == QProcess::CrashExit, crashed);
    // The exit code means nothing after an end by signal, so those rows do not compare it.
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
    // A timeout is the wanted result: the child is still running 300 ms after the hang-up.
    QVERIFY(!process.waitForFinished(300));
    QVERIFY(QFileInfo(folder).isDir());
    ::kill(pid_t(process.processId()), SIGTERM);
    QVERIFY(process.waitForFinished(10000));
    QVERIFY(!QFileInfo::exists(folder));
}

int main(int argc, char **argv)
{
    // Looked at before any Qt application or test object exists, so a child makes its folder
    // without them, and its "return" role ends in a plain return from main.
    const QByteArray role = qgetenv(RoleVariable);
    if (!role.isEmpty())
        return child(role);
    QCoreApplication app(argc, argv);
    tst_ScratchFolder test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_scratchfolder.moc"
