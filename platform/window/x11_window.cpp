// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/window/x11_window.h"

#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xproto.h>

namespace gf::window {
namespace {

// Asks Xlib directly about the window behind an SDL window. Both queries start at X11Of and turn
// its empty result into their own answer: no size, or a manager taken as present. The error
// handler is separate and shares only g_handlerBefore with the function that installs it.
struct X11Handle {
  Display* display = nullptr;
  Window window = 0;
};

std::optional<X11Handle> X11Of(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return std::nullopt;
  return X11Handle{info.info.x11.display, info.info.x11.window};
}

// Xlib's handler, or whichever the program had, for every other error.
// The handler is the process's own, so this is too.
XErrorHandler g_handlerBefore = nullptr;

int ForgivingHandler(Display* display, XErrorEvent* error) {
  if (error->error_code == BadWindow && error->request_code == X_SendEvent) return 0;
  return g_handlerBefore ? g_handlerBefore(display, error) : 0;
}

}  // namespace

void ForgiveWakeUpsToAClosedWindow() {
  const XErrorHandler before = XSetErrorHandler(ForgivingHandler);
  // On a second call the handler found is ForgivingHandler itself; storing it would make it call
  // itself without end on the next other error.
  if (before != ForgivingHandler) g_handlerBefore = before;
}

std::optional<Size> X11WindowSize(SDL_Window* window) {
  const auto x = X11Of(window);
  XWindowAttributes a;
  if (!x || !XGetWindowAttributes(x->display, x->window, &a)) return std::nullopt;
  return Size{a.width, a.height};
}

bool WindowManagerRunning(SDL_Window* window) {
  const auto x = X11Of(window);
  if (!x) return true;
  const Atom check = XInternAtom(x->display, "_NET_SUPPORTING_WM_CHECK", True);
  if (check == None) return false;
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  // Success alone proves nothing: a root window without the property also gives it, with type None
  // and no items, so type and count are checked too.
  const bool named = XGetWindowProperty(x->display, DefaultRootWindow(x->display), check, 0, 1, False, XA_WINDOW, &type,
                                        &format, &count, &after, &data) == Success &&
                     type == XA_WINDOW && count == 1;
  if (data) XFree(data);
  return named;
}

}  // namespace gf::window
