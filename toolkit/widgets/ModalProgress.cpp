// SPDX-License-Identifier: MIT

#include "ModalProgress.h"

#include <QCoreApplication>

#include <algorithm>

namespace {
// Often enough to look alive and take a click at once, seldom enough to cost the work nothing.
constexpr qint64 EventIntervalMs = 40;
// The bar counts in thousandths, so that sizes past the range of an int show as well.
constexpr int BarSteps = 1000;
} // namespace

ModalProgress::ModalProgress(QWidget *parent, const QString &text)
    : m_dialog(text, QCoreApplication::translate("ModalProgress", "Cancel"), 0, BarSteps, parent)
{
    m_dialog.setWindowModality(Qt::ApplicationModal);
    // The work says when it is over; the dialog neither closes nor rewinds by itself.
    m_dialog.setAutoClose(false);
    m_dialog.setAutoReset(false);
    m_dialog.setMinimumDuration(0);
    m_dialog.show();
    // Shown and painted before the work goes on, with the window under it repainted.
    QCoreApplication::processEvents();
    m_sinceEvents.start();
}

bool ModalProgress::update(qint64 done, qint64 total)
{
    if (m_sinceEvents.elapsed() >= EventIntervalMs) {
        if (total > 0)
            m_dialog.setValue(int(std::min(done, total) * BarSteps / total));
        QCoreApplication::processEvents();
        m_sinceEvents.start();
    }
    return !m_dialog.wasCanceled();
}
