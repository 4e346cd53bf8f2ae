// SPDX-License-Identifier: MIT

#pragma once

#include <QElapsedTimer>
#include <QString>
#include <chrono>
#include <memory>

class Dialogs;
class Progress;
class QWidget;

// Follows one picture copy for the wizard. A copy that has run for the delay opens the modal
// progress dialog "Copying <name>...", which from then on shows how far the copy is, keeps the
// window painted and takes the user's Cancel; a shorter copy shows nothing.
class CopyProgressWatch
{
public:
    CopyProgressWatch(Dialogs &dialogs, QWidget *parent, const QString &fileName,
                      std::chrono::milliseconds delay);
    ~CopyProgressWatch();
    CopyProgressWatch(const CopyProgressWatch &) = delete;
    CopyProgressWatch &operator=(const CopyProgressWatch &) = delete;

    // For the copy's progress: false once the user cancelled.
    bool update(qint64 copied, qint64 size);

private:
    Dialogs &m_dialogs;
    QWidget *m_parent;
    QString m_fileName;
    std::chrono::milliseconds m_delay;
    QElapsedTimer m_running;
    std::unique_ptr<Progress> m_progress;
};
