// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/terminal/picture_writer.h"

#include <algorithm>
#include <utility>

#include "platform/cp437.h"
#include "platform/text_screen.h"
#include "platform/utf8.h"

namespace gf::term {
namespace {

// A cell the terminal may show anything in: it differs from every picture cell.
constexpr PictureCell kUnknown{0, 255, 255};

}  // namespace

PictureWriter::PictureWriter(PictureSequences sequences, ColourMode mode, bool utf8) : seq_(std::move(sequences)), utf8_(utf8) {
  for (int fg = 0; fg < 16; ++fg)
    for (int bg = 0; bg < 16; ++bg) {
      const CellLook l = LookFor(fg, bg, mode);
      looks_[static_cast<std::size_t>(fg * 16 + bg)] = {l.fg, l.bg, l.bold, l.reverse};
    }
}

void PictureWriter::Forget() {
  shown_ = {};
  current_.reset();
  cursorRow_ = cursorCol_ = -1;
}

const std::string& PictureWriter::Foreground(int colour) {
  auto& s = fgs_[static_cast<std::size_t>(colour & 255)];
  if (!s) s = seq_.foreground ? seq_.foreground(colour) : std::string();
  return *s;
}

const std::string& PictureWriter::Background(int colour) {
  auto& s = bgs_[static_cast<std::size_t>(colour & 255)];
  if (!s) s = seq_.background ? seq_.background(colour) : std::string();
  return *s;
}

// Only what differs is sent; an attribute is turned off, or a colour given
// back to the terminal, only by starting again from plain.
void PictureWriter::SetLook(const Look& look, std::string& out) {
  if (current_ && *current_ == look) return;
  const bool fromPlain = !current_ || (current_->bold && !look.bold) || (current_->reverse && !look.reverse) ||
                         (current_->fg >= 0 && look.fg < 0) || (current_->bg >= 0 && look.bg < 0);
  if (fromPlain) {
    out += seq_.normal;
    current_ = Look{};
  }
  if (look.bold && !current_->bold) out += seq_.bold;
  if (look.reverse && !current_->reverse) out += seq_.reverse;
  if (look.fg >= 0 && look.fg != current_->fg) out += Foreground(look.fg);
  if (look.bg >= 0 && look.bg != current_->bg) out += Background(look.bg);
  current_ = look;
}

const std::string& PictureWriter::ScrollRegion(int top, int bottom) {
  for (const auto& [rows, s] : regions_)
    if (rows == std::pair{top, bottom}) return s;
  return regions_.emplace_back(std::pair{top, bottom}, seq_.scrollRegion(top, bottom)).second;
}

const std::string& PictureWriter::Counted(std::vector<std::string>& cache, const std::function<std::string(int)>& make,
                                          int count) {
  if (cache.size() <= static_cast<std::size_t>(count)) cache.resize(static_cast<std::size_t>(count) + 1);
  std::string& s = cache[static_cast<std::size_t>(count)];
  if (s.empty() && make) s = make(count);
  return s;
}

const std::string& PictureWriter::Placement(int row, int col) {
  std::string& move = moves_[static_cast<std::size_t>(row * termCols_ + col)];
  if (move.empty()) move = seq_.moveTo(row, col);
  return move;
}

// The shorter of placing the cursor and moving it right along its row.
void PictureWriter::MoveTo(int row, int col, std::string& out) {
  if (row == cursorRow_ && col == cursorCol_) return;
  const std::string& move = Placement(row, col);
  const std::string* shortest = &move;
  if (row == cursorRow_ && col > cursorCol_ && seq_.moveRight) {
    const std::string& right = Counted(rights_, seq_.moveRight, col - cursorCol_);
    if (!right.empty() && right.size() < move.size()) shortest = &right;
  }
  out += *shortest;
  cursorRow_ = row;
  cursorCol_ = col;
}

// Rows [top, top + rows) move up `by` lines; the lines that come in are
// blank in the background then set, which on a terminal that erases in it
// is the picture's black, so they need no drawing where the picture is dark.
void PictureWriter::Scroll(int top, int rows, int by, int termRows, std::string& out) {
  const bool blackComesIn = seq_.erasesInBackground && looks_[0].bg >= 0;
  SetLook(blackComesIn ? looks_[0] : Look{}, out);
  out += ScrollRegion(top, top + rows - 1);
  cursorRow_ = cursorCol_ = -1;  // where a new region leaves it differs between terminals
  MoveTo(top + rows - 1, 0, out);
  for (int i = 0; i < by; ++i) out += seq_.scrollUp;
  out += ScrollRegion(0, termRows - 1);
  cursorRow_ = cursorCol_ = -1;

  auto& cells = shown_.cells;
  const auto width = static_cast<std::size_t>(shown_.cols);
  std::copy(cells.begin() + static_cast<long>(by * width), cells.begin() + static_cast<long>(rows * width), cells.begin());
  std::fill(cells.begin() + static_cast<long>((rows - by) * width), cells.begin() + static_cast<long>(rows * width),
            blackComesIn ? PictureCell{U' ', 0, 0} : kUnknown);
}

// How many cells from (col, row) on are blanks of one background, which a
// terminal that erases in the background can erase at once: 0 where it
// cannot, or the cell is no blank.
int PictureWriter::BlankRun(const BlockPicture& next, int col, int row) const {
  if (!seq_.erasesInBackground || !seq_.eraseChars) return 0;
  const auto blankBackground = [&](const PictureCell& c) {
    const Look& look = looks_[static_cast<std::size_t>((c.fg & 15) * 16 + (c.bg & 15))];
    return c.ch == U' ' && !look.reverse && look.bg >= 0 ? look.bg : -1;
  };
  const int bg = blankBackground(next.At(col, row));
  if (bg < 0) return 0;
  int end = col + 1;
  while (end < next.cols && blankBackground(next.At(end, row)) == bg) ++end;
  return end - col;
}

void PictureWriter::Write(const BlockPicture& next, std::uint64_t scrolled, int termCols, int termRows, std::string& out) {
  if (termCols != termCols_ || termRows != termRows_) {
    termCols_ = termCols;
    termRows_ = termRows;
    moves_.assign(static_cast<std::size_t>(termCols * termRows), std::string());
    regions_.clear();
  }
  const bool sameFrame = !shown_.cells.empty() && shown_.cols == next.cols && shown_.rows == next.rows &&
                         shown_.left == next.left && shown_.top == next.top;
  if (!sameFrame) {
    SetLook(Look{}, out);
    out += seq_.clear;
    cursorRow_ = cursorCol_ = -1;
    shown_ = next;
    std::fill(shown_.cells.begin(), shown_.cells.end(), kUnknown);
  } else if (scrolled > 0 && scrolled < static_cast<std::uint64_t>(kTextRows)) {
    const int scrollRows = kTextRows * next.scale, by = static_cast<int>(scrolled) * next.scale;
    if (seq_.CanScroll())
      Scroll(next.top, scrollRows, by, termRows, out);
    else
      std::fill(shown_.cells.begin(), shown_.cells.begin() + static_cast<long>(scrollRows * next.cols), kUnknown);
  }

  for (int row = 0; row < next.rows; ++row) {
    const int termRow = next.top + row;
    for (int col = 0; col < next.cols; ++col) {
      const PictureCell& cell = next.At(col, row);
      PictureCell& shown = shown_.At(col, row);
      if (shown == cell) continue;
      const int termCol = next.left + col;
      if (seq_.lastCellScrolls && termRow == termRows - 1 && termCol == termCols - 1) continue;
      MoveTo(termRow, termCol, out);
      Look look = looks_[static_cast<std::size_t>((cell.fg & 15) * 16 + (cell.bg & 15))];
      // A blank shows only its background: it keeps whatever foreground is set.
      if (cell.ch == U' ' && current_ && !current_->reverse && !look.reverse) {
        look.fg = current_->fg;
        look.bold = current_->bold;
      }
      SetLook(look, out);
      // A long run of blanks is erased in one sequence, which leaves the cursor where it was.
      if (const int run = BlankRun(next, col, row); run > 1) {
        const std::string& erase = Counted(erases_, seq_.eraseChars, run);
        const std::size_t placeAfter = termCol + run < termCols ? Placement(termRow, termCol + run).size() : 0;
        if (!erase.empty() && erase.size() + placeAfter < static_cast<std::size_t>(run)) {
          out += erase;
          for (int k = 0; k < run; ++k) shown_.At(col + k, row) = next.At(col + k, row);
          col += run - 1;
          continue;
        }
      }
      if (utf8_)
        AppendUtf8(out, cell.ch == 0 ? U' ' : cell.ch);
      else
        out += Cp437ToAscii(UnicodeToCp437(cell.ch).value_or('#'));
      shown = cell;
      // At the last column the cursor waits to wrap, differently on each terminal.
      if (++cursorCol_ >= termCols) cursorRow_ = cursorCol_ = -1;
    }
  }
  SetLook(Look{}, out);
}

}  // namespace gf::term
