// SPDX-License-Identifier: MIT

#include "SshFixture.h"

#include "Command.h"
#include "TestFiles.h"

#include <QDir>
#include <QFile>

// Builds the SSH surroundings of a test in a fixed order: folders, client key, user, server,
// known_hosts. The server's start takes the user's name and the public half of the client key, and
// the known_hosts line comes from the host key which that start makes. A step that fails ends
// start() with false, and the later ones are not tried.
bool SshFixture::start(const QString &root, QString *error, bool git)
{
    m_root = root;
    TestUser::openToOthers(root);
    for (const char *dir : {"server", "home/.ssh", "user"}) {
        if (!QDir().mkpath(root + QLatin1Char('/') + QLatin1String(dir))) {
            *error = QStringLiteral("cannot make ") + QLatin1String(dir);
            return false;
        }
    }
    qunsetenv("SSH_AUTH_SOCK");
    const Command keygen =
        Command::run(QStringLiteral("ssh-keygen"),
                     {QStringLiteral("-q"), QStringLiteral("-t"), QStringLiteral("ed25519"),
                      QStringLiteral("-N"), QString(), QStringLiteral("-f"), clientKey()});
    if (!keygen.succeeded()) {
        *error = QString::fromUtf8(keygen.output);
        return false;
    }
    m_user = std::make_unique<TestUser>(root + QStringLiteral("/user"));
    if (!m_user->isValid()) {
        *error = m_user->error();
        return false;
    }
    m_server = std::make_unique<SshServer>(root + QStringLiteral("/server"));
    // Has to come before the server's start, which writes the command into its config.
    if (git)
        m_server->serveGit();
    if (!m_server->start(m_user->name(),
                         QString::fromUtf8(TestFiles::read(clientKey() + QStringLiteral(".pub"))),
                         error))
        return false;
    const Command fingerprint =
        Command::run(QStringLiteral("ssh-keygen"),
                     {QStringLiteral("-l"), QStringLiteral("-E"), QStringLiteral("sha256"),
                      QStringLiteral("-f"), root + QStringLiteral("/server/host_key.pub")});
    // ssh-keygen prints the key's length, the fingerprint, the comment and the type, parted by
    // spaces, so the second field is the fingerprint.
    m_fingerprint = QString::fromUtf8(fingerprint.output.split(' ').value(1));
    return fingerprint.succeeded() && knowOnly(m_server->knownHostsLine());
}

bool SshFixture::knowOnly(const QString &line) const
{
    return TestFiles::write(knownHostsFile(), line.toUtf8() + '\n');
}
