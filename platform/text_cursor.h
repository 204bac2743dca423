// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// BASIC's cursor over 25 rows of text, shared by the text screen and the
// graphics screens' text: printing past the last column wraps before the
// next character, and a line break on row 24 scrolls rows 1-24 up by one
// (row 25, the key line, never scrolls and is never scrolled into).
#include <algorithm>

namespace gf {

class TextCursor {
 public:
  static constexpr int kRows = 25;
  static constexpr int kScrollingRows = 24;

  explicit TextCursor(int cols) : cols_(cols) {}

  void Locate(int row, int col) {
    row_ = std::clamp(row, 1, kRows);
    col_ = std::clamp(col, 1, cols_);
  }
  void Home() { row_ = col_ = 1; }

  // The last character filled the row: the next one goes on the next.
  bool MustWrap() const { return col_ > cols_; }
  void Advance() { ++col_; }

  // Column 1 of the next row; true when the screen must scroll rows 1-24
  // for it (printing on row 25 itself stays on row 24's line instead).
  [[nodiscard]] bool NewLine() {
    col_ = 1;
    if (row_ < kScrollingRows) {
      ++row_;
      return false;
    }
    const bool scroll = row_ == kScrollingRows;
    row_ = kScrollingRows;
    return scroll;
  }

  int Row() const { return row_; }
  // Where the next character goes (the last column while a wrap is due).
  int Col() const { return std::min(col_, cols_); }

 private:
  int cols_;
  int row_ = 1;
  int col_ = 1;  // cols_ + 1 means "wrap before the next character"
};

}  // namespace gf
