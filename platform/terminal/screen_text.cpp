#include "platform/terminal/screen_text.h"

#include "platform/cp437.h"

namespace gf::term {

void AppendUtf8(std::string& out, char32_t ch) {
  if (ch < 0x80) {
    out += static_cast<char>(ch);
  } else if (ch < 0x800) {
    out += static_cast<char>(0xC0 | (ch >> 6));
    out += static_cast<char>(0x80 | (ch & 0x3F));
  } else if (ch < 0x10000) {
    out += static_cast<char>(0xE0 | (ch >> 12));
    out += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (ch & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (ch >> 18));
    out += static_cast<char>(0x80 | ((ch >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (ch & 0x3F));
  }
}

namespace {
bool Blank(std::uint8_t ch) { return ch == ' ' || ch == 0 || ch == 255; }
}  // namespace

std::string ExitText(const TextScreen& screen, bool utf8) {
  int first = 0, last = 0;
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
