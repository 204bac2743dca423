// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What SDL cannot tell about a window on X11. Without a window manager
// nobody honours a full-screen request, yet SDL then takes the window for
// the size of the screen; so the window asks X itself.
#include <SDL.h>

#include <optional>

namespace gf::window {

struct Size {
  int w = 0, h = 0;
};

// The window's size in pixels as X has it; nullopt off X11.
std::optional<Size> X11WindowSize(SDL_Window* window);

// Whether a window manager runs (it names itself on the root window, as
// the desktop standards ask); true off X11, where one always does.
bool WindowManagerRunning(SDL_Window* window);

}  // namespace gf::window
