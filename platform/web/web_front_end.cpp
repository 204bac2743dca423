// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/web/web_front_end.h"

#include <emscripten.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/cp437.h"
#include "platform/raster.h"

// The page's side of each call is in page/*.js (Module.gf...).
EM_JS(void, gf_web_draw, (const std::uint32_t* rgb, int width, int height, bool graphics), {
  Module.gfDraw(HEAPU32.subarray(rgb >> 2, (rgb >> 2) + width * height), width, height, !!graphics);
});
EM_JS(void, gf_web_screen_text, (const char* utf8), { Module.gfScreenText = UTF8ToString(utf8); });
EM_JS(void, gf_web_key_line, (), { Module.gfKeyLine(Module.gfScreenText.split('\n')[24]); });
EM_JS(int, gf_web_take_key, (), { return Module.gfTakeKey(); });
EM_ASYNC_JS(int, gf_web_wait_key, (double ms), { return await Module.gfWaitKey(ms); });
EM_JS(double, gf_web_now, (), {
  const d = new Date();
  return d.getHours() * 3600 + d.getMinutes() * 60 + d.getSeconds() + d.getMilliseconds() / 1000;
});
EM_JS(void, gf_web_tone, (double hertz, double seconds), { Module.gfTone(hertz, seconds); });
EM_JS(void, gf_web_ended, (), { Module.gfEnded(); });

namespace gf {
namespace {

// What the page's key queue holds: a character as its Unicode code point,
// an extended key as this flag and its scan code.
constexpr int kExtendedFlag = 0x1000000;

std::optional<Key> KeyFromCode(int code) {
  if (code < 0) return std::nullopt;
  if (code & kExtendedFlag) return ExtendedKey(code & 0xFF);
  if (code < 0x20) return Key(1, static_cast<char>(code));  // Enter, Esc, Tab, Backspace
  if (auto c = UnicodeToCp437(static_cast<char32_t>(code))) return Key(1, static_cast<char>(*c));
  return std::nullopt;
}

// The screen's text for the page (tests read it beside the picture).
std::string ScreenText(const TextScreen& screen) {
  std::string out;
  for (int row = 1; row <= kScreenRows; ++row) out += Cp437ToUtf8(screen.RowText(row)) + '\n';
  return out;
}

class WebFrontEnd final : public FrontEnd {
 public:
  void Present(const TextScreen& screen) override {
    text_ = screen;
    onText_ = true;
    DrawText();
    gf_web_screen_text(ScreenText(text_).c_str());
    // The touch F-keys show the key line's labels, kept while it is hidden.
    if (screen.KeyLineShown()) gf_web_key_line();
  }

  void PresentGraphics(const GraphicsScreen& screen) override {
    onText_ = false;
    window::RenderGraphics(screen, frame_);
    gf_web_draw(frame_.rgb.data(), frame_.width, frame_.height, true);
  }

  std::optional<Key> NextKey(std::optional<double> timeoutSeconds) override {
    for (;;) {
      int code = gf_web_take_key();
      if (code < 0) {
        if (timeoutSeconds && *timeoutSeconds <= 0) return std::nullopt;
        code = gf_web_wait_key(timeoutSeconds ? std::max(0.0, *timeoutSeconds) * 1000.0 : -1.0);
        if (code < 0) return std::nullopt;  // the time ran out
      }
      if (auto k = KeyFromCode(code)) return k;
      // A character the PC cannot show is dropped; the wait goes on (its
      // deadline is near enough for the few such keys).
    }
  }

  void Sleep(double seconds) override {
    if (seconds > 0) emscripten_sleep(static_cast<unsigned>(std::lround(seconds * 1000.0)));
  }

  double Now() override { return gf_web_now(); }

  void SetCursorVisible(bool visible) override {
    if (visible == cursorVisible_) return;
    cursorVisible_ = visible;
    if (onText_) DrawText();
  }

  Capabilities Abilities() const override { return {true, true}; }

  void Tone(double hertz, double seconds) override { gf_web_tone(hertz, seconds); }

 private:
  void DrawText() {
    window::RenderText(text_, cursorVisible_, frame_);
    gf_web_draw(frame_.rgb.data(), frame_.width, frame_.height, false);
  }

  window::Frame frame_;
  TextScreen text_;
  bool onText_ = true;
  bool cursorVisible_ = false;
};

}  // namespace

std::unique_ptr<FrontEnd> MakeWebFrontEnd() { return std::make_unique<WebFrontEnd>(); }

void WebGameEnded() { gf_web_ended(); }

}  // namespace gf
