// SPDX-License-Identifier: MIT

#pragma once

#include <QHash>
#include <QIconEngine>
#include <QImage>
#include <QList>
#include <QPixmap>
#include <future>

// An icon drawn in code at a list of sizes, each size drawn only when something first asks for
// it: an icon set at start-up then costs nothing until a window shows it. Drawn ahead, it is
// drawn at every size at once on another thread instead.
class DrawnIcon : public QIconEngine
{
public:
    // Draws into an image, so that a drawing ahead may run on another thread.
    using Draw = QImage (*)(int size);

    DrawnIcon(Draw draw, QList<int> sizes);
    static QIcon icon(Draw draw, QList<int> sizes);
    // The same icon with every size drawn at once on another thread, for an icon that a window
    // will show soon: asking for a size before the drawing is done waits for it.
    static QIcon drawnAhead(Draw draw, QList<int> sizes);

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    QIconEngine *clone() const override;

private:
    // The drawn size to use for a request: the smallest that covers it, else the largest.
    int fit(const QSize &size) const;

    Draw m_draw;
    QList<int> m_sizes;
    QHash<int, QPixmap> m_drawn;
    std::shared_future<QHash<int, QImage>> m_ahead;
};
