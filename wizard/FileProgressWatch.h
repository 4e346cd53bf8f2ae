// SPDX-License-Identifier: MIT

#pragma once

#include <QElapsedTimer>
#include <QString>
#include <QTimer>
#include <chrono>
#include <memory>

class Dialogs;
class Progress;
class QWidget;

// Follows the work on one picture at Finish for the wizard: its copy, or the making of a
// picture quick to load. Work that has run for the delay opens the modal progress dialog
// "Copying <name>...", which from then on shows how far the work is, keeps the window painted
// and takes the user's Cancel; shorter work shows nothing. While the work runs on another
// thread the dialog opens on time, when the event loop sees the delay over, even between two
// updates. An upload follows its files itself (BackgroundUpload).
class FileProgressWatch
{
public:
    FileProgressWatch(Dialogs &dialogs, QWidget *parent, const QString &fileName,
                      std::chrono::milliseconds delay);
    ~FileProgressWatch();
    FileProgressWatch(const FileProgressWatch &) = delete;
    FileProgressWatch &operator=(const FileProgressWatch &) = delete;

    // For the work's progress: false once the user cancelled.
    bool update(qint64 copied, qint64 size);

private:
    void show();

    Dialogs &m_dialogs;
    QWidget *m_parent;
    QString m_text;
    std::chrono::milliseconds m_delay;
    QElapsedTimer m_running;
    QTimer m_due;
    std::unique_ptr<Progress> m_progress;
    bool m_opening = false;
};
