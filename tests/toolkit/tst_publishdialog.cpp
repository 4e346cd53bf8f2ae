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
};

void tst_PublishDialog::boxes()
{
    PublishDialog dialog(nullptr, PublishForm{});
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Put my page on the Web"));
    auto *form = dialog.findChild<QFormLayout *>();
    QVERIFY(form);
    QStringList captions;
    for (int row = 0; row < form->rowCount(); ++row) {
        auto *label = qobject_cast<QLabel *>(form->itemAt(row, QFormLayout::LabelRole)->widget());
        captions << (label ? label->text() : QString());
    }
    QCOMPARE(captions, (QStringList{"Server address", "User name", "Password",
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

QTEST_MAIN(tst_PublishDialog)
#include "tst_publishdialog.moc"
