// SPDX-License-Identifier: MIT

// The dialog "Put my page on the Web": its boxes and captions, Upload as the default button,
// the password shown as dots and emptied once taken, and the tick off unless something was
// remembered.

#include "PublishDialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

class tst_PublishDialog : public QObject
{
    Q_OBJECT

private slots:
    void boxes();
    void offeredAndTaken();
    void branchForGit_data();
    void branchForGit();
    void loginInAddress_data();
    void loginInAddress();
};

void tst_PublishDialog::boxes()
{
    PublishDialog dialog(nullptr, PublishForm{});
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Put my page on the Web"));
    auto *form = dialog.findChild<QFormLayout *>();
    QVERIFY(form);
    QStringList captions;
    for (int row = 0; row < form->rowCount(); ++row) {
        // The hint spans its row and has no caption.
        if (QLayoutItem *item = form->itemAt(row, QFormLayout::LabelRole))
            captions << qobject_cast<QLabel *>(item->widget())->text();
    }
    QCOMPARE(captions, (QStringList{"Server address", "Branch", "User name", "Password",
                                    "Address of that folder on the Web"}));
    QCOMPARE(dialog.findChild<QLineEdit *>("password")->echoMode(), QLineEdit::Password);
    auto *remember = dialog.findChild<QCheckBox *>("rememberserver");
    QCOMPARE(remember->text(),
             QStringLiteral("Remember this server and user name (never the password)"));
    QVERIFY(!remember->isChecked());
    QStringList buttons;
    for (QAbstractButton *button : dialog.findChild<QDialogButtonBox *>()->buttons())
        buttons << button->text();
    buttons.sort();
    QCOMPARE(buttons, (QStringList{"Cancel", "Upload"}));
    QVERIFY(dialog.findChild<QPushButton *>("uploadbutton")->isDefault());
}

void tst_PublishDialog::branchForGit_data()
{
    QTest::addColumn<QString>("server");
    QTest::addColumn<bool>("git");
    QTest::newRow("sftp") << "sftp://example.org/www/" << false;
    QTest::newRow("webdav") << "https://example.org/dav/" << false;
    QTest::newRow("https repository") << "https://codeberg.example/anna/pages.git" << true;
    QTest::newRow("short form") << "git@github.example:anna/anna.git" << true;
}

// The branch and its hint show for a Git repository only, the branch next to the address in
// the order of the keys, and what it holds goes with the form.
void tst_PublishDialog::branchForGit()
{
    QFETCH(QString, server);
    QFETCH(bool, git);
    PublishForm offered;
    offered.branch = QStringLiteral("pages");
    PublishDialog dialog(nullptr, offered);
    dialog.show();
    auto *address = dialog.findChild<QLineEdit *>("serveraddress");
    auto *branch = dialog.findChild<QLineEdit *>("branch");
    address->setText(server);
    QCOMPARE(branch->isVisible(), git);
    QCOMPARE(dialog.findChild<QLabel *>("branchhint")->isVisible(), git);
    if (git)
        QCOMPARE(address->nextInFocusChain(), branch);
    QCOMPARE(dialog.takeForm().branch, git ? QStringLiteral("pages") : QString());
}

// What was remembered fills the boxes and the tick; the password is taken out of its box.
void tst_PublishDialog::offeredAndTaken()
{
    PublishDialog dialog(
        nullptr, {"sftp://example.org/www/", "me", QString(), "https://example.org/", true});
    QVERIFY(dialog.findChild<QCheckBox *>("rememberserver")->isChecked());
    auto *password = dialog.findChild<QLineEdit *>("password");
    password->setText("secret");
    const PublishForm form = dialog.takeForm();
    QCOMPARE(form.server, QStringLiteral("sftp://example.org/www/"));
    QCOMPARE(form.user, QStringLiteral("me"));
    QCOMPARE(form.password, QStringLiteral("secret"));
    QCOMPARE(form.webAddress, QStringLiteral("https://example.org/"));
    QVERIFY(form.remember);
    QVERIFY(password->text().isEmpty());
    QVERIFY(!password->isUndoAvailable());
}

void tst_PublishDialog::loginInAddress_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("userBox");
    QTest::addColumn<QString>("passwordBox");
    QTest::addColumn<QString>("server");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::newRow("user and password") << "sftp://anna:se%40cr:et@example.org/www/"
                                       << ""
                                       << ""
                                       << "sftp://example.org/www/"
                                       << "anna"
                                       << "se@cr:et";
    QTest::newRow("no scheme, a port") << "anna:secret@example.org:2222/~/www"
                                       << ""
                                       << ""
                                       << "example.org:2222/~/www"
                                       << "anna"
                                       << "secret";
    QTest::newRow("user only, same in its box") << "ftps://anna@example.org/"
                                                << "anna"
                                                << "pw"
                                                << "ftps://example.org/"
                                                << "anna"
                                                << "pw";
    // Git's short form names the server's account, which stays in the address.
    QTest::newRow("Git's short form") << "git@codeberg.example:anna/pages.git"
                                      << "anna"
                                      << ""
                                      << "git@codeberg.example:anna/pages.git"
                                      << "anna"
                                      << "";
    QTest::newRow("ssh://, its account")
        << "ssh://git@codeberg.example/anna/pages.git"
        << ""
        << ""
        << "ssh://codeberg.example/anna/pages.git"
        << "git"
        << "";
    QTest::newRow("@ in the folder") << "sftp://example.org/a@b/"
                                     << ""
                                     << ""
                                     << "sftp://example.org/a@b/"
                                     << ""
                                     << "";
    // Left for the upload to refuse.
    QTest::newRow("other user in its box") << "sftp://anna:secret@example.org/"
                                           << "bob"
                                           << ""
                                           << "sftp://anna:secret@example.org/"
                                           << "bob"
                                           << "";
    QTest::newRow("other password in its box") << "sftp://anna:secret@example.org/"
                                               << ""
                                               << "other"
                                               << "sftp://anna:secret@example.org/"
                                               << ""
                                               << "other";
}

// A user name and password typed into the address move into their boxes once the address is
// left, and out of the address's undo history; one that contradicts its box stays.
void tst_PublishDialog::loginInAddress()
{
    QFETCH(QString, typed);
    QFETCH(QString, userBox);
    QFETCH(QString, passwordBox);
    QFETCH(QString, server);
    QFETCH(QString, user);
    QFETCH(QString, password);
    PublishDialog dialog(nullptr, {QString(), userBox, QString(), QString(), false});
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *address = dialog.findChild<QLineEdit *>("serveraddress");
    auto *passwordEdit = dialog.findChild<QLineEdit *>("password");
    passwordEdit->setText(passwordBox);
    address->setFocus();
    QTest::keyClicks(address, typed);
    QTest::keyClick(address, Qt::Key_Tab);
    QCOMPARE(address->text(), server);
    QCOMPARE(dialog.findChild<QLineEdit *>("username")->text(), user);
    QCOMPARE(passwordEdit->text(), password);
    if (server != typed)
        QVERIFY(!address->isUndoAvailable());
    const PublishForm form = dialog.takeForm();
    QCOMPARE(form.server, server);
    QCOMPARE(form.password, password);
}

QTEST_MAIN(tst_PublishDialog)
#include "tst_publishdialog.moc"
