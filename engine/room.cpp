// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/room.h"

#include <stdexcept>

#include "engine/parser.h"

namespace gf {

namespace {
// Matches typed words against the patterns of room rows, and checks those patterns for words the
// parser would rewrite. MatchesPattern walks the tokens and TokenMatches tries the alternatives of
// each. CheckRowWords sends each row through FindRewrittenWord, which asks AlwaysRewritten about
// its whole words, and throws when the finding and the row's mark disagree.
bool AlternativeMatches(std::string_view alternative, std::string_view word) {
  if (alternative == "*") return true;
  if (alternative == "-") return word.empty();
  // A lone "*" was taken above, so something stands before the star here; "para*" also matches
  // "para" itself.
  if (alternative.size() > 1 && alternative.back() == '*') {
    alternative.remove_suffix(1);
    return word.starts_with(alternative);
  }
  return alternative == word;
}

bool TokenMatches(std::string_view token, std::string_view word) {
  for (;;) {
    const std::size_t bar = token.find('|');
    // Without a bar, substr up to npos is the whole token, so the last alternative is tried before
    // the loop gives up.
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
    // The last token has no blank after it, and remove_prefix with npos would be undefined
    // behaviour.
    if (end == std::string_view::npos) break;
    pattern.remove_prefix(end);
  }
  return true;
}

namespace {
// Calls `each` for every alternative of every token of `pattern`.
template <typename F>
void ForEachAlternative(std::string_view pattern, F each) {
  std::size_t start = 0;
  while (start < pattern.size()) {
    std::size_t end = pattern.find_first_of(" |", start);
    if (end == std::string_view::npos) end = pattern.size();
    // Two separators in a row give an empty piece, which is skipped; "a  b|c" yields "a", "b" and
    // "c".
    if (end > start) each(pattern.substr(start, end - start));
    start = end + 1;
  }
}
}  // namespace

std::optional<RewrittenWord> FindRewrittenWord(std::string_view pattern) {
  std::optional<RewrittenWord> found;
  ForEachAlternative(pattern, [&found](std::string_view alternative) {
    // "*", "-" and prefixes stand for many words; only whole words are checked.
    if (found || alternative == "-" || alternative.ends_with('*')) return;
    if (std::optional<std::string> becomes = AlwaysRewritten(alternative))
      found = RewrittenWord{std::string(alternative), *becomes};
  });
  return found;
}

void CheckRowWords(std::span<const Handler> rows, std::string_view where) {
  for (const Handler& row : rows) {
    // Only the first rewritten word of a row is found, so a row with two of them names the second
    // once the first is changed.
    const std::optional<RewrittenWord> rewritten = FindRewrittenWord(row.words);
    const std::string name = std::string(where) + ": the row \"" + row.words + "\"";
    if (rewritten && !row.deadWords) {
      const std::string fate =
          rewritten->becomes.empty() ? "drops \"" + rewritten->typed + "\""
                                     : "makes \"" + rewritten->typed + "\" \"" + rewritten->becomes + "\"";
      throw std::logic_error(name + " waits for a word it never gets: the parser " + fate +
                             " first (write the word the room is shown, or mark the row DeadWords)");
    }
    if (!rewritten && row.deadWords) throw std::logic_error(name + " is marked DeadWords, but every word of it arrives");
  }
}

}  // namespace gf
