// SPDX-License-Identifier: MIT

// Putting the page on the Web as a user does it: Finish with two pictures, "Put on the Web...",
// the real dialog filled in by keyboard, the unknown server trusted in the real question box,
// the files on a real sshd on 127.0.0.1 byte for byte, and "View it on the Web" opening the
// page's address.

#include "Command.h"
#include "DialogTexts.h"
#include "OpenedUrls.h"
#include "QtDialogs.h"
#include "SiteFixture.h"
#include "SshFixture.h"
#include "StartUp.h"
#include "TestFiles.h"
#include "TestImages.h"
#include "Web1.h"
#include "WizardSession.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

using DialogTexts::copyQuestion;
using DialogTexts::SaveTitle;

class tst_PublishFlow : public QObject, private SiteFixture
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

    void finishThenPutOnTheWeb();

private:
    // The driver answers each dialog itself; a progress dialog would be one it does not expect.
    struct PatientDialogs : QtDialogs
    {
        std::chrono::milliseconds progressDelay() const override { return std::chrono::hours(1); }
    };

    QTemporaryDir m_root;
    PatientDialogs m_patientDialogs;
    SshFixture m_ssh;
    QByteArray m_home;
    OpenedUrls m_urls{QStringLiteral("https")};
};

void tst_PublishFlow::initTestCase()
{
    QVERIFY(m_root.isValid());
    // The program finds known_hosts and the key in the home it is given.
    m_home = qgetenv("HOME");
    qputenv("HOME", QFile::encodeName(m_root.filePath(QStringLiteral("home"))));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_root.filePath(QStringLiteral("home/.config"))));
    QString error;
    QVERIFY2(m_ssh.start(m_root.path(), &error), qPrintable(error));
    // The server is not known yet.
    QVERIFY(m_ssh.knowOnly(QString()));
    QVERIFY(QDir().mkpath(m_root.filePath(QStringLiteral("user/www"))));
    m_ssh.user().own(m_root.filePath(QStringLiteral("user/www")));
}

void tst_PublishFlow::cleanupTestCase()
{
    qputenv("HOME", m_home);
}

void tst_PublishFlow::cleanup()
{
    removeFolders();
}

void tst_PublishFlow::finishThenPutOnTheWeb()
{
    makeFolders(QDir::tempPath() + QStringLiteral("/vt-XXXXXX"));
    const QString src = path(QStringLiteral("src"));
    QVERIFY(
        TestImages::write(src + QStringLiteral("/pic.gif"), TestImages::gif(6, 3, Qt::darkRed)));
    QVERIFY(
        TestImages::write(src + QStringLiteral("/tile.gif"), TestImages::gif(2, 5, Qt::darkBlue)));

    m_window = StartUp::createMainWindow(m_patientDialogs);
    TForm1 &form = *m_window;
    WizardSession user(form);
    QVERIFY(user.activate());
    USER(user, click(form.NextButton, 3));
    USER(user, choosePicture(QStringLiteral("pic.gif")));
    USER(user, click(form.NextButton));
    USER(user, chooseBackgroundImage(QStringLiteral("tile.gif")));
    USER(user, click(form.NextButton, 3));
    const QString site = path(QStringLiteral("site"));
    user.dialogs()
        .typeFileName(SaveTitle, site + QStringLiteral("/index"))
        .question(copyQuestion(src + QStringLiteral("/tile.gif")), QMessageBox::Yes)
        .question(copyQuestion(src + QStringLiteral("/pic.gif")), QMessageBox::Yes);
    USER(user, click(form.NextButton));
    QCOMPARE(user.page(), Pages::End);
    QVERIFY(form.publishbutton->isVisible());

    const QString folder = m_root.filePath(QStringLiteral("user/www"));
    const QString server = QStringLiteral("127.0.0.1:%1").arg(m_ssh.server().port()) + folder + '/';
    const QString fingerprint = m_ssh.fingerprint();
    QString offeredTick;
    user.dialogs()
        .dialog(QStringLiteral("Put my page on the Web"),
                [&](QWidget *dialog) {
                    auto *remember =
                        dialog->findChild<QCheckBox *>(QStringLiteral("rememberserver"));
                    if (!remember)
                        return QStringLiteral("no tick to remember the server");
                    offeredTick = remember->isChecked() ? QStringLiteral("ticked")
                                                        : QStringLiteral("unticked");
                    // No scheme: SFTP.
                    for (const auto &[name, text] :
                         {std::pair{"serveraddress", server},
                          {"username", m_ssh.user().name()},
                          {"webaddress", QStringLiteral("https://example.org/~me/")}}) {
                        auto *edit = dialog->findChild<QLineEdit *>(QLatin1String(name));
                        if (!edit)
                            return QStringLiteral("no box ") + QLatin1String(name);
                        edit->setFocus();
                        WizardSession::typeText(edit, text);
                    }
                    auto *password = dialog->findChild<QLineEdit *>(QStringLiteral("password"));
                    if (!password || password->echoMode() != QLineEdit::Password)
                        return QStringLiteral("no password box showing dots");
                    // Enter presses Upload, the default button.
                    QTest::keyClick(password, Qt::Key_Return);
                    return QString();
                })
        .question(QStringLiteral("The server 127.0.0.1 (port %1) is not known. Its ED25519 key "
                                 "fingerprint is %2. Do you trust it?")
                      .arg(QString::number(m_ssh.server().port()), fingerprint),
                  QMessageBox::Yes)
        .dialog(QStringLiteral("HTML Vantrel"), [&](QWidget *w) {
            auto *box = qobject_cast<QMessageBox *>(w);
            const QString expected = QStringLiteral("Your page was put on ") + server + '.';
            if (!box || box->text() != expected)
                return QStringLiteral("expected the notice ") + expected;
            for (QAbstractButton *button : box->buttons()) {
                if (button->text() == QLatin1String("View it on the Web")) {
                    QTest::mouseClick(button, Qt::LeftButton);
                    return QString();
                }
            }
            return QStringLiteral("no button \"View it on the Web\"");
        });
    USER(user, click(form.publishbutton));
    QCOMPARE(offeredTick, QStringLiteral("unticked"));
    QCOMPARE(user.page(), Pages::End);

    QCOMPARE(TestFiles::entries(folder), TestFiles::entries(site));
    for (const QString &name : TestFiles::entries(site))
        QCOMPARE(TestFiles::read(folder + '/' + name), TestFiles::read(site + '/' + name));
    QCOMPARE(TestFiles::entries(site).size(), 3);
    QCOMPARE(m_urls.opened, QStringList(QStringLiteral("https://example.org/~me/index.htm")));
    // The Yes is kept where ssh looks.
    QVERIFY(Command::run(QStringLiteral("ssh-keygen"),
                         {QStringLiteral("-F"),
                          QStringLiteral("[127.0.0.1]:%1").arg(m_ssh.server().port()),
                          QStringLiteral("-f"), m_ssh.knownHostsFile()})
                .succeeded());
    // Not ticked: nothing was written in the configuration folder.
    QVERIFY(!QFileInfo::exists(m_root.filePath(QStringLiteral("home/.config"))));
}

QTEST_MAIN(tst_PublishFlow)
#include "tst_publishflow.moc"
