// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/window/x11_shared_picture.h"

#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <sys/ipc.h>
#include <sys/shm.h>

namespace gf::window {
namespace {

// X reports a refused attachment (a server on another machine) as an
// error event, to a handler that is the process's own: it is set only
// around that one call and notes the refusal here.
bool g_attachRefused = false;

int NoteRefusal(Display*, XErrorEvent*) {
  g_attachRefused = true;
  return 0;
}

}  // namespace

struct X11SharedPicture::Handles {
  Display* display = nullptr;
  Window window = 0;
  Visual* visual = nullptr;
  int depth = 0;
  GC gc = nullptr;
  XShmSegmentInfo segment{};
  XImage* image = nullptr;
  // The request that sent the last frame: the server has read the pixels
  // once it has answered anything sent after it.
  unsigned long lastSent = 0;
  bool sentUnread = false;
};

std::unique_ptr<X11SharedPicture> X11SharedPicture::Open(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return nullptr;
  auto x = std::make_unique<Handles>();
  x->display = info.info.x11.display;
  x->window = info.info.x11.window;
  if (!XShmQueryExtension(x->display)) return nullptr;
  XWindowAttributes a;
  if (!XGetWindowAttributes(x->display, x->window, &a)) return nullptr;
  if (a.depth != 24 || a.visual->red_mask != 0xFF0000 || a.visual->green_mask != 0xFF00 || a.visual->blue_mask != 0xFF)
    return nullptr;
  x->visual = a.visual;
  x->depth = a.depth;
  x->gc = XCreateGC(x->display, x->window, 0, nullptr);
  std::unique_ptr<X11SharedPicture> picture(new X11SharedPicture(std::move(x)));
  // A first picture tells whether the server takes shared memory at all.
  if (!picture->Make(a.width, a.height)) return nullptr;
  return picture;
}

X11SharedPicture::X11SharedPicture(std::unique_ptr<Handles> x) : x_(std::move(x)) {}

X11SharedPicture::~X11SharedPicture() {
  Drop();
  if (x_->gc) XFreeGC(x_->display, x_->gc);
}

bool X11SharedPicture::Make(int width, int height) {
  Drop();
  if (width <= 0 || height <= 0) return false;
  XImage* image = XShmCreateImage(x_->display, x_->visual, static_cast<unsigned>(x_->depth), ZPixmap, nullptr,
                                  &x_->segment, static_cast<unsigned>(width), static_cast<unsigned>(height));
  if (image == nullptr) return false;
  if (image->bits_per_pixel != 32) {
    XDestroyImage(image);
    return false;
  }
  x_->segment.shmid = shmget(IPC_PRIVATE, static_cast<std::size_t>(image->bytes_per_line) * static_cast<std::size_t>(height),
                             IPC_CREAT | 0600);
  if (x_->segment.shmid < 0) {
    XDestroyImage(image);
    return false;
  }
  void* memory = shmat(x_->segment.shmid, nullptr, 0);
  if (memory == reinterpret_cast<void*>(-1)) {
    shmctl(x_->segment.shmid, IPC_RMID, nullptr);
    XDestroyImage(image);
    return false;
  }
  x_->segment.shmaddr = image->data = static_cast<char*>(memory);
  x_->segment.readOnly = False;
  XSync(x_->display, False);
  g_attachRefused = false;
  int (*before)(Display*, XErrorEvent*) = XSetErrorHandler(NoteRefusal);
  const bool attached = XShmAttach(x_->display, &x_->segment) != 0;
  XSync(x_->display, False);
  XSetErrorHandler(before);
  // Gone with its last user: the memory never outlives the game.
  shmctl(x_->segment.shmid, IPC_RMID, nullptr);
  if (!attached || g_attachRefused) {
    shmdt(memory);
    image->data = nullptr;
    XDestroyImage(image);
    return false;
  }
  x_->image = image;
  x_->sentUnread = false;
  return true;
}

void X11SharedPicture::Drop() {
  if (x_->image == nullptr) return;
  XShmDetach(x_->display, &x_->segment);
  XSync(x_->display, False);
  shmdt(x_->segment.shmaddr);
  x_->image->data = nullptr;
  XDestroyImage(x_->image);
  x_->image = nullptr;
}

std::optional<X11SharedPicture::Pixels> X11SharedPicture::Draw(int width, int height) {
  bool fresh = false;
  if (x_->image == nullptr || x_->image->width != width || x_->image->height != height) {
    if (!Make(width, height)) return std::nullopt;
    fresh = true;
  }
  // The server tells it has read a frame with the event asked for on
  // sending it; the window's event loop has read that event long before
  // the next frame is drawn. Only when it has not come is it waited for.
  if (x_->sentUnread && LastKnownRequestProcessed(x_->display) < x_->lastSent) XSync(x_->display, False);
  x_->sentUnread = false;
  return Pixels{{reinterpret_cast<std::uint32_t*>(x_->image->data), width, height, x_->image->bytes_per_line}, fresh};
}

void X11SharedPicture::Send(const std::vector<Rect>& parts) {
  if (x_->image == nullptr || parts.empty()) return;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    const Rect& r = parts[i];
    const bool last = i + 1 == parts.size();
    if (last) x_->lastSent = NextRequest(x_->display);
    XShmPutImage(x_->display, x_->window, x_->gc, x_->image, r.x, r.y, r.x, r.y, static_cast<unsigned>(r.w),
                 static_cast<unsigned>(r.h), last ? True : False);
  }
  x_->sentUnread = true;
  XFlush(x_->display);
}

}  // namespace gf::window
