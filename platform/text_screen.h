// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The 80 x 25 colour text screen as a cell buffer, with BASIC's cursor rules:
// a current colour, a cursor, printing that wraps at column 80 and scrolls
// rows 1-24, and row 25 reserved for the function-key line.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/text_cursor.h"

namespace gf {

inline constexpr int kScreenRows = TextCursor::kRows;
inline constexpr int kScreenCols = 80;
inline constexpr int kTextRows = TextCursor::kScrollingRows;  // row 25 belongs to the function-key line

struct Cell {
  std::uint8_t ch = ' ';
  std::uint8_t fg = 7;
  std::uint8_t bg = 0;
  bool operator==(const Cell&) const = default;
};

class TextScreen {
 public:
  TextScreen();

  void Locate(int row, int col);
  void Colour(int fg);
  void Colour(int fg, int bg);
  // Prints code-page-437 bytes at the cursor; newline moves to column 1 of
  // the next row, scrolling rows 1-24 up when it is printed on row 24.
  void Print(std::string_view text, bool newline = false);
  void Cls();

  // Row 25: each F-key's text, BASIC style, or blank when hidden.
  void SetKeyLine(bool shown, const std::array<std::string, 10>& texts);
  bool KeyLineShown() const { return keyLineShown_; }

  int Row() const { return cursor_.Row(); }
  int Col() const { return cursor_.Col(); }
  int Fg() const { return fg_; }
  int Bg() const { return bg_; }
  const Cell& At(int row, int col) const { return cells_[row - 1][col - 1]; }
  // Text of cols [col, col+len) of a row, as raw code-page-437 bytes.
  std::string TextAt(int row, int col, int len) const;
  std::string RowText(int row) const { return TextAt(row, 1, kScreenCols); }

  // Counts every cell write; the machine uses it to pace long drawing runs.
  std::uint64_t Writes() const { return writes_; }
  // Bumped on every change, so a front end can skip presenting an unchanged screen.
  std::uint64_t Version() const { return version_; }
  // The write count when the cell was last printed on (it moves with the
  // cell when the screen scrolls): the plain front end tells text printed
  // since its last look from text that was already there, even when the
  // same text is printed again.
  std::uint32_t WrittenAt(int row, int col) const { return stamps_[row - 1][col - 1]; }
  // Counts Cls calls: a cleared screen is a new page, even for text that
  // comes back where it was.
  std::uint64_t Clears() const { return clears_; }

 private:
  void Put(std::uint8_t ch);
  void NewLine();
  void Scroll();
  void DrawKeyLine();

  std::array<std::array<Cell, kScreenCols>, kScreenRows> cells_{};
  std::array<std::array<std::uint32_t, kScreenCols>, kScreenRows> stamps_{};
  TextCursor cursor_{kScreenCols};
  int fg_ = 7;
  int bg_ = 0;
  bool keyLineShown_ = false;
  std::array<std::string, 10> keyTexts_{};
  std::uint64_t writes_ = 0;
  std::uint64_t version_ = 0;
  std::uint64_t clears_ = 0;
};

}  // namespace gf
