// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the window shows, as pixels: the text screen through the 8 x 16 font
// and the graphics screens pixel for pixel, in the VGA palette; and where in
// the window the 4:3 picture goes. Pure code, so tests need no display.
#include <array>
#include <cstdint>
#include <vector>

#include "platform/graphics_screen.h"
#include "platform/text_screen.h"
#include "platform/vga_palette.h"

namespace gf::window {

struct Frame {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> rgb;  // 0xRRGGBB, row by row
  std::uint32_t At(int x, int y) const { return rgb[static_cast<std::size_t>(y * width + x)]; }
};

inline constexpr int kTextCellHeight = 16;

// 640 x 400: 80 x 25 cells of 8 x 16; the cursor, when shown, is an
// underline in its cell's colour.
void RenderText(const TextScreen& screen, bool cursorVisible, Frame& out);
void RenderGraphics(const GraphicsScreen& screen, Frame& out);

struct Rect {
  int x = 0, y = 0, w = 0, h = 0;
  bool operator==(const Rect&) const = default;
};

// Where the picture goes in a window of the given size: 4:3, as wide as a
// whole multiple of 640 pixels allows (each picture pixel then covers whole
// window pixels across), centred, the rest black. It is never drawn below
// 640 x 480: a window smaller than that (there is a minimum size, but
// without a window manager nobody keeps to it) shows what fits of it, from
// the top left.
Rect PictureRect(int windowWidth, int windowHeight);

}  // namespace gf::window
