#include "engine/room.h"

namespace gf {

namespace {
bool AlternativeMatches(std::string_view alternative, std::string_view word) {
  if (alternative == "*") return true;
  if (alternative == "-") return word.empty();
  if (alternative.size() > 1 && alternative.back() == '*') {
    alternative.remove_suffix(1);
    return word.starts_with(alternative);
  }
  return alternative == word;
}

bool TokenMatches(std::string_view token, std::string_view word) {
  for (;;) {
    const std::size_t bar = token.find('|');
    if (AlternativeMatches(token.substr(0, bar), word)) return true;
    if (bar == std::string_view::npos) return false;
    token.remove_prefix(bar + 1);
  }
}
}  // namespace

bool MatchesPattern(std::string_view pattern, const Words& words) {
  int k = 1;
  while (!pattern.empty()) {
    const std::size_t start = pattern.find_first_not_of(' ');
    if (start == std::string_view::npos) break;
    pattern.remove_prefix(start);
    const std::size_t end = pattern.find(' ');
    if (!TokenMatches(pattern.substr(0, end), words(k))) return false;
    ++k;
    if (end == std::string_view::npos) break;
    pattern.remove_prefix(end);
  }
  return true;
}

}  // namespace gf
