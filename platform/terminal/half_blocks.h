// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A graphics screen as terminal cells, for playing the arcade over ssh.
// Every graphics screen fills the terminal as the text screen does (the
// PC's monitor showed 320 x 200, 640 x 350 and 80 x 25 text on the same
// glass): one text cell of the 640 x 350 screen, or half of one of the
// 320 x 200 screen, per terminal cell at 80 x 25, and a whole multiple of
// that where the terminal is larger, centred. Each cell shows a small grid
// of blocks (two halves, or finer), a block lit when any of its pixels is,
// in the colour most of its lit pixels have, so thin lines and small
// sprites survive the scaling. A text cell of the picture whose pixels are
// one glyph of the font in two colours shows as that character, so text
// printed on the graphics screen stays text (spread out where a text cell
// covers several terminal cells: the character in the first of them).
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/graphics_screen.h"
#include "platform/terminal/block_symbols.h"
#include "platform/terminal/glyph_match.h"

namespace gf::term {

struct PictureCell {
  char32_t ch = U' ';  // Unicode
  std::uint8_t fg = 0, bg = 0;  // DOS colours
  bool operator==(const PictureCell&) const = default;
};

struct BlockPicture {
  int cols = 0, rows = 0;  // the picture's size in terminal cells
  int left = 0, top = 0;   // where it starts in the terminal, from 0
  int scale = 1;           // the picture's size over 80 x 25
  std::vector<PictureCell> cells;  // row by row
  const PictureCell& At(int col, int row) const { return cells[static_cast<std::size_t>(row * cols + col)]; }
  PictureCell& At(int col, int row) { return cells[static_cast<std::size_t>(row * cols + col)]; }
};

// Keeps the last picture and the screen it came from, so that a new frame
// works out only the cells whose pixels changed (after moving the rest by
// the rows the screen scrolled): an arcade frame changes a few of them.
// Rows the screen says were not drawn on are not even compared: a screen
// composed again at the same place is taken for the same one, drawn on
// since, so one put in its place must count its versions on from the old
// one's (as the machine's new screens do).
class PictureComposer {
 public:
  explicit PictureComposer(BlockStyle style = BlockStyle::Half) : style_(style) {}

  // `screen` may be Shown() itself, to work the picture out for a new size.
  const BlockPicture& Compose(const GraphicsScreen& screen, int termCols, int termRows);
  BlockStyle Style() const { return style_; }
  // The screen the last picture shows; nullptr before the first.
  const GraphicsScreen* Shown() const { return shown_ ? &*shown_ : nullptr; }

 private:
  void Start(const GraphicsScreen& screen, int termCols, int termRows);
  void ScrollBy(int textRows, const GraphicsScreen& screen);
  std::vector<bool> ChangedTextCells(const GraphicsScreen& screen, int scrolled, bool rowsKnown) const;
  PictureCell Blocks(const GraphicsScreen& screen, int col, int row) const;
  const GlyphIndex& IndexFor(const Font& font);

  BlockStyle style_;
  BlockPicture picture_;
  // The one copy of the pixels kept: compared row by row, shifted by the
  // rows scrolled, rather than moved or copied twice a frame.
  std::optional<GraphicsScreen> shown_;
  // The screen last composed and its version then: while it is the one
  // composed again, its rows not drawn on since need no comparing.
  const GraphicsScreen* seen_ = nullptr;
  std::uint64_t seenVersion_ = 0;
  std::vector<std::optional<GlyphMatch>> text_;  // per text cell of the screen
  const Font* font_ = nullptr;
  std::unique_ptr<GlyphIndex> index_;
};

// The picture for a terminal of `termCols` x `termRows` cells, worked out whole.
BlockPicture HalfBlocks(const GraphicsScreen& screen, int termCols, int termRows, BlockStyle style = BlockStyle::Half);

}  // namespace gf::term
