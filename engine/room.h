// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A room as its table reads: key, description, handlers in order (words,
// condition, effect), exits, fallback.
//
// Word patterns: blank-separated tokens matched against words 1, 2, ...;
// a token is one or more alternatives separated by "|"; "*" matches any
// word (empty included), "-" matches only an empty word, and an
// alternative ending in "*" matches every word that begins with what
// stands before it ("para*": "parachute", "parachutes"). Words after the
// pattern's last token are not looked at. An empty pattern matches every
// command (rooms use it for "anything else" rows with a condition).
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/words.h"

namespace gf {

using Action = std::function<void()>;
using Condition = std::function<bool()>;

bool MatchesPattern(std::string_view pattern, const Words& words);

// A condition on one field of the game state or the area's own data:
// `FieldIs(s.Parrot, 1)` holds while the parrot is carried.
inline Condition FieldIs(const float& field, float value) {
  return [&field, value] { return field == value; };
}
inline Condition FieldBelow(const float& field, float value) {
  return [&field, value] { return field < value; };
}

// A row's words holding a word the parser always rewrites before a room
// sees it ("pull" is "move" by then, "walls" is "wall"), so that word never
// matches. The game's own tables hold a few; marked, they stay as written.
struct DeadWords {
  std::string words;
};

struct Handler {
  std::string words;
  Condition when;  // empty: always
  Action effect;
  bool deadWords = false;  // holds a word the parser never lets through, knowingly

  Handler(std::string pattern, Action act) : words(std::move(pattern)), effect(std::move(act)) {}
  Handler(std::string pattern, Condition cond, Action act)
      : words(std::move(pattern)), when(std::move(cond)), effect(std::move(act)) {}
  Handler(DeadWords pattern, Action act) : Handler(std::move(pattern.words), std::move(act)) { deadWords = true; }
  Handler(DeadWords pattern, Condition cond, Action act)
      : Handler(std::move(pattern.words), std::move(cond), std::move(act)) {
    deadWords = true;
  }
};

// A word of `pattern` the parser never lets a room see, and what the
// parser makes of it; nothing when every word can arrive as written.
struct RewrittenWord {
  std::string typed;
  std::string becomes;  // empty: dropped as a filler word
};
std::optional<RewrittenWord> FindRewrittenWord(std::string_view pattern);
// Throws std::logic_error for a row with a rewritten word that is not
// marked DeadWords, and for a marked row without one. `where` names the
// rows' place in the message.
void CheckRowWords(std::span<const Handler> rows, std::string_view where);

// An exit leads to a room of the area, or does something of its own (a
// hand-over, a trap, a door that asks first).
struct Exit {
  std::string direction;  // "n", "s", "e", "w", "u", "d"
  std::variant<std::string, Action> to;

  Exit(std::string way, std::string room) : direction(std::move(way)), to(std::move(room)) {}
  Exit(std::string way, Action effect) : direction(std::move(way)), to(std::move(effect)) {}
  // The room it leads to, or null for an exit with an effect.
  const std::string* LeadsTo() const { return std::get_if<std::string>(&to); }
};

// A framed description window: text from column 6 starting at `firstRow`,
// the window two rows above the first line and two below the last. An
// empty line leaves its row blank (between paragraphs).
struct Description {
  std::string title;
  int firstRow = 12;
  std::vector<std::string> lines;
  int background = 11;  // room windows are cyan; the cave maze draws grey ones
};

struct Room {
  std::string key;
  std::function<Description()> describe = {};  // drawn on the drawing pass
  std::vector<Handler> handlers = {};
  std::vector<Exit> exits = {};
  // For any command nothing else took: usually Say("its line"); a few rooms
  // go straight on to their description after it, or start a fight.
  Action fallback = {};
  Action everyPass = {};  // room work on both passes
};

}  // namespace gf
