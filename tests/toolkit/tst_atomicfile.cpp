/*
 * Checks that writing through AtomicFile either replaces the target as a whole at the commit or
 * leaves it as it was. The tests write to page.htm in a shared temporary directory, then look at
 * its contents, its mode and the list of entries, where a leftover temporary file would show.
 * init() empties the directory before each test and each data row, so none depends on another. The
 * failing write runs in a forked child, which reports through its exit code.
 */
#include "AtomicFile.h"
#include "Errors.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

class TestAtomicFile : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    QString target() const { return m_dir.filePath(QStringLiteral("page.htm")); }

    // The text for an unreadable file keeps a missing one from passing as empty.
    static QByteArray contents(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
    }

    // A failed check here leaves only this helper; the test is marked as failed but runs on.
    void writeOld(const QByteArray &bytes)
    {
        QFile file(target());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(file.write(bytes), bytes.size());
    }

    // Everything in the directory: a failure must leave no temporary file behind.
    QStringList entries() const
    {
        return QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }

private slots:
    void init()
    {
        QVERIFY(m_dir.isValid());
        for (const QString &name : entries())
            QFile::remove(m_dir.filePath(name));
    }

    void commitReplacesAndKeepsPermissions()
    {
        writeOld("old");
        // Not the 0644 a new file would usually get, so a mode that was not carried over shows.
        QCOMPARE(::chmod(QFile::encodeName(target()).constData(), 0640), 0);
        {
            AtomicFile file(target());
            file.write(QByteArray("new "));
            file.write("text", 4);
            // Until the commit the old file stands as it was.
            QCOMPARE(contents(target()), QByteArray("old"));
            file.commit();
        }
        QCOMPARE(contents(target()), QByteArray("new text"));
        struct stat info;
        QCOMPARE(::stat(QFile::encodeName(target()).constData(), &info), 0);
        QCOMPARE(info.st_mode & 07777, mode_t(0640));
        QCOMPARE(entries(), QStringList{QStringLiteral("page.htm")});
    }

    void newFileGetsTheUsualMode()
    {
        // Fixes the mask for the test, as 0666 without the bits of 022 is 0644. It belongs to the
        // whole process and is put back afterwards.
        const mode_t mask = ::umask(022);
        {
            AtomicFile file(target());
            file.write(QByteArray("x"));
            file.commit();
        }
        ::umask(mask);
        struct stat info;
        QCOMPARE(::stat(QFile::encodeName(target()).constData(), &info), 0);
        QCOMPARE(info.st_mode & 07777, mode_t(0644));
    }

    void withoutCommitNothingChanges()
    {
        writeOld("old");
        {
            AtomicFile file(target());
            file.write(QByteArray("partial"));
        }
        QCOMPARE(contents(target()), QByteArray("old"));
        QCOMPARE(entries(), QStringList{QStringLiteral("page.htm")});
    }

    void creationRefused_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("missing directory") << m_dir.filePath(QStringLiteral("nowhere/page.htm"));
        QTest::newRow("directory") << m_dir.path();
        // The name alone has 84 characters. Common file systems take 255 bytes, so the refusal has
        // to come from AtomicFile.
        QTest::newRow("over 79 characters")
            << m_dir.filePath(QString(80, u'p') + QStringLiteral(".htm"));
    }
    void creationRefused()
    {
        QFETCH(QString, path);
        try {
            AtomicFile file(path);
            QFAIL("created");
        } catch (const EFCreateError &e) {
            QCOMPARE(e.message(), QStringLiteral("Cannot create file ") + path);
        }
        QCOMPARE(entries(), QStringList());
    }

    // A write that the file system refuses halfway (here: the file size limit, as a full disk
    // would) leaves the old file byte for byte and no temporary file.
    void failedWriteLeavesTheOldFile()
    {
        QByteArray old;
        // Every byte value once, zero and line ends included, so any conversion would show.
        for (int i = 0; i < 256; ++i)
            old += char(i);
        writeOld(old);

        // The limit holds for a whole process and, once lowered, cannot be raised again without
        // privilege, so only a child gets it.
        const pid_t child = ::fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            ::signal(SIGXFSZ, SIG_IGN);
            // 1000 of the 4000 bytes fit. With the signal ignored, the write beyond them returns
            // an error instead of killing the child.
            const struct rlimit limit = {1000, 1000};
            if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
                ::_exit(3);
            try {
                // Declared inside the try block, so its destructor has run before a handler calls
                // _exit(), which would skip it. _exit() also keeps the child from removing the
                // directory it shares with the parent.
                AtomicFile file(target());
                file.write(QByteArray(4000, 'n'));
                file.commit();
            } catch (const EWriteError &) {
                ::_exit(0);
            } catch (...) {
                ::_exit(2);
            }
            ::_exit(1);
        }
        int status = 0;
        QCOMPARE(::waitpid(child, &status, 0), child);
        QVERIFY(WIFEXITED(status));
        if (WEXITSTATUS(status) == 3)
            QSKIP("the file size limit cannot be set here");
        QCOMPARE(WEXITSTATUS(status), 0); // 1: no error raised, 2: another error
        QCOMPARE(contents(target()), old);
        QCOMPARE(entries(), QStringList{QStringLiteral("page.htm")});
    }

    void writeAfterFailureStaysAnError()
    {
        AtomicFile file(target());
        file.write(QByteArray("a"));
        file.commit();
        // After the commit the object takes no more bytes, and the attempt must not reach the
        // finished file.
        QVERIFY_THROWS_EXCEPTION(EWriteError, file.write(QByteArray("b")));
        QCOMPARE(contents(target()), QByteArray("a"));
    }
};

QTEST_GUILESS_MAIN(TestAtomicFile)
#include "tst_atomicfile.moc"
