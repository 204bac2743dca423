// SPDX-License-Identifier: GPL-3.0-or-later
// The noise and word passes: typed line in, the words the room sees out.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/parser.h"
#include "tests/testkit/screen_test.h"

namespace gf {
namespace {

using WordList = std::vector<std::string>;

struct PassCase {
  std::string line;
  WordList words;
  std::function<void(GameState&, EngineSwitches&)> setup = {};
};

void PrintTo(const PassCase& c, std::ostream* os) { *os << '"' << c.line << '"'; }

WordList Passes(const PassCase& c) {
  test::Headless h;
  Engine e(h.machine, h.state, "gfar1", Random(1));
  if (c.setup) c.setup(h.state, e.switches);
  e.words.ClearEntries();
  SplitLine(c.line, e.words);
  EXPECT_EQ(e.FirstWordCommands(), Engine::FirstWord::GoOn);
  e.NoisePass();
  EXPECT_FALSE(e.WordPass()) << "answered by the engine";
  WordList out;
  for (int k = 1; k <= e.words.Count(); ++k) out.push_back(e.words(k));
  return out;
}

class PassTable : public ::testing::TestWithParam<PassCase> {};

TEST_P(PassTable, LeavesTheseWordsForTheRoom) { EXPECT_EQ(Passes(GetParam()), GetParam().words); }

void GerbilSwapped(GameState& s, EngineSwitches&) {
  s.Gerbil = 2;
  s.UltraGerbil = 1;
}

INSTANTIATE_TEST_SUITE_P(
    Parser, PassTable,
    ::testing::Values(
        // filler words, case, removals
        PassCase{"LOOK AT THE Crowbar", {"look", "crowbar"}}, PassCase{"get a big stupid rock", {"get", "stone"}},
        PassCase{"look barbie barbecue tree", {"look", "tree"}}, PassCase{"look  crowbar", {"look", "", "crowbar"}},
        PassCase{" look", {"", "look"}}, PassCase{"look ", {"look", ""}},
        // rules that do not restart, and the later replacement winning
        PassCase{"take crowbar", {"get", "crowbar"}}, PassCase{"raise umbrella", {"move", "umbrella"}},
        PassCase{"shake hands", {"wave", "hand"}},
        PassCase{"walk into cave", {"go", "into", "cave"}},  // the "in..." row compares the word as the pass found it: "walk"
        PassCase{"climb the stairs", {"climb", "stairs"}}, PassCase{"walk up the escalator", {"u", "stairs"}},
        // removals
        PassCase{"pick up the crowbar", {"get", "crowbar"}}, PassCase{"go into cave", {"go", "cave"}},
        PassCase{"get in car", {"go", "car"}}, PassCase{"go in", {"go"}},
        PassCase{"put key in slot", {"insert", "key", "slot"}}, PassCase{"insert key in", {"insert", "key"}},
        PassCase{"look inventory", {"look"}}, PassCase{"look into woods", {"look", "tree"}},
        PassCase{"look toward the trees", {"look", "tree"}}, PassCase{"check out sign", {"look", "sign"}},
        PassCase{"examine the sign", {"look", "sign"}}, PassCase{"spiffy parrot", {"parrot"}},
        PassCase{"pop machine", {"machine"}}, PassCase{"atari game", {"cartridge"}},
        PassCase{"knock over the man", {"kill", "man"}}, PassCase{"knock guy down", {"kill", "man"}},
        PassCase{"knock down", {"kill"}},
        // directions, and "go" before one
        PassCase{"go north", {"n"}}, PassCase{"go n", {"n"}}, PassCase{"please go north", {"please", "n"}},
        PassCase{"run north", {"n"}}, PassCase{"go west", {"w"}}, PassCase{"ascend", {"climb"}},
        PassCase{"descend", {"look"}},  // descending writes entry 1, then "desc..." looking takes the old copy
        PassCase{"go ascend", {"climb", "ascend"}},                    // ascending writes entry 1
        PassCase{"walk on the pavement", {"road", "on", "pavement"}},  // so does the road row
        PassCase{"cross street", {"road", "street"}},
        // two words folded, the second one staying
        PassCase{"plane seat", {"seat", "seat"}},
        PassCase{"airplane seats", {"seat", "seat"}},  // the seat row then sees "plane" "seat"
        PassCase{"couch cushion", {"cushion", "cushion"}}, PassCase{"slim fast", {"slim-fast", "fast"}},
        PassCase{"ultra gerbil", {"ultra-gerbil", "gerbil"}}, PassCase{"ultragerbil", {"ultra-gerbil"}},
        PassCase{"pound on man", {"kill", "on", "man"}}, PassCase{"give twenty to the dude", {"give", "money", "man"}},
        PassCase{"gulp", {"drink"}},
        // the early end of the noise pass
        PassCase{"get gerbils to the man", {"get", "gerbil", "to", "the", "man"}},
        PassCase{"give the gerbils to man", {"give", "gerbil", "to", "man"}},
        PassCase{"rodent look at tree", {"gerbil", "look", "tree"}},
        // the gerbil that became the ultra-gerbil, except among the shop's own
        PassCase{"give gerbil", {"give", "ultra-gerbil"}, GerbilSwapped},
        PassCase{"give gerbil",
                 {"give", "gerbil"},
                 [](GameState& s, EngineSwitches& sw) {
                   GerbilSwapped(s, sw);
                   sw.ShopGerbils = true;
                 }},
        PassCase{"give gerbils", {"give", "gerbil"}, GerbilSwapped},  // the noise pass ended first
        // engine commands whose case does not apply go on to the room
        PassCase{"look crowbar", {"look", "crowbar"}}, PassCase{"kill man", {"kill", "man"}},
        PassCase{"touch parrot", {"touch", "parrot"}},
        PassCase{"open umbrella",
                 {"open", "umbrella"},
                 [](GameState& s, EngineSwitches& sw) {
                   s.Umbrella = 1;
                   sw.UmbrellaWorks = true;
                 }},
        PassCase{"drop crowbar", {"drop", "crowbar"}, [](GameState&, EngineSwitches& sw) { sw.DropAllowed = true; }},
        PassCase{"lick hand", {"lick", "hand"}, [](GameState& s, EngineSwitches&) { s.DirtyHand = 2; }},
        PassCase{"get parrot", {"get", "parrot"}},
        PassCase{"drink soda", {"drink", "soda"}, [](GameState& s, EngineSwitches&) { s.CreamSoda = 3; }},
        PassCase{"look gerbil",
                 {"look", "gerbil"},
                 [](GameState& s, EngineSwitches& sw) {
                   s.Gerbil = 1;
                   sw.ShopGerbils = true;
                 }},
        // rules without a restart leave later rules comparing the old word
        PassCase{"sip soda", {"drink", "soda"}, [](GameState& s, EngineSwitches&) { s.CreamSoda = 1; }},
        PassCase{"look hands", {"look", "hand"}},
        PassCase{"raise can", {"move", "soda"}, [](GameState& s, EngineSwitches&) { s.CreamSoda = 1; }},
        // first-word commands that go on
        PassCase{"hand crowbar to man", {"give", "crowbar", "man"}}, PassCase{"offer the money", {"give", "money"}},
        PassCase{"fuck off", {"fuck", "off"}, [](GameState& s, EngineSwitches&) { s.SwearCount = 3; }},
        PassCase{"shazam", {"shazam"}}, PassCase{"shazam plane now", {"shazam", "plane", "now"}},
        // eleven words: the first ten count
        PassCase{"a b c d e f g h i j k l", {"b", "c", "d", "e", "f", "g", "h", "i", "j"}}),
    [](const auto& info) { return test::Label(info.param.line) + "_" + std::to_string(info.index); });

// The room tables' check asks what a word always becomes; the passes
// themselves must agree, or a live row would be refused (or a dead one let by).
TEST(AlwaysRewritten, AgreesWithThePasses) {
  for (const char* word : {"pull", "raise", "cash", "doors", "the", "gerbils", "ultragerbil", "walls", "people",
                           "east", "shake", "lever", "look", "move", "money", "ultra"}) {
    const WordList passed = Passes({std::string("zap ") + word, {}});
    const std::optional<std::string> seen =
        passed.size() < 2 ? std::optional<std::string>("") : std::optional<std::string>(passed[1]);
    const std::optional<std::string> expected = seen == word ? std::nullopt : seen;
    EXPECT_EQ(AlwaysRewritten(word), expected) << word;
  }
}

}  // namespace
}  // namespace gf
