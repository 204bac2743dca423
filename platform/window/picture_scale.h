#pragma once
// The frame drawn into the window's own pixels, for the window surface (no
// OpenGL at all): each window pixel takes the frame pixel under its centre,
// the same nearest-pixel rule a GPU's texture sampling gives, so either path
// shows the same picture pixel for pixel.
#include <cstdint>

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

}  // namespace gf::window
