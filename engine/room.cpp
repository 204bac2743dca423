#include "engine/room.h"

#include <sstream>

namespace gf {

namespace {
bool TokenMatches(const std::string& token, const std::string& word) {
  if (token == "*") return true;
  if (token == "-") return word.empty();
  std::size_t start = 0;
  for (;;) {
    std::size_t bar = token.find('|', start);
    if (token.compare(start, bar == std::string::npos ? std::string::npos : bar - start, word) == 0) return true;
    if (bar == std::string::npos) return false;
    start = bar + 1;
  }
}
}  // namespace

bool MatchesPattern(const std::string& pattern, const Words& words) {
  std::istringstream in(pattern);
  std::string token;
  int k = 1;
  while (in >> token) {
    if (!TokenMatches(token, words(k))) return false;
    ++k;
  }
  return true;
}

}  // namespace gf
