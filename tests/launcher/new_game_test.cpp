// SPDX-License-Identifier: GPL-3.0-or-later
// "Start New Game": the introduction and the hand-over to the plane.
#include <gtest/gtest.h>

#include "areas/area1/area1.h"
#include "launcher/new_game.h"
#include "state/runner.h"
#include "tests/launcher/launcher_test_support.h"

namespace gf {
namespace {

using test::LauncherRig;

// Follows a new game from the menu through the introduction to the hand-over to gfar1.dat. MidGame
// supplies a state with many fields away from their starting values, so that anything wrongly
// carried over shows up in a comparison with StartingValues. The state is reset before the
// introduction is shown, but the room is set only after the key that ends it, so the tests look at
// the state on both sides of that key.
GameState MidGame() {
  GameState s;
  s.TestMode = 1;
  s.InGame = 1;
  s.Score = 99;
  s.CurrentRoom = "lobby";
  s.CurrentArea = "gfar5";
  s.SaveName = "mine";
  s.Salmon = 1;
  s.CrashCountdown = -4;
  s.ItemCount = 9;
  return s;
}

// ItemCount has to agree with the four things set to 1. TestMode is passed in because it survives
// from the old game, and the fields not named here keep the defaults of GameState.
GameState StartingValues(float testMode) {
  GameState s;
  s.Asparagus = s.Umbrella = s.Crowbar = s.Staff = 1;
  s.ItemCount = 4;
  s.TestMode = testMode;
  s.CurrentRoom = "plane";
  return s;
}

TEST(NewGame, StartingValuesKeepOnlyTestMode) {
  GameState s = NewGameState(MidGame());
  // NewGameState leaves the room to the hand-over, so it is filled in here before whole states are
  // compared.
  s.CurrentRoom = "plane";
  EXPECT_EQ(s, StartingValues(1));
}

TEST(NewGame, IntroductionScreen) {
  LauncherRig r;
  r.h.state = MidGame();
  // A running game puts two more items above this one, hence the two steps down.
  r.Keys().Press(keys::kDown).Press(keys::kDown).Press(keys::kEnter);  // "Start New Game" in a running game
  EXPECT_EQ(r.Run(), "");
  // The frame is 74 characters wide: two corners, two runs of 29 and the 14 of the heading.
  EXPECT_EQ(r.h.RowAscii(4).substr(3, 74), "+" + std::string(29, '=') + "[Introduction]" + std::string(29, '=') + "+");
  EXPECT_EQ(r.h.Text(4, 34, 14), "[Introduction]");
  const std::pair<int, const char*> lines[] = {
      {6, "     You board the plane and sit back in your chair.  Seven hours"},
      {7, "later, it takes off.  You watch down below as the troll screams"},
      {8, "curses, Mung screams something about paying for drinks, and lawyers"},
      {9, "hurl spears at the plane. You realize that you've pissed off a lot of"},
      {10, "people and you can never return to this place again.  But somehow, it"},
      {11, "just doesn't bother you."},
      {13, "     The fact that the plane is bound for Delaware, however, worries"},
      {14, "you. "},
      {16, "     Incidently, so does that strange sound the engine is making.  But"},
      {17, "you fall asleep anyway, and stay asleep for a few hours...until the"},
      {18, "sound becomes louder."},
  };
  for (const auto& [row, text] : lines) {
    const std::string t = text;
    EXPECT_EQ(r.h.Text(row, 6, static_cast<int>(t.size())), t);
    EXPECT_EQ(r.h.At(row, 6).fg, 15);
    EXPECT_EQ(r.h.At(row, 6).bg, 11);
  }
  EXPECT_EQ(r.h.Text(12, 5, 72), std::string(72, ' '));
  EXPECT_EQ(r.h.Text(15, 5, 72), std::string(72, ' '));
  EXPECT_EQ(r.h.Text(20, 34, 13), "Press Any Key");
  EXPECT_EQ(r.h.At(20, 34).fg, 4);
  EXPECT_EQ(r.h.At(20, 34).bg, 11);
  EXPECT_TRUE(r.h.Screen().KeyLineShown());
  // The old game is already gone while the introduction still waits for its key.
  EXPECT_EQ(r.h.state.InGame, 0);
  EXPECT_EQ(r.h.state.Score, 0);
  EXPECT_EQ(r.h.state.CurrentRoom, "lobby") << "the room is set last, at the hand-over";
}

TEST(NewGame, HandsOverToThePlaneWithTheStartingValues) {
  LauncherRig r;
  r.h.state = MidGame();
  r.Keys().Press(keys::kDown).Press(keys::kDown).Press(keys::kEnter).Type("x");
  EXPECT_EQ(r.Run(), "gfar1.dat");
  EXPECT_EQ(r.h.state, StartingValues(1));
  EXPECT_FALSE(r.folder.Has("gfhike2.sgf")) << "nothing is saved";
}

TEST(NewGame, TenKeysAfterTheOneThatEndsTheIntroductionAreDropped) {
  LauncherRig r;
  // Eleven keys are waiting after the x. The first ten are dropped, and k is left for whatever
  // reads next.
  r.Keys().Press(keys::kEnter).Type("x").TypeAhead("abcdefghijk");
  EXPECT_EQ(r.Run(), "gfar1.dat");
  EXPECT_EQ(r.h.machine.InKey(), "k");
  EXPECT_EQ(r.h.machine.InKey(), "");
}

TEST(NewGame, LandsOnThePlane) {
  LauncherRig r;
  ProgramRegistry programs;
  LauncherSetup setup = r.setup;
  // Captures the setup by value, so the launcher it makes uses the rig's folder.
  programs.Add(kLauncherName, [setup](Machine& m, GameState& s) { return MakeLauncherWith(m, s, setup); });
  programs.Add("gfar1.dat", MakeArea1);
  Runner runner(r.h.machine, programs, nullptr);
  r.Keys().Press(keys::kEnter).Type(" ");
  // The run is expected to end in ScriptEnded once area 1 wants a key and none is left; the checks
  // come after it.
  try {
    runner.Run(kLauncherName, r.h.state);
  } catch (const ScriptEnded&) {
  }
  ASSERT_EQ(runner.Started(), (std::vector<std::string>{"gfhike2", "gfar1.dat"}));
  EXPECT_EQ(r.h.state.CurrentRoom, "plane");
  bool plane = false;
  // Looks through all rows, so the test doesn't depend on where area 1 puts the heading.
  for (int row = 1; row <= 24; ++row) plane = plane || r.h.Row(row).find("Aboard Plane") != std::string::npos;
  EXPECT_TRUE(plane);
}

}  // namespace
}  // namespace gf
