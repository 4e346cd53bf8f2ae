// SPDX-License-Identifier: MIT

#pragma once

#include <QIcon>
#include <QImage>
#include <QPixmap>

class QPainter;

// The main window's pictures, drawn in code so that the program carries no image files:
// the pictures of the close, back and next buttons, the colour wheel of the two colour buttons
// and the globe of the window icon, each square on a transparent background.
namespace Pictures {

// The button pictures are drawn whenever a button asks, at the pixels it asks for, so they
// stay sharp at any device pixel ratio of the screen.
QIcon exitDoor();
QIcon handPointingLeft();
QIcon handPointingRight();
QIcon colorWheel();

// The globe at `size` pixels square.
QPixmap globe(int size = 32);
// The globe as an image, for drawing it on another thread.
QImage globeImage(int size = 32);
// The globe on `size` units square at the painter's origin, for a device other than an image:
// the installed icons are drawn from it.
void paintGlobe(QPainter &painter, qreal size);

} // namespace Pictures
