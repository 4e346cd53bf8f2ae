// SPDX-License-Identifier: MIT

#include "DavFolder.h"

#include "Secret.h"

#include <QCoreApplication>

// Maps the folder operations onto HTTP requests that the shared curl session runs. The object
// gives itself to the session as its rules, so control comes back here while an operation is set
// up, in setOptions(), and after libcurl finished it without an error, in readAnswer(). That one
// turns a status of 400 or more into an UploadError, which reaches the caller except from
// removeQuietly(), where it becomes false.
DavFolder::DavFolder(const ServerAddress &address, const QString &user, const Secret &password,
                     const UploadOptions &options, UploadInteraction &interaction)
    : m_address(address), m_options(options),
      m_session(address, user, password, options, interaction, *this)
{
    if (address.protocol() == ServerAddress::Protocol::Http && !password.isEmpty())
        throw UploadError::passwordInClear();
}

void DavFolder::setOptions(CURL *handle)
{
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "https,http");
    if (m_address.protocol() == ServerAddress::Protocol::Https)
        CurlSession::verifyServer(handle, m_options);
    curl_easy_setopt(handle, CURLOPT_HTTPAUTH, long(CURLAUTH_BASIC | CURLAUTH_DIGEST));
}

void DavFolder::readAnswer(long response)
{
    // libcurl counts an answered request as done whatever its status, so refusals are found here.
    if (response < 400)
        return;
    switch (response) {
    case 401:
        throw UploadError::wrongLogin();
    case 403:
    case 405:
        throw UploadError::folderNotWritable(m_address.folder());
    case 404:
    case 409:
        throw UploadError::folderMissing(m_address.folder());
    case 413:
    case 507:
        throw UploadError::spaceFull();
    default:
        throw UploadError::other(
            //: Why an upload did not work; %1 is the number the server answered with.
            QCoreApplication::translate("RemoteFolder", "the server answered with the code %1")
                .arg(response));
    }
}

void DavFolder::put(const QString &name, QFile &source, const QString &shownName)
{
    m_session.put(m_address.curlUrl(name), source, shownName);
}

std::optional<qint64> DavFolder::size(const QString &name)
{
    // A 404 is first thrown as folderMissing by readAnswer(); the session catches it and returns
    // nothing instead.
    return m_session.size(m_address.curlUrl(name), 404);
}

void DavFolder::replace(const QString &from, const QString &to)
{
    m_session.request("MOVE", m_address.curlUrl(from),
                      {"Destination: " + m_address.curlUrl(to), "Overwrite: T"});
}

bool DavFolder::removeQuietly(const QString &name) noexcept
{
    try {
        m_session.request("DELETE", m_address.curlUrl(name), {});
        return true;
    } catch (...) {
    }
    return false;
}
