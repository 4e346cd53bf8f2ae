// SPDX-License-Identifier: MIT

#include "SessionState.h"

#include "RemoteFolder.h"
#include "UploadError.h"
#include "UploadInteraction.h"
#include "UploadOptions.h"

// Decides whether an operation may start or go on, and how its failure is told: goOn() starts the
// Cancel timer once, checkStart() reads it, and both throwing helpers depend on the connected
// flag.
SessionState::SessionState(UploadInteraction &interaction, const UploadOptions &options,
                           const QString &host)
    : m_interaction(interaction), m_host(host),
      m_connectMs(1000 * qint64(options.connectTimeoutSeconds)),
      m_stallMs(1000 * qint64(options.stallSeconds))
{
}

bool SessionState::goOn(const std::function<bool()> &ask)
{
    // Once cancelled, only the clearing up goes on, and only briefly.
    if (m_cancelled.isValid())
        return m_cancelled.elapsed() < RemoteFolder::ClearingUpAfterCancelMs;
    if (ask ? ask() : m_interaction.progress(QString(), 0, 0))
        return true;
    // The running operation stops at once, while later ones share the time left: 300 ms on, goOn()
    // gives true without asking; at 700 ms, false.
    m_cancelled.start();
    return false;
}

void SessionState::checkStart() const
{
    if (m_unreachable)
        failUnreached();
    if (m_cancelled.isValid() && m_cancelled.elapsed() >= RemoteFolder::ClearingUpAfterCancelMs)
        throw EAbort();
}

void SessionState::fail(const UploadError &error) const
{
    if (m_connected)
        throw RemoteFolder::ConnectionLost();
    throw error;
}

void SessionState::failUnreached() const
{
    // Goes through fail(), so a server lost after it had worked gives ConnectionLost instead.
    fail(UploadError::cannotReach(m_host));
}
