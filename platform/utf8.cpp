// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/utf8.h"

namespace gf {

// Converts between code points and UTF-8 bytes. Encoding picks one to four bytes by the size of
// the value and does not check that it is a valid character. Decoding goes byte by byte, with the
// unfinished character held in the decoder between calls, so input may arrive in pieces.
void AppendUtf8(std::string& out, char32_t ch) {
  auto put = [&](unsigned bits) { out += static_cast<char>(bits); };
  if (ch < 0x80) {
    put(ch);
  } else if (ch < 0x800) {
    put(0xC0 | (ch >> 6));
    put(0x80 | (ch & 0x3F));
  } else if (ch < 0x10000) {
    put(0xE0 | (ch >> 12));
    put(0x80 | ((ch >> 6) & 0x3F));
    put(0x80 | (ch & 0x3F));
  } else {
    put(0xF0 | (ch >> 18));
    put(0x80 | ((ch >> 12) & 0x3F));
    put(0x80 | ((ch >> 6) & 0x3F));
    put(0x80 | (ch & 0x3F));
  }
}

std::optional<char32_t> Utf8Decoder::Feed(unsigned char byte) {
  if (due_ > 0) {
    if (byte >= low_ && byte <= high_) {
      // Each byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
      ch_ = (ch_ << 6) | (byte & 0x3F);
      // A narrowed range holds for the second byte only.
      low_ = 0x80;
      high_ = 0xBF;
      if (--due_ == 0) return ch_;
      return std::nullopt;
    }
    due_ = 0;  // broken off: this byte starts afresh
  }
  if (byte < 0x80) return byte;
  low_ = 0x80;
  high_ = 0xBF;
  // The second byte's range shuts out overlong forms, surrogates and code
  // points past U+10FFFF; 0x80-0xC1 and 0xF5-0xFF never start a character.
  if (byte >= 0xC2 && byte <= 0xDF) {
    due_ = 1;
    ch_ = byte & 0x1F;
  } else if (byte >= 0xE0 && byte <= 0xEF) {
    due_ = 2;
    ch_ = byte & 0x0F;
    if (byte == 0xE0) low_ = 0xA0;
    if (byte == 0xED) high_ = 0x9F;
  } else if (byte >= 0xF0 && byte <= 0xF4) {
    due_ = 3;
    ch_ = byte & 0x07;
    if (byte == 0xF0) low_ = 0x90;
    if (byte == 0xF4) high_ = 0x8F;
  }
  return std::nullopt;
}

// Malformed bytes are dropped without a replacement character, as is a character cut off at the
// end.
std::u32string DecodeUtf8(std::string_view bytes) {
  std::u32string out;
  Utf8Decoder decoder;
  for (char c : bytes)
    if (const std::optional<char32_t> ch = decoder.Feed(static_cast<unsigned char>(c))) out += *ch;
  return out;
}

}  // namespace gf
