// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/window/window_front_end.h"

#include <SDL.h>

#include <dirent.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <string>

#include "platform/clock.h"
#include "platform/prompt_wakeup.h"
#include "platform/quiet_stderr.h"
#include "platform/window/controller_keys.h"
#include "platform/window/picture_scale.h"
#include "platform/window/sdl_keys.h"
#include "platform/window/window_icon.h"
#include "platform/window/x11_shared_picture.h"
#include "platform/window/x11_window.h"

namespace gf {
namespace {

// Whether the machine has a GPU to render with (a DRM render node).
bool HasGpu() {
  DIR* dri = opendir("/dev/dri");
  if (dri == nullptr) return false;
  bool found = false;
  while (const dirent* e = readdir(dri)) found = found || std::strncmp(e->d_name, "renderD", 7) == 0;
  closedir(dri);
  return found;
}

// OpenGL drawn by the CPU: Mesa's llvmpipe and softpipe.
bool SoftwareGl() {
  using GetString = const unsigned char* (*)(unsigned);
  const auto get = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const unsigned char* name = get ? get(0x1F01 /* GL_RENDERER */) : nullptr;
  if (name == nullptr) return false;
  const std::string renderer(reinterpret_cast<const char*>(name));
  for (const char* soft : {"llvmpipe", "softpipe", "Software"})
    if (renderer.find(soft) != std::string::npos) return true;
  return false;
}

// Every wait in here is SDL_WaitEventTimeout: the window sleeps until an
// event or the deadline, and draws only when the game presents a change or
// the window itself needs it (exposed, resized).
//
// Without a GPU the picture is scaled here into memory shared with the X
// server (x11_shared_picture.h), or elsewhere into SDL's window surface: an
// SDL renderer would be OpenGL drawn by the CPU, some 60 MB and a thread a
// core to copy one 4:3 picture. With a GPU (or a renderer asked for by
// name in SDL_RENDER_DRIVER) a renderer draws it.
class SdlWindow final : public WindowFrontEnd {
 public:
  explicit SdlWindow(WindowOptions options);
  ~SdlWindow() override;

  void Present(const TextScreen& screen) override;
  void PresentGraphics(const GraphicsScreen& screen) override;
  std::optional<Key> NextKey(std::optional<double> timeoutSeconds) override;
  void Sleep(double seconds) override;
  double Now() override;
  void SetCursorVisible(bool visible) override;
  Capabilities Abilities() const override { return {true, false}; }

  window::Frame ReadBack() override;
  window::Rect Picture() const override;

 private:
  // Handles one event; keys go to pending_.
  void Handle(const SDL_Event& e);
  // Waits for events until the deadline on the steady clock (nullopt: for
  // ever) or until a key is pending.
  void Pump(std::optional<double> deadline, bool untilKey);
  void Show();  // the current frame to the window
  void ShowOnSurface();
  void ShowWithRenderer();
  window::Size DrawableSize() const;
  void ToggleFullscreen();
  void OpenController(int joystick);

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;  // none: X's shared memory, or else the window surface
  std::unique_ptr<window::X11SharedPicture> shared_;
  SDL_Texture* texture_ = nullptr;
  int textureW_ = 0, textureH_ = 0;
  window::Frame frame_;
  // What the window surface shows, so a present sends only the change.
  window::Frame shown_;
  const void* shownOn_ = nullptr;  // the surface (or the shared memory) drawn on
  window::Size shownCanvas_;
  bool redrawAll_ = true;  // the window lost its picture (exposed, resized)
  TextScreen text_;
  bool onText_ = true;
  bool cursorVisible_ = false;
  std::deque<Key> pending_;
  // Full screen where no window manager would make it: the window itself
  // covers the display, and goes back to where it was.
  bool coveringDisplay_ = false;
  SDL_Rect windowed_{};
  std::vector<SDL_GameController*> controllers_;
  window::StickKeys stick_;
  std::optional<window::Size> xSize_;  // the window's size as X has it, on X11
};

SdlWindow::SdlWindow(WindowOptions options) {
  AskForPromptWakeUps();
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
  // The window surface as X's shared memory, not through an OpenGL test
  // window that would load OpenGL to find out.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  // SDL turns Ctrl-C and SIGTERM into a quit event, so they end the game in
  // order like closing the window (the terminal front end has its own).
  window::ForgiveWakeUpsToAClosedWindow();
  {
    QuietStandardError quiet;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw WindowUnavailable(std::string("no window: ") + SDL_GetError());
    // Controllers are a nicety: the window opens without them.
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
  }
  // With no display SDL settles for a window nobody sees, or for the
  // machine's own console (over ssh, someone else's screen); those are for
  // whoever asks for them by name (SDL_VIDEODRIVER, as the tests do).
  const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  const char* asked = std::getenv("SDL_VIDEODRIVER");
  const bool unseen = driver == "offscreen" || driver == "dummy" || driver == "evdev" || driver == "KMSDRM";
  if (unseen && !(asked && *asked)) {
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_VIDEO);
    throw WindowUnavailable("no window: there is no display to open it on");
  }
  int scale = options.scale;
  if (scale <= 0) {
    SDL_DisplayMode desktop{};
    scale = 1;
    if (SDL_GetDesktopDisplayMode(0, &desktop) == 0)
      scale = std::max(1, std::min(desktop.w * 9 / 10 / 640, desktop.h * 9 / 10 / 480));
  }
  window_ = SDL_CreateWindow("Goofhike II", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 640 * scale, 480 * scale,
                             SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (window_ == nullptr) {
    std::string why = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_VIDEO);
    throw WindowUnavailable("no window: " + why);
  }
  // One whole multiple at least: the picture is never drawn smaller.
  SDL_SetWindowMinimumSize(window_, 640, 480);
  std::vector<std::uint32_t> icon = window::WindowIcon();
  if (SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(icon.data(), window::kIconSize, window::kIconSize, 32,
                                                          window::kIconSize * 4, SDL_PIXELFORMAT_ARGB8888)) {
    SDL_SetWindowIcon(window_, s);
    SDL_FreeSurface(s);
  }
  const char* named = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  const bool askedForRenderer = named && *named;
  if (askedForRenderer || HasGpu()) {
    renderer_ = SDL_CreateRenderer(window_, -1, askedForRenderer ? 0 : SDL_RENDERER_ACCELERATED);
    if (renderer_ && !askedForRenderer && SoftwareGl()) {
      SDL_DestroyRenderer(renderer_);
      renderer_ = nullptr;
    }
  }
  if (renderer_ == nullptr) shared_ = window::X11SharedPicture::Open(window_);
  if (renderer_ == nullptr && shared_ == nullptr && SDL_GetWindowSurface(window_) == nullptr) {
    std::string why = SDL_GetError();
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_VIDEO);
    throw WindowUnavailable("no way to draw in the window: " + why);
  }
  SDL_StartTextInput();
  xSize_ = window::X11WindowSize(window_);
  window::RenderText(text_, false, frame_);
  Show();
}

SdlWindow::~SdlWindow() {
  SDL_StopTextInput();
  for (SDL_GameController* c : controllers_) SDL_GameControllerClose(c);
  if (texture_) SDL_DestroyTexture(texture_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  shared_.reset();
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_VIDEO);
}

// What the window really has to draw in. A renderer's output is that;
// SDL's window surface may be larger, when SDL believes in a full screen
// that nobody granted, so X is asked.
window::Size SdlWindow::DrawableSize() const {
  window::Size s;
  if (renderer_) {
    SDL_GetRendererOutputSize(renderer_, &s.w, &s.h);
    return s;
  }
  SDL_GetWindowSizeInPixels(window_, &s.w, &s.h);
  if (xSize_) {
    s.w = std::min(s.w, xSize_->w);
    s.h = std::min(s.h, xSize_->h);
  }
  return s;
}

window::Rect SdlWindow::Picture() const {
  const window::Size s = DrawableSize();
  return window::PictureRect(s.w, s.h);
}

void SdlWindow::Show() {
  if (renderer_) ShowWithRenderer();
  else ShowOnSurface();
}

void SdlWindow::ShowOnSurface() {
  const window::Size s = DrawableSize();
  const window::Rect picture = window::PictureRect(s.w, s.h);
  window::Canvas canvas;
  bool fresh = false;
  SDL_Surface* surface = nullptr;
  std::optional<window::X11SharedPicture::Pixels> pixels;
  if (shared_) {
    pixels = shared_->Draw(s.w, s.h);
    // No shared memory for the new size: SDL's window surface from now on.
    if (!pixels) shared_.reset();
  }
  if (pixels) {
    canvas = pixels->canvas;
    fresh = pixels->fresh;
  } else {
    surface = SDL_GetWindowSurface(window_);  // made again after a resize
    if (surface == nullptr) return;
    if (surface->format->format != SDL_PIXELFORMAT_RGB888) {
      // A display of another depth: drawn in 32 bits, converted by SDL.
      std::vector<std::uint32_t> whole(static_cast<std::size_t>(s.w) * static_cast<std::size_t>(s.h));
      window::DrawPicture(frame_, picture, {whole.data(), s.w, s.h, s.w * 4});
      if (SDL_Surface* from = SDL_CreateRGBSurfaceWithFormatFrom(whole.data(), s.w, s.h, 32, s.w * 4, SDL_PIXELFORMAT_RGB888)) {
        SDL_BlitSurface(from, nullptr, surface, nullptr);
        SDL_FreeSurface(from);
      }
      SDL_UpdateWindowSurface(window_);
      return;
    }
    canvas = {static_cast<std::uint32_t*>(surface->pixels), std::min(surface->w, s.w), std::min(surface->h, s.h), surface->pitch};
  }
  // The pixels keep what was drawn on them, so only the frame's change is
  // drawn and sent, unless they are new or the window had its picture lost.
  const bool keeps = !redrawAll_ && !fresh && canvas.pixels == shownOn_ && canvas.width == shownCanvas_.w &&
                     canvas.height == shownCanvas_.h && frame_.width == shown_.width && frame_.height == shown_.height;
  std::vector<window::Rect> sent;
  if (surface && SDL_MUSTLOCK(surface)) SDL_LockSurface(surface);
  if (keeps) {
    for (const window::Rect& part : window::ChangedParts(shown_, frame_)) {
      const window::Rect area = window::WindowPart(frame_, picture, part, canvas.width, canvas.height);
      if (area.w > 0) {
        window::DrawPicturePart(frame_, picture, canvas, area);
        sent.push_back(area);
      }
      for (int y = part.y; y < part.y + part.h; ++y) {
        const std::size_t at = static_cast<std::size_t>(y) * static_cast<std::size_t>(frame_.width) + static_cast<std::size_t>(part.x);
        std::copy_n(frame_.rgb.begin() + static_cast<std::ptrdiff_t>(at), part.w, shown_.rgb.begin() + static_cast<std::ptrdiff_t>(at));
      }
    }
  } else {
    window::DrawPicture(frame_, picture, canvas);
    sent.push_back({0, 0, canvas.width, canvas.height});
    shown_ = frame_;
  }
  if (surface && SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
  if (shared_) {
    shared_->Send(sent);
  } else if (!sent.empty()) {
    std::vector<SDL_Rect> rects;
    for (const window::Rect& r : sent) rects.push_back({r.x, r.y, r.w, r.h});
    SDL_UpdateWindowSurfaceRects(window_, rects.data(), static_cast<int>(rects.size()));
  }
  shownOn_ = canvas.pixels;
  shownCanvas_ = {canvas.width, canvas.height};
  redrawAll_ = false;
}

void SdlWindow::ShowWithRenderer() {
  if (texture_ == nullptr || textureW_ != frame_.width || textureH_ != frame_.height) {
    if (texture_) SDL_DestroyTexture(texture_);
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, frame_.width, frame_.height);
    textureW_ = frame_.width;
    textureH_ = frame_.height;
  }
  if (texture_) SDL_UpdateTexture(texture_, nullptr, frame_.rgb.data(), frame_.width * 4);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  const window::Rect r = Picture();
  const SDL_Rect dst{r.x, r.y, r.w, r.h};
  if (texture_) SDL_RenderCopy(renderer_, texture_, nullptr, &dst);
  SDL_RenderPresent(renderer_);
}

void SdlWindow::Present(const TextScreen& screen) {
  text_ = screen;
  onText_ = true;
  window::RenderText(text_, cursorVisible_, frame_);
  Show();
}

void SdlWindow::PresentGraphics(const GraphicsScreen& screen) {
  onText_ = false;
  window::RenderGraphics(screen, frame_);
  Show();
}

void SdlWindow::SetCursorVisible(bool visible) {
  if (visible == cursorVisible_) return;
  cursorVisible_ = visible;
  if (onText_) {
    window::RenderText(text_, cursorVisible_, frame_);
    Show();
  }
}

void SdlWindow::ToggleFullscreen() {
  if (coveringDisplay_) {
    SDL_SetWindowSize(window_, windowed_.w, windowed_.h);
    SDL_SetWindowPosition(window_, windowed_.x, windowed_.y);
    coveringDisplay_ = false;
  } else if (!window::WindowManagerRunning(window_)) {
    // Nobody would grant full screen, yet SDL would take it as granted.
    SDL_Rect display{};
    if (SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(window_)), &display) != 0) return;
    SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
    SDL_GetWindowSize(window_, &windowed_.w, &windowed_.h);
    SDL_SetWindowPosition(window_, display.x, display.y);
    SDL_SetWindowSize(window_, display.w, display.h);
    coveringDisplay_ = true;
  } else {
    const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  }
  redrawAll_ = true;
  Show();
}

void SdlWindow::OpenController(int joystick) {
  if (!SDL_IsGameController(joystick)) return;
  if (SDL_GameController* c = SDL_GameControllerOpen(joystick)) controllers_.push_back(c);
}

void SdlWindow::Handle(const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT:
      throw InputEnded{};
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_CLOSE) throw InputEnded{};
      if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        xSize_ = window::X11WindowSize(window_);  // asked only when it may have changed: it is a round trip
        redrawAll_ = true;
        Show();
      }
      break;
    case SDL_KEYDOWN:
      if ((e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER) && (e.key.keysym.mod & KMOD_ALT)) {
        if (!e.key.repeat) ToggleFullscreen();
        break;
      }
      if (auto k = window::KeyFromKeyDown(e.key.keysym)) pending_.push_back(*k);
      break;
    case SDL_CONTROLLERDEVICEADDED:
      OpenController(e.cdevice.which);
      break;
    case SDL_CONTROLLERBUTTONDOWN:
      if (auto k = window::KeyForButton(static_cast<SDL_GameControllerButton>(e.cbutton.button))) pending_.push_back(*k);
      break;
    case SDL_CONTROLLERAXISMOTION:
      if (auto k = stick_.Move(static_cast<SDL_GameControllerAxis>(e.caxis.axis), e.caxis.value)) pending_.push_back(*k);
      break;
    case SDL_TEXTINPUT:
      if (SDL_GetModState() & KMOD_ALT) break;  // Alt combinations are the window's, not typing
      for (Key& k : window::KeysFromText(e.text.text)) pending_.push_back(std::move(k));
      break;
    default:
      break;
  }
}

// SDL waits in whole milliseconds and may come back a millisecond or more
// after the time it was given; a frame's deadline wants better than that.
// So SDL waits for events until shortly before the deadline, and the rest
// is slept to the deadline itself; keys that came in that rest are taken
// at the deadline, still within the wait.
void SdlWindow::Pump(std::optional<double> deadline, bool untilKey) {
  constexpr double kSdlLateness = 0.002;
  SDL_Event e;
  while (SDL_PollEvent(&e)) Handle(e);
  for (;;) {
    if (untilKey && !pending_.empty()) return;
    if (!deadline) {
      if (SDL_WaitEvent(&e)) Handle(e);
    } else {
      const double left = *deadline - SteadySeconds();
      if (left <= 0) return;
      const int ms = static_cast<int>((left - kSdlLateness) * 1000);
      if (ms < 1) {
        SleepUntilSteady(*deadline);
        while (SDL_PollEvent(&e)) Handle(e);
        return;
      }
      if (SDL_WaitEventTimeout(&e, ms)) Handle(e);
    }
    while (SDL_PollEvent(&e)) Handle(e);
  }
}

std::optional<Key> SdlWindow::NextKey(std::optional<double> timeoutSeconds) {
  if (pending_.empty()) {
    std::optional<double> deadline;
    if (timeoutSeconds) deadline = SteadySeconds() + std::max(0.0, *timeoutSeconds);
    Pump(deadline, true);
  }
  if (pending_.empty()) return std::nullopt;
  Key k = pending_.front();
  pending_.pop_front();
  return k;
}

void SdlWindow::Sleep(double seconds) {
  if (!(seconds > 0)) return;
  Pump(SteadySeconds() + seconds, false);
}

double SdlWindow::Now() { return TimeOfDaySeconds(); }

window::Frame SdlWindow::ReadBack() {
  window::Frame f;
  if (shared_) {
    ShowOnSurface();
    const window::Size s = DrawableSize();
    const auto pixels = shared_->Draw(s.w, s.h);
    if (!pixels) return f;
    f.width = pixels->canvas.width;
    f.height = pixels->canvas.height;
    f.rgb.resize(static_cast<std::size_t>(f.width * f.height));
    for (int y = 0; y < f.height; ++y) {
      const auto* row = reinterpret_cast<const std::uint32_t*>(reinterpret_cast<const unsigned char*>(pixels->canvas.pixels) +
                                                                static_cast<std::ptrdiff_t>(y) * pixels->canvas.pitch);
      for (int x = 0; x < f.width; ++x) f.rgb[static_cast<std::size_t>(y * f.width + x)] = row[x] & 0xFFFFFF;
    }
    return f;
  }
  if (renderer_ == nullptr) {
    ShowOnSurface();
    const SDL_Surface* surface = SDL_GetWindowSurface(window_);
    const window::Size s = DrawableSize();
    f.width = std::min(surface->w, s.w);
    f.height = std::min(surface->h, s.h);
    f.rgb.resize(static_cast<std::size_t>(f.width * f.height));
    for (int y = 0; y < f.height; ++y)
      for (int x = 0; x < f.width; ++x) {
        Uint8 r = 0, g = 0, b = 0;
        const auto* row = static_cast<const unsigned char*>(surface->pixels) + y * surface->pitch;
        Uint32 v = 0;
        std::memcpy(&v, row + x * surface->format->BytesPerPixel, std::min<int>(4, surface->format->BytesPerPixel));
        SDL_GetRGB(v, surface->format, &r, &g, &b);
        f.rgb[static_cast<std::size_t>(y * f.width + x)] = (std::uint32_t(r) << 16) | (std::uint32_t(g) << 8) | b;
      }
    return f;
  }
  SDL_GetRendererOutputSize(renderer_, &f.width, &f.height);
  std::vector<std::uint32_t> raw(static_cast<std::size_t>(f.width * f.height));
  // The last presented picture is drawn again first: a renderer may keep no
  // copy of what it presented.
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  const window::Rect r = Picture();
  const SDL_Rect dst{r.x, r.y, r.w, r.h};
  if (texture_) SDL_RenderCopy(renderer_, texture_, nullptr, &dst);
  SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGB888, raw.data(), f.width * 4);
  SDL_RenderPresent(renderer_);
  f.rgb.resize(raw.size());
  for (std::size_t i = 0; i < raw.size(); ++i) f.rgb[i] = raw[i] & 0xFFFFFF;
  return f;
}

}  // namespace

std::unique_ptr<WindowFrontEnd> MakeWindowFrontEnd(WindowOptions options) { return std::make_unique<SdlWindow>(options); }

}  // namespace gf
