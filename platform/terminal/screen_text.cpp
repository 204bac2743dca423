// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/terminal/screen_text.h"

#include "platform/cp437.h"
#include "platform/utf8.h"

namespace gf::term {

namespace {
// Codes 0 and 255 also show as empty space in code page 437; colour is not considered.
bool Blank(std::uint8_t ch) { return ch == ' ' || ch == 0 || ch == 255; }
}  // namespace

std::string ExitText(const TextScreen& screen, bool utf8) {
  int first = 0, last = 0;
  // Indexed from 1 like the screen's rows, hence the extra slot; 0 marks a blank row.
  std::array<int, kScreenRows + 1> width{};
  for (int r = 1; r <= kScreenRows; ++r) {
    for (int c = kScreenCols; c >= 1; --c) {
      if (!Blank(screen.At(r, c).ch)) {
        width[r] = c;
        break;
      }
    }
    if (width[r] > 0) {
      if (first == 0) first = r;
      last = r;
    }
  }
  std::string out;
  if (first == 0) return out;
  for (int r = first; r <= last; ++r) {
    // A blank row between first and last has width 0, so it adds just its newline.
    for (int c = 1; c <= width[r]; ++c) {
      std::uint8_t ch = screen.At(r, c).ch;
      if (utf8)
        AppendUtf8(out, Cp437ToUnicode(ch));
      else
        out += Cp437ToAscii(ch);
    }
    out += '\n';
  }
  return out;
}

}  // namespace gf::term
