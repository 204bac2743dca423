// SPDX-License-Identifier: GPL-3.0-or-later
// Battles with scripted random numbers and scripted menu keys.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine.h"
#include "platform/keys.h"
#include "state/program.h"
#include "tests/testkit/screen_test.h"

namespace gf {
namespace {

using Lines = std::vector<std::string>;

// Left in place by a fight that forgets to say how it ended.
constexpr BattleResult kNeitherOutcome = static_cast<BattleResult>(7);

// Queues the menu keys and random draws a fight will need, runs it with Fight, and lets the test
// compare the boxes shown, in order. The keys form one queue, so chained Pick and Boxes calls must
// follow the order in which the fight asks. h stands before e because the engine is built from h's
// machine and state, and members are constructed in order of declaration. In the draws scripted
// here for a strike or a block, 0.0 means high, 0.5 middle and 0.9 low.
struct BattleTest : ::testing::Test {
  test::Headless h;
  Engine e{h.machine, h.state, "gfar1", Random(1)};

  // "won", "fled", "dead" (handed over to the launcher) or "waiting"
  // (the script ran out while the fight waited for a key).
  std::string Fight(const BattleSetup& f) {
    e.BattleOutcome = kNeitherOutcome;
    try {
      e.RunBattle(f);
    } catch (const HandOver& over) {
      EXPECT_EQ(over.target, kLauncherName);
      return "dead";
    } catch (const ScriptEnded&) {
      return "waiting";
    }
    // Checked just for a fight that returned by itself: keys left over mean it asked for fewer
    // menus or boxes than the test expected. The "dead" and "waiting" paths have returned already
    // and say nothing about leftover keys.
    EXPECT_TRUE(h.keys.ScriptDone());
    return e.BattleOutcome == BattleResult::PlayerFled       ? "fled"
           : e.BattleOutcome == BattleResult::OpponentBeaten ? "won"
                                                             : "?";
  }
  // Moves the mark down `n` lines and takes that line.
  BattleTest& Pick(int n) {
    for (int k = 0; k < n; ++k) h.keys.Press(keys::kDown);
    h.keys.Press(keys::kEnter);
    return *this;
  }
  BattleTest& Boxes(int n) {
    h.keys.Type(std::string(n, ' '));
    return *this;
  }
};

TEST_F(BattleTest, ASpatulaHitFellsAnOpponentOfHealthTwo) {
  h.state.Spatula = 1;
  Pick(2).Pick(0).Pick(0).Boxes(3);  // Spatula, high, guard the head
  // A high strike against a middle block lands, and this one hit is enough for health 2. The guard
  // menu comes before the strike is settled, so its key is needed even though the ninja does not
  // strike back.
  e.rng.Script({0.5});               // the block goes to the middle
  EXPECT_EQ(Fight({.name = "ninja", .playerHealth = 3, .opponentHealth = 2, .effect = BattleEffect::Normal, .opening = BattleOpening::WeaponMenu, .damage = 1, .escape = 8}), "won");
  EXPECT_EQ(h.Messages(), (Lines{"You attack the ninja.", "The ninja is hit!", "He's like dead and stuff."}));
}

TEST_F(BattleTest, TheGuardChosenWithAStrikeBlocksTheNextBlowAndTwoCrowbarHitsWin) {
  h.state.Crowbar = 1;
  h.state.Cushion = 1;
  Pick(2).Pick(1).Pick(2).Boxes(4);          // Crowbar, middle, guard the family jewels
  // The opening value governs the first round alone; the second starts at the menu of attack or
  // flee, so it takes one Pick more.
  Pick(0).Pick(2).Pick(1).Pick(0).Boxes(3);  // attack again: Crowbar, middle, guard the head
  e.rng.Script({0.0, 0.9, 0.0});             // block high, strike low (guarded), block high
  EXPECT_EQ(Fight({.name = "soda machine", .playerHealth = 5, .opponentHealth = 2, .effect = BattleEffect::Normal, .opening = BattleOpening::WeaponMenu, .damage = 1, .escape = 3}), "won");
  EXPECT_EQ(h.Messages(),
            (Lines{"You attack the soda machine.", "The soda machine is hit!", "The soda machine attacks you.",
                   "You block the attack!", "You attack the soda machine.", "The soda machine is hit!",
                   "He's like dead and stuff."}));
}

TEST_F(BattleTest, ABlockedStrikeThenALandedBlowAgainstAnUnguardedBite) {
  Pick(1).Pick(0).Boxes(4);  // Bite, high: no guard menu
  e.rng.Script({0.0, 0.0});  // blocked high; the opponent's strike then lands, guard is 0
  EXPECT_EQ(Fight({.name = "ninja", .playerHealth = 3, .opponentHealth = 2, .effect = BattleEffect::Normal, .opening = BattleOpening::WeaponMenu, .damage = 1, .escape = 8}), "waiting");
  EXPECT_EQ(h.Messages(), (Lines{"You attack the ninja.", "The ninja blocks your attack.", "The ninja attacks you.",
                                 "You are hit!"}));
}

// The throw runs from 1 to 10 and must be greater than escape. With escape 3, a roll of 0.25 gives
// INT(2.5) + 1 = 3 and fails, while 0.3 gives 4 and gets away. Escape 0 lets even the lowest throw
// through, and 10 stops even the highest.
struct FlightCase {
  float escape;
  double roll;  // the throw is INT(roll * 10) + 1
  bool away;
};

// WithParamInterface adds the parameter without a second ::testing::Test base, which TestWithParam
// would bring in beside the one BattleTest has.
class Flight : public BattleTest, public ::testing::WithParamInterface<FlightCase> {};

TEST_P(Flight, SucceedsWhenTheThrowBeatsTheEscapeValue) {
  const FlightCase& c = GetParam();
  // Flee, then one box. After a failed flight there is a second box with no key for it; it still
  // counts in Messages, which holds a box as soon as it is shown.
  Pick(1).Boxes(1);
  e.rng.Script({c.roll});
  const std::string end = Fight({.name = "soda machine", .playerHealth = 5, .opponentHealth = 5, .effect = BattleEffect::Normal, .opening = BattleOpening::FightOrFlee, .damage = 1, .escape = c.escape});
  if (c.away) {
    EXPECT_EQ(end, "fled");
    EXPECT_EQ(h.Messages(), Lines{"You run from the soda machine."});
  } else {
    EXPECT_EQ(end, "waiting");
    EXPECT_EQ(h.Messages(),
              (Lines{"The soda machine blocks your attempt to escape.", "The soda machine attacks you."}));
  }
}

INSTANTIATE_TEST_SUITE_P(Throws, Flight,
                         ::testing::Values(FlightCase{0, 0.0, true}, FlightCase{3, 0.25, false},
                                           FlightCase{3, 0.3, true}, FlightCase{10, 0.999, false}),
    [](const auto& info) {
      // Repeats the throw's formula to keep the names apart: escape 3 gives Escape3Throw3 and
      // Escape3Throw4. Names in a suite must be unique.
      return "Escape" + std::to_string(static_cast<int>(info.param.escape)) + "Throw" +
             std::to_string(static_cast<int>(info.param.roll * 10) + 1);
    });

TEST_F(BattleTest, AFailedFlightLeavesNoGuardAndTheLastHitIsTheDefeatScreen) {
  Pick(1).Boxes(3).Boxes(1);  // flee, three boxes, the death line
  // Throw 1 does not beat escape 8. The low blow then meets no guard, and damage 1 takes the last
  // point of health.
  e.rng.Script({0.0, 0.9});   // throw 1, strike low
  EXPECT_EQ(Fight({.name = "ninja", .playerHealth = 1, .opponentHealth = 2, .effect = BattleEffect::Normal, .opening = BattleOpening::FightOrFlee, .damage = 1, .escape = 8}), "dead");
  EXPECT_EQ(h.Messages(),
            (Lines{"The ninja blocks your attempt to escape.", "The ninja attacks you.", "You are hit!"}));
  const TextScreen& s = h.keys.WaitScreens().back();
  EXPECT_EQ(s.TextAt(9, 32, 18), "[You Suck At This]");
  EXPECT_EQ(s.TextAt(11, 6, 70), "     You have been defeated.  Better brush up on your fighting skills.");
  EXPECT_EQ(s.TextAt(13, 26, 27), "YOU'RE LIKE DEAD AND STUFF.");
  EXPECT_EQ(s.At(9, 4).ch, 213);
  EXPECT_EQ(s.At(11, 20).bg, 0);
}

TEST_F(BattleTest, WithEffectOneBlowsDoNothingAndTheOpponentStrikesFirstAtOpeningZero) {
  h.keys.Type(" ");                          // "The gerbil attacks you."
  h.keys.Type(" ");                          // "You are hit!"
  Pick(0).Pick(0).Pick(0).Pick(0).Boxes(4);  // attack, punch, high, guard head
  Pick(1).Boxes(1);                          // flee (escape 0 in this fight)
  // In order: his opening blow goes high and lands, as no guard has been chosen; his block goes
  // low, away from the high punch; his next blow goes high into the guarded head; and throw 1
  // beats escape 0.
  e.rng.Script({0.0, 0.9, 0.0, 0.0});
  EXPECT_EQ(Fight({.name = "gerbil", .playerHealth = 5, .opponentHealth = 2, .effect = BattleEffect::PlayerBlowsHarmless, .opening = BattleOpening::OpponentStrikes, .damage = 1, .escape = 0}), "fled");
  EXPECT_EQ(h.Messages(),
            (Lines{"The gerbil attacks you.", "You are hit!", "You attack the gerbil.", "Your attack has no effect!",
                   "The gerbil attacks you.", "You block the attack!", "You run from the gerbil."}));
}

TEST_F(BattleTest, WithEffectMinusOneTheOpponentDoesNoHarm) {
  h.keys.Type("  ");
  Pick(1).Boxes(1);
  e.rng.Script({0.0});
  // Damage 99 against health 1 would kill at the first blow that did harm. Escape 0 lets the
  // flight succeed on any throw, and bareName drops "the" before the name.
  EXPECT_EQ(Fight({.name = "God", .playerHealth = 1, .opponentHealth = 5, .effect = BattleEffect::OpponentBlowsHarmless, .opening = BattleOpening::OpponentStrikes, .damage = 99, .escape = 0, .bareName = true}), "fled");
  EXPECT_EQ(h.Messages(), (Lines{"God attacks you.", "You barely even feel the attack.", "You run from God."}));
}

TEST_F(BattleTest, OnlyBiteHurtsLizardBoy) {
  Pick(0).Pick(0).Pick(0).Pick(0).Boxes(4);  // punch: no effect; his strike is blocked at the head
  Pick(0).Pick(1).Pick(0).Boxes(3);          // bite high
  // The middle blocks miss both high strikes, so the punch fails because of onlyBiteHurts and not
  // because it was blocked. One bite is then enough for health 0.75.
  e.rng.Script({0.5, 0.0, 0.5});
  EXPECT_EQ(Fight({.name = "lizard boy", .playerHealth = 3, .opponentHealth = 0.75f, .effect = BattleEffect::Normal, .opening = BattleOpening::FightOrFlee, .damage = 1, .escape = 5, .onlyBiteHurts = true}), "won");
  EXPECT_EQ(h.Messages(), (Lines{"You attack the lizard boy.", "Your attack has no effect!",
                                 "The lizard boy attacks you.", "You block the attack!", "You attack the lizard boy.",
                                 "The lizard boy is hit!", "He's like dead and stuff."}));
}

TEST_F(BattleTest, TheUltraGerbilAimsAtRandomAndShredsThePostalWorker) {
  h.state.UltraGerbil = 1;
  Pick(2).Pick(0).Boxes(4);  // no aiming menu, only the guard
  e.rng.Script({0.0, 0.5});  // aim high, block middle
  // Health 10 falls to a single landed hit: gerbilShreds ends the fight at once, health
  // notwithstanding.
  EXPECT_EQ(Fight({.name = "disgruntled postal worker", .playerHealth = 5, .opponentHealth = 10, .effect = BattleEffect::Normal, .opening = BattleOpening::WeaponMenu, .damage = 1, .escape = 5, .gerbilShreds = true}), "won");
  EXPECT_EQ(
      h.Messages(),
      (Lines{"Your gerbil leaps toward the disgruntled postal worker.", "The disgruntled postal worker is hit!",
             "Your gerbil violently shreds the disgruntled postal worker to bits.", "He's like dead and stuff."}));
}

TEST_F(BattleTest, TheParrotAvoidsRatherThanBlocks) {
  h.state.UltraGerbil = 1;
  Pick(2).Pick(0).Boxes(4);                  // gerbil, guard: avoided, then his strike blocked
  Pick(0).Pick(0).Pick(0).Pick(0).Boxes(1);  // punch: avoided
  // The aim and the block both come up middle, and later the punch and the block are both high;
  // with dodges set, a matched block is reported as avoiding.
  e.rng.Script({0.5, 0.5, 0.0, 0.0});        // aim middle, block middle, (his strike) blocked head; block high
  const std::string end = Fight({.name = "Spiffy the Parrot", .playerHealth = 5, .opponentHealth = 1, .effect = BattleEffect::Normal, .opening = BattleOpening::WeaponMenu, .damage = 1, .escape = 5, .bareName = true, .dodges = true});
  EXPECT_EQ(end, "waiting");
  EXPECT_EQ(h.Messages(),
            (Lines{"Your gerbil leaps toward Spiffy the Parrot.", "Spiffy the Parrot avoids your gerbil's attack!",
                   "Spiffy the Parrot attacks you.", "You block the attack!", "You attack Spiffy the Parrot.",
                   "Spiffy the Parrot avoids your attack."}));
}

TEST_F(BattleTest, OtherBareNamesBlockWithoutTheArticle) {
  Pick(0).Pick(0).Pick(0).Boxes(2);
  e.rng.Script({0.0});
  EXPECT_EQ(Fight({.name = "Howie", .playerHealth = 5, .opponentHealth = 1, .effect = BattleEffect::Normal, .opening = BattleOpening::WeaponMenu, .damage = 1, .escape = 5, .bareName = true}), "waiting");
  EXPECT_EQ(h.Messages(), (Lines{"You attack Howie.", "Howie blocks your attack.", "Howie attacks you."}));
}

TEST_F(BattleTest, TheSalmonThwapsWithoutAGuardMenu) {
  h.state.Salmon = 1;
  // The third line is the first weapon carried, and the next Pick aims low. Four blanks cover four
  // boxes, <THWAP!> among them, and one hit fells health 3.
  Pick(2).Pick(2).Boxes(4);  // salmon, low
  e.rng.Script({0.0});
  EXPECT_EQ(Fight({.name = "guard", .playerHealth = 5, .opponentHealth = 3, .effect = BattleEffect::Normal, .opening = BattleOpening::WeaponMenu, .damage = 1, .escape = 5}), "won");
  EXPECT_EQ(h.Messages(),
            (Lines{"You attack the guard.", "<THWAP!>", "The guard is hit!", "He's like dead and stuff."}));
}

TEST_F(BattleTest, EscIsIgnoredInTheMenus) {
  // Flee is on the second line, so "fled" shows that the Esc keys neither closed the menu nor
  // moved the mark. Roll 0.99 throws 10, which beats escape 8.
  h.keys.Press(keys::kEsc).Press(keys::kDown).Press(keys::kEsc).Press(keys::kEnter);
  Boxes(1);
  e.rng.Script({0.99});
  EXPECT_EQ(Fight({.name = "ninja", .playerHealth = 3, .opponentHealth = 2, .effect = BattleEffect::Normal, .opening = BattleOpening::FightOrFlee, .damage = 1, .escape = 8}), "fled");
}

TEST_F(BattleTest, TheAimMenuAndThenTheGuardMenuInOneWindow) {
  h.state.Crowbar = 1;
  Pick(2);  // Crowbar
  // A check queued between keys runs when the script gets there, with the aim menu still open;
  // queued after the next Pick it would look at the guard menu.
  h.keys.Then([&] {
    EXPECT_EQ(h.At(8, 28).ch, 213);
    EXPECT_EQ(h.At(16, 52).ch, 190);
    EXPECT_EQ(h.Text(10, 37, 7), "ATTACK:");
    EXPECT_EQ(h.Text(12, 36, 6), "\xaf High");
    EXPECT_EQ(h.Text(13, 38, 6), "Middle");
    EXPECT_EQ(h.Text(14, 38, 3), "Low");
    EXPECT_EQ(h.At(12, 40).bg, 4);
  });
  Pick(1);  // middle
  h.keys.Then([&] {
    EXPECT_EQ(h.Text(10, 35, 6), "GUARD:");
    // "ATTACK:" covered columns 37 to 43 and "GUARD:" covers 35 to 40, so column 41 would still
    // show a C if the old heading were left.
    EXPECT_EQ(h.Text(10, 41, 1), " ");  // the aim menu's heading is gone
    EXPECT_EQ(h.Text(12, 33, 6), "\xaf Head");
    EXPECT_EQ(h.Text(13, 35, 5), "Chest");
    EXPECT_EQ(h.Text(14, 35, 13), "Family Jewels");
  });
  Pick(0);
  EXPECT_EQ(Fight({.name = "ninja", .playerHealth = 3, .opponentHealth = 2, .effect = BattleEffect::Normal, .opening = BattleOpening::WeaponMenu, .damage = 1, .escape = 8}), "waiting");
  for (auto& check : h.keys.TakePendingChecks()) check();
}

// weapons names the GameState fields to set to 1, and lines holds the menu expected, in menu
// order. top and bottom are the rows of the frame's corners.
struct WeaponMenuCase {
  std::vector<float GameState::*> weapons;
  int top, bottom;
  std::vector<std::string> lines;
};

class WeaponMenu : public BattleTest, public ::testing::WithParamInterface<WeaponMenuCase> {};

TEST_P(WeaponMenu, GrowsWithTheWeaponsCarried) {
  const WeaponMenuCase& c = GetParam();
  for (auto field : c.weapons) h.state.*field = 1;
  h.state.Key = 1;  // not a weapon
  EXPECT_EQ(Fight({.name = "ninja", .playerHealth = 3, .opponentHealth = 2, .effect = BattleEffect::Normal, .opening = BattleOpening::WeaponMenu, .damage = 1, .escape = 8}), "waiting");
  EXPECT_EQ(h.At(c.top, 28).ch, 213);
  EXPECT_EQ(h.At(c.bottom, 52).ch, 190);
  EXPECT_EQ(h.Text(c.top, 34, 13), "[Battle Menu]");
  EXPECT_EQ(h.Text(c.top + 2, 34, 12), "ATTACK WITH:");
  for (std::size_t k = 0; k < c.lines.size(); ++k)
    EXPECT_EQ(h.Text(c.top + 4 + static_cast<int>(k), 37, static_cast<int>(c.lines[k].size())), c.lines[k]);
  EXPECT_EQ(h.At(c.top + 4, 35).ch, 175);  // the mark on the first line
  EXPECT_EQ(h.At(c.top + 4, 40).bg, 4);
}

// Six more lines stretch the frame by three rows each way, from 9 to 16 out to 6 to 19. The fields
// are given in another order than the lines, so the test also shows that the menu keeps its own
// order.
INSTANTIATE_TEST_SUITE_P(Sizes, WeaponMenu,
                         ::testing::Values(WeaponMenuCase{{}, 9, 16, {"Punch", "Bite"}},
                                           WeaponMenuCase{
                                               {&GameState::Cushion, &GameState::Salmon, &GameState::Spatula,
                                                &GameState::UltraGerbil, &GameState::Staff, &GameState::Crowbar},
                                               6,
                                               19,
                                               {"Punch", "Bite", "Crowbar", "Staff", "Ultra-Gerbil", "Spatula",
                                                "Salmon", "Cushion"}}),
    [](const auto& info) { return std::to_string(info.param.lines.size()) + "Lines"; });

TEST_F(BattleTest, TheFightOrFleeMenuStandsOnTheBackdrop) {
  // A score other than the starting 0, so that row 24 shows the backdrop was drawn from this state
  // under the menu.
  h.state.Score = 12;
  EXPECT_EQ(Fight({.name = "ninja", .playerHealth = 3, .opponentHealth = 2, .effect = BattleEffect::Normal, .opening = BattleOpening::FightOrFlee, .damage = 1, .escape = 8}), "waiting");
  EXPECT_EQ(h.Text(9, 34, 13), "[Battle Menu]");
  EXPECT_EQ(h.Text(11, 36, 7), "CHOOSE:");
  EXPECT_EQ(h.Text(13, 35, 8), "\xaf Attack");
  EXPECT_EQ(h.Text(14, 37, 4), "Flee");
  EXPECT_EQ(h.Text(24, 64, 9), "Score: 12");
}

}  // namespace
}  // namespace gf
