#pragma once
// A room as its table reads: key, description, handlers in order (words,
// condition, effect), exits, fallback line.
//
// Word patterns: blank-separated tokens matched against words 1, 2, ...;
// a token is one or more alternatives separated by "|"; "*" matches any
// word (empty included) and "-" matches only an empty word. Words after
// the pattern's last token are not looked at. An empty pattern matches
// every command (rooms use it for "anything else" rows with a condition).
#include <functional>
#include <string>
#include <vector>

#include "engine/words.h"

namespace gf {

using Action = std::function<void()>;
using Condition = std::function<bool()>;

bool MatchesPattern(const std::string& pattern, const Words& words);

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

// A death screen: black window from column 4 to 77, its lines from column
// 6, the death line two rows below the last one.
struct DeathScreen {
  std::string title;
  int top = 0;
  int bottom = 0;
  int firstRow = 0;
  std::vector<std::string> lines;
};

struct Room {
  std::string key;
  std::function<Description()> describe = {};  // drawn on the drawing pass
  std::vector<Handler> handlers = {};
  std::vector<Exit> exits = {};
  std::string fallback = {};              // for any command nothing took
  bool fallbackThenDescription = false;   // show the description straight after it
  Action fallbackEffect = {};             // instead of the line (a fight, say)
  Action everyPass = {};                  // room work on both passes
};

}  // namespace gf
