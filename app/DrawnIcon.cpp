// SPDX-License-Identifier: MIT

#include "DrawnIcon.h"

#include <QPainter>
#include <algorithm>

// Draws an icon's images on another thread and serves them as pixmaps. drawnAhead() starts the
// drawing; the first pixmap() call for a non-empty size waits for it, moves the result into
// m_drawn and drops the future, so later calls only look up and scale. paint() goes through
// pixmap(), while actualSize() and availableSizes() need only m_sizes and do not wait. fit()
// relies on the ascending order set here.
DrawnIcon::DrawnIcon(QList<int> sizes) : m_sizes(std::move(sizes))
{
    std::sort(m_sizes.begin(), m_sizes.end());
}

QIcon DrawnIcon::drawnAhead(Draw draw, QList<int> sizes)
{
    // The QIcon below takes ownership of the engine. The task holds its own copy of the sizes and
    // no pointer to the engine.
    auto *engine = new DrawnIcon(std::move(sizes));
    // Smallest first, the order in which a window hands its icon to the window system.
    engine->m_ahead = std::async(std::launch::async, [draw, sizes = engine->m_sizes] {
                          QHash<int, QImage> drawn;
                          for (int side : sizes)
                              drawn.insert(side, draw(side));
                          return drawn;
                      }).share();
    return QIcon(engine);
}

int DrawnIcon::fit(const QSize &size) const
{
    // The longer side counts: with sizes 32, 48 and 128, a request for 40x20 gives 48 and one for
    // 200x200 gives 128.
    const int wanted = std::max(size.width(), size.height());
    for (int side : m_sizes)
        if (side >= wanted)
            return side;
    return m_sizes.isEmpty() ? wanted : m_sizes.last();
}

QPixmap DrawnIcon::pixmap(const QSize &size, QIcon::Mode, QIcon::State)
{
    if (size.isEmpty())
        return {};
    const int side = fit(size);
    if (m_ahead.valid()) {
        // Pixmaps are made on the GUI thread only.
        const QHash<int, QImage> ahead = m_ahead.get();
        for (auto image = ahead.cbegin(); image != ahead.cend(); ++image)
            m_drawn.insert(image.key(), QPixmap::fromImage(image.value()));
        m_ahead = {};
    }
    // An icon without sizes gives the null pixmap.
    const QPixmap picture = m_drawn.value(side);
    // Pictures are only ever shrunk; a smaller one is returned as it is.
    if (picture.width() <= size.width() && picture.height() <= size.height())
        return picture;
    return picture.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

void DrawnIcon::paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state)
{
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    // Asks in device pixels: a 16x16 rectangle at ratio 2 needs 32x32, shown again as 16x16.
    QPixmap picture = pixmap(rect.size() * ratio, mode, state);
    picture.setDevicePixelRatio(ratio);
    const QSize shown = picture.deviceIndependentSize().toSize();
    painter->drawPixmap(QRect(rect.topLeft() + QPoint((rect.width() - shown.width()) / 2,
                                                      (rect.height() - shown.height()) / 2),
                              shown),
                        picture);
}

QSize DrawnIcon::actualSize(const QSize &size, QIcon::Mode, QIcon::State)
{
    const int side = std::min(fit(size), std::min(size.width(), size.height()));
    return QSize(side, side);
}

QList<QSize> DrawnIcon::availableSizes(QIcon::Mode, QIcon::State)
{
    QList<QSize> sizes;
    for (int side : m_sizes)
        sizes.append(QSize(side, side));
    return sizes;
}

QIconEngine *DrawnIcon::clone() const
{
    // The copy shares a pending drawing through the shared future and makes its own pixmaps.
    return new DrawnIcon(*this);
}
