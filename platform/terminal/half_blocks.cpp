// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/terminal/half_blocks.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "platform/cp437.h"
#include "platform/text_screen.h"

namespace gf::term {
namespace {

// The commonest colour other than black among the pixels of [x0, x1) x
// [y0, y1), or black when none is lit.
int LitColour(const std::uint8_t* pixels, int width, int x0, int y0, int x1, int y1) {
  std::array<int, 16> count{};
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) ++count[pixels[y * width + x] & 15];
  count[0] = 0;
  const auto most = std::max_element(count.begin(), count.end());
  return *most == 0 ? 0 : static_cast<int>(most - count.begin());
}

// The pixel edges of `parts` equal slices of `length` pixels: slice i is
// [Edge(i), Edge(i + 1)), at least one pixel even where slices outnumber pixels.
struct Slices {
  int length, parts;
  int Start(int i) const { return std::min(i * length / parts, length - 1); }
  int End(int i) const { return std::max(Start(i) + 1, std::min((i + 1) * length / parts, length)); }
};

}  // namespace

const GlyphIndex& PictureComposer::IndexFor(const Font& font) {
  if (font_ != &font) {
    index_ = std::make_unique<GlyphIndex>(font);
    font_ = &font;
  }
  return *index_;
}

void PictureComposer::Start(const GraphicsScreen& g, int termCols, int termRows) {
  BlockPicture& p = picture_;
  p.scale = std::max(1, std::min(termCols / kScreenCols, termRows / kScreenRows));
  p.cols = kScreenCols * p.scale;
  p.rows = kScreenRows * p.scale;
  p.left = std::max(0, (termCols - p.cols) / 2);
  p.top = std::max(0, (termRows - p.rows) / 2);
  p.cells.assign(static_cast<std::size_t>(p.cols * p.rows), PictureCell{});
  text_.assign(static_cast<std::size_t>(g.Cols() * GraphicsScreen::kRows), std::nullopt);
}

// The screen scrolled its rows 1-24 up: so do the cells kept, and the rows
// that came in are worked out anew.
void PictureComposer::ScrollBy(int textRows, const GraphicsScreen& g) {
  const auto cols = static_cast<std::size_t>(g.Cols());
  std::move(text_.begin() + static_cast<long>(textRows * cols), text_.begin() + static_cast<long>(kTextRows * cols), text_.begin());
  const auto rowCells = static_cast<std::size_t>(picture_.cols * picture_.scale);
  auto& cells = picture_.cells;
  std::move(cells.begin() + static_cast<long>(textRows * rowCells), cells.begin() + static_cast<long>(kTextRows * rowCells),
            cells.begin());
}

// The text cells whose pixels differ from the shown screen's, whose rows
// 1-24 are `scrolled` text rows further down; the rows a scroll brought in
// are changed throughout. With `rowsKnown`, `g` is the screen composed
// last, and a row it has not drawn on since holds the pixels shown.
std::vector<bool> PictureComposer::ChangedTextCells(const GraphicsScreen& g, int scrolled, bool rowsKnown) const {
  const int cols = g.Cols(), h = g.CellHeight(), w = g.Width();
  const std::uint8_t* now = g.Pixels().data();
  const std::uint8_t* was = shown_->Pixels().data();
  const auto bandSize = static_cast<std::size_t>(h * w);
  std::vector<bool> changed(static_cast<std::size_t>(cols * GraphicsScreen::kRows), false);
  for (int row = 0; row < GraphicsScreen::kRows; ++row) {
    const bool scrolls = row < kTextRows;
    if (scrolls && row >= kTextRows - scrolled) {
      std::fill_n(changed.begin() + row * cols, cols, true);
      continue;
    }
    if (rowsKnown && g.RowDrawn(row) <= seenVersion_) continue;
    const std::uint8_t* band = now + static_cast<std::size_t>(row) * bandSize;
    const std::uint8_t* before = was + static_cast<std::size_t>(scrolls ? row + scrolled : row) * bandSize;
    if (std::memcmp(band, before, bandSize) == 0) continue;
    // A cell's row of pixels is eight bytes: compared as one word, line by
    // line of the band, in the order they lie in memory.
    static_assert(Font::kWidth == sizeof(std::uint64_t));
    for (int y = 0; y < h; ++y) {
      const std::uint8_t* line = band + static_cast<std::size_t>(y * w);
      const std::uint8_t* lineBefore = before + static_cast<std::size_t>(y * w);
      for (int col = 0; col < cols; ++col) {
        std::uint64_t a = 0, b = 0;
        std::memcpy(&a, line + col * Font::kWidth, sizeof a);
        std::memcpy(&b, lineBefore + col * Font::kWidth, sizeof b);
        if (a != b) changed[static_cast<std::size_t>(row * cols + col)] = true;
      }
    }
  }
  return changed;
}

// One cell as blocks: each block's colour by its lit pixels; black (or else
// the commonest) the background, every other block lit in the commonest
// of the other colours, so no lit block goes dark.
PictureCell PictureComposer::Blocks(const GraphicsScreen& g, int col, int row) const {
  const BlockGrid grid = GridOf(style_);
  const Slices across{g.Width(), picture_.cols * grid.across}, down{g.Height(), picture_.rows * grid.down};
  // A dark cell, the commonest kind, is known without counting colours.
  const int x0 = across.Start(col * grid.across), x1 = across.End((col + 1) * grid.across - 1);
  const int y0 = down.Start(row * grid.down), y1 = down.End((row + 1) * grid.down - 1);
  unsigned any = 0;
  for (int y = y0; y < y1; ++y)
    for (const std::uint8_t* px = g.Pixels().data() + y * g.Width() + x0, *end = px + (x1 - x0); px < end; ++px) any |= *px & 15u;
  if (any == 0) return {U' ', 0, 0};
  std::array<int, 8> colour{};
  std::array<int, 16> blocks{};
  for (int j = 0; j < grid.down; ++j)
    for (int i = 0; i < grid.across; ++i) {
      const int sx = col * grid.across + i, sy = row * grid.down + j;
      const int c = LitColour(g.Pixels().data(), g.Width(), across.Start(sx), down.Start(sy), across.End(sx), down.End(sy));
      colour[static_cast<std::size_t>(j * grid.across + i)] = c;
      ++blocks[static_cast<std::size_t>(c)];
    }
  const auto commonest = [&blocks](int except) {
    int best = -1;
    for (int c = 0; c < 16; ++c)
      if (c != except && blocks[static_cast<std::size_t>(c)] > 0 && (best < 0 || blocks[static_cast<std::size_t>(c)] > blocks[static_cast<std::size_t>(best)]))
        best = c;
    return best;
  };
  const int bg = blocks[0] > 0 ? 0 : commonest(-1);
  const int fg = commonest(bg);
  unsigned lit = 0;
  for (int k = 0; k < grid.Count(); ++k)
    if (colour[static_cast<std::size_t>(k)] != bg) lit |= 1u << k;
  const auto dos = [](int c) { return static_cast<std::uint8_t>(c); };
  if (lit == 0) return {U' ', dos(bg), dos(bg)};
  if (lit == (1u << grid.Count()) - 1) return {U' ', dos(fg), dos(fg)};
  if (style_ == BlockStyle::Half && lit == 2) return {BlockCharacter(style_, 1), dos(bg), dos(fg)};
  return {BlockCharacter(style_, lit), dos(fg), dos(bg)};
}

const BlockPicture& PictureComposer::Compose(const GraphicsScreen& g, int termCols, int termRows) {
  const int scale = std::max(1, std::min(termCols / kScreenCols, termRows / kScreenRows));
  const bool sameFrame = shown_ && shown_->Mode() == g.Mode() && picture_.scale == scale &&
                         picture_.left == std::max(0, (termCols - kScreenCols * scale) / 2) &&
                         picture_.top == std::max(0, (termRows - kScreenRows * scale) / 2);
  const std::uint64_t scrolled = sameFrame ? g.Scrolls() - shown_->Scrolls() : 0;
  const bool anew = !sameFrame || g.Scrolls() < shown_->Scrolls() || scrolled >= static_cast<std::uint64_t>(kTextRows);
  std::vector<bool> changed;
  if (anew) {
    Start(g, termCols, termRows);
    changed.assign(static_cast<std::size_t>(g.Cols() * GraphicsScreen::kRows), true);
  } else {
    if (scrolled > 0) ScrollBy(static_cast<int>(scrolled), g);
    changed = ChangedTextCells(g, static_cast<int>(scrolled), seen_ == &g && g.Version() >= seenVersion_);
  }

  const int textCols = g.Cols(), cellH = g.CellHeight();
  const GlyphIndex& index = IndexFor(g.TextFont());
  const bool spread = picture_.cols > textCols;
  for (std::size_t i = 0; i < changed.size(); ++i)
    if (changed[i]) {
      const int row = static_cast<int>(i) / textCols, col = static_cast<int>(i) % textCols;
      text_[i] = index.Match(g.Pixels().data() + row * cellH * g.Width() + col * Font::kWidth, g.Width());
      if (text_[i] && !ShownAsText(text_[i]->code, spread)) text_[i].reset();
    }

  // Each text cell covers a whole block of terminal cells; those of the
  // unchanged text cells, most of them in a frame, are left alone.
  BlockPicture& p = picture_;
  const int across = p.cols / textCols, down = p.rows / GraphicsScreen::kRows;  // terminal cells per text cell
  for (std::size_t i = 0; i < changed.size(); ++i) {
    if (!changed[i]) continue;
    const int textRow = static_cast<int>(i) / textCols, textCol = static_cast<int>(i) % textCols;
    const auto& m = text_[i];
    for (int row = textRow * down; row < (textRow + 1) * down; ++row)
      for (int col = textCol * across; col < (textCol + 1) * across; ++col) {
        if (m) {
          const bool first = col % across == 0 && row % down == (down - 1) / 2;
          p.At(col, row) = first ? PictureCell{Cp437ToUnicode(m->code), m->fg, m->bg} : PictureCell{U' ', m->bg, m->bg};
        } else {
          p.At(col, row) = Blocks(g, col, row);
        }
      }
  }
  if (Shown() != &g) shown_ = g;
  seen_ = &g;
  seenVersion_ = g.Version();
  return p;
}

BlockPicture HalfBlocks(const GraphicsScreen& screen, int termCols, int termRows, BlockStyle style) {
  PictureComposer composer(style);
  return composer.Compose(screen, termCols, termRows);
}

}  // namespace gf::term
