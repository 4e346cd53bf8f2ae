// SPDX-License-Identifier: MIT

#include "LocomotiveDrawing.h"

#include <QPainter>
#include <QPainterPath>

namespace {

// A cloud is a row of overlapping puffs. Stroking them all and then filling them all leaves
// only the outline of the whole cloud, as one shape.
void drawCloud(QPainter &p, qreal x, qreal y, qreal scale)
{
    struct Puff
    {
        qreal x, y, w, h;
    };
    static constexpr Puff puffs[] = {
        {0, 8, 18, 12}, {9, 2, 20, 16}, {22, 0, 22, 18}, {36, 5, 18, 14}, {6, 10, 42, 10}};
    const auto rect = [&](const Puff &puff) {
        return QRectF(x + puff.x * scale, y + puff.y * scale, puff.w * scale, puff.h * scale);
    };
    p.setPen(QPen(Qt::black, 2.4));
    p.setBrush(Qt::NoBrush);
    for (const Puff &puff : puffs)
        p.drawEllipse(rect(puff));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    for (const Puff &puff : puffs)
        p.drawEllipse(rect(puff));
}

void drawClouds(QPainter &p)
{
    drawCloud(p, 6, 4, 1.0);
    drawCloud(p, 92, 10, 0.75);
    drawCloud(p, 172, 2, 1.25);
}

// Smoke torn back from the engine's roof by the wind of its speed.
void drawSmoke(QPainter &p)
{
    p.setPen(QPen(Qt::black, 1.0));
    p.setBrush(Qt::white);
    const QRectF puffs[] = {
        {178, 40, 14, 9}, {160, 36, 18, 11}, {140, 33, 20, 11}, {118, 32, 22, 10}, {97, 33, 20, 8}};
    for (const QRectF &r : puffs)
        p.drawEllipse(r);
}

void drawTrack(QPainter &p)
{
    p.setPen(QPen(Qt::black, 1.0));
    for (int x = 2; x < 250; x += 9)
        p.drawLine(QPointF(x, 112), QPointF(x - 4, 118));
    p.setPen(QPen(Qt::black, 2.0));
    p.drawLine(QPointF(0, 110.5), QPointF(250, 110.5));
    p.setPen(QPen(Qt::black, 1.0));
    p.drawLine(QPointF(0, 121.5), QPointF(250, 121.5));
}

// Coaches trail behind the engine, each a rounded box with a row of windows.
void drawCoach(QPainter &p, qreal left, qreal right)
{
    const QRectF body(left, 66, right - left, 34);
    p.setPen(QPen(Qt::black, 1.5));
    p.setBrush(Qt::white);
    p.drawRoundedRect(body, 5, 5);
    p.setBrush(Qt::black);
    p.drawRect(QRectF(left, 91, right - left, 4));
    p.setPen(Qt::NoPen);
    for (qreal x = left + 5; x + 7 < right - 3; x += 11)
        p.drawRoundedRect(QRectF(x, 72, 7, 9), 1.5, 1.5);
    p.setPen(QPen(Qt::black, 1.0));
    p.setBrush(Qt::white);
    for (qreal x : {left + 8, right - 16})
        p.drawEllipse(QRectF(x, 100, 9, 9));
}

// The engine: a long black body that rounds into a bullet nose, striped with white speed
// lines, its driving wheels half hidden behind the skirt.
void drawEngine(QPainter &p)
{
    QPainterPath body;
    body.moveTo(128, 104);
    body.lineTo(128, 60);
    body.quadTo(128, 52, 138, 51);
    body.lineTo(196, 51);
    body.cubicTo(224, 52, 244, 74, 246, 104);
    body.closeSubpath();

    p.setPen(QPen(Qt::black, 1.5));
    p.setBrush(Qt::black);
    p.drawPath(body);

    p.save();
    p.setClipPath(body);
    p.setPen(QPen(Qt::white, 2.0));
    for (qreal y : {84.0, 90.0, 96.0})
        p.drawLine(QPointF(128, y), QPointF(250, y - 10));
    p.restore();

    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(140, 58, 12, 10), 2, 2);
    p.drawRoundedRect(QRectF(156, 58, 12, 10), 2, 2);
    p.drawEllipse(QRectF(227, 74, 8, 8));

    p.setPen(QPen(Qt::black, 1.0));
    for (qreal x : {140.0, 164.0, 188.0, 212.0}) {
        p.setBrush(Qt::white);
        p.drawEllipse(QRectF(x, 98, 13, 13));
        p.setBrush(Qt::black);
        p.drawEllipse(QRectF(x + 5, 103, 3, 3));
    }
    p.setPen(QPen(Qt::black, 1.5));
    p.drawLine(QPointF(146, 104.5), QPointF(218, 104.5));
}

// Lines of speed streaming away behind the train.
void drawSpeedLines(QPainter &p)
{
    p.setPen(QPen(Qt::black, 1.0));
    const qreal lines[][3] = {{2, 28, 70}, {8, 30, 78}, {0, 22, 86}, {10, 31, 94}, {4, 20, 62}};
    for (const auto &l : lines)
        p.drawLine(QPointF(l[0], l[2]), QPointF(l[1], l[2]));
}

} // namespace

QImage LocomotiveDrawing::image()
{
    QImage canvas(width, height, QImage::Format_RGB32);
    canvas.fill(Qt::white);
    QPainter p(&canvas);
    p.setRenderHint(QPainter::Antialiasing);
    drawClouds(p);
    drawSmoke(p);
    drawTrack(p);
    drawSpeedLines(p);
    drawCoach(p, 34, 79);
    drawCoach(p, 82, 125);
    drawEngine(p);
    p.end();

    // 256 greys: the edges of the strokes are greys between black and white. Each pixel's index
    // is its grey level, so no colour search is needed.
    QImage picture(width, height, QImage::Format_Indexed8);
    QList<QRgb> greys;
    for (int level = 0; level < 256; ++level)
        greys.append(qRgb(level, level, level));
    picture.setColorTable(greys);
    for (int y = 0; y < height; ++y) {
        const auto *from = reinterpret_cast<const QRgb *>(canvas.constScanLine(y));
        uchar *to = picture.scanLine(y);
        for (int x = 0; x < width; ++x)
            to[x] = uchar(qGray(from[x]));
    }
    return picture;
}
