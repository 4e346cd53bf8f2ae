// SPDX-License-Identifier: MIT

#pragma once

#include "PublishForm.h"

#include <QDialog>

class QCheckBox;
class QFormLayout;
class QLabel;
class QLineEdit;

// "Put my page on the Web": where the page goes, who logs in, and where it can be seen
// afterwards. Upload is the default button. The password box shows dots and is emptied, its
// characters overwritten, when the dialog goes. A user name and password typed into the
// address move into their boxes once the address is left. For a Git repository's address a
// box for the branch appears below it, with a hint on the branch and the access token.
class PublishDialog : public QDialog
{
    Q_OBJECT
public:
    PublishDialog(QWidget *parent, const PublishForm &offered);
    ~PublishDialog() override;

    // What the boxes hold; the password is moved out and the box emptied.
    PublishForm takeForm();

private:
    void takeLoginFromAddress();
    void showGitRows();

    QLineEdit *m_server;
    QLineEdit *m_branch;
    QLabel *m_gitHint;
    QFormLayout *m_form;
    QLineEdit *m_user;
    QLineEdit *m_password;
    QLineEdit *m_webAddress;
    QCheckBox *m_remember;
};
