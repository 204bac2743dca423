// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The PC's code-page-437 bitmap fonts, 8 pixels wide: 8 x 8 (the 320 x 200
// screen), 8 x 14 (the 640 x 350 screen) and 8 x 16 (the window's text
// mode). The glyphs come from Debian's VGA console fonts, converted when the
// game is built.
#include <cstdint>

namespace gf {

class Font {
 public:
  constexpr Font(int height, const std::uint8_t* rows) : height_(height), rows_(rows) {}
  static constexpr int kWidth = 8;
  int Height() const { return height_; }
  // Row y of the glyph for `code`: bit 7 is the leftmost pixel.
  std::uint8_t Row(std::uint8_t code, int y) const { return rows_[code * height_ + y]; }
  bool Lit(std::uint8_t code, int x, int y) const { return (Row(code, y) >> (7 - x)) & 1; }

 private:
  int height_;
  const std::uint8_t* rows_;
};

const Font& Font8x8();
const Font& Font8x14();
const Font& Font8x16();

}  // namespace gf
