// SPDX-License-Identifier: MIT

#include "PageAtStart.h"

#include "BackgroundTask.h"
#include "FileLayer.h"
#include "PageReader.h"
#include "Web1.h"

#include <QApplication>
#include <QEvent>
#include <chrono>

PageAtStart::PageAtStart(TForm1 &window, const QString &page)
    : m_window(window), m_page(page),
      m_reading(std::async(std::launch::async, [document = FileLayer::expand(page)] {
          return PageReader::open(document);
      }))
{
    qApp->installEventFilter(this);
}

// A reading still going when the window was closed first is waited for here.
PageAtStart::~PageAtStart() = default;

bool PageAtStart::eventFilter(QObject *target, QEvent *event)
{
    if (m_stage == Stage::Done || !target->isWidgetType())
        return false;
    const QEvent::Type type = event->type();
    if (m_stage == Stage::Waiting && target == &m_window) {
        if (type == QEvent::Paint && !m_queued) {
            // Queued, so that this paint reaches the screen before the page is put in.
            m_queued = true;
            QMetaObject::invokeMethod(this, &PageAtStart::take, Qt::QueuedConnection);
            return false;
        }
        if (type == QEvent::Close) {
            finish();
            return false;
        }
    }
    const bool userInput =
        event->isInputEvent() || type == QEvent::Shortcut || type == QEvent::ShortcutOverride;
    if (!userInput || static_cast<QWidget *>(target)->window() != &m_window)
        return false;
    take();
    event->ignore();
    return true;
}

void PageAtStart::take()
{
    if (m_stage != Stage::Waiting)
        return;
    m_stage = Stage::Taking;
    m_window.openPageAsChosen(m_page, [this] { return read(); });
    // One key or click comes as several events (a shortcut's look, the press, the release),
    // some of them delivered right after the one that brought the page in: the rest of what
    // came before is dropped as well, up to the next turn of the event loop.
    QMetaObject::invokeMethod(this, &PageAtStart::finish, Qt::QueuedConnection);
}

void PageAtStart::finish()
{
    m_stage = Stage::Done;
    qApp->removeEventFilter(this);
}

OpenedPage PageAtStart::read()
{
    if (m_reading.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
        return m_reading.get();
    // A slow disk: the window keeps painting and answering meanwhile, as for the open button.
    OpenedPage page;
    BackgroundTask::run(&m_window, [this, &page] { page = m_reading.get(); });
    return page;
}
