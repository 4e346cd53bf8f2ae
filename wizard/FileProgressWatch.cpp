// SPDX-License-Identifier: MIT

#include "FileProgressWatch.h"

#include "Dialogs.h"

#include <QCoreApplication>

FileProgressWatch::FileProgressWatch(Dialogs &dialogs, QWidget *parent, const QString &fileName,
                                     std::chrono::milliseconds delay)
    : m_dialogs(dialogs), m_parent(parent),
      //: The progress dialog of a long picture copy; %1 is the picture's name.
      m_text(QCoreApplication::translate("FileProgressWatch", "Copying %1...").arg(fileName)),
      m_delay(delay)
{
    m_running.start();
    // A coarse timer may fire a little early; the dialog is due after the delay, not before.
    m_due.setTimerType(Qt::PreciseTimer);
    m_due.setSingleShot(true);
    QObject::connect(&m_due, &QTimer::timeout, &m_due, [this] { show(); });
    m_due.start(m_delay);
}

FileProgressWatch::~FileProgressWatch() = default;

bool FileProgressWatch::update(qint64 copied, qint64 size)
{
    if (!m_progress) {
        if (std::chrono::milliseconds(m_running.elapsed()) < m_delay)
            return true;
        show();
        // Still opening: the dialog takes events while it opens, and an update of a copy on
        // another thread may arrive among them.
        if (!m_progress)
            return true;
    }
    return m_progress->update(copied, size);
}

void FileProgressWatch::show()
{
    if (m_progress || m_opening)
        return;
    m_opening = true;
    m_progress = m_dialogs.showProgress(m_parent, m_text);
    m_opening = false;
}
