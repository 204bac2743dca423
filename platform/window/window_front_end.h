// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game in a window of its own, through SDL2: the text screen in the
// PC's font and colours, the graphics screens pixel for pixel, keys as the
// terminal gives them.
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <vector>

#include "platform/front_end.h"
#include "platform/raster.h"

namespace gf {

// No window could be opened (no display, say); the message says why.
struct WindowUnavailable : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct WindowOptions {
  int scale = 0;  // the window's first size in multiples of 640 x 480; 0: fit the desktop
};

class WindowFrontEnd : public FrontEnd {
 public:
  // What the window shows now, read back from the renderer (for tests).
  virtual window::Frame ReadBack() = 0;
  // The picture's place in the window.
  virtual window::Rect Picture() const = 0;
};

// Throws WindowUnavailable when no window can be opened.
std::unique_ptr<WindowFrontEnd> MakeWindowFrontEnd(WindowOptions options = {});

}  // namespace gf
