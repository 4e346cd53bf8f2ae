// SPDX-License-Identifier: MIT

// The upload's library, which alone links libcurl, libssh and libgit2, is loaded on the first
// upload: a window built, shown and taken through Finish has mapped none of it; an upload loads
// it and runs through it, off the window's thread; a library that cannot be loaded is told in an
// error notice.

#include "FinishFixture.h"
#include "MappedFiles.h"
#include "ServerProcess.h"
#include "UploadError.h"
#include "Web1.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

class tst_UploadModule : public QObject, private FinishFixture
{
    Q_OBJECT
public:
    tst_UploadModule() : FinishFixture(Style::Netscape) {}

private slots:
    void initTestCase();
    void init();
    void cleanup();

    // In this order: the first runs before anything loaded the library.
    void notLoadedWithTheWindow();
    void loadedByTheFirstUpload();
    void missingLibraryIsTold();
    void windowAnswersWhileTheLibraryLoads();

private:
    // A new window whose uploads go through `module`; gives whether it is on screen.
    bool openUploadingThrough(UploadModule &module);
    QTemporaryDir m_config;
    // A library where there is none, or none yet, which a window may upload through.
    std::unique_ptr<UploadModule> m_missing;
    void finishOnEnd();
    // Plain FTP to a port where nothing answers, after Yes to the question about it.
    PublishForm nowhere() const;
};

// Nothing the user remembered is read or forgotten.
void tst_UploadModule::initTestCase()
{
    QVERIFY(m_config.isValid());
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_config.path()));
}

void tst_UploadModule::init()
{
    QVERIFY(openUploadingThrough(UploadModule::program()));
}

bool tst_UploadModule::openUploadingThrough(UploadModule &module)
{
    PublishSetup publish{UploadOptions(), &module};
    publish.options.connectTimeoutSeconds = 10;
    if (!openWizard(publish))
        return false;
    m_dialogs->setProgressDelay(std::chrono::hours(1));
    return true;
}

void tst_UploadModule::cleanup()
{
    closeWizard();
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

void tst_UploadModule::finishOnEnd()
{
    placeOnDone();
    m_dialogs->expectFile(DialogTexts::SaveTitle, m_dir->filePath(QStringLiteral("index.htm")));
    finish();
    VERIFY_DIALOGS(*m_dialogs);
    QCOMPARE(m_form->Notebook1->activePage(), Pages::End);
}

PublishForm tst_UploadModule::nowhere() const
{
    return {QStringLiteral("ftp://127.0.0.1:%1/www/").arg(ServerProcess::freePort()),
            QStringLiteral("me"), QStringLiteral("pw"), QString(), false};
}

void tst_UploadModule::notLoadedWithTheWindow()
{
    finishOnEnd();
    const QStringList mapped = mappedFiles();
    QVERIFY2(!mapped.filter(QStringLiteral("/libQt6Widgets.so")).isEmpty(),
             qPrintable(mapped.join(QLatin1Char('\n'))));
    QCOMPARE(uploadLibraries(mapped), QStringList());
}

// The upload goes through the library: its question and its error come back to the window.
void tst_UploadModule::loadedByTheFirstUpload()
{
    finishOnEnd();
    m_dialogs->expectPublish(nowhere());
    m_dialogs->expectConfirm(DialogTexts::PlainPasswordQuestion, Answer::Yes);
    m_dialogs->expectError(UploadError::cannotReach(QStringLiteral("127.0.0.1")).message() +
                           QLatin1Char('.'));
    m_form->publishbutton->click();
    VERIFY_DIALOGS(*m_dialogs);
    // From where the program looks for it, relative to itself.
    const QStringList loaded = uploadLibraries(mappedFiles());
    QVERIFY2(loaded.contains(UploadModule::program().path()),
             qPrintable(loaded.join(QLatin1Char('\n'))));
    for (const QString &library :
         {QStringLiteral("/libcurl"), QStringLiteral("/libssh."), QStringLiteral("/libgit2")})
        QVERIFY2(!loaded.filter(library).isEmpty(), qPrintable(loaded.join(QLatin1Char('\n'))));
}

// Nothing is sent and nothing asked; the wizard stays on "end" with its buttons.
void tst_UploadModule::missingLibraryIsTold()
{
    const QString path = m_dir->filePath(QStringLiteral("missing/libvantrel-publish.so"));
    m_missing = std::make_unique<UploadModule>(path);
    closeWizard();
    QVERIFY(openUploadingThrough(*m_missing));
    finishOnEnd();
    m_dialogs->expectPublish(nowhere());
    m_dialogs->expectError(UploadError::uploadNotInstalled(
                               path + QStringLiteral(": cannot open shared object file: No "
                                                     "such file or directory"))
                               .message() +
                           QLatin1Char('.'));
    m_form->publishbutton->click();
    VERIFY_DIALOGS(*m_dialogs);
    QCOMPARE(m_form->Notebook1->activePage(), Pages::End);
    QVERIFY(m_form->publishbutton->isVisible());
    QVERIFY(m_form->NextButton->isVisible());
}

// A library on a slow disk: here a pipe, whose opening waits until something writes into it.
// The window takes its events meanwhile, and what finally comes, no library, is told.
void tst_UploadModule::windowAnswersWhileTheLibraryLoads()
{
    // Beside the window's folder, which a new window replaces.
    QTemporaryDir slowDisk;
    QVERIFY(slowDisk.isValid());
    const QString path = slowDisk.filePath(QStringLiteral("libvantrel-publish.so"));
    QVERIFY(mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
    m_missing = std::make_unique<UploadModule>(path);
    closeWizard();
    QVERIFY(openUploadingThrough(*m_missing));
    finishOnEnd();
    m_dialogs->expectPublish(nowhere());
    m_dialogs->expectError(
        UploadError::uploadNotInstalled(path + QStringLiteral(": invalid ELF header")).message() +
        QLatin1Char('.'));

    // Ends the wait in any case, so that a window that waits for it fails rather than hangs.
    const auto feed = [path] {
        const int pipe = open(QFile::encodeName(path).constData(), O_WRONLY | O_NONBLOCK);
        if (pipe < 0)
            return;
        const QByteArray noLibrary(64, 'x');
        [[maybe_unused]] const ssize_t written = write(pipe, noLibrary.data(), noLibrary.size());
        close(pipe);
    };
    bool turned = false;
    std::jthread lastResort([feed](std::stop_token stop) {
        for (int k = 0; k < 200 && !stop.stop_requested(); ++k)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        if (!stop.stop_requested())
            feed();
    });
    QTimer soon;
    soon.setSingleShot(true);
    QObject::connect(&soon, &QTimer::timeout, [&] {
        turned = true;
        lastResort.request_stop();
        lastResort.join();
        feed();
    });
    soon.start(20);
    m_form->publishbutton->click();
    QVERIFY(turned);
    VERIFY_DIALOGS(*m_dialogs);
    QCOMPARE(m_form->Notebook1->activePage(), Pages::End);
}

QTEST_MAIN(tst_UploadModule)
#include "tst_uploadmodule.moc"
