// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The frame drawn into the window's own pixels, for the window surface (no
// OpenGL at all): each window pixel takes the frame pixel under its centre,
// the same nearest-pixel rule a GPU's texture sampling gives, so either path
// shows the same picture pixel for pixel.
#include <cstdint>
#include <vector>

#include "platform/raster.h"

namespace gf::window {

// Pixels to draw into: `width` x `height`, rows `pitch` bytes apart, each
// pixel 0x00RRGGBB.
struct Canvas {
  std::uint32_t* pixels = nullptr;
  int width = 0;
  int height = 0;
  int pitch = 0;
};

// Fills the canvas: `frame` scaled into `picture`, black around it; the
// part of the picture outside the canvas is left out.
void DrawPicture(const Frame& frame, const Rect& picture, const Canvas& canvas);

// An arcade frame changes a few sprites, not the screen: a window that
// keeps what it showed last draws and sends only the part that changed.

// Rectangles of the frame, apart from each other, that together hold every
// pixel in which `now` differs from `before` (frames of one size); none when
// nothing changed. They are whole tiles of kChangeTile pixels square (cut
// at the frame's edges), each band of tiles in runs from left to right: a
// shot and a ship far apart are two small rectangles, not one large one.
inline constexpr int kChangeTile = 16;
std::vector<Rect> ChangedParts(const Frame& before, const Frame& now);

// The window pixels that show the frame's rectangle `part` when the frame
// is scaled into `picture`, within a canvas of `canvasWidth` x `canvasHeight`.
Rect WindowPart(const Frame& frame, const Rect& picture, const Rect& part, int canvasWidth, int canvasHeight);

// Draws only the canvas pixels within `area`, each as DrawPicture draws it.
void DrawPicturePart(const Frame& frame, const Rect& picture, const Canvas& canvas, const Rect& area);

}  // namespace gf::window
