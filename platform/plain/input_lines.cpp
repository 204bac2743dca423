// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/plain/input_lines.h"

#include <utility>

namespace gf::plain {

// Collects raw bytes into lines across any number of reads: Add fills current_, EndLine moves it
// to the ready_ queue and Next takes from the front.
void InputLines::Add(std::string_view bytes) {
  for (const char ch : bytes) {
    if (endless_) return;
    if (ch == '\n') {
      EndLine();
      continue;
    }
    if (++currentBytes_ > kEndlessLine) {
      endless_ = true;
      return;
    }
    if (ch == '\0') continue;
    if (current_.text.size() < kLineLimit) current_.text.push_back(ch);
    else current_.cut = true;
  }
}

void InputLines::EndLine() {
  if (!current_.text.empty() && current_.text.back() == '\r') current_.text.pop_back();
  ready_.push_back(std::exchange(current_, {}));
  currentBytes_ = 0;
}

std::optional<TypedLine> InputLines::Next() {
  if (ready_.empty()) return std::nullopt;
  TypedLine line = std::move(ready_.front());
  ready_.pop_front();
  return line;
}

std::optional<TypedLine> InputLines::Last() {
  if (std::optional<TypedLine> line = Next()) return line;
  // The byte count decides, not the text: a tail of NUL bytes alone still yields an empty line.
  // Zeroing it makes the next call return nothing.
  if (endless_ || currentBytes_ == 0) return std::nullopt;
  currentBytes_ = 0;
  return std::exchange(current_, {});
}

}  // namespace gf::plain
