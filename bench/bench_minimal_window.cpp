// SPDX-License-Identifier: MIT

// The yardsticks of the start-up benchmark: the least a Qt Widgets program can show, one window
// of the main window's size with one label in it; with --splash, the least a program that
// starts as this one does can show: first a frameless square of the splash's size with one
// label, shown, painted once straight to the screen without taking an event and destroyed, and
// then that window.
#include <QApplication>
#include <QBackingStore>
#include <QLabel>
#include <QScreen>

namespace {

constexpr int SplashSide = 269;

void flashSplash()
{
    QLabel splash(QStringLiteral("HTML Vantrel"), nullptr,
                  Qt::Window | Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint);
    splash.setAlignment(Qt::AlignCenter);
    splash.setFixedSize(SplashSide, SplashSide);
    const QRect area = QGuiApplication::primaryScreen()->geometry();
    splash.move(area.x() + (area.width() - SplashSide) / 2,
                area.y() + (area.height() - SplashSide) / 2);
    splash.show();
    QBackingStore *store = splash.backingStore();
    if (!store || !splash.windowHandle()) {
        splash.repaint();
        return;
    }
    const QRegion all(splash.rect());
    if (store->size() != splash.size())
        store->resize(splash.size());
    store->beginPaint(all);
    splash.render(store->paintDevice(), QPoint(), all);
    store->endPaint();
    store->flush(all, splash.windowHandle());
    splash.hide();
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (QCoreApplication::arguments().contains(QStringLiteral("--splash")))
        flashSplash();
    QLabel window(QStringLiteral("HTML Vantrel"));
    window.setWindowTitle(QStringLiteral("Minimal window"));
    window.setAlignment(Qt::AlignCenter);
    window.resize(483, 354);
    window.show();
    return app.exec();
}
