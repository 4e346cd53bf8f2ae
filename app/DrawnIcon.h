// SPDX-License-Identifier: MIT

#pragma once

#include <QHash>
#include <QIconEngine>
#include <QImage>
#include <QList>
#include <QPixmap>
#include <future>

// An icon drawn in code at a list of sizes, every size at once on another thread, for an icon
// that a window will show soon: an icon set at start-up then costs the user-interface thread
// nothing while the drawing runs. Asking for a size before the drawing is done waits for it.
class DrawnIcon : public QIconEngine
{
public:
    // Draws into an image, so that the drawing may run on another thread.
    using Draw = QImage (*)(int size);

    static QIcon drawnAhead(Draw draw, QList<int> sizes);

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    QIconEngine *clone() const override;

private:
    explicit DrawnIcon(QList<int> sizes);

    // The drawn size to use for a request: the smallest that covers it, else the largest.
    int fit(const QSize &size) const;

    QList<int> m_sizes;
    QHash<int, QPixmap> m_drawn;
    std::shared_future<QHash<int, QImage>> m_ahead;
};
