// SPDX-License-Identifier: MIT

// The yardstick of the start-up benchmark: the least a Qt Widgets program can show, one window
// of the main window's size with one label in it.
#include <QApplication>
#include <QLabel>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QLabel window(QStringLiteral("HTML Vantrel"));
    window.setWindowTitle(QStringLiteral("Minimal window"));
    window.setAlignment(Qt::AlignCenter);
    window.resize(483, 354);
    window.show();
    return app.exec();
}
