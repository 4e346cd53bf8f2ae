// SPDX-License-Identifier: MIT

#include "DrawnIcon.h"

#include <QtTest>

namespace {

QList<int> drawnSizes;
QList<QThread *> drawnOn;

// Each size in a colour of its own, so that a picture tells which size it was drawn from.
QColor colourOf(int size)
{
    return QColor(size, 0, 255 - size);
}

QImage square(int size)
{
    drawnSizes.append(size);
    drawnOn.append(QThread::currentThread());
    QImage picture(size, size, QImage::Format_ARGB32_Premultiplied);
    picture.fill(colourOf(size));
    return picture;
}

} // namespace

// The program's icon, drawn ahead on another thread: every request gets a picture that fits
// it, from the drawn size nearest above it.
class tst_DrawnIcon : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        drawnSizes.clear();
        drawnOn.clear();
    }
    void fitsEveryRequest_data();
    void fitsEveryRequest();
    void drawnAheadOnceEachOnAnotherThread();
};

void tst_DrawnIcon::fitsEveryRequest_data()
{
    QTest::addColumn<QSize>("asked");
    QTest::addColumn<int>("drawn");
    QTest::addColumn<QSize>("got");

    QTest::newRow("exact") << QSize(32, 32) << 32 << QSize(32, 32);
    QTest::newRow("between sizes") << QSize(20, 20) << 24 << QSize(20, 20);
    QTest::newRow("smaller than all") << QSize(8, 8) << 16 << QSize(8, 8);
    QTest::newRow("larger than all") << QSize(256, 256) << 128 << QSize(128, 128);
    QTest::newRow("not square") << QSize(48, 20) << 48 << QSize(20, 20);
}

void tst_DrawnIcon::fitsEveryRequest()
{
    QFETCH(QSize, asked);
    QFETCH(int, drawn);
    QFETCH(QSize, got);

    const QIcon icon = DrawnIcon::drawnAhead(&square, {128, 16, 32, 24, 48});
    QVERIFY(!icon.isNull());
    QCOMPARE(icon.availableSizes().size(), 5);

    const QPixmap first = icon.pixmap(asked);
    QCOMPARE(first.size(), got);
    QCOMPARE(first.toImage().pixelColor(first.width() / 2, first.height() / 2), colourOf(drawn));
    QCOMPARE(icon.pixmap(asked).size(), got);
    QCOMPARE(drawnSizes, (QList<int>{16, 24, 32, 48, 128}));
}

// Drawn ahead: every size once, smallest first, away from the GUI thread; requests, also those
// that come before the drawing is done, take those pictures and draw nothing more.
void tst_DrawnIcon::drawnAheadOnceEachOnAnotherThread()
{
    const QIcon icon = DrawnIcon::drawnAhead(&square, {32, 16});
    QCOMPARE(icon.pixmap(QSize(20, 20)).size(), QSize(20, 20));
    QCOMPARE(icon.pixmap(QSize(16, 16)).size(), QSize(16, 16));
    QCOMPARE(icon.pixmap(QSize(64, 64)).size(), QSize(32, 32));
    QCOMPARE(drawnSizes, (QList<int>{16, 32}));
    for (QThread *thread : std::as_const(drawnOn))
        QVERIFY(thread != QThread::currentThread());
}

QTEST_MAIN(tst_DrawnIcon)
#include "tst_drawnicon.moc"
