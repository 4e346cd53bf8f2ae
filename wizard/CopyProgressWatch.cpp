// SPDX-License-Identifier: MIT

#include "CopyProgressWatch.h"

#include "Dialogs.h"

// Times a copy from construction on; the first update() at or past the delay opens the dialog, and
// later ones go to it.
CopyProgressWatch::CopyProgressWatch(Dialogs &dialogs, QWidget *parent, const QString &fileName,
                                     std::chrono::milliseconds delay)
    : m_dialogs(dialogs), m_parent(parent), m_fileName(fileName), m_delay(delay)
{
    m_running.start();
}

// Defined here because destroying m_progress needs the full Progress type, which the header only
// declares.
CopyProgressWatch::~CopyProgressWatch() = default;

bool CopyProgressWatch::update(qint64 copied, qint64 size)
{
    if (!m_progress) {
        if (std::chrono::milliseconds(m_running.elapsed()) < m_delay)
            return true;
        m_progress = m_dialogs.showProgress(m_parent, QStringLiteral("Copying ") + m_fileName +
                                                          QStringLiteral("..."));
    }
    return m_progress->update(copied, size);
}
