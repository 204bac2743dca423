// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading text back off a graphics screen: each 8-pixel-wide text cell is
// matched against the screen's font, so a test can say what was printed
// where without knowing how glyphs look.
#include <string>

#include "platform/graphics_screen.h"

namespace gf::test {

// The character whose glyph the cell's lit pixels (any colour but 0) show,
// or '?' when none does. A blank cell reads as ' '.
inline char GlyphAt(const GraphicsScreen& g, int row, int col) {
  const Font& font = g.TextFont();
  const int left = (col - 1) * Font::kWidth, top = (row - 1) * g.CellHeight();
  for (int code = 0; code < 256; ++code) {
    bool same = true;
    for (int y = 0; y < g.CellHeight() && same; ++y)
      for (int x = 0; x < Font::kWidth && same; ++x)
        same = font.Lit(static_cast<std::uint8_t>(code), x, y) == (g.Pixel(left + x, top + y) != 0);
    if (same) return code == 0 ? ' ' : static_cast<char>(code);
  }
  return '?';
}

inline std::string GraphicsText(const GraphicsScreen& g, int row, int col, int len) {
  std::string out;
  for (int i = 0; i < len; ++i) out += GlyphAt(g, row, col + i);
  return out;
}

// Pixels of `colour` in the rectangle (inclusive).
inline int CountColour(const GraphicsScreen& g, int colour, int x1 = 0, int y1 = 0, int x2 = 639, int y2 = 349) {
  int n = 0;
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x) n += g.Pixel(x, y) == colour;
  return n;
}

}  // namespace gf::test
