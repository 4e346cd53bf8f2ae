// SPDX-License-Identifier: MIT

#include "LibraryError.h"

#include <curl/curl.h>

// Sorts libcurl result codes into the errors shown to the user, holding no state, so the answer
// depends on the arguments alone. The codes listed here mean a connection that failed, stalled or
// broke off, and callers can ask for that by itself. The translation below asks the same question
// first, so a code added to this list also changes the text the user gets.
bool LibraryError::endsConnection(int code)
{
    switch (CURLcode(code)) {
    case CURLE_COULDNT_CONNECT:
    case CURLE_OPERATION_TIMEDOUT:
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
    case CURLE_GOT_NOTHING:
    case CURLE_PARTIAL_FILE:
        return true;
    default:
        return false;
    }
}

UploadError LibraryError::of(int code, const QString &host, const QString &folder,
                             const QString &reason)
{
    // Must come before the switch, which has no cases for these codes: without it
    // CURLE_OPERATION_TIMEDOUT would fall to the default and read as unexpected. The reason is
    // dropped here.
    if (endsConnection(code))
        return UploadError::cannotReach(host);
    switch (CURLcode(code)) {
    case CURLE_COULDNT_RESOLVE_HOST:
        return UploadError::nameDoesNotResolve(host);
    case CURLE_LOGIN_DENIED:
    case CURLE_AUTH_ERROR:
        return UploadError::wrongLogin();
    // Kept apart from the other TLS codes below: here the certificate could not be verified, there
    // the secure connection itself failed.
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
        return UploadError::notTrusted(host, reason);
    // An ftps:// address whose server offers no TLS.
    case CURLE_USE_SSL_FAILED:
        return UploadError::noEncryption(host, reason);
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_SSL_ENGINE_NOTFOUND:
    case CURLE_SSL_ENGINE_SETFAILED:
    case CURLE_SSL_ENGINE_INITFAILED:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_SHUTDOWN_FAILED:
    case CURLE_SSL_CRL_BADFILE:
    case CURLE_SSL_INVALIDCERTSTATUS:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_CLIENTCERT:
        return UploadError::noSecureConnection(host, reason);
    case CURLE_REMOTE_FILE_NOT_FOUND:
        return UploadError::folderMissing(folder);
    // A refusal after login concerns the folder, so it names the folder rather than the login.
    case CURLE_REMOTE_ACCESS_DENIED:
    case CURLE_UPLOAD_FAILED:
        return UploadError::folderNotWritable(folder);
    case CURLE_REMOTE_DISK_FULL:
        return UploadError::spaceFull();
    // FTP's renames and removals are sent as commands.
    case CURLE_QUOTE_ERROR:
        return UploadError::stepRefused(folder, reason);
    case CURLE_OUT_OF_MEMORY:
        return UploadError::outOfMemory(reason);
    case CURLE_WEIRD_SERVER_REPLY:
    case CURLE_FTP_WEIRD_PASS_REPLY:
    case CURLE_FTP_WEIRD_PASV_REPLY:
    case CURLE_FTP_WEIRD_227_FORMAT:
    case CURLE_FTP_CANT_GET_HOST:
    case CURLE_FTP_COULDNT_SET_TYPE:
    case CURLE_FTP_PORT_FAILED:
    case CURLE_FTP_COULDNT_USE_REST:
    case CURLE_FTP_PRET_FAILED:
    case CURLE_FTP_BAD_FILE_LIST:
    case CURLE_FTP_ACCEPT_FAILED:
    // Although a timeout, this code is not in endsConnection, so it counts as an unclear answer,
    // not an unreachable host.
    case CURLE_FTP_ACCEPT_TIMEOUT:
    case CURLE_BAD_CONTENT_ENCODING:
    case CURLE_HTTP2:
    case CURLE_HTTP2_STREAM:
    case CURLE_HTTP3:
    case CURLE_TOO_MANY_REDIRECTS:
    case CURLE_CHUNK_FAILED:
    case CURLE_RANGE_ERROR:
        return UploadError::unclearAnswer(host, reason);
    // Takes every code not named above, including ones a newer libcurl adds, and even CURLE_OK, so
    // call this only after a failure.
    default:
        return UploadError::unexpected(reason);
    }
}
