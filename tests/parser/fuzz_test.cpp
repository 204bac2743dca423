// SPDX-License-Identifier: GPL-3.0-or-later
// Any typed line goes through the split, the first-word commands and both
// passes and comes back, with never more than ten words.
#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>
#include <string_view>

#include "engine/engine.h"
#include "state/program.h"
#include "tests/testkit/screen_test.h"

namespace gf {
namespace {

// Words the rules know, so random lines hit them often.
constexpr std::array<std::string_view, 48> kKnown = {
    "go",     "get",    "in",      "into",    "look",  "at",       "the",    "insert",    "put",   "pick",
    "up",     "knock",  "down",    "over",    "soda",  "machine",  "plane",  "seat",      "slim",  "fast",
    "ultra",  "gerbil", "gerbils", "rodent",  "open",  "umbrella", "drop",   "eat",       "kill",  "me",
    "parrot", "spiffy", "lick",    "hand",    "north", "n",        "atari",  "cartridge", "check", "out",
    "shake",  "raise",  "couch",   "cushion", "inv",   "zomp",     "shazam", "fuck"};

std::string RandomLine(std::mt19937& gen) {
  std::uniform_int_distribution<int> length(0, 200), printable(32, 126), pick(0, kKnown.size() - 1), coin(0, 2);
  std::string line;
  const int n = length(gen);
  while (static_cast<int>(line.size()) < n) {
    if (coin(gen) == 0) {
      line.push_back(static_cast<char>(printable(gen)));
    } else {
      line += kKnown[pick(gen)];
      line.push_back(' ');
    }
  }
  line.resize(n);
  return line;
}

TEST(ParserFuzz, EveryLineComesBackWithAtMostTenWords) {
  std::mt19937 gen(20240601);
  std::uniform_int_distribution<int> item(0, 3);
  for (int run = 0; run < 3000; ++run) {
    const std::string line = RandomLine(gen);
    test::Headless h;
    Engine e(h.machine, h.state, "gfar2", Random(run));
    for (float GameState::*f : {&GameState::Gerbil, &GameState::UltraGerbil, &GameState::CreamSoda, &GameState::Parrot,
                                &GameState::Seat, &GameState::Umbrella, &GameState::SwearCount})
      h.state.*f = static_cast<float>(item(gen));
    e.switches.ShopGerbils = item(gen) % 2 == 1;
    h.keys.Type(std::string(40, '\r'));  // closes boxes and picks menu lines; the script then runs out
    SCOPED_TRACE(line);
    try {
      e.words.ClearEntries();
      SplitLine(line, e.words);
      ASSERT_LE(e.words.Count(), Words::kMax);
      if (e.FirstWordCommands() == Engine::FirstWord::GoOn) {
        e.NoisePass();
        ASSERT_LE(e.words.Count(), Words::kMax);
        e.WordPass();
      }
    } catch (const HandOver&) {
    } catch (const ScriptEnded&) {
    }
    ASSERT_GE(e.words.Count(), 0);
    ASSERT_LE(e.words.Count(), Words::kMax);
  }
}

}  // namespace
}  // namespace gf
