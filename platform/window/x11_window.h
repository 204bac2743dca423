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

// SDL wakes its waiting event loop by sending the window a message over a
// second connection to X. A wake-up sent as the window closes can reach
// the server after the window is gone, and X reports that as an error,
// which Xlib's own handler answers by ending the program with status 1,
// in the middle of closing in order. This forgives that one error and hands
// every other to the handler there was. SDL keeps the handler it finds
// when its video starts and puts it back before it closes its
// connections, so this is called before SDL's video starts.
void ForgiveWakeUpsToAClosedWindow();

}  // namespace gf::window
