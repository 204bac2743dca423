// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Text on a graphics screen, found again: a text cell whose pixels are one
// glyph of the font in two colours is that character, so a terminal can
// show it as text instead of as blocks.
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>

#include "platform/font.h"

namespace gf::term {

struct GlyphMatch {
  std::uint8_t code;  // code page 437
  std::uint8_t fg, bg;
};

// Whether a glyph found on the picture is shown as its character when one
// text cell covers several terminal cells: then only the first shows it,
// so the glyphs a picture's lines can look like (underscore, bar, box
// drawing, blocks) stay blocks there, and only letters, digits and
// punctuation become text.
bool ShownAsText(std::uint8_t code, bool spread);

class GlyphIndex {
 public:
  explicit GlyphIndex(const Font& font);
  // The glyph that `pixels` (the cell's 8 x H colours, row by row) show in
  // exactly two colours; nullopt when the cell is not one glyph. A cell of
  // one colour is not text, nor are the solid and half blocks (pictures).
  std::optional<GlyphMatch> Match(const std::uint8_t* pixels, int stride) const;

 private:
  int height_;
  std::unordered_map<std::string, std::uint8_t> codes_;  // glyph rows, one byte each, to code
};

}  // namespace gf::term
