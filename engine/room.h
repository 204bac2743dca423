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
#include <string>
#include <string_view>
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

struct Handler {
  std::string words;
  Condition when;  // empty: always
  Action effect;

  Handler(std::string pattern, Action act) : words(std::move(pattern)), effect(std::move(act)) {}
  Handler(std::string pattern, Condition cond, Action act)
      : words(std::move(pattern)), when(std::move(cond)), effect(std::move(act)) {}
};

struct Exit {
  std::string direction;  // "n", "s", "e", "w", "u", "d"
  std::string room;       // the room it leads to, or
  Action effect = {};     // what it does instead (a hand-over, flags)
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
