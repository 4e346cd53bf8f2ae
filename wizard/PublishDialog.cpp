// SPDX-License-Identifier: MIT

#include "PublishDialog.h"

#include "AddressLogin.h"
#include "Fonts.h"
#include "ServerAddress.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QVBoxLayout>

#include <cstring>

namespace {

// Makes a box wide enough to show `text` whole, whatever the language around it makes of the
// dialog's width: the text's glyphs, the two pixels Qt keeps between a box's text and its
// edges, and the box's frame.
void showsWhole(QLineEdit *edit, const QString &text)
{
    const QFontMetrics metrics = edit->fontMetrics();
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.lineWidth = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit);
    const QMargins margins = edit->textMargins();
    const int width = metrics.horizontalAdvance(text) + 2 * Fonts::overhang(metrics, text) + 2 * 2 +
                      margins.left() + margins.right();
    const QSize box = edit->style()->sizeFromContents(QStyle::CT_LineEdit, &option,
                                                      QSize(width, metrics.height()), edit);
    edit->setMinimumWidth(box.width());
}

QLineEdit *lineEdit(QWidget *parent, const char *name, const QString &text,
                    const QString &placeholder)
{
    auto *edit = new QLineEdit(text, parent);
    edit->setObjectName(QLatin1String(name));
    edit->setPlaceholderText(placeholder);
    if (!placeholder.isEmpty())
        showsWhole(edit, placeholder);
    return edit;
}

// Overwrites the characters of a string no one else shares, then empties it.
void overwrite(QString &text)
{
    if (text.isDetached())
        explicit_bzero(text.data(), std::size_t(text.size()) * sizeof(QChar));
    text.clear();
}

} // namespace

PublishDialog::PublishDialog(QWidget *parent, const PublishForm &offered) : QDialog(parent)
{
    setWindowTitle(tr("Put my page on the Web"));
    setObjectName(QStringLiteral("publishdialog"));
    m_server = lineEdit(this, "serveraddress", offered.server,
                        QStringLiteral("sftp://example.org/public_html/"));
    // Next to the address in the order of the keys too.
    m_branch = lineEdit(this, "branch", offered.branch, QString());
    m_gitHint = new QLabel(tr("Write the branch your Pages service shows, as in its settings "
                              "(often main or gh-pages); left empty, the repository's own "
                              "branch is used. Over https://, the password is an access token "
                              "of your Git host."),
                           this);
    m_gitHint->setObjectName(QStringLiteral("branchhint"));
    m_gitHint->setWordWrap(true);
    m_user = lineEdit(this, "username", offered.user, QString());
    m_password = lineEdit(this, "password", QString(), QString());
    m_password->setEchoMode(QLineEdit::Password);
    m_webAddress =
        lineEdit(this, "webaddress", offered.webAddress, QStringLiteral("https://example.org/"));
    m_remember = new QCheckBox(tr("Remember this server and user name (never the password)"), this);
    m_remember->setObjectName(QStringLiteral("rememberserver"));
    m_remember->setChecked(offered.remember);
    connect(m_server, &QLineEdit::editingFinished, this, &PublishDialog::takeLoginFromAddress);
    connect(m_server, &QLineEdit::textChanged, this, &PublishDialog::showGitRows);

    auto *form = new QFormLayout;
    m_form = form;
    form->addRow(tr("Server address"), m_server);
    form->addRow(tr("Branch"), m_branch);
    form->addRow(m_gitHint);
    form->addRow(tr("User name"), m_user);
    form->addRow(tr("Password"), m_password);
    form->addRow(tr("Address of that folder on the Web"), m_webAddress);

    auto *buttons = new QDialogButtonBox(this);
    QPushButton *upload = buttons->addButton(tr("Upload"), QDialogButtonBox::AcceptRole);
    upload->setObjectName(QStringLiteral("uploadbutton"));
    upload->setDefault(true);
    buttons->addButton(QDialogButtonBox::Cancel)->setText(tr("Cancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_remember);
    layout->addWidget(buttons);
    showGitRows();
    // The first box still empty takes the typing.
    for (QLineEdit *edit : {m_server, m_user, m_password}) {
        if (edit->text().isEmpty()) {
            edit->setFocus();
            break;
        }
    }
}

PublishDialog::~PublishDialog()
{
    QString typed = m_password->text();
    // Setting the text, unlike clear(), also drops the box's undo history of the keys typed.
    m_password->setText(QString());
    overwrite(typed);
}

void PublishDialog::takeLoginFromAddress()
{
    AddressLogin login = AddressLogin::split(m_server->text());
    // A login that contradicts the boxes stays where it is: the upload refuses it and says so.
    const bool userFits =
        !login.hasUser || m_user->text().isEmpty() || m_user->text() == login.user;
    const bool passwordFits =
        !login.hasPassword || m_password->text().isEmpty() || m_password->text() == login.password;
    if (login.address != m_server->text() && userFits && passwordFits) {
        if (login.hasUser)
            m_user->setText(login.user);
        if (login.hasPassword)
            m_password->setText(login.password);
        // Unlike an edit, setting the text drops the box's undo history, the password with it.
        m_server->setText(login.address);
    }
    login.wipe();
}

void PublishDialog::showGitRows()
{
    const bool git = ServerAddress::isGitRepository(m_server->text());
    m_form->setRowVisible(m_branch, git);
    m_form->setRowVisible(m_gitHint, git);
}

PublishForm PublishDialog::takeForm()
{
    takeLoginFromAddress();
    PublishForm form;
    form.server = m_server->text();
    form.user = m_user->text();
    form.password = m_password->text();
    m_password->setText(QString());
    form.webAddress = m_webAddress->text();
    form.branch =
        ServerAddress::isGitRepository(form.server) ? m_branch->text().trimmed() : QString();
    form.remember = m_remember->isChecked();
    return form;
}
