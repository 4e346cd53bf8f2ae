// SPDX-License-Identifier: MIT

#include "LocomotiveDrawing.h"
#include "Splash.h"

#include <QApplication>
#include <QScreen>
#include <QtTest>

// The splash window: its frame, its controls and its picture, and that it takes no input.
class tst_Splash : public QObject
{
    Q_OBJECT

private slots:
    void frameless();
    // Qt Test pairs this slot with controls() by the _data suffix and runs controls() once for
    // each row added here.
    void controls_data();
    void controls();
    void layout();
    void centredWheneverShown();
    void takesNoInput();
    void pictureIsBlackAndWhite();
};

// The window is built but not shown here; the flags and sizes are read from its state right after
// construction.
void tst_Splash::frameless()
{
    Tsplashform splash;
    QCOMPARE(splash.objectName(), QStringLiteral("splashform"));
    QVERIFY(splash.isWindow());
    // No frame, above the other windows, and left alone by the window manager.
    const Qt::WindowFlags flags = splash.windowFlags();
    QVERIFY(flags.testFlag(Qt::FramelessWindowHint));
    QVERIFY(flags.testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(flags.testFlag(Qt::X11BypassWindowManagerHint));
    // Qt runs the event loop while it shows a splash-screen window; this one must not.
    QCOMPARE(splash.windowType(), Qt::Window);
    QCOMPARE(splash.size(), QSize(269, 269));
    // Equal minimum and maximum sizes keep the window at 269 by 269, so it cannot be resized.
    QCOMPARE(splash.minimumSize(), splash.maximumSize());
}

void tst_Splash::controls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");
    QTest::addColumn<bool>("underline");

    QTest::newRow("name") << "Label1"
                          << "HTML Vantrel" << 33 << true << true << true;
    QTest::newRow("version") << "Label2"
                             << "Version 1.0 16-bit" << 16 << false << false << false;
    // The empty text is no expected caption: controls() then asks only for a caption that is not
    // blank.
    QTest::newRow("credit") << "Label3"
                            << "" << 16 << false << false << false;
}

void tst_Splash::controls()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(int, pixelSize);

    Tsplashform splash;
    auto *label = splash.findChild<Label *>(name);
    // findChild() returns null when no Label has that object name, and QVERIFY leaves the test
    // before the pointer is used.
    QVERIFY(label);
    if (text.isEmpty())
        QVERIFY(!label->caption().trimmed().isEmpty());
    else
        QCOMPARE(label->caption(), text);

    const QFont font = label->font();
    // family() gives the family asked for, not the one the system picked, so this holds where that
    // font is not installed.
    QCOMPARE(font.family(), QStringLiteral("Liberation Serif"));
    QCOMPARE(font.pixelSize(), pixelSize);
    // QTEST fetches the expected value from the named column itself, so these three columns need
    // no QFETCH.
    QTEST(font.bold(), "bold");
    QTEST(font.italic(), "italic");
    QTEST(font.underline(), "underline");

    // Centred across the window: the text is centred in a box whose centre is the window's.
    QVERIFY(label->alignment().testFlag(Qt::AlignHCenter));
    // center() rounds down: the window spans 0 to 268, so its centre is 134.
    QCOMPARE(label->geometry().center().x(), splash.rect().center().x());
}

void tst_Splash::layout()
{
    Tsplashform splash;
    QCOMPARE(splash.Bevel2->geometry(), splash.rect());
    QCOMPARE(splash.Bevel2->frameShadow(), QFrame::Raised);

    QCOMPARE(splash.Image1->geometry(), QRect(8, 8, 249, 129));
    // The picture is one pixel wider than its box and four rows shorter. Unscaled and aligned to
    // the top left, it loses pixels at the right edge and leaves the spare rows below.
    QCOMPARE(splash.Image1->pixmap().size(), QSize(250, 125));
    QVERIFY(!splash.Image1->hasScaledContents());
    QCOMPARE(splash.Image1->alignment(), Qt::AlignLeft | Qt::AlignTop);

    QCOMPARE(splash.Bevel1->width(), 185);
    QCOMPARE(splash.Bevel1->frameShape(), QFrame::HLine);
    // At a width of 185 only x = 42 passes: 42 to 226 has its centre at 134.
    QCOMPARE(splash.Bevel1->geometry().center().x(), splash.rect().center().x());

    // Top to bottom, each below the one before, and every caption whole inside its box and
    // inside the raised border.
    const QList<QWidget *> order = {splash.Image1, splash.Label1, splash.Bevel1, splash.Label2,
                                    splash.Label3};
    // bottom() is the last row within a box: 8 + 129 - 1 = 136 for Image1, so Label1 has to start
    // at row 136 or lower.
    for (qsizetype i = 1; i < order.size(); ++i)
        QVERIFY2(order.at(i)->y() >= order.at(i - 1)->geometry().bottom(),
                 qPrintable(order.at(i)->objectName()));
    const QRect inside = splash.rect().adjusted(2, 2, -2, -2);
    for (Label *label : {splash.Label1, splash.Label2, splash.Label3}) {
        // With flags 0, line breaks in a caption count, so a caption of several lines is measured
        // at its full height.
        const QSize text = QFontMetrics(label->font()).size(0, label->caption());
        QVERIFY2(text.width() <= inside.width() && text.height() <= label->height(),
                 qPrintable(label->objectName()));
        QVERIFY2(label->geometry().bottom() <= inside.bottom(), qPrintable(label->objectName()));
    }
}

void tst_Splash::centredWheneverShown()
{
    Tsplashform splash;
    const QRect screen = splash.screen()->geometry();
    // The screen's own origin is added because a screen need not start at 0,0. On one of 1920 by
    // 1080 at the origin this gives 825,405, halves rounded down.
    const QPoint centred(screen.x() + (screen.width() - 269) / 2,
                         screen.y() + (screen.height() - 269) / 2);

    splash.move(0, 0);
    splash.show();
    QCOMPARE(splash.pos(), centred);
    splash.hide();
    // Moved away again while hidden, so the second check passes only if showing centres the window
    // each time, not just the first.
    splash.move(5, 7);
    splash.show();
    QCOMPARE(splash.pos(), centred);
    splash.hide();
}

void tst_Splash::takesNoInput()
{
    Tsplashform splash;
    QVERIFY(splash.testAttribute(Qt::WA_TransparentForMouseEvents));
    QVERIFY(splash.windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus));
    QCOMPARE(splash.focusPolicy(), Qt::NoFocus);
    for (const QWidget *child : splash.findChildren<QWidget *>())
        QVERIFY2(child->focusPolicy() == Qt::NoFocus, qPrintable(child->objectName()));

    splash.show();
    // The focus widget of a window is the child that would get the keyboard focus; null means that
    // showing gave it to none.
    QVERIFY(!splash.focusWidget());
    splash.hide();
}

void tst_Splash::pictureIsBlackAndWhite()
{
    const QImage picture = LocomotiveDrawing::image();
    QCOMPARE(picture.size(), QSize(250, 125));
    QCOMPARE(picture.format(), QImage::Format_Indexed8);
    QVERIFY(picture.colorCount() <= 256);

    int black = 0;
    int white = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            // pixel() looks the index up in the colour table, so the checks see real colours.
            const QRgb pixel = picture.pixel(x, y);
            QVERIFY2(qRed(pixel) == qGreen(pixel) && qGreen(pixel) == qBlue(pixel),
                     qPrintable(QStringLiteral("colour at %1,%2").arg(x).arg(y)));
            // Each comparison adds 0 or 1; greys from 64 to 192 count as neither black nor white.
            black += qGray(pixel) < 64;
            white += qGray(pixel) > 192;
        }
    // A drawing, not an empty frame: a good share of ink on a white ground.
    const int pixels = picture.width() * picture.height();
    // Of 31250 pixels, more than 3125 must be black and more than 15625 white; a failure prints
    // the count.
    QVERIFY2(black > pixels / 10, qPrintable(QString::number(black)));
    QVERIFY2(white > pixels / 2, qPrintable(QString::number(white)));
}

// QTEST_MAIN creates the application object before the tests run, which widgets need.
QTEST_MAIN(tst_Splash)
#include "tst_splash.moc"
