// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/terminal/picture_writer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "platform/random.h"
#include "platform/text_screen.h"
#include "platform/utf8.h"

namespace gf::term {
namespace {

// Sequences a model terminal below can read back: <M row,col>, <F n>, <B n>,
// <N> (plain), <b>, <r>, <C> (clear), <R top,bottom>, <I> (one line up),
// <c n> (n cells right) and <X n> (n cells erased, the cursor staying).
PictureSequences ModelSequences(bool bce, bool lastCellScrolls, bool moves) {
  PictureSequences s;
  s.moveTo = [](int row, int col) { return "<M" + std::to_string(row) + "," + std::to_string(col) + ">"; };
  s.foreground = [](int c) { return "<F" + std::to_string(c) + ">"; };
  s.background = [](int c) { return "<B" + std::to_string(c) + ">"; };
  s.scrollRegion = [](int top, int bottom) { return "<R" + std::to_string(top) + "," + std::to_string(bottom) + ">"; };
  s.normal = "<N>";
  s.bold = "<b>";
  s.reverse = "<r>";
  s.clear = "<C>";
  s.scrollUp = "<I>";
  if (moves) {
    s.moveRight = [](int n) { return "<c" + std::to_string(n) + ">"; };
    s.eraseChars = [](int n) { return "<X" + std::to_string(n) + ">"; };
  }
  s.erasesInBackground = bce;
  s.lastCellScrolls = lastCellScrolls;
  return s;
}

struct Look {
  int fg = -1, bg = -1;
  bool bold = false, reverse = false;
  bool operator==(const Look&) const = default;
};

struct ModelCell {
  char32_t ch = U'?';  // what a terminal showed before the game
  Look look{7, 7, true, true};
};

// A terminal as the sequences above drive it, strict where a real one would
// go wrong: the cursor is placed before anything is written after a new
// scroll region, and the bottom-right cell must not be written where that
// scrolls the screen.
class ModelTerminal {
 public:
  ModelTerminal(int cols, int rows, bool bce, bool lastCellScrolls)
      : cols_(cols), rows_(rows), bce_(bce), lastCellScrolls_(lastCellScrolls), cells_(static_cast<std::size_t>(cols * rows)) {}

  void Feed(const std::string& bytes) {
    for (const char32_t ch : DecodeUtf8(bytes)) {
      if (!sequence_.empty() || ch == U'<') {
        sequence_ += ch;
        if (ch == U'>') Apply();
        continue;
      }
      ASSERT_GE(row_, 0) << "a character written where the cursor is not known";
      ASSERT_LT(col_, cols_);
      ASSERT_FALSE(lastCellScrolls_ && row_ == rows_ - 1 && col_ == cols_ - 1) << "the bottom-right cell scrolled the screen";
      At(col_, row_) = {ch, look_};
      if (++col_ == cols_) row_ = -1;  // the wrap that differs between terminals
    }
  }
  const ModelCell& Shown(int col, int row) const { return cells_[static_cast<std::size_t>(row * cols_ + col)]; }
  const Look& CurrentLook() const { return look_; }

 private:
  ModelCell& At(int col, int row) { return cells_[static_cast<std::size_t>(row * cols_ + col)]; }
  std::pair<int, int> Numbers() const {
    const auto comma = sequence_.find(U',');
    const auto text = [&](std::size_t from, std::size_t to) {
      std::string s;
      for (std::size_t i = from; i < to; ++i) s += static_cast<char>(sequence_[i]);
      return std::stoi(s);
    };
    if (comma == std::u32string::npos) return {text(2, sequence_.size() - 1), 0};
    return {text(2, comma), text(comma + 1, sequence_.size() - 1)};
  }
  ModelCell Erased() const { return {U' ', bce_ ? Look{-1, look_.bg, false, false} : Look{}}; }
  void Apply() {
    const char32_t kind = sequence_[1];
    switch (kind) {
      case U'M': std::tie(row_, col_) = Numbers(); break;
      case U'c':
        ASSERT_GE(row_, 0) << "a move right from where the cursor is not known";
        col_ += Numbers().first;
        ASSERT_LT(col_, cols_);
        break;
      case U'X':
        ASSERT_GE(row_, 0) << "an erase where the cursor is not known";
        for (int c = col_; c < std::min(cols_, col_ + Numbers().first); ++c) At(c, row_) = Erased();
        break;
      case U'F': look_.fg = Numbers().first; break;
      case U'B': look_.bg = Numbers().first; break;
      case U'N': look_ = Look{}; break;
      case U'b': look_.bold = true; break;
      case U'r': look_.reverse = true; break;
      case U'C':
        for (ModelCell& c : cells_) c = {U' ', Look{}};
        row_ = col_ = 0;
        break;
      case U'R':
        std::tie(top_, bottom_) = Numbers();
        row_ = col_ = -1;
        break;
      case U'I':
        ASSERT_EQ(row_, bottom_) << "a line up away from the bottom of the region";
        for (int r = top_; r < bottom_; ++r)
          for (int c = 0; c < cols_; ++c) At(c, r) = At(c, r + 1);
        for (int c = 0; c < cols_; ++c) At(c, bottom_) = Erased();
        break;
      default: FAIL() << "no such sequence";
    }
    sequence_.clear();
  }

  int cols_, rows_;
  bool bce_, lastCellScrolls_;
  std::vector<ModelCell> cells_;
  std::u32string sequence_;
  int row_ = -1, col_ = -1;
  int top_ = 0, bottom_ = 0;
  Look look_{3, 5, true, false};  // whatever the terminal had
};

struct WriterCase {
  const char* name;
  ColourMode mode;
  bool bce, lastCellScrolls;
  int cols, rows;  // the terminal
  bool moves = true;  // it moves right and erases cells
};
void PrintTo(const WriterCase& c, std::ostream* os) { *os << c.name; }

class PictureWriterTest : public ::testing::TestWithParam<WriterCase> {};

// Frames of blocks, text and blanks, some scrolled by a text row or two,
// each written over the last: after every one the terminal shows that
// frame's picture, in plain attributes as curses expects it.
TEST_P(PictureWriterTest, EveryFrameWrittenOverTheLastShowsThatFrame) {
  const WriterCase& c = GetParam();
  const int scale = std::min(c.cols / kScreenCols, c.rows / kScreenRows);
  BlockPicture picture;
  picture.scale = scale;
  picture.cols = kScreenCols * scale;
  picture.rows = kScreenRows * scale;
  picture.left = (c.cols - picture.cols) / 2;
  picture.top = (c.rows - picture.rows) / 2;
  picture.cells.assign(static_cast<std::size_t>(picture.cols * picture.rows), PictureCell{U' ', 0, 0});
  Random random(11);
  constexpr std::array<char32_t, 5> kChars = {U' ', U'\u2580', U'A', U'\u259E', U'.'};
  const auto anyCell = [&] {
    const bool dark = random.Between(0, 2) == 0;
    return PictureCell{kChars[static_cast<std::size_t>(random.Between(0, 4))], static_cast<std::uint8_t>(random.Between(0, 15)),
                       static_cast<std::uint8_t>(dark ? 0 : random.Between(0, 15))};
  };
  // Stretches of blanks of one background (and any foreground), as a
  // sprite leaves behind or a dark sky is.
  const auto blanks = [&] {
    const int row = random.Between(0, picture.rows - 1), from = random.Between(0, picture.cols - 1);
    const auto bg = static_cast<std::uint8_t>(random.Between(0, 1) ? 0 : random.Between(0, 15));
    for (int col = from; col < std::min(picture.cols, from + random.Between(2, 40)); ++col)
      picture.At(col, row) = {U' ', static_cast<std::uint8_t>(random.Between(0, 15)), bg};
  };
  for (PictureCell& cell : picture.cells) cell = anyCell();
  for (int n = 0; n < 30; ++n) blanks();

  PictureWriter writer(ModelSequences(c.bce, c.lastCellScrolls, c.moves), c.mode, true);
  ModelTerminal terminal(c.cols, c.rows, c.bce, c.lastCellScrolls);
  for (int frame = 0; frame < 12; ++frame) {
    std::uint64_t scrolled = 0;
    if (frame > 0) {
      scrolled = static_cast<std::uint64_t>(frame % 4 == 1 ? 1 : frame % 4 == 3 ? 2 : 0);
      const int by = static_cast<int>(scrolled) * scale, scrolling = kTextRows * scale;
      for (int row = 0; row < scrolling; ++row)
        for (int col = 0; col < picture.cols; ++col)
          picture.At(col, row) = row + by < scrolling ? picture.At(col, row + by) : PictureCell{U' ', 0, 0};
      for (int n = 0; n < 40; ++n) picture.At(random.Between(0, picture.cols - 1), random.Between(0, picture.rows - 1)) = anyCell();
      for (int n = 0; n < 5; ++n) blanks();
    }
    if (frame == 6) writer.Forget();  // curses drew meanwhile
    std::string bytes;
    writer.Write(picture, scrolled, c.cols, c.rows, bytes);
    terminal.Feed(bytes);
    if (::testing::Test::HasFatalFailure()) return;
    EXPECT_EQ(terminal.CurrentLook(), Look{}) << "frame " << frame;
    for (int row = 0; row < picture.rows; ++row)
      for (int col = 0; col < picture.cols; ++col) {
        const int termCol = picture.left + col, termRow = picture.top + row;
        if (c.lastCellScrolls && termRow == c.rows - 1 && termCol == c.cols - 1) continue;
        const PictureCell& want = picture.At(col, row);
        const ModelCell& got = terminal.Shown(termCol, termRow);
        const CellLook look = LookFor(want.fg, want.bg, c.mode);
        const bool blank = want.ch == U' ' && got.ch == U' ';
        // A blank shows only its background (and its reverse video, in mono).
        const bool same = blank ? got.look.bg == look.bg && got.look.reverse == look.reverse
                                : got.ch == want.ch && got.look == Look{look.fg, look.bg, look.bold, look.reverse};
        ASSERT_TRUE(same) << "frame " << frame << ", row " << row << ", column " << col;
      }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Terminals, PictureWriterTest,
    ::testing::Values(WriterCase{"sixteen colours, erasing in the background", ColourMode::kSixteen, true, false, 80, 25},
                      WriterCase{"sixteen colours, erasing in its own", ColourMode::kSixteen, false, false, 80, 25},
                      WriterCase{"eight colours and bold", ColourMode::kEight, true, false, 80, 25},
                      WriterCase{"no colours, reverse video", ColourMode::kMono, false, false, 80, 25},
                      WriterCase{"the last cell scrolls", ColourMode::kSixteen, true, true, 80, 25},
                      WriterCase{"twice as large, with a margin", ColourMode::kCube, true, false, 163, 52},
                      WriterCase{"no moves right nor erasing", ColourMode::kSixteen, true, false, 80, 25, false}));

}  // namespace
}  // namespace gf::term
