// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/text_lines.h"

namespace gf {

std::vector<std::string> SplitLines(std::string_view bytes) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  // Text that ends in a line end adds no empty last line, while a blank line in between is kept as
  // an empty string.
  while (start < bytes.size()) {
    const std::size_t end = bytes.find_first_of("\r\n", start);
    if (end == std::string_view::npos) {
      lines.emplace_back(bytes.substr(start));
      break;
    }
    lines.emplace_back(bytes.substr(start, end - start));
    start = end + 1;
    // CR LF counts as one line end: in "a\r\nb" the CR at 1 moves start to 2, and the LF there
    // moves it to 3.
    if (bytes[end] == '\r' && start < bytes.size() && bytes[start] == '\n') ++start;
  }
  return lines;
}

std::string JoinLines(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& line : lines) {
    out += line;
    out += "\r\n";
  }
  return out;
}

std::string TrimBlanks(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return "";
  const auto last = text.find_last_not_of(' ');
  return std::string(text.substr(first, last - first + 1));
}

// Without a comma find gives npos, and substr then takes the whole line.
std::string ReadField(std::string_view line) { return TrimBlanks(line.substr(0, line.find(','))); }

}  // namespace gf
