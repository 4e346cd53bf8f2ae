// SPDX-License-Identifier: MIT

#include "DialogTexts.h"
#include "QtDialogs.h"
#include "TestImages.h"
#include "Web1.h"
#include "WizardSession.h"

#include <QApplication>
#include <QColorDialog>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using DialogTexts::copyQuestion;
using DialogTexts::SaveTitle;

// The program keeps nothing between runs. A whole run, through the four file dialogs and the
// colour chooser, takes place in a process of its own whose home, configuration, data, cache,
// state and temporary folders are made for it. What an earlier run of Qt's dialogs left in
// the configuration folder is not read, and afterwards nothing the run wrote lies in any of
// these folders.
namespace {

const char *const SiteVariable = "VANTREL_NOTHING_KEPT_SITE";
const QColor PlantedColour(255, 0, 0);
const QColor ChosenColour(0x12, 0x34, 0x56);

// Every file and folder below `root`, each with its size, time and contents.
QStringList snapshot(const QString &root)
{
    QStringList entries;
    QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        QString entry = info.filePath().mid(root.size());
        if (info.isFile()) {
            QFile file(info.filePath());
            const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : "?";
            entry += QStringLiteral(" %1 %2 %3")
                         .arg(info.size())
                         .arg(info.lastModified().toMSecsSinceEpoch())
                         .arg(QString::fromLatin1(bytes.toHex()));
        }
        entries << entry;
    }
    entries.sort();
    return entries;
}

} // namespace

// The run itself, in the child process: a user goes through every dialog of the program.
class tst_OneRun : public QObject
{
    Q_OBJECT
private slots:
    void everyDialogOnce();
};

void tst_OneRun::everyDialogOnce()
{
    const QString site = qEnvironmentVariable(SiteVariable);
    QVERIFY(QDir::setCurrent(site));
    QtDialogs dialogs;
    // The chooser's custom colours as Qt holds them, read from its settings on first use.
    QVERIFY(QColorDialog::customColor(0) != PlantedColour);

    TForm1 form(dialogs);
    WizardSession user(form);
    QVERIFY(user.activate());
    USER(user, click(form.NextButton, 3));
    USER(user, choosePicture(QStringLiteral("pic.gif")));
    // The dialog opens as on a first run: where the program is, with nothing remembered.
    const ModalDriver::Offer &first = user.dialogs().offers().constFirst();
    QCOMPARE(first.directory, site);
    QVERIFY2(!first.history.join(' ').contains(QStringLiteral("Earlier")),
             qPrintable(first.history.join(' ')));
    QVERIFY2(!first.sidebar.join(' ').contains(QStringLiteral("Earlier")),
             qPrintable(first.sidebar.join(' ')));
    // Qt's own first view, not the list view the earlier run left.
    QVERIFY(first.detailView);

    USER(user, click(form.NextButton));
    USER(user, click(form.RGBbgcolor));
    user.dialogs().chooseCustomColour(ChosenColour);
    USER(user, click(form.SpeedButton1));
    QCOMPARE(form.color1, QStringLiteral("123456"));
    USER(user, chooseBackgroundImage(QStringLiteral("back.gif")));

    USER(user, click(form.NextButton));
    USER(user, click(form.wantparagraph));
    user.dialogs().typeFileName(QStringLiteral("Load Text From File"), QStringLiteral("text"));
    USER(user, click(form.loadparagraph));
    QCOMPARE(form.paragraph->toPlainText(), QStringLiteral("Hello"));

    USER(user, click(form.NextButton, 2));
    QCOMPARE(user.page(), Pages::Done);
    QVERIFY(QDir().mkdir(QStringLiteral("out")));
    user.dialogs()
        .typeFileName(SaveTitle, QStringLiteral("out/index"))
        .question(copyQuestion(site + QStringLiteral("/back.gif")), QMessageBox::Yes)
        .question(copyQuestion(site + QStringLiteral("/pic.gif")), QMessageBox::Yes);
    USER(user, click(form.NextButton));
    QCOMPARE(user.page(), Pages::End);
    QVERIFY(QFileInfo::exists(site + QStringLiteral("/out/index.htm")));
    USER(user, click(form.NextButton));
    QVERIFY(!form.isVisible());
}

class tst_NothingKept : public QObject
{
    Q_OBJECT
private slots:
    void runLeavesNothingInTheUsersFolders();
};

void tst_NothingKept::runLeavesNothingInTheUsersFolders()
{
    QTemporaryDir home;
    QTemporaryDir temporary;
    QTemporaryDir runtime;
    QTemporaryDir site(QDir::tempPath() + QStringLiteral("/vn-XXXXXX"));
    QVERIFY(home.isValid() && temporary.isValid() && runtime.isValid() && site.isValid());
    QVERIFY(TestImages::write(site.filePath(QStringLiteral("pic.gif")),
                              TestImages::gif(2, 2, Qt::red)));
    QVERIFY(TestImages::write(site.filePath(QStringLiteral("back.gif")),
                              TestImages::gif(2, 2, Qt::blue)));
    QVERIFY(TestImages::write(site.filePath(QStringLiteral("text.txt")), "Hello"));

    // What Qt's dialogs of an earlier run would have left: a folder they remember, their view
    // and a custom colour.
    QDir folders(home.path());
    for (const char *folder : {".config", ".local/share", ".local/state", ".cache", "Earlier"})
        QVERIFY(folders.mkpath(QLatin1String(folder)));
    const QString earlier =
        QUrl::fromLocalFile(home.filePath(QStringLiteral("Earlier"))).toString();
    QFile planted(home.filePath(QStringLiteral(".config/QtProject.conf")));
    QVERIFY(planted.open(QIODevice::WriteOnly));
    planted.write(QStringLiteral("[FileDialog]\nhistory=%1\nlastVisited=%1\nshortcuts=%1\n"
                                 "viewMode=List\nqtVersion=6.4.2\n\n[Qt]\n"
                                 "customColors\\0=%2\n")
                      .arg(earlier)
                      .arg(PlantedColour.rgba())
                      .toUtf8());
    planted.close();
    const QStringList before = snapshot(home.path());

    QProcess run;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral(".config")));
    environment.insert(QStringLiteral("XDG_DATA_HOME"),
                       home.filePath(QStringLiteral(".local/share")));
    environment.insert(QStringLiteral("XDG_STATE_HOME"),
                       home.filePath(QStringLiteral(".local/state")));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), home.filePath(QStringLiteral(".cache")));
    environment.insert(QStringLiteral("TMPDIR"), temporary.path());
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QLatin1String(SiteVariable), site.path());
    run.setProcessEnvironment(environment);
    run.setProcessChannelMode(QProcess::ForwardedChannels);
    run.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY2(run.waitForStarted(), qPrintable(run.errorString()));
    const bool ended = run.waitForFinished(90000);
    if (!ended) {
        run.kill();
        run.waitForFinished();
    }
    QVERIFY2(ended, "the run did not end");

    // The planted settings are as they were, and nothing else came: not in the home, not in
    // the folder for temporary files, where Qt's settings of the run were kept.
    QCOMPARE(snapshot(home.path()), before);
    QCOMPARE(snapshot(temporary.path()), QStringList());
    QCOMPARE(run.exitStatus(), QProcess::NormalExit);
    QCOMPARE(run.exitCode(), 0);
    QVERIFY(QFileInfo::exists(site.filePath(QStringLiteral("out/index.htm"))));
}

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (qEnvironmentVariableIsSet(SiteVariable)) {
        tst_OneRun run;
        return QTest::qExec(&run, argc, argv);
    }
    tst_NothingKept test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_nothingkept.moc"
