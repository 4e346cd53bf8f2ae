// SPDX-License-Identifier: MIT

#pragma once

#include "Dialogs.h"

#include <QElapsedTimer>
#include <QProgressDialog>

// Qt's progress dialog for work that runs on the user-interface thread: shown at once, modal to
// the whole program, and closed when the object goes. An update lets the windows repaint and
// the dialog take its Cancel, at most every few hundredths of a second, so that a caller that
// updates after every small step keeps its speed.
class ModalProgress : public Progress
{
public:
    ModalProgress(QWidget *parent, const QString &text);

    bool update(qint64 done, qint64 total) override;

private:
    QProgressDialog m_dialog;
    QElapsedTimer m_sinceEvents;
};
