// SPDX-License-Identifier: MIT

#pragma once

#include <QImage>

// The splash window's picture: a streamlined locomotive with its train rushing forward under
// clouds, drawn in black and white in a 256-colour image.
namespace LocomotiveDrawing {

constexpr int width = 250;
constexpr int height = 125;

QImage image();

} // namespace LocomotiveDrawing
