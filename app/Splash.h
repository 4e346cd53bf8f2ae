// SPDX-License-Identifier: MIT

#pragma once

#include "Form.h"
#include "Label.h"

#include <QFrame>

// The splash window, splashform: a frameless square that shows the program's picture, name,
// version and credit while the program starts. It has no handlers and takes no input.
class Tsplashform : public Form
{
    Q_OBJECT
public:
    static constexpr int side = 269; // inside, in pixels

    explicit Tsplashform(QWidget *parent = nullptr);

    // Paints the shown window on the screen at once, before any event is processed.
    void paintNow();

    QFrame *Bevel2 = nullptr; // raised border around the whole window
    QLabel *Image1 = nullptr; // the locomotive, unscaled, from the box's top left corner
    Label *Label1 = nullptr;  // the program's name
    QFrame *Bevel1 = nullptr; // line under the name
    Label *Label2 = nullptr;  // version
    Label *Label3 = nullptr;  // credit

protected:
    // Centres the window on its screen each time it is shown.
    void showEvent(QShowEvent *event) override;
};
