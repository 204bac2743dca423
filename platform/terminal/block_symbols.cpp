// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/terminal/block_symbols.h"

#include <array>

namespace gf::term {
namespace {

// Quadrants by lit bits: 1 top left, 2 top right, 4 bottom left, 8 bottom right.
constexpr std::array<char32_t, 16> kQuadrants = {
    U' ',      U'\u2598', U'\u259D', U'\u2580', U'\u2596', U'\u258C', U'\u259E', U'\u259B',
    U'\u2597', U'\u259A', U'\u2590', U'\u259C', U'\u2584', U'\u2599', U'\u259F', U'\u2588',
};

// Sextants are numbered row by row; the block of U+1FB00 leaves out the four
// that older blocks already draw (blank, full, left and right half).
constexpr unsigned kLeftColumn = 1 | 4 | 16, kRightColumn = 2 | 8 | 32, kAllSix = 63;

char32_t Sextant(unsigned lit) {
  if (lit == 0) return U' ';
  if (lit == kAllSix) return U'\u2588';
  if (lit == kLeftColumn) return U'\u258C';
  if (lit == kRightColumn) return U'\u2590';
  const unsigned skipped = 1 + (lit > kLeftColumn) + (lit > kRightColumn);
  return static_cast<char32_t>(0x1FB00 + lit - skipped);
}

// Braille numbers its dots down the left column first, the bottom row last.
char32_t Braille(unsigned lit) {
  constexpr std::array<unsigned, 8> kDot = {0x01, 0x08, 0x02, 0x10, 0x04, 0x20, 0x40, 0x80};
  unsigned dots = 0;
  for (unsigned i = 0; i < kDot.size(); ++i)
    if (lit & (1u << i)) dots |= kDot[i];
  return static_cast<char32_t>(0x2800 + dots);
}

}  // namespace

BlockGrid GridOf(BlockStyle style) {
  switch (style) {
    case BlockStyle::Half: return {1, 2};
    case BlockStyle::Quadrant: return {2, 2};
    case BlockStyle::Sextant: return {2, 3};
    case BlockStyle::Braille: return {2, 4};
  }
  return {1, 2};
}

char32_t BlockCharacter(BlockStyle style, unsigned lit) {
  switch (style) {
    case BlockStyle::Half: return lit == 0 ? U' ' : lit == 3 ? U'\u2588' : U'\u2580';
    case BlockStyle::Quadrant: return kQuadrants[lit & 15];
    case BlockStyle::Sextant: return Sextant(lit & kAllSix);
    case BlockStyle::Braille: return Braille(lit & 255);
  }
  return U' ';
}

std::optional<BlockStyle> BlockStyleNamed(std::string_view name) {
  if (name == "half") return BlockStyle::Half;
  if (name == "quadrants") return BlockStyle::Quadrant;
  if (name == "sextants") return BlockStyle::Sextant;
  if (name == "braille") return BlockStyle::Braille;
  return std::nullopt;
}

BlockStyle ChooseBlockStyle(std::optional<std::string_view> setting, bool utf8, BlockDrawing drawing) {
  if (!utf8) return BlockStyle::Half;
  if (setting)
    if (auto named = BlockStyleNamed(*setting)) return *named;
  switch (drawing) {
    case BlockDrawing::Sextants: return BlockStyle::Sextant;
    case BlockDrawing::Quadrants: return BlockStyle::Quadrant;
    case BlockDrawing::Unknown: break;
  }
  return BlockStyle::Half;
}

}  // namespace gf::term
