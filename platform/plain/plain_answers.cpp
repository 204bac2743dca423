// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/plain/plain_answers.h"

#include <algorithm>
#include <cctype>

#include "platform/plain/plain_text.h"

namespace gf::plain {

namespace {

// Turns a typed line into the keys the game would have got from a keyboard. Answer picks the
// reading by the kind of meaning pending: a question accepts its listed keys only, through OneOf;
// elsewhere a key name wins first, and a menu then tries MenuItem. No answer comes back only for a
// question or a menu, so a caller may then rely on `asked` being set. PageKey uses the same OneOf
// for the keys that leave a page.
std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

std::string Trim(const std::string& text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// The answer among `answers` that `typed` is: the key itself in either
// case, or its name.
std::optional<Key> OneOf(const std::vector<Key>& answers, const std::string& typed) {
  const std::optional<Key> named = KeyFromName(typed);
  for (const Key& k : answers) {
    if (named && *named == k) return k;
    if (typed.size() == 1 && k.size() == 1 && std::tolower(static_cast<unsigned char>(typed[0])) ==
                                                  std::tolower(static_cast<unsigned char>(k[0])))
      return k;
  }
  return std::nullopt;
}

// The item a line names: its number, or its text (or the start of only one).
std::optional<int> MenuItem(const Meaning& menu, const std::string& typed) {
  const int count = static_cast<int>(menu.choices.size());
  // At most three digits keeps std::stoi in range. Such a line is only ever an item number: with
  // five items "7" names nothing, even if an item's text starts with 7.
  if (!typed.empty() && typed.size() <= 3 && typed.find_first_not_of("0123456789") == std::string::npos) {
    const int n = std::stoi(typed);
    if (n >= 1 && n <= count) return n - 1;
    return std::nullopt;
  }
  const std::string want = Lower(typed);
  if (want.empty()) return std::nullopt;
  std::optional<int> started;
  int starts = 0;
  for (int i = 0; i < count; ++i) {
    const std::string item = Lower(Trim(menu.choices[i]));
    // An exact match wins over prefixes counted earlier: "save" picks "Save" though "Save as"
    // starts with it too, while "sa" fits both and picks none.
    if (item == want) return i;
    if (item.starts_with(want)) {
      started = i;
      ++starts;
    }
  }
  if (starts == 1) return started;
  return std::nullopt;
}

std::vector<Key> Typed(const std::string& line) {
  std::vector<Key> out;
  for (char c : line) out.push_back(Key(1, c));
  out.push_back(keys::kEnter);
  return out;
}

}  // namespace

std::optional<std::vector<Key>> Answer(const std::optional<Meaning>& asked, const std::string& line) {
  const std::string typed = Trim(line);
  const std::optional<Key> named = KeyFromName(typed);
  const MeaningKind kind = asked ? asked->kind : MeaningKind::Window;
  switch (kind) {
    case MeaningKind::Command:
    case MeaningKind::Line:
      if (named) return std::vector<Key>{*named};
      // The untrimmed line is sent, so blanks the player typed reach the game.
      return Typed(line);
    case MeaningKind::Question:
      if (std::optional<Key> k = OneOf(asked->answers, typed)) return std::vector<Key>{*k};
      return std::nullopt;
    case MeaningKind::Menu: {
      if (named) return std::vector<Key>{*named};
      const std::optional<int> item = MenuItem(*asked, typed);
      if (!item) return std::nullopt;
      std::vector<Key> moves;
      // With `selected` 1 and item 3 wanted, two Downs and Enter go out; at most one of the two
      // loops runs.
      for (int i = asked->selected; i < *item; ++i) moves.push_back(keys::kDown);
      for (int i = asked->selected; i > *item; --i) moves.push_back(keys::kUp);
      moves.push_back(keys::kEnter);
      return moves;
    }
    default:
      if (named) return std::vector<Key>{*named};
      if (line.empty()) return std::vector<Key>{keys::kEnter};
      return std::vector<Key>{Key(1, line.front())};
  }
}

std::optional<Key> PageKey(const Meaning& page, const std::string& line) {
  if (page.answers.size() < 2) return std::nullopt;
  const std::vector<Key> leaving(page.answers.begin() + 1, page.answers.end());
  return OneOf(leaving, Trim(line));
}

}  // namespace gf::plain
