#include "platform/terminal/half_blocks.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <unordered_map>

namespace gf::term {
namespace {

constexpr std::uint8_t kUpperHalf = 0xDF;

// The colour a block of pixels shows: the commonest colour other than black
// when such pixels fill at least an eighth of it (a one-pixel line across
// the block still shows), else black.
int BlockColour(const GraphicsScreen& g, int x0, int y0, int x1, int y1) {
  std::array<int, 16> count{};
  int lit = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      const int c = g.Pixel(x, y);
      if (c > 0) {
        ++count[static_cast<std::size_t>(c)];
        ++lit;
      }
    }
  const int area = std::max((x1 - x0) * (y1 - y0), 1);
  if (lit * 8 < area) return 0;
  return static_cast<int>(std::max_element(count.begin() + 1, count.end()) - count.begin());
}

// Glyph bitmaps (one bit a pixel, row by row) to their codes, for each font.
using GlyphIndex = std::unordered_map<std::string, std::uint8_t>;

std::string Bits(const Font& font, std::uint8_t code) {
  std::string rows;
  for (int y = 0; y < font.Height(); ++y) rows.push_back(static_cast<char>(font.Row(code, y)));
  return rows;
}

const GlyphIndex& IndexFor(const Font& font) {
  static std::unordered_map<const Font*, GlyphIndex> indexes;
  auto [it, fresh] = indexes.try_emplace(&font);
  if (fresh) {
    // Lower codes win where two codes share a drawing (0 and the blank, say).
    for (int code = 255; code >= 1; --code) it->second[Bits(font, static_cast<std::uint8_t>(code))] = static_cast<std::uint8_t>(code);
  }
  return it->second;
}

}  // namespace

std::optional<GlyphMatch> MatchGlyph(const Font& font, const std::uint8_t* pixels) {
  const int h = font.Height();
  int a = pixels[0], b = -1;
  for (int i = 0; i < 8 * h; ++i) {
    if (pixels[i] == a) continue;
    if (b == -1) b = pixels[i];
    else if (pixels[i] != b) return std::nullopt;  // three colours: a picture, not text
  }
  if (b == -1) return std::nullopt;
  const GlyphIndex& index = IndexFor(font);
  // Either colour may be the glyph's; try the pixels of each as the lit ones.
  for (int pass = 0; pass < 2; ++pass) {
    const int fg = pass == 0 ? b : a, bg = pass == 0 ? a : b;
    std::string rows(static_cast<std::size_t>(h), '\0');
    for (int y = 0; y < h; ++y) {
      unsigned char bits = 0;
      for (int x = 0; x < 8; ++x)
        if (pixels[y * 8 + x] == fg) bits |= static_cast<unsigned char>(0x80 >> x);
      rows[static_cast<std::size_t>(y)] = static_cast<char>(bits);
    }
    if (auto it = index.find(rows); it != index.end()) {
      const std::uint8_t code = it->second;
      // Blocks and shades stay blocks: they are pictures, not text.
      if (code == 0xDB || code == 0xDC || code == 0xDD || code == 0xDE || code == kUpperHalf) continue;
      return GlyphMatch{code, static_cast<std::uint8_t>(fg), static_cast<std::uint8_t>(bg)};
    }
  }
  return std::nullopt;
}

BlockPicture HalfBlocks(const GraphicsScreen& g, int termCols, int termRows) {
  BlockPicture p;
  const int textCols = g.Cols(), textRows = GraphicsScreen::kRows;
  p.scale = std::max(1, std::min(termCols / textCols, termRows / textRows));
  p.cols = textCols * p.scale;
  p.rows = textRows * p.scale;
  p.left = std::max(0, (termCols - p.cols) / 2);
  p.top = std::max(0, (termRows - p.rows) / 2);
  p.cells.resize(static_cast<std::size_t>(p.cols * p.rows));
  const int cellH = g.CellHeight();

  // Text first: a text cell that is one glyph shows as that character, in
  // the first of its terminal cells when it has several (the rest in its
  // background), so larger terminals keep text readable too.
  std::vector<std::optional<GlyphMatch>> text(static_cast<std::size_t>(textCols * textRows));
  std::vector<std::uint8_t> glyph(static_cast<std::size_t>(8 * cellH));
  for (int row = 0; row < textRows; ++row)
    for (int col = 0; col < textCols; ++col) {
      for (int y = 0; y < cellH; ++y)
        for (int x = 0; x < 8; ++x)
          glyph[static_cast<std::size_t>(y * 8 + x)] = static_cast<std::uint8_t>(g.Pixel(col * 8 + x, row * cellH + y));
      text[static_cast<std::size_t>(row * textCols + col)] = MatchGlyph(g.TextFont(), glyph.data());
    }

  for (int row = 0; row < p.rows; ++row) {
    for (int col = 0; col < p.cols; ++col) {
      Cell& out = p.cells[static_cast<std::size_t>(row * p.cols + col)];
      if (const auto& m = text[static_cast<std::size_t>((row / p.scale) * textCols + col / p.scale)]) {
        const bool first = col % p.scale == 0 && row % p.scale == (p.scale - 1) / 2;
        out = first ? Cell{m->code, m->fg, m->bg} : Cell{' ', m->bg, m->bg};
        continue;
      }
      // Pixel bounds of the cell's two halves.
      const int x0 = col * g.Width() / p.cols, x1 = (col + 1) * g.Width() / p.cols;
      const int yTop = (2 * row) * g.Height() / (2 * p.rows), yMid = (2 * row + 1) * g.Height() / (2 * p.rows);
      const int yEnd = (2 * row + 2) * g.Height() / (2 * p.rows);
      const int top = BlockColour(g, x0, yTop, x1, yMid), bottom = BlockColour(g, x0, yMid, x1, yEnd);
      out = top == bottom ? Cell{' ', static_cast<std::uint8_t>(top), static_cast<std::uint8_t>(top)}
                          : Cell{kUpperHalf, static_cast<std::uint8_t>(top), static_cast<std::uint8_t>(bottom)};
    }
  }
  return p;
}

}  // namespace gf::term
