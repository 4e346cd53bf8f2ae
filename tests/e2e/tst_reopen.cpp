// SPDX-License-Identifier: MIT

#include "DialogTexts.h"
#include "QtDialogs.h"
#include "StartUp.h"
#include "TestFiles.h"
#include "TestImages.h"
#include "Web1.h"
#include "Wizard.h"
#include "WizardSession.h"

#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using DialogTexts::OpenTitle;
using DialogTexts::SaveTitle;

// A page made last week, changed today: one run writes a page with every part, in a German
// locale; a later run, with a home of its own and an English locale, opens it with the real
// dialogs, changes one word and writes it over itself. The page then differs in that word and
// the date alone. The same again with the page named on the command line. Each run is a
// process of its own, as a user's runs are.
namespace {

const char *const RunVariable = "VANTREL_REOPEN_RUN";
const char *const SiteVariable = "VANTREL_REOPEN_SITE";
// Set when the page's picture was taken away before the page is opened.
const char *const GoneVariable = "VANTREL_REOPEN_GONE";

QString site()
{
    return qEnvironmentVariable(SiteVariable);
}

QString page()
{
    return site() + QStringLiteral("/index.htm");
}

// The page's lines, CR LF taken off.
QList<QByteArray> linesOf(const QByteArray &bytes)
{
    QList<QByteArray> lines = bytes.split('\n');
    for (QByteArray &line : lines)
        line.chop(line.endsWith('\r') ? 1 : 0);
    return lines;
}

} // namespace

// The runs themselves, in the child processes.
class tst_OneRun : public QObject
{
    Q_OBJECT
private slots:
    void run();

private:
    void writeEverything(TForm1 &form, WizardSession &user);
    // Changes the headline's last word and writes the page over itself.
    void changeOneWord(TForm1 &form, WizardSession &user);
};

void tst_OneRun::writeEverything(TForm1 &form, WizardSession &user)
{
    USER(user, click(form.NextButton, 2));
    user.type(form.title, QStringLiteral("Jörg's trains"));
    user.type(form.headline, QStringLiteral("All about trains"));
    USER(user, click(form.headlinecentered));
    USER(user, click(form.NextButton));
    USER(user, click(form.wantsubheadline));
    user.type(form.subheadline, QStringLiteral("Steam & diesel"));
    USER(user, choosePicture(QStringLiteral("loco.gif")));
    user.type(form.picdescription, QStringLiteral("The \"Flying Scotsman\" at York"));
    USER(user, click(form.NextButton));
    USER(user, chooseBackgroundImage(QStringLiteral("clouds.gif")));
    USER(user, click(form.wanttextcolor));
    form.rvalue2->setValue(128);
    USER(user, click(form.NextButton));
    USER(user, click(form.wantparagraph));
    WizardSession::typeText(form.paragraph, QStringLiteral("It ran at 203 km/h."));
    USER(user, click(form.NextButton));
    USER(user, click(form.wantlinks));
    user.type(form.linktitletext, QStringLiteral("The museum"));
    user.type(form.linkurltext, QStringLiteral("https://museum.example/"));
    USER(user, click(form.addbutton));
    USER(user, click(form.NextButton));
    USER(user, click(form.wantemail));
    user.type(form.email, QStringLiteral("jorg@home.example"));
    QCOMPARE(user.page(), Pages::Done);
    // The pictures lie where the page goes: nothing to ask.
    user.dialogs().typeFileName(SaveTitle, QStringLiteral("index"));
    USER(user, click(form.NextButton));
    QCOMPARE(user.page(), Pages::End);
    USER(user, click(form.NextButton));
}

void tst_OneRun::changeOneWord(TForm1 &form, WizardSession &user)
{
    QCOMPARE(user.page(), Pages::Netscape);
    QCOMPARE(form.headline->text(), QStringLiteral("All about trains"));
    user.type(form.headline, QStringLiteral("All about locomotives"));
    USER(user, click(form.NextButton, 5));
    QCOMPARE(user.page(), Pages::Done);
    // The save dialog offers the page where it lies; replacing it is the dialog's question,
    // and its pictures, beside it, are asked about no more.
    user.dialogs()
        .typeFileName(SaveTitle, QString())
        .messageBox(SaveTitle,
                    QStringLiteral("index.htm already exists.\nDo you want to replace it?"),
                    QMessageBox::Yes);
    USER(user, click(form.NextButton));
    const QList<ModalDriver::Offer> &offers = user.dialogs().offers();
    const auto save = std::find_if(offers.cbegin(), offers.cend(), [](const auto &offer) {
        return offer.what == QStringLiteral("file: ") + SaveTitle;
    });
    QVERIFY(save != offers.cend());
    QCOMPARE(save->fileName, QStringLiteral("index.htm"));
    QCOMPARE(save->directory, site());
    QCOMPARE(user.page(), Pages::End);
    QCOMPARE(form.filelocation->caption(), page());
    USER(user, click(form.NextButton));
}

void tst_OneRun::run()
{
    const QString run = qEnvironmentVariable(RunVariable);
    QtDialogs dialogs;
    if (run == QLatin1String("write")) {
        QVERIFY(QDir::setCurrent(site()));
        TForm1 form(dialogs);
        WizardSession user(form);
        QVERIFY(user.activate());
        writeEverything(form, user);
        return;
    }
    // Elsewhere than the page, so that only the path chosen leads there.
    QVERIFY(QDir::setCurrent(QDir::homePath()));
    if (run == QLatin1String("open")) {
        TForm1 form(dialogs);
        WizardSession user(form);
        QVERIFY(user.activate());
        user.dialogs().typeFileName(OpenTitle, page());
        if (qEnvironmentVariableIsSet(GoneVariable))
            user.dialogs().messageBox(
                QStringLiteral("HTML Vantrel"),
                QStringLiteral("The picture %1/loco.gif of this page is missing. Put it back, "
                               "or choose another picture, before you finish the page.")
                    .arg(site()),
                QMessageBox::Ok);
        USER(user, click(form.openbutton));
        changeOneWord(form, user);
        return;
    }
    // As `vantrel PAGE` starts: the page is open when the window is there.
    QTimer::singleShot(0, [&] {
        TForm1 *shown = runningMainWindow();
        if (!shown) {
            QTest::qFail("no main window", __FILE__, __LINE__);
            QCoreApplication::exit(1);
            return;
        }
        WizardSession user(*shown);
        if (user.activate())
            changeOneWord(*shown, user);
        if (shown->isVisible())
            shown->close();
    });
    const int code = StartUp::runProgram(*qApp, dialogs, page());
    QCOMPARE(code, 0);
}

class tst_Reopen : public QObject
{
    Q_OBJECT
private slots:
    void oneWordChanged_data();
    void oneWordChanged();

private:
    // One run of the program in a process of its own, with a home and folders of its own.
    void runOnce(const QString &run, const QString &site, const QString &locale, bool gone = false);
};

void tst_Reopen::runOnce(const QString &run, const QString &site, const QString &locale, bool gone)
{
    QTemporaryDir home;
    QTemporaryDir runtime;
    QVERIFY(home.isValid() && runtime.isValid());
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home.path());
    for (const char *folder :
         {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME", "XDG_CACHE_HOME"})
        environment.insert(QLatin1String(folder), home.path());
    environment.insert(QStringLiteral("TMPDIR"), home.path());
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("LC_ALL"), locale);
    environment.insert(QStringLiteral("LANG"), locale);
    environment.insert(QLatin1String(RunVariable), run);
    environment.insert(QLatin1String(SiteVariable), site);
    if (gone)
        environment.insert(QLatin1String(GoneVariable), QStringLiteral("1"));
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY2(process.waitForStarted(), qPrintable(process.errorString()));
    const bool ended = process.waitForFinished(60000);
    if (!ended) {
        process.kill();
        process.waitForFinished();
    }
    QVERIFY2(ended, qPrintable(run + QStringLiteral(": the run did not end")));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QVERIFY2(process.exitCode() == 0, qPrintable(run + QStringLiteral(" failed")));
}

void tst_Reopen::oneWordChanged_data()
{
    QTest::addColumn<QString>("road");
    QTest::addColumn<bool>("gone"); // the picture taken away before the page is opened
    QTest::newRow("Open a page...") << QStringLiteral("open") << false;
    QTest::newRow("vantrel PAGE") << QStringLiteral("given") << false;
    // Told on opening; Finish asks nothing of it and the page names it as before.
    QTest::newRow("Open a page..., the picture gone") << QStringLiteral("open") << true;
}

void tst_Reopen::oneWordChanged()
{
    QFETCH(QString, road);
    QFETCH(bool, gone);
    QTemporaryDir site(QDir::tempPath() + QStringLiteral("/vr-XXXXXX"));
    QVERIFY(site.isValid());
    const QByteArray loco = TestImages::gif(6, 3, Qt::darkRed);
    const QByteArray clouds = TestImages::gif(2, 5, Qt::darkBlue);
    QVERIFY(TestImages::write(site.filePath(QStringLiteral("loco.gif")), loco));
    QVERIFY(TestImages::write(site.filePath(QStringLiteral("clouds.gif")), clouds));

    runOnce(QStringLiteral("write"), site.path(), QStringLiteral("de_DE.UTF-8"));
    if (QTest::currentTestFailed())
        return;
    const QByteArray before = TestFiles::read(site.filePath(QStringLiteral("index.htm")));
    // The picture's description goes with it and comes back with the page.
    QVERIFY2(before.contains("\r\n<img src=\"loco.gif\" ALT=\"The &quot;Flying Scotsman&quot; at "
                             "York\">\r\n"),
             before.constData());
    if (gone)
        QVERIFY(QFile::remove(site.filePath(QStringLiteral("loco.gif"))));
    runOnce(road, site.path(), QStringLiteral("en_GB.UTF-8"), gone);
    if (QTest::currentTestFailed())
        return;
    const QByteArray after = TestFiles::read(site.filePath(QStringLiteral("index.htm")));

    // Line for line the same, but the headline's word and the footer's date.
    const QList<QByteArray> old = linesOf(before);
    const QList<QByteArray> now = linesOf(after);
    QCOMPARE(now.size(), old.size());
    QStringList changed;
    for (qsizetype k = 0; k < old.size(); ++k) {
        if (old.at(k) != now.at(k))
            changed << QString::fromUtf8(old.at(k)) + QStringLiteral(" -> ") +
                           QString::fromUtf8(now.at(k));
    }
    QCOMPARE(changed.size(), 2);
    QCOMPARE(changed.at(0),
             QStringLiteral("<H1>All about trains</H1> -> <H1>All about locomotives</H1>"));
    const QDate today = QDate::currentDate();
    const QString german = QLocale(QStringLiteral("de_DE")).toString(today, QLocale::ShortFormat);
    const QString english = QLocale(QStringLiteral("en_GB")).toString(today, QLocale::ShortFormat);
    QVERIFY2(changed.at(1).startsWith(QStringLiteral("This Web Page was created on ") + german +
                                      QStringLiteral(" with ")),
             qPrintable(changed.at(1)));
    QVERIFY2(changed.at(1).contains(QStringLiteral(" -> This Web Page was created on ") + english +
                                    QStringLiteral(" with ")),
             qPrintable(changed.at(1)));
    // The pictures are as they were, and nothing else came.
    QCOMPARE(TestFiles::read(site.filePath(QStringLiteral("clouds.gif"))), clouds);
    if (gone) {
        QCOMPARE(TestFiles::entries(site.path()), (QStringList{"clouds.gif", "index.htm"}));
        return;
    }
    QCOMPARE(TestFiles::read(site.filePath(QStringLiteral("loco.gif"))), loco);
    QCOMPARE(TestFiles::entries(site.path()), (QStringList{"clouds.gif", "index.htm", "loco.gif"}));
}

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (qEnvironmentVariableIsSet(RunVariable)) {
        tst_OneRun run;
        return QTest::qExec(&run, argc, argv);
    }
    tst_Reopen test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_reopen.moc"
