// SPDX-License-Identifier: MIT

#include "PublishDialog.h"

#include "AddressLogin.h"
#include "Fonts.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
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
    m_user = lineEdit(this, "username", offered.user, QString());
    m_password = lineEdit(this, "password", QString(), QString());
    m_password->setEchoMode(QLineEdit::Password);
    m_webAddress =
        lineEdit(this, "webaddress", offered.webAddress, QStringLiteral("https://example.org/"));
    m_remember = new QCheckBox(tr("Remember this server and user name (never the password)"), this);
    m_remember->setObjectName(QStringLiteral("rememberserver"));
    m_remember->setChecked(offered.remember);
    connect(m_server, &QLineEdit::editingFinished, this, &PublishDialog::takeLoginFromAddress);

    auto *form = new QFormLayout;
    form->addRow(tr("Server address"), m_server);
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

PublishForm PublishDialog::takeForm()
{
    takeLoginFromAddress();
    PublishForm form;
    form.server = m_server->text();
    form.user = m_user->text();
    form.password = m_password->text();
    m_password->setText(QString());
    form.webAddress = m_webAddress->text();
    form.remember = m_remember->isChecked();
    return form;
}
