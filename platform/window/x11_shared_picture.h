// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window's pixels handed to the X server in shared memory, as SDL's
// window surface does, but without waiting for the server each time: SDL
// waits for a reply after every update (a round trip to a server that may
// be busy), which would put the server's delays into every frame. Here a
// frame is sent and the game goes on; only before drawing again is it made
// sure that the server has read the last frame, which by then it long has.
#include <SDL.h>

#include <memory>
#include <optional>
#include <vector>

#include "platform/raster.h"
#include "platform/window/picture_scale.h"

namespace gf::window {

class X11SharedPicture {
 public:
  // nullptr off X11, on a display that shares no memory with the game (a
  // remote one) or of a depth other than 24-bit colour in 32-bit pixels;
  // the window then draws on SDL's window surface.
  static std::unique_ptr<X11SharedPicture> Open(SDL_Window* window);
  ~X11SharedPicture();
  X11SharedPicture(const X11SharedPicture&) = delete;
  X11SharedPicture& operator=(const X11SharedPicture&) = delete;

  struct Pixels {
    Canvas canvas;
    bool fresh = false;  // new memory: nothing of the last picture is in it
  };
  // The pixels to draw in, `width` x `height` (made anew when the size
  // changes), once the server has read the frame sent last; nullopt when
  // the memory cannot be had.
  std::optional<Pixels> Draw(int width, int height);
  // Sends these parts of the pixels to the window and returns at once.
  void Send(const std::vector<Rect>& parts);

 private:
  struct Handles;
  explicit X11SharedPicture(std::unique_ptr<Handles> x);
  bool Make(int width, int height);
  void Drop();

  std::unique_ptr<Handles> x_;
};

}  // namespace gf::window
