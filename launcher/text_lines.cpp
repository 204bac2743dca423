/*
 * Turns file bytes into lines and back, and cuts single fields out of a line.
 */
#include "launcher/text_lines.h"

namespace gf {

std::vector<std::string> SplitLines(std::string_view bytes) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  // "a\r\n\r\nb\r\n" gives "a", "" and "b": blank lines count, but the final line end adds none.
  while (start < bytes.size()) {
    std::size_t end = bytes.find('\n', start);
    std::string_view line = bytes.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.emplace_back(line);
    if (end == std::string_view::npos) break;
    start = end + 1;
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

// With no comma, find gives npos and substr takes the whole line.
std::string ReadField(std::string_view line) { return TrimBlanks(line.substr(0, line.find(','))); }

}  // namespace gf
