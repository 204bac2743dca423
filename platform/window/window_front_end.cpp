#include "platform/window/window_front_end.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <deque>
#include <string>

#include "platform/clock.h"
#include "platform/quiet_stderr.h"
#include "platform/window/sdl_keys.h"

namespace gf {
namespace {

using Clock = std::chrono::steady_clock;

// Every wait in here is SDL_WaitEventTimeout: the window sleeps until an
// event or the deadline, and draws only when the game presents a change or
// the window itself needs it (exposed, resized).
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
  // Waits for events until the deadline or until a key is pending.
  void Pump(Clock::time_point deadline, bool untilKey);
  void Show();  // the current frame to the window
  void ToggleFullscreen();

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  int textureW_ = 0, textureH_ = 0;
  window::Frame frame_;
  TextScreen text_;
  bool onText_ = true;
  bool cursorVisible_ = false;
  std::deque<Key> pending_;
};

SdlWindow::SdlWindow(WindowOptions options) {
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
  // SDL turns Ctrl-C and SIGTERM into a quit event, so they end the game in
  // order like closing the window (the terminal front end has its own).
  {
    QuietStandardError quiet;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw WindowUnavailable(std::string("no window: ") + SDL_GetError());
  }
  // With no display SDL settles for a window nobody sees, or for the
  // machine's own console (over ssh, someone else's screen); those are for
  // whoever asks for them by name (SDL_VIDEODRIVER, as the tests do).
  const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  const char* asked = std::getenv("SDL_VIDEODRIVER");
  const bool unseen = driver == "offscreen" || driver == "dummy" || driver == "evdev" || driver == "KMSDRM";
  if (unseen && !(asked && *asked)) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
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
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw WindowUnavailable("no window: " + why);
  }
  SDL_SetWindowMinimumSize(window_, 320, 240);
  renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
  if (renderer_ == nullptr) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (renderer_ == nullptr) {
    std::string why = SDL_GetError();
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw WindowUnavailable("no renderer for the window: " + why);
  }
  SDL_StartTextInput();
  window::RenderText(text_, false, frame_);
  Show();
}

SdlWindow::~SdlWindow() {
  SDL_StopTextInput();
  if (texture_) SDL_DestroyTexture(texture_);
  SDL_DestroyRenderer(renderer_);
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

window::Rect SdlWindow::Picture() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return window::PictureRect(w, h);
}

void SdlWindow::Show() {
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
  const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void SdlWindow::Handle(const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT:
      throw InputEnded{};
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_CLOSE) throw InputEnded{};
      if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) Show();
      break;
    case SDL_KEYDOWN:
      if ((e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER) && (e.key.keysym.mod & KMOD_ALT)) {
        if (!e.key.repeat) ToggleFullscreen();
        break;
      }
      if (auto k = window::KeyFromKeyDown(e.key.keysym)) pending_.push_back(*k);
      break;
    case SDL_TEXTINPUT:
      if (SDL_GetModState() & KMOD_ALT) break;  // Alt combinations are the window's, not typing
      for (Key& k : window::KeysFromText(e.text.text)) pending_.push_back(std::move(k));
      break;
    default:
      break;
  }
}

void SdlWindow::Pump(Clock::time_point deadline, bool untilKey) {
  SDL_Event e;
  while (SDL_PollEvent(&e)) Handle(e);
  for (;;) {
    if (untilKey && !pending_.empty()) return;
    const auto left = std::chrono::duration<double, std::milli>(deadline - Clock::now()).count();
    if (left <= 0) return;
    const int ms = deadline == Clock::time_point::max() ? -1 : static_cast<int>(std::ceil(left));
    if (ms < 0 ? SDL_WaitEvent(&e) : SDL_WaitEventTimeout(&e, ms)) {
      Handle(e);
      while (SDL_PollEvent(&e)) Handle(e);
    }
  }
}

std::optional<Key> SdlWindow::NextKey(std::optional<double> timeoutSeconds) {
  if (pending_.empty()) {
    const Clock::time_point deadline =
        timeoutSeconds ? Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                            std::chrono::duration<double>(std::max(0.0, *timeoutSeconds)))
                       : Clock::time_point::max();
    Pump(deadline, true);
  }
  if (pending_.empty()) return std::nullopt;
  Key k = pending_.front();
  pending_.pop_front();
  return k;
}

void SdlWindow::Sleep(double seconds) {
  if (!(seconds > 0)) return;
  Pump(Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds)), false);
}

double SdlWindow::Now() { return TimeOfDaySeconds(); }

window::Frame SdlWindow::ReadBack() {
  window::Frame f;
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
