// SPDX-License-Identifier: MIT

#include "Pictures.h"

#include <QApplication>
#include <QConicalGradient>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QStyle>
#include <QStyleOption>

namespace Pictures {

namespace {

// Every picture is drawn on a 32 by 32 grid and scaled to the size asked for, so the shapes
// stay the same at every size.
constexpr qreal Grid = 32.0;
// The round pictures: a disc in the middle of the grid, a little inside its edges.
constexpr QPointF Centre(16, 16);
constexpr qreal Radius = 14.5;

// A transparent picture of `size` pixels square, with `draw` painting on the grid. Drawn into
// an image, which any thread may paint, unlike a pixmap.
QImage imageOnGrid(int size, void (*draw)(QPainter &))
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / Grid, size / Grid);
    draw(painter);
    return image;
}

using Drawing = void (*)(QPainter &);

// An icon drawn afresh at every size asked for; a button asks for its icon size times the
// device pixel ratio of its screen.
class DrawnIconEngine : public QIconEngine
{
public:
    explicit DrawnIconEngine(Drawing draw) : m_draw(draw) {}

    QIconEngine *clone() const override { return new DrawnIconEngine(m_draw); }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State) override
    {
        if (size.isEmpty())
            return {};
        // A square picture in the middle of a box of another shape.
        const int side = qMin(size.width(), size.height());
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.drawImage((size.width() - side) / 2, (size.height() - side) / 2,
                          imageOnGrid(side, m_draw));
        painter.end();
        QPixmap picture = QPixmap::fromImage(std::move(image));
        // A disabled or selected button shows its picture as the style shows such pictures.
        if (mode != QIcon::Normal && qobject_cast<QApplication *>(QCoreApplication::instance())) {
            QStyleOption option;
            option.palette = QApplication::palette();
            picture = QApplication::style()->generatedIconPixmap(mode, picture, &option);
        }
        return picture;
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal ratio = painter->device()->devicePixelRatioF();
        QPixmap picture = pixmap((QSizeF(rect.size()) * ratio).toSize(), mode, state);
        picture.setDevicePixelRatio(ratio);
        painter->drawPixmap(rect.topLeft(), picture);
    }

private:
    Drawing m_draw;
};

QIcon drawnIcon(Drawing draw)
{
    return QIcon(new DrawnIconEngine(draw));
}

// A hand with its index finger stretched out to the right; the left hand is its mirror.
void drawHandPointingRight(QPainter &painter)
{
    const QColor outline(70, 40, 20);
    const QColor skin(250, 212, 170);
    painter.setPen(QPen(outline, 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));

    // The cuff of the sleeve.
    painter.setBrush(QColor(40, 90, 190));
    painter.drawRoundedRect(QRectF(1, 11, 6, 16), 1.5, 1.5);

    painter.setBrush(skin);
    // The three folded fingers, drawn first so the palm overlaps their roots.
    painter.drawRoundedRect(QRectF(15, 17.5, 9, 4), 2, 2);
    painter.drawRoundedRect(QRectF(15, 21, 8.5, 4), 2, 2);
    painter.drawRoundedRect(QRectF(14, 24.5, 7.5, 3.8), 1.9, 1.9);
    // The palm and the stretched index finger as one outline.
    QPainterPath hand;
    hand.moveTo(7, 12.5);
    hand.cubicTo(10, 10.5, 13, 11, 16, 12);
    hand.lineTo(29, 12);
    hand.cubicTo(31.5, 12, 31.5, 17, 29, 17);
    hand.lineTo(17, 17);
    hand.lineTo(15, 27.5);
    hand.cubicTo(12, 28.5, 9, 28, 7, 26.5);
    hand.closeSubpath();
    painter.drawPath(hand);
    // The thumb, laid over the palm.
    painter.drawRoundedRect(QRectF(9, 9, 9, 4.5), 2.2, 2.2);
}

void drawGlobe(QPainter &painter)
{
    QPainterPath sphere;
    sphere.addEllipse(Centre, Radius, Radius);

    // The sea, lit from the upper left.
    QRadialGradient sea(QPointF(11, 10), 22);
    sea.setColorAt(0, QColor(140, 200, 255));
    sea.setColorAt(0.6, QColor(30, 110, 210));
    sea.setColorAt(1, QColor(10, 50, 130));
    painter.setPen(Qt::NoPen);
    painter.setBrush(sea);
    painter.drawPath(sphere);

    // Two land masses, cut to the sphere as shapes rather than by a clip, which a scalable
    // picture written from this drawing would lose.
    painter.setBrush(QColor(60, 165, 70));
    QPainterPath land;
    land.moveTo(6, 7);
    land.cubicTo(10, 3, 16, 5, 15, 9);
    land.cubicTo(14, 12, 18, 13, 16, 17);
    land.cubicTo(14, 21, 12, 24, 10, 27);
    land.cubicTo(8, 22, 9, 18, 5, 15);
    land.cubicTo(2, 12, 3, 9, 6, 7);
    land.moveTo(20, 6);
    land.cubicTo(25, 6, 30, 10, 29, 15);
    land.cubicTo(28, 19, 24, 18, 23, 22);
    land.cubicTo(22, 26, 19, 27, 19, 22);
    land.cubicTo(19, 18, 21, 15, 19, 12);
    land.cubicTo(18, 9, 17, 7, 20, 6);
    painter.drawPath(land.intersected(sphere));

    // Meridians and parallels.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(230, 240, 255, 150), 0.8));
    painter.drawEllipse(Centre, Radius * 0.45, Radius);
    painter.drawLine(QPointF(16, 1.5), QPointF(16, 30.5));
    painter.drawLine(QPointF(1.5, 16), QPointF(30.5, 16));
    painter.drawLine(QPointF(4, 9), QPointF(28, 9));
    painter.drawLine(QPointF(4, 23), QPointF(28, 23));
    painter.setPen(QPen(QColor(5, 30, 80), 1.2));
    painter.drawPath(sphere);
}

} // namespace

QIcon exitDoor()
{
    return drawnIcon([](QPainter &painter) {
        const QPen outline(QColor(50, 35, 20), 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);

        // The doorway, dark because the door stands open.
        painter.setPen(outline);
        painter.setBrush(QColor(35, 35, 45));
        painter.drawRect(QRectF(13, 3, 15, 26));
        // The open door, swung out towards the left on its hinges.
        painter.setBrush(QColor(170, 100, 45));
        const QPointF door[] = {{13, 3}, {5, 6}, {5, 31}, {13, 29}};
        painter.drawPolygon(door, 4);
        painter.setBrush(QColor(240, 200, 60));
        painter.drawEllipse(QPointF(7.2, 18), 1.2, 1.2);
        // The floor line.
        painter.drawLine(QPointF(2, 30.5), QPointF(30, 30.5));
        // A green arrow leading out through the doorway.
        painter.setPen(QPen(QColor(20, 110, 40), 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(QColor(60, 190, 80));
        const QPointF arrow[] = {{15, 14}, {21, 14}, {21, 10}, {26.5, 16.5},
                                 {21, 23}, {21, 19}, {15, 19}};
        painter.drawPolygon(arrow, 7);
    });
}

QIcon handPointingRight()
{
    return drawnIcon(drawHandPointingRight);
}

QIcon handPointingLeft()
{
    return drawnIcon([](QPainter &painter) {
        painter.translate(Grid, 0);
        painter.scale(-1, 1);
        drawHandPointingRight(painter);
    });
}

QIcon colorWheel()
{
    return drawnIcon([](QPainter &painter) {
        QConicalGradient hues(Centre, 0);
        for (int i = 0; i <= 6; ++i)
            hues.setColorAt(i / 6.0, QColor::fromHsv((i * 60) % 360, 255, 255));
        painter.setPen(QPen(QColor(60, 60, 60), 1.2));
        painter.setBrush(hues);
        painter.drawEllipse(Centre, Radius, Radius);
        // The colours fade to white at the hub, as on a painter's wheel.
        QRadialGradient hub(Centre, Radius);
        hub.setColorAt(0, QColor(255, 255, 255, 255));
        hub.setColorAt(0.55, QColor(255, 255, 255, 60));
        hub.setColorAt(1, QColor(255, 255, 255, 0));
        painter.setPen(Qt::NoPen);
        painter.setBrush(hub);
        painter.drawEllipse(Centre, Radius - 0.6, Radius - 0.6);
    });
}

QPixmap globe(int size)
{
    return QPixmap::fromImage(globeImage(size));
}

void paintGlobe(QPainter &painter, qreal size)
{
    painter.save();
    painter.scale(size / Grid, size / Grid);
    drawGlobe(painter);
    painter.restore();
}

QImage globeImage(int size)
{
    return imageOnGrid(size, drawGlobe);
}

} // namespace Pictures
