// SPDX-License-Identifier: MIT

#pragma once

#include <QWidget>

// The base of the program's windows, whose controls stand at fixed places given in pixels:
// place() puts one there. Each window sets its own size; nothing here lays controls out again
// when a window is resized.
class Form : public QWidget
{
    Q_OBJECT
public:
    explicit Form(QWidget *parent = nullptr, Qt::WindowFlags flags = {});

    // Places the control at x, y with the given size on `parent` and returns it.
    template <typename W> static W *place(W *control, int x, int y, int width, int height)
    {
        control->setGeometry(x, y, width, height);
        return control;
    }
};
