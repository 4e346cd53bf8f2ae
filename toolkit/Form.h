// SPDX-License-Identifier: MIT

#pragma once

#include <QWidget>

// The base of the program's windows: a top-level widget placed and sized in outer pixels,
// with its controls at fixed places, so they keep them when the window is resized.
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
