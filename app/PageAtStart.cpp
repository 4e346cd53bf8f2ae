// SPDX-License-Identifier: MIT

#include "PageAtStart.h"

#include "Web1.h"

#include <QApplication>
#include <QEvent>

PageAtStart::PageAtStart(TForm1 &window, const QString &page) : m_window(window), m_page(page)
{
    qApp->installEventFilter(this);
}

bool PageAtStart::acts(QEvent::Type type)
{
    // The pointer merely passing over the window (enter, hover, move) changes nothing, and
    // a pointer that lies where the window opens must not hold up its first paint.
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
    case QEvent::ShortcutOverride:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
        return true;
    default:
        return false;
    }
}

bool PageAtStart::eventFilter(QObject *target, QEvent *event)
{
    if (m_stage == Stage::Done || !target->isWidgetType())
        return false;
    const QEvent::Type type = event->type();
    if (m_stage == Stage::Waiting && target == &m_window) {
        if (type == QEvent::Paint) {
            // Queued, so that this paint reaches the screen before the page is put in; a later
            // paint's call finds the page taken already.
            QMetaObject::invokeMethod(this, &PageAtStart::take, Qt::QueuedConnection);
            return false;
        }
        if (type == QEvent::Close) {
            finish();
            return false;
        }
    }
    if (!acts(type) || static_cast<QWidget *>(target)->window() != &m_window)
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
    m_window.openPageAsChosen(m_page);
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
