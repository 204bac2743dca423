// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A block picture written to the terminal as its own escape sequences, in
// one buffer a frame. An arcade frame changes a few cells and scrolls the
// rest: going through curses cost more than the game itself (its copy of
// the screen, its search for the cheapest moves), so the picture keeps its
// own copy of what the terminal shows and writes only the cells that differ,
// with the sequences the terminal's description gives.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/terminal/colour_map.h"
#include "platform/terminal/half_blocks.h"

namespace gf::term {

// The terminal's sequences, as its description names them.
struct PictureSequences {
  std::function<std::string(int row, int col)> moveTo;           // cup, from 0
  std::function<std::string(int colour)> foreground, background;  // setaf, setab
  std::function<std::string(int top, int bottom)> scrollRegion;  // csr; empty: none
  std::function<std::string(int count)> moveRight;               // cuf; empty: none
  std::function<std::string(int count)> eraseChars;              // ech, the cursor staying; empty: none
  std::string normal;    // sgr0 and op: plain text in the terminal's own colours
  std::string bold, reverse;
  std::string clear;     // clear: the whole screen blank, the cursor home
  std::string scrollUp;  // ind: at the bottom of the region, one line up
  bool erasesInBackground = false;  // bce: lines scrolled in take the current background
  bool lastCellScrolls = false;     // am without xenl: the bottom-right cell scrolls the screen
  bool CanScroll() const { return scrollRegion && !scrollUp.empty(); }
};

class PictureWriter {
 public:
  PictureWriter(PictureSequences sequences, ColourMode mode, bool utf8);

  // Appends to `out` what turns the terminal from the picture written last
  // into `next`, on a terminal of `termCols` x `termRows`; the screen
  // scrolled `scrolled` text rows since, which the terminal scrolls itself.
  // It ends in plain attributes, as curses leaves the terminal.
  void Write(const BlockPicture& next, std::uint64_t scrolled, int termCols, int termRows, std::string& out);
  // The terminal no longer shows the last picture (curses drew on it, or it
  // was resized): the next one is written whole, on a cleared screen.
  void Forget();

 private:
  struct Look {
    int fg = -1, bg = -1;  // the terminal's colours; -1 its own
    bool bold = false, reverse = false;
    bool operator==(const Look&) const = default;
  };
  void SetLook(const Look& look, std::string& out);
  void MoveTo(int row, int col, std::string& out);
  const std::string& Placement(int row, int col);  // cup
  int BlankRun(const BlockPicture& next, int col, int row) const;
  const std::string& Counted(std::vector<std::string>& cache, const std::function<std::string(int)>& make, int count);
  void Scroll(int top, int rows, int by, int termRows, std::string& out);
  const std::string& Foreground(int colour);
  const std::string& Background(int colour);
  const std::string& ScrollRegion(int top, int bottom);

  PictureSequences seq_;
  bool utf8_;
  std::array<Look, 256> looks_{};  // by DOS foreground * 16 + background
  // The sequences are worked out once each: terminfo's parameters cost
  // more than the rest of a frame's writing.
  std::array<std::optional<std::string>, 256> fgs_, bgs_;
  std::vector<std::string> moves_;  // by terminal row * termCols_ + column; empty: not yet
  int termCols_ = 0, termRows_ = 0;
  std::vector<std::pair<std::pair<int, int>, std::string>> regions_;
  std::vector<std::string> rights_, erases_;  // by count
  BlockPicture shown_;  // the cells as the terminal has them
  std::optional<Look> current_;  // nullopt: not known
  int cursorRow_ = -1, cursorCol_ = -1;  // -1: not known
};

}  // namespace gf::term
