// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/raster.h"

#include <algorithm>

#include "platform/font.h"

namespace gf::window {

// Turns text and graphics screens into 0xRRGGBB frames and finds where the 4:3 picture sits in a
// window. Both renderers set the frame's size and resize its buffer before filling it, so one
// Frame can be reused for either kind.
void RenderText(const TextScreen& screen, bool cursorVisible, Frame& out) {
  out.width = kScreenCols * Font::kWidth;
  out.height = kScreenRows * kTextCellHeight;
  out.rgb.resize(static_cast<std::size_t>(out.width * out.height));
  const Font& font = Font8x16();
  for (int row = 1; row <= kScreenRows; ++row) {
    for (int col = 1; col <= kScreenCols; ++col) {
      const Cell& cell = screen.At(row, col);
      const std::uint32_t fg = kVgaPalette[cell.fg & 15], bg = kVgaPalette[cell.bg & 15];
      const bool cursorHere = cursorVisible && row == screen.Row() && col == screen.Col();
      for (int y = 0; y < kTextCellHeight; ++y) {
        std::uint8_t bits = font.Row(cell.ch, y);
        if (cursorHere && y >= kTextCellHeight - 2) bits = 0xFF;
        // Rows and columns count from 1: row 2, column 3 starts at pixel (16, 16), index 16 * 640
        // + 16 = 10256.
        std::uint32_t* px = &out.rgb[static_cast<std::size_t>(((row - 1) * kTextCellHeight + y) * out.width + (col - 1) * Font::kWidth)];
        for (int x = 0; x < Font::kWidth; ++x) px[x] = (bits >> (7 - x)) & 1 ? fg : bg;
      }
    }
  }
}

void RenderGraphics(const GraphicsScreen& screen, Frame& out) {
  out.width = screen.Width();
  out.height = screen.Height();
  out.rgb.resize(static_cast<std::size_t>(out.width * out.height));
  const auto& pixels = screen.Pixels();
  for (std::size_t i = 0; i < pixels.size(); ++i) out.rgb[i] = kVgaPalette[pixels[i] & 15];
}

Rect PictureRect(int windowWidth, int windowHeight) {
  // A 1920 x 1080 window gives min(3, 2) = 2: a 1280 x 960 picture at (320, 60). A smaller window
  // divides to 0, which max raises to 1.
  const int k = std::max(1, std::min(windowWidth / 640, windowHeight / 480));
  Rect r;
  r.w = 640 * k;
  r.h = 480 * k;
  r.x = std::max(0, (windowWidth - r.w) / 2);
  r.y = std::max(0, (windowHeight - r.h) / 2);
  return r;
}

}  // namespace gf::window
