// SPDX-License-Identifier: MIT

#include "TestAuthority.h"

#include "Command.h"
#include "TestFiles.h"

namespace {

// Makes a small certificate chain by running openssl three times: a self-signed authority, a
// server key with its signing request, and the server certificate signed by that authority. Each
// run reads files that earlier ones wrote, and the first failure stops the chain, with the command
// and its output as the error.
bool openssl(const QStringList &arguments, QString *error)
{
    const Command command = Command::run(QStringLiteral("openssl"), arguments);
    if (!command.succeeded())
        *error = QStringLiteral("openssl ") + arguments.join(QLatin1Char(' ')) +
                 QStringLiteral(": ") + QString::fromUtf8(command.output);
    return command.succeeded();
}

} // namespace

bool TestAuthority::create(QString *error)
{
    const QString dir = m_folder + QLatin1Char('/');
    const QString extensions = dir + QStringLiteral("server.ext");
    TestFiles::write(extensions, "subjectAltName=IP:127.0.0.1,DNS:localhost\n"
                                 "basicConstraints=CA:FALSE\n"
                                 "extendedKeyUsage=serverAuth\n");
    // Both key pairs are made alike. With -nodes the keys are stored unencrypted, so neither
    // openssl nor a server has to ask for a passphrase.
    const QStringList ecKey = {
        QStringLiteral("-newkey"), QStringLiteral("ec"), QStringLiteral("-pkeyopt"),
        QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes")};
    return openssl(QStringList{QStringLiteral("req"), QStringLiteral("-x509")} + ecKey +
                       QStringList{QStringLiteral("-keyout"), dir + QStringLiteral("ca.key"),
                                   QStringLiteral("-out"), authorityFile(), QStringLiteral("-days"),
                                   QStringLiteral("2"), QStringLiteral("-subj"),
                                   QStringLiteral("/CN=Vantrel Test Authority")},
                   error) &&
           openssl(QStringList{QStringLiteral("req")} + ecKey +
                       QStringList{QStringLiteral("-keyout"), keyFile(), QStringLiteral("-out"),
                                   dir + QStringLiteral("server.csr"), QStringLiteral("-subj"),
                                   QStringLiteral("/CN=127.0.0.1")},
                   error) &&
           openssl({QStringLiteral("x509"), QStringLiteral("-req"), QStringLiteral("-in"),
                    dir + QStringLiteral("server.csr"), QStringLiteral("-CA"), authorityFile(),
                    QStringLiteral("-CAkey"), dir + QStringLiteral("ca.key"),
                    QStringLiteral("-CAcreateserial"), QStringLiteral("-out"), certificateFile(),
                    QStringLiteral("-days"), QStringLiteral("2"), QStringLiteral("-extfile"),
                    extensions},
                   error);
}
