// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/text_screen.h"

#include <algorithm>

namespace gf {

// Fills a grid of coloured cells through a shared cursor. Print feeds bytes to Put, which first
// takes any wrap still due, and NewLine scrolls when the cursor reports the need. Cell changes
// raise version_; moving the cursor or choosing a colour does not.
TextScreen::TextScreen() { Cls(); }

void TextScreen::Locate(int row, int col) { cursor_.Locate(row, col); }

void TextScreen::Colour(int fg) { fg_ = fg & 15; }

void TextScreen::Colour(int fg, int bg) {
  fg_ = fg & 15;
  bg_ = bg & 15;
}

void TextScreen::Put(std::uint8_t ch) {
  // The wrap waits for the next character, so filling column 80 of row 24 does not scroll by
  // itself.
  if (cursor_.MustWrap()) NewLine();
  const int r = cursor_.Row() - 1, c = cursor_.Col() - 1;
  cells_[r][c] = Cell{ch, static_cast<std::uint8_t>(fg_), static_cast<std::uint8_t>(bg_)};
  ++writes_;
  stamps_[r][c] = static_cast<std::uint32_t>(writes_);
  ++version_;
  cursor_.Advance();
}

void TextScreen::NewLine() {
  if (cursor_.NewLine()) Scroll();
}

void TextScreen::Scroll() {
  for (int r = 0; r + 1 < kTextRows; ++r) {
    cells_[r] = cells_[r + 1];
    stamps_[r] = stamps_[r + 1];
  }
  // The freed row takes the current colours, not those of the text that left.
  for (auto& c : cells_[kTextRows - 1]) c = Cell{' ', static_cast<std::uint8_t>(fg_), static_cast<std::uint8_t>(bg_)};
  ++version_;
}

void TextScreen::Print(std::string_view text, bool newline) {
  for (char c : text) Put(static_cast<std::uint8_t>(c));
  if (newline) NewLine();
}

void TextScreen::Cls() {
  for (int r = 0; r < kTextRows; ++r)
    for (auto& c : cells_[r]) c = Cell{' ', static_cast<std::uint8_t>(fg_), static_cast<std::uint8_t>(bg_)};
  cursor_.Home();
  ++version_;
  ++clears_;
  DrawKeyLine();
}

void TextScreen::SetKeyLine(bool shown, const std::array<std::string, 10>& texts) {
  keyLineShown_ = shown;
  keyTexts_ = texts;
  DrawKeyLine();
}

// Like BASIC's KEY ON line: ten fields of eight columns, the key's number
// then the first six characters of its text (Enter shown as a left arrow).
void TextScreen::DrawKeyLine() {
  auto& line = cells_[kScreenRows - 1];
  for (auto& c : line) c = Cell{' ', 7, 0};
  if (keyLineShown_) {
    for (int k = 0; k < 10; ++k) {
      int col = k * 8;
      // The tenth key shows as 0: k = 9 gives (9 + 1) % 10 = 0.
      line[col] = Cell{static_cast<std::uint8_t>('0' + (k + 1) % 10), 7, 0};
      const std::string& t = keyTexts_[k];
      for (int i = 0; i < 6; ++i) {
        std::uint8_t ch = ' ';
        if (i < static_cast<int>(t.size())) {
          ch = static_cast<std::uint8_t>(t[i]);
          if (ch == 13) ch = 27;  // the arrow BASIC showed for Enter
          else if (ch < 32) ch = ' ';
        }
        // For k = 1 the number is at index 8, the text fills 9 to 14, and 15 stays blank as a gap.
        line[col + 1 + i] = Cell{ch, 0, 7};
      }
    }
  }
  ++version_;
}

std::string TextScreen::TextAt(int row, int col, int len) const {
  std::string out;
  // Stops at column 80: col 78 with len 10 gives three bytes.
  for (int c = col; c < col + len && c <= kScreenCols; ++c) out.push_back(static_cast<char>(At(row, c).ch));
  return out;
}

}  // namespace gf
