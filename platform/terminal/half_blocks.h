#pragma once
// A graphics screen as terminal cells, for playing the arcade over ssh: each
// cell shows two pixels of colour one above the other (an upper half block
// in the top colour on the bottom colour), the picture scaled to the
// terminal. A text cell of the picture whose pixels are one glyph of the
// font in two colours shows as that character, so text printed on the
// graphics screen stays text (in a larger terminal, spread out: the
// character in the first of the cells that text cell covers).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/graphics_screen.h"
#include "platform/text_screen.h"

namespace gf::term {

struct BlockPicture {
  int cols = 0, rows = 0;  // the picture's size in terminal cells
  int left = 0, top = 0;   // where it starts in the terminal, from 0
  int scale = 1;           // terminal cells across one text cell of the picture
  std::vector<Cell> cells; // code-page-437 characters in DOS colours, row by row
  const Cell& At(int col, int row) const { return cells[static_cast<std::size_t>(row * cols + col)]; }
};

// The picture for a terminal of `termCols` x `termRows` cells: one text
// cell of the picture per terminal cell, or a whole multiple of that where
// the terminal is larger, centred.
BlockPicture HalfBlocks(const GraphicsScreen& screen, int termCols, int termRows);

// The code of the glyph that `pixels` (the cell's 8 x H colours, row by row)
// show in exactly two colours, with those colours; nullopt when the cell is
// not one glyph. A cell of one colour is not text (it stays blocks).
struct GlyphMatch {
  std::uint8_t code;
  std::uint8_t fg, bg;
};
std::optional<GlyphMatch> MatchGlyph(const Font& font, const std::uint8_t* pixels);

}  // namespace gf::term
