// SPDX-License-Identifier: GPL-3.0-or-later
// Bench tool: the time the window takes to present one frame (the text
// screen through the font, a 640 x 350 graphics screen), averaged over a
// few hundred frames that each differ from the last. Used by bench/graphics.sh.
#include <chrono>
#include <cstdio>
#include <exception>

#include "platform/window/window_front_end.h"

int main() {
  try {
    auto front = gf::MakeWindowFrontEnd(gf::WindowOptions{1});
    using Clock = std::chrono::steady_clock;
    constexpr int kFrames = 300;
    gf::TextScreen text;
    auto start = Clock::now();
    for (int i = 0; i < kFrames; ++i) {
      text.Locate(1 + i % 24, 1);
      text.Colour(i % 16, (i / 16) % 8);
      text.Print("Goofhike II: the same line, again and again, in another colour every frame.");
      front->Present(text);
    }
    const double textMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count() / kFrames;
    gf::GraphicsScreen g;
    start = Clock::now();
    for (int i = 0; i < kFrames; ++i) {
      g.FilledBox(i % 600, 100, i % 600 + 40, 140, 1 + i % 15);
      g.Locate(24, 1);
      g.Print("", true);
      front->PresentGraphics(g);
    }
    const double graphicsMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count() / kFrames;
    std::printf("window_present_text_ms %.2f\nwindow_present_graphics_ms %.2f\n", textMs, graphicsMs);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "window_bench: %s\n", e.what());
    return 1;
  }
  return 0;
}
