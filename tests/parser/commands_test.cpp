// SPDX-License-Identifier: GPL-3.0-or-later
// Commands the engine answers in every room: typed through the command
// window, answered in message boxes, never reaching the room.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "tests/testkit/screen_test.h"

namespace gf {
namespace {

using Lines = std::vector<std::string>;

// One engine and the scripted machine it runs on. Members are built in order of declaration and e
// is constructed from h.machine and h.state, so h has to stay first; swapped, the engine would be
// handed objects that do not exist yet. The fixed seed gives every Reader the same start, whatever
// ran before it.
struct Reader {
  test::Headless h;
  Engine e{h.machine, h.state, "gfar1", Random(1)};

  // Types the line, then one key for each box expected.
  void Command(const std::string& line, std::size_t boxes) {
    // The whole script is queued before ReadCommand runs, because that one call consumes the line
    // and also the keys that close its boxes. "why" expects one box, so one space follows the
    // line; "eat the gerbil" expects three and gets three.
    h.keys.Line(line).Type(std::string(boxes, ' '));
    e.ReadCommand();
  }
  // The screen the player saw at the last wait that shows `text`.
  const TextScreen* ScreenWith(const std::string& text) const {
    const TextScreen* found = nullptr;
    for (const TextScreen& s : h.keys.WaitScreens())
      for (int r = 1; r <= 25; ++r)
        if (s.RowText(r).find(text) != std::string::npos) found = &s;
    return found;
  }
};

// A row of the tables below. The boxes serve twice: their number decides how many keys are typed,
// and their texts are compared in order with what was shown. An empty list therefore means a
// command that is handled silently.
struct CommandCase {
  std::string line;
  Lines boxes;
  // Both hooks default to an empty std::function, so a row may stop after its boxes. The fields
  // are filled by position, which is why a row with a check but no setup, such as "zomp on", has
  // to write {} in between.
  std::function<void(Engine&)> setup = {};
  std::function<void(const GameState&)> check = {};
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// CommandCase. Failures then name the typed line instead of dumping the bytes of the struct.
void PrintTo(const CommandCase& c, std::ostream* os) { *os << '"' << c.line << '"'; }

class EngineAnswers : public ::testing::TestWithParam<CommandCase> {};

// The single body behind all three tables. Each row gets its own Reader, so an item or counter set
// by one row cannot leak into the next. Setup has to run before the command, as most answers in
// the later tables depend on what the player holds.
TEST_P(EngineAnswers, InMessageBoxesAndTheRoomNeverSeesIt) {
  const CommandCase& c = GetParam();
  Reader r;
  // Calling an empty std::function throws std::bad_function_call, so rows without a hook must be
  // skipped here, and again for the check.
  if (c.setup) c.setup(r.e);
  r.Command(c.line, c.boxes.size());
  // Comparing whole lists catches a missing, extra or reordered box as well as a changed text. For
  // "zomp" alone it asserts that no box came up.
  EXPECT_EQ(r.h.Messages(), c.boxes);
  // A right answer is not enough: the line must also be marked as handled, the sign that the room
  // is not to answer it too.
  EXPECT_TRUE(r.e.words.Handled());
  // A key left over means the engine waited for fewer boxes than the row lists.
  EXPECT_TRUE(r.h.keys.ScriptDone());
  if (c.check) c.check(r.h.state);
}

// Builds a setup that stores one number in one field: With<&GameState::TestMode>(1) sets
// e.s.TestMode to 1. The value is captured by copy because the function runs long after this call
// has returned. Setup writes through e.s while checks read h.state; the "zomp" row sets 1 and
// finds 1, which holds only if both are the same state.
template <float GameState::*F>
std::function<void(Engine&)> With(float v) {
  return [v](Engine& e) { e.s.*F = v; };
}

// Shared by "die" in the first table and "kill myself" in the second, two routes that must end in
// the same two boxes.
const Lines kDying = {"Aww, does the widdle player wanna go bye-bye?  How tragic.",
                      "Why don't you just type `quit'?!?!?"};
// Both rodents give the same three boxes, so the texts cannot tell which one was eaten; only the
// state checks of those rows can.
const Lines kEaten = {"(chomp chomp...)", "<gulp>", "My, what a tasty little rodent."};

// Rows decided by the opening word. The replies to greetings are drawn at random, so those rows
// script the draw to pin one answer. The index added to each test name keeps names unique, which
// GoogleTest demands: "look hand" occurs twice in the last table.
INSTANTIATE_TEST_SUITE_P(
    FirstWord, EngineAnswers,
    ::testing::Values(
        CommandCase{"use crowbar", {"Use it HOW?"}}, CommandCase{"PANIC", {"BleeAAAAAAAAAAAAAAAAAH!!!!!"}},
        CommandCase{"why", {"Don't ask."}}, CommandCase{"tinkle", {"A feeling of relief seeps through you."}},
        CommandCase{"i", {"Self-centered bastard..."}}, CommandCase{"you", {"Me, you say?"}},
        CommandCase{"yes", {"Are you positive?"}}, CommandCase{"no", {"Don't be so damn negative."}},
        CommandCase{"the crowbar", {"Sentences beginning with the word 'the' SUCK!!!"}},
        CommandCase{"bert", {"You mean -=Wobblecat=-"}},
        CommandCase{"-=Wobblecat=-", {"Well, at least you spelled it right...kinda."}},
        CommandCase{"nitwitware", {"=Nitwitware=...The World's Cheapest Freeware."}},
        CommandCase{"exit", {"Be specific.  Type a direction or 'go' wherever."}},
        CommandCase{"help me", {"You can't do anything on your own, can you?"}},
        CommandCase{"hi", {"Yo."}, [](Engine& e) { e.rng.Script({0.0}); }},
        CommandCase{"what's up",
                    {"Are you just being friendly or are you coming on to me?"},
                    [](Engine& e) { e.rng.Script({0.999}); }},
        CommandCase{"sup",
                    {"I have 11 responses to that!  There were only 10 in the first one!"},
                    [](Engine& e) { e.rng.Script({0.7}); }},
        CommandCase{"zomp on", {" Test mode ON."}, {}, [](const GameState& s) { EXPECT_EQ(s.TestMode, 1); }},
        CommandCase{"zomp off",
                    {"Test mode OFF."},
                    With<&GameState::TestMode>(1),
                    [](const GameState& s) { EXPECT_EQ(s.TestMode, 0); }},
        CommandCase{"zomp", {}, With<&GameState::TestMode>(1), [](const GameState& s) { EXPECT_EQ(s.TestMode, 1); }},
        CommandCase{"shazam woods",
                    {},
                    {},
                    [](const GameState& s) {
                      // No box appears, so the state is the only proof that the command ran: the
                      // second word has become the current room. The parser tests let "shazam"
                      // alone and "shazam plane now" go on to the room.
                      EXPECT_EQ(s.CurrentRoom, "woods");
                      EXPECT_EQ(s.CrashCountdown, -4);
                    }},
        CommandCase{"fuck",
                    {"I wouldn't say that again if I were you."},
                    {},
                    [](const GameState& s) { EXPECT_EQ(s.SwearCount, 1); }},
        CommandCase{"fuck you",
                    {"This is your last warning...DON'T say that again..."},
                    With<&GameState::SwearCount>(1),
                    [](const GameState& s) { EXPECT_EQ(s.SwearCount, 2); }},
        CommandCase{"die", kDying}),
    [](const auto& info) { return test::Label(info.param.line) + "_" + std::to_string(info.index); });

// Rows whose answer depends on later words and, for many, on the items held. The asparagus rows
// show the split: not held, it gets the general reply to eating; with Asparagus at 1, its own. The
// parser tests hold the other half, such as "touch parrot" going on to the room when there is no
// parrot.
INSTANTIATE_TEST_SUITE_P(
    WordPass, EngineAnswers,
    ::testing::Values(
        CommandCase{"kill myself", kDying}, CommandCase{"eat crowbar", {"Hungry little bastard, aren't you?"}},
        CommandCase{"eat", {"Hungry little bastard, aren't you?"}},
        CommandCase{"eat asparagus", {"Hungry little bastard, aren't you?"}},
        CommandCase{
            "eat aspar", {"You can't eat asparagus in this game.  Don't ask why."}, With<&GameState::Asparagus>(1)},
        CommandCase{"eat the gerbil", kEaten,
                    [](Engine& e) {
                      e.s.Gerbil = 1;
                      // Starting from 3 tells a count lowered by one from a count merely reset to
                      // zero.
                      e.s.ItemCount = 3;
                    },
                    [](const GameState& s) {
                      EXPECT_EQ(s.Gerbil, 0);
                      EXPECT_EQ(s.ItemCount, 2);
                    }},
        CommandCase{"eat ultra gerbil", kEaten,
                    [](Engine& e) {
                      e.s.UltraGerbil = 1;
                      e.s.ItemCount = 1;
                    },
                    [](const GameState& s) {
                      // An eaten ultra-gerbil is left at 2, while an eaten gerbil goes back to 0.
                      // Code that asks whether the player holds one must not take every nonzero
                      // value as a yes.
                      EXPECT_EQ(s.UltraGerbil, 2);
                      EXPECT_EQ(s.ItemCount, 0);
                    }},
        // with both rodents in hand only the one named goes, and the count drops by one
        CommandCase{"eat gerbil", kEaten,
                    [](Engine& e) {
                      // Gerbil has to be 1 here. With Gerbil at 2 and UltraGerbil at 1 the passes
                      // turn the word "gerbil" into "ultra-gerbil", and the line would no longer
                      // name the plain one.
                      e.s.Gerbil = 1;
                      e.s.UltraGerbil = 1;
                      e.s.ItemCount = 2;
                    },
                    [](const GameState& s) {
                      EXPECT_EQ(s.Gerbil, 0);
                      EXPECT_EQ(s.UltraGerbil, 1);
                      EXPECT_EQ(s.ItemCount, 1);
                    }},
        CommandCase{"eat parrot", {"Have you ever actually TASTED parrot?"}, With<&GameState::Parrot>(1)},
        CommandCase{"throw the bird", {"You can't throw what you can't hold."}, With<&GameState::Parrot>(1)},
        CommandCase{"hit spiffy", {"Spiffy easily flies out of the way of your attack."}, With<&GameState::Parrot>(1)},
        CommandCase{"ask parrot", {"`Shut the hell up!  Shut the hell up!  SQUAWK!'"}, With<&GameState::Parrot>(1)},
        CommandCase{"grab spiffy", {"You can't seem to get ahold of him."}, With<&GameState::Parrot>(1)},
        CommandCase{"pet parrot",
                    {"`Hands off, dirtbag!  Hands off!  SQUAWK!' screeches Spiffy."},
                    With<&GameState::Parrot>(1)},
        CommandCase{
            "pat gerbil", {"The gerbil leaves a 'thank you' present on your hand."}, With<&GameState::Gerbil>(1)},
        CommandCase{"touch ultragerbil",
                    {"The ultra-gerbil leaves a `thank you' present on your hand."},
                    With<&GameState::UltraGerbil>(1)},
        CommandCase{"talk to the gerbil", {"The gerbil has no comment."}, With<&GameState::Gerbil>(1)},
        CommandCase{"ask ultra gerbil", {"`Buenos Dias,' says the ultra-gerbil."}, With<&GameState::UltraGerbil>(1)},
        CommandCase{"kill ultra-gerbil",
                    {"Don't even think about it...it could kick your ass!"},
                    With<&GameState::UltraGerbil>(1)},
        CommandCase{"pick nose", {"Don't start that shit again!"}},
        CommandCase{"get booger", {"Don't start that shit again!"}},
        CommandCase{"open umbrella",
                    {"Hmm...seems to be stuck...hopefully it'll work when you need it."},
                    With<&GameState::Umbrella>(1)},
        CommandCase{"lick hand", {"Slurp..."}},
        CommandCase{"lick hands", {"You're disgusting as hell, do you know that?"}, With<&GameState::DirtyHand>(1)},
        CommandCase{"drop crowbar", {"But what if you need the crowbar?"}},
        CommandCase{"drop", {"But what if you need the ?"}},
        CommandCase{"drop the", {"But what if you need the ?"}},  // the removed "the" is not read again
        CommandCase{"open soda",
                    {"Don't open it until you're gonna drink it!"},
                    With<&GameState::CreamSoda>(1),
                    [](const GameState& s) { EXPECT_EQ(s.CreamSoda, 1); }},
        CommandCase{"shake soda",
                    {"Okay...", "(shake shake shake...)"},
                    With<&GameState::CreamSoda>(1),
                    [](const GameState& s) { EXPECT_EQ(s.CreamSoda, 2); }},
        CommandCase{"wave the can",
                    {"Okay...", "(shake shake shake...)"},
                    With<&GameState::CreamSoda>(2),
                    [](const GameState& s) { EXPECT_EQ(s.CreamSoda, 2); }},
        CommandCase{"open pop",
                    {"SPRITZZZZZZZZZZZZZZZZZZZZZZ!!!!!!", "Well THAT certainly ruined your clothes!"},
                    [](Engine& e) {
                      // The can must already be shaken: at 1 "open soda" only gets a warning and
                      // the value stays 1. Shaking moves 1 to 2, and shaking again leaves it at 2.
                      e.s.CreamSoda = 2;
                      e.s.ItemCount = 5;
                    },
                    [](const GameState& s) {
                      // Opening a shaken can uses it up: CreamSoda goes from 2 to 3 and the item
                      // count from 5 to 4.
                      EXPECT_EQ(s.CreamSoda, 3);
                      EXPECT_EQ(s.ItemCount, 4);
                    }},
        CommandCase{"drink soda",
                    {"<gulp>", "It tastes like oversweetened kangaroo pee.  And now it's gone."},
                    [](Engine& e) {
                      e.s.CreamSoda = 1;
                      e.s.ItemCount = 1;
                    },
                    [](const GameState& s) {
                      // Drinking goes straight from 1 to 3, the same end as the spray. At 3 the
                      // parser tests let "drink soda" pass on to the room.
                      EXPECT_EQ(s.CreamSoda, 3);
                      EXPECT_EQ(s.ItemCount, 0);
                    }}),
    [](const auto& info) { return test::Label(info.param.line) + "_" + std::to_string(info.index); });

// Looking at things the player has. Most rows set an item first, because without it the line is
// left to the room, as "look crowbar" is in the parser tests. The value can also pick the text:
// Umbrella at 1 might work, at 2 it is junk kept for sentimental reasons.
INSTANTIATE_TEST_SUITE_P(
    ItemLooks, EngineAnswers,
    ::testing::Values(
        CommandCase{"look me", {"You're even unglier than you were in Goofhike I!"}},
        CommandCase{"look at myself", {"You're even unglier than you were in Goofhike I!"}},
        CommandCase{"LOOK AT THE Crowbar", {"Damn fine crowbar.  A one-handed weapon."}, With<&GameState::Crowbar>(1)},
        CommandCase{"examine bridge kit",
                    {"The kit contains everything you need to build a bridge."},
                    With<&GameState::BridgeKit>(1)},
        CommandCase{"read the kit",
                    {"The kit contains everything you need to build a bridge."},
                    With<&GameState::BridgeKit>(1)},
        CommandCase{"look asparagus", {"It's lovely asparagus.  Just lovely."}, With<&GameState::Asparagus>(1)},
        CommandCase{"look twenty", {"It's cash."}, With<&GameState::TwentyDollarBill>(1)},
        CommandCase{"look fish", {"The salmon is large and fun to thwap people with."}, With<&GameState::Salmon>(1)},
        CommandCase{"look gerbil", {"It's still a gerbil."}, With<&GameState::Gerbil>(1)},
        CommandCase{"look umbrella", {"Looks like it might work..."}, With<&GameState::Umbrella>(1)},
        CommandCase{"look lousy umbrella",
                    {"It's a piece of crap...you're only keeping it for sentimental reasons."},
                    With<&GameState::Umbrella>(2)},
        CommandCase{"look game", {"It's a game called 'PLANE CRASH'..."}, With<&GameState::AtariCartridge>(1)},
        CommandCase{"look hand", {"Your hands are clean...but your right one looks overworked."}},
        CommandCase{"look hand", {"Filty.  Just filthy."}, With<&GameState::DirtyHand>(1)},
        CommandCase{"look can", {"It's a can of soda...and it's vibrating."}, With<&GameState::CreamSoda>(2)},
        CommandCase{"look slimfast", {"It's Slim-Fast, the weight loss drink thing!"}, With<&GameState::SlimFast>(1)},
        CommandCase{"look couch cushions", {"It's a nifty couch cushion."}, With<&GameState::Cushion>(1)},
        CommandCase{"look at spiffy",
                    {"Spiffy the Parrot is flying in a circle around your head."},
                    With<&GameState::Parrot>(1)}),
    [](const auto& info) { return test::Label(info.param.line) + "_" + std::to_string(info.index); });

}  // namespace
}  // namespace gf
