// SPDX-License-Identifier: MIT

#pragma once

#include <QStackedWidget>
#include <QStringList>

// The page container: pages with captions, one shown at a time, no tabs.
class Notebook : public QStackedWidget
{
    Q_OBJECT
public:
    explicit Notebook(QWidget *parent = nullptr);

    // Adds a page with `caption` and returns it, for its controls to be placed on.
    QWidget *addPage(const QString &caption);

    // The caption of the page shown.
    QString activePage() const;

    // Shows page `index`; outside the pages, or the page shown: nothing happens. When the focus
    // was on a control of the old page it moves to the first control of the new page in tab
    // order, or stays with the container when that page has none.
    void setPageIndex(int index);

    // Shows the first page whose caption matches, the letters a to z compared without regard
    // to case and every other character exactly; a caption that no page has changes nothing.
    void setActivePage(const QString &caption);

    // The index setActivePage() would show, or -1.
    int indexOfCaption(const QString &caption) const;

    // The name by which assistive tools know page `index`. The container itself always bears
    // the name of the page shown, so a page change reaches them as a change of its name; when
    // the focus stays with the container over the change, they are told of the focus again.
    void setPageName(int index, const QString &name);

private:
    void announceFocusOnContainer();

    QStringList m_captions;
};
