// SPDX-License-Identifier: MIT

#include "Notebook.h"

#include "Focus.h"

#include <QAccessible>

namespace {
bool sameCaption(const QString &a, const QString &b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        char16_t x = a.at(i).unicode();
        char16_t y = b.at(i).unicode();
        // Only the letters a to z count as the same in either case.
        if (x >= u'a' && x <= u'z')
            x -= u'a' - u'A';
        if (y >= u'a' && y <= u'z')
            y -= u'a' - u'A';
        if (x != y)
            return false;
    }
    return true;
}

bool takesTabFocus(const QWidget *widget)
{
    return (widget->focusPolicy() & Qt::TabFocus) && Focus::canTake(widget);
}
} // namespace

Notebook::Notebook(QWidget *parent) : QStackedWidget(parent)
{
    connect(this, &QStackedWidget::currentChanged, this, [this] {
        if (QWidget *page = currentWidget())
            setAccessibleName(page->accessibleName());
    });
}

void Notebook::setPageName(int index, const QString &name)
{
    QWidget *named = widget(index);
    if (!named)
        return;
    named->setAccessibleName(name);
    if (named == currentWidget())
        setAccessibleName(name);
}

QWidget *Notebook::addPage(const QString &caption)
{
    auto *page = new QWidget;
    m_captions.append(caption);
    addWidget(page);
    return page;
}

QString Notebook::activePage() const
{
    return m_captions.value(currentIndex());
}

void Notebook::setPageIndex(int index)
{
    if (index < 0 || index >= count() || index == currentIndex())
        return;
    QWidget *oldPage = currentWidget();
    // The window's focus widget, not the application's: it also holds for a window that is
    // not active at the moment.
    const QWidget *focused = window()->focusWidget();
    const bool focusOnOldPage = oldPage && focused && oldPage->isAncestorOf(focused);

    // The container holds the focus while the pages change, so that Qt does not hand it to
    // a control of the new page on its own on the way.
    if (focusOnOldPage)
        setFocus(Qt::OtherFocusReason);
    setCurrentIndex(index);
    if (!focusOnOldPage) {
        announceFocusOnContainer();
        return;
    }

    // The window's tab order may have moved the page's controls away from the page itself in
    // the focus chain, so the chain is walked from the window, where it starts.
    QWidget *newPage = widget(index);
    QWidget *start = window();
    for (QWidget *w = start->nextInFocusChain(); w && w != start; w = w->nextInFocusChain()) {
        if (newPage->isAncestorOf(w) && takesTabFocus(w)) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
    }
    setFocus(Qt::OtherFocusReason);
    announceFocusOnContainer();
}

void Notebook::announceFocusOnContainer()
{
    // Qt tells of a focus change only; the focus that stays here now rests on another page.
    if (window()->focusWidget() != this)
        return;
    QAccessibleEvent focus(this, QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
}

void Notebook::setActivePage(const QString &caption)
{
    const int index = indexOfCaption(caption);
    if (index >= 0)
        setPageIndex(index);
}

int Notebook::indexOfCaption(const QString &caption) const
{
    for (int i = 0; i < m_captions.size(); ++i) {
        if (sameCaption(m_captions.at(i), caption))
            return i;
    }
    return -1;
}
