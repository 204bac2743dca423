// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The block characters a terminal cell can show a few pixels with: the cell
// split into a grid of sub-blocks, each lit in the cell's foreground colour
// or left in its background colour. Finer grids read better where the
// terminal's font has them.
#include <cstdint>
#include <optional>
#include <string_view>

namespace gf::term {

enum class BlockStyle {
  Half,      // 1 x 2: upper and lower half blocks, in every font
  Quadrant,  // 2 x 2: the quadrant blocks
  Sextant,   // 2 x 3: the legacy-computing sextants
  Braille,   // 2 x 4: braille dots, for line art
};

struct BlockGrid {
  int across, down;
  int Count() const { return across * down; }
};
BlockGrid GridOf(BlockStyle style);

// The character that lights the sub-blocks set in `lit` (bit i = sub-block
// i, row by row from the top left); 0 (nothing lit) is the blank. A half
// style shows only the upper half block, the lower half by swapping the
// colours, so every cell of it is drawn with one character.
char32_t BlockCharacter(BlockStyle style, unsigned lit);

// A style named by the player ("half", "quadrants", "sextants", "braille").
std::optional<BlockStyle> BlockStyleNamed(std::string_view name);

// What is known of the terminal's own drawing of block characters: some
// terminals draw them themselves, so no font can lack them.
enum class BlockDrawing {
  Unknown,    // the font's, which may have only the half blocks
  Quadrants,  // the terminal draws the quadrants
  Sextants,   // and the sextants
};

// The style to draw pictures with: the player's setting (GFHIKE_BLOCKS)
// where it names one, else the finest the terminal is known to draw; half
// blocks outside UTF-8, which has no other blocks.
BlockStyle ChooseBlockStyle(std::optional<std::string_view> setting, bool utf8, BlockDrawing drawing);

}  // namespace gf::term
