// SPDX-License-Identifier: MIT

#include "TestUser.h"

#include "Command.h"

#include <QCoreApplication>
#include <QFile>
#include <QRandomGenerator>

#include <pwd.h>
#include <unistd.h>

// Provides the account for the servers: as root a new system user with a random password,
// otherwise the user already running the tests. The name is set only on success, which is what
// isValid() looks at. Only an account made here is deleted or given files.
TestUser::TestUser(const QString &home)
{
    if (!isRoot()) {
        if (const passwd *entry = ::getpwuid(::getuid()))
            m_name = QString::fromLocal8Bit(entry->pw_name);
        else
            m_error = QStringLiteral("the user running the tests has no name");
        return;
    }
    // The process id keeps test programs that run at the same time from sharing an account.
    const QString name = QStringLiteral("vantrelup%1").arg(QCoreApplication::applicationPid());
    // Eight hexadecimal digits padded with zeros: 0x1a2b gives "Pw-00001a2b".
    m_password = QStringLiteral("Pw-%1").arg(QRandomGenerator::global()->generate(), 8, 16,
                                             QLatin1Char('0'));
    // useradd -p expects the hash of a password, not the password itself.
    const Command hash = Command::run(QStringLiteral("openssl"),
                                      {QStringLiteral("passwd"), QStringLiteral("-6"), m_password});
    if (!hash.succeeded()) {
        m_error = QString::fromUtf8(hash.output);
        return;
    }
    // A leftover of an earlier run that was killed goes first.
    Command::run(QStringLiteral("userdel"), {name});
    const Command add =
        Command::run(QStringLiteral("useradd"),
                     {QStringLiteral("-M"), QStringLiteral("-d"), home, QStringLiteral("-s"),
                      QStringLiteral("/bin/sh"), QStringLiteral("-p"),
                      QString::fromUtf8(hash.output.trimmed()), name});
    if (!add.succeeded()) {
        m_error = QString::fromUtf8(add.output);
        return;
    }
    // Set before own(), which does nothing without it, and only after useradd succeeded, so that
    // the destructor never deletes an account that was there before.
    m_created = true;
    m_name = name;
    own(home);
}

TestUser::~TestUser()
{
    if (m_created)
        Command::run(QStringLiteral("userdel"), {m_name});
}

bool TestUser::isRoot()
{
    return ::geteuid() == 0;
}

void TestUser::openToOthers(const QString &folder)
{
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                      QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther |
                                      QFile::ExeOther);
}

void TestUser::own(const QString &path) const
{
    if (m_created)
        Command::run(QStringLiteral("chown"),
                     {QStringLiteral("-R"), m_name + QLatin1Char(':'), path});
}
