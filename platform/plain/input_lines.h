// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Standard input cut into lines for the plain front end, in bounded memory
// whatever arrives: a line is kept up to kLineLimit bytes and the rest of
// it dropped (the line says it was cut); NUL bytes are no text and are
// dropped; a "line" that runs on past kEndlessLine without a line end is
// no text at all (a binary file, /dev/zero) and ends the input.
#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <string_view>

namespace gf::plain {

// Far above any command (the command field holds 70 characters).
inline constexpr std::size_t kLineLimit = 1024;
inline constexpr std::size_t kEndlessLine = 16 * 1024 * 1024;

struct TypedLine {
  std::string text;  // without its line end (LF or CR LF)
  bool cut = false;  // longer than kLineLimit: the rest was dropped
};

class InputLines {
 public:
  // Bytes as they were read.
  void Add(std::string_view bytes);
  // The next whole line, when one has come.
  std::optional<TypedLine> Next();
  // At the end of input: the last line, which had no line end, if any.
  std::optional<TypedLine> Last();
  // A line ran on past kEndlessLine: nothing more is taken.
  bool Endless() const { return endless_; }

 private:
  void EndLine();

  std::deque<TypedLine> ready_;  // never more lines than one read brought
  TypedLine current_;
  std::size_t currentBytes_ = 0;  // every byte of the current line, dropped ones too
  bool endless_ = false;
};

}  // namespace gf::plain
