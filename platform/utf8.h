// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// UTF-8 both ways, for every front end and tool. One rule for a bad byte
// everywhere: a byte that can neither start nor go on with a well-formed
// character (a stray continuation byte, a Latin-1 byte, an overlong form,
// a surrogate, anything past U+10FFFF) is dropped together with the
// unfinished character it breaks off, and the byte after it is read afresh.
// A byte that breaks one off but can start one (an ASCII byte, a lead
// byte) does start afresh.
#include <optional>
#include <string>
#include <string_view>

namespace gf {

void AppendUtf8(std::string& out, char32_t ch);

// Byte by byte, for input that arrives in pieces (a terminal's keys).
class Utf8Decoder {
 public:
  // The character this byte completes, if it completes one.
  std::optional<char32_t> Feed(unsigned char byte);
  // Inside a character: more bytes are due.
  bool Partway() const { return due_ > 0; }
  void Drop() { due_ = 0; }

 private:
  char32_t ch_ = 0;
  int due_ = 0;
  // The range the next byte must fall in (narrower after some lead bytes).
  unsigned char low_ = 0x80;
  unsigned char high_ = 0xBF;
};

// A whole text; a character cut off at the end is dropped too.
std::u32string DecodeUtf8(std::string_view bytes);

}  // namespace gf
