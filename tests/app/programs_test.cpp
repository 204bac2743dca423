// SPDX-License-Identifier: GPL-3.0-or-later
// The game's programs by name, and a start under a link's name.
#include "app/programs.h"

#include <gtest/gtest.h>

#include "app/direct_start.h"

#include "tests/testkit/screen_test.h"

namespace gf {
namespace {

TEST(StartingProgram, ALinkStartsTheProgramItIsNamedAfter) {
  const ProgramRegistry registry = GameRegistry();
  const std::pair<const char*, const char*> cases[] = {
      {"/home/me/game/gfar2.dat", "gfar2.dat"}, {"./gfar1.dat", "gfar1.dat"}, {"gfhike2", "gfhike2"},
      {"/usr/games/gfhike2", "gfhike2"},        {"goofy", "gfhike2"},         {"", "gfhike2"},
      {"/tmp/gfar2.dat/", "gfhike2"},         {"./gfar5.dat", "gfar5.dat"},
  };
  for (auto [invoked, program] : cases) EXPECT_EQ(StartingProgram(invoked, registry), program) << invoked;
}

TEST(StartingProgram, EveryRowOfTheTableOfProgramsIsAProgramALinkStarts) {
  const ProgramRegistry registry = GameRegistry();
  for (const ProgramRow& row : kPrograms) {
    const std::string file(row.file);
    EXPECT_TRUE(registry.Has(file)) << file;
    EXPECT_EQ(StartingProgram("/usr/share/gfhike2/" + file, registry), file);
  }
}

TEST(StartingProgram, EveryProgramIsFoundWithoutRegardToCase) {
  const ProgramRegistry registry = GameRegistry();
  for (const char* name : {"GFHIKE2", "GFAR1.DAT", "Gfar2.Dat", "GFAR5.DAT"}) EXPECT_TRUE(registry.Has(name)) << name;
}

// Whether a screen the player was asked to read had a framed window titled
// `title`, wherever it was.
bool ShowsWindowTitled(const test::Headless& h, const std::string& title) {
  for (const TextScreen& screen : h.keys.WaitScreens())
    for (int row = 1; row <= 25; ++row)
      if (screen.RowText(row).find("[" + title + "]") != std::string::npos) return true;
  return false;
}

// A seed whose first draws bring no monster to the mall's elevator.
constexpr std::uint32_t kNoWanderingMonster = 3;

struct DirectStartCase {
  const char* program;
  const char* firstWindow;  // the title of the room the program begins in
};

TEST(DirectStart, EveryAreaStartedByHandBeginsANewGameInItsFirstRoom) {
  const DirectStartCase cases[] = {
      {"gfar1.dat", "Aboard Plane"}, {"gfar2.dat", "Cave"},  {"gfar3.dat", "Behind the Waterfall"},
      {"gfar4.dat", "Elevator"},     {"GFAR5.DAT", "Lobby"},
  };
  for (const DirectStartCase& c : cases) {
    test::Headless h{kNoWanderingMonster};
    h.registry = GameRegistry();
    h.state = DirectStartState(c.program);
    EXPECT_EQ(h.state.ItemCount, 4) << c.program;  // a new game's pockets
    const std::vector<std::string> started = h.RunGame(c.program);
    EXPECT_EQ(started.size(), 1u) << c.program;  // no hand-over on the way in
    EXPECT_TRUE(ShowsWindowTitled(h, c.firstWindow)) << c.program;
  }
}

TEST(DirectStart, TheArcadeStartedByHandReturnsToTheMallOutsideIt) {
  test::Headless h;
  h.registry = GameRegistry();
  h.state = DirectStartState("gfar6.dat");
  for (int i = 0; i < 4; ++i) h.keys.Press(keys::kDown);
  h.keys.Press(keys::kEnter);  // RETURN TO MALL
  const std::vector<std::string> started = h.RunGame("gfar6.dat");
  EXPECT_EQ(started, (std::vector<std::string>{"gfar6.dat", "gfar3.dat"}));
  EXPECT_EQ(h.state.CurrentRoom, "mall3");
  EXPECT_TRUE(ShowsWindowTitled(h, "Mall"));
}

TEST(DirectStart, TheLauncherStillStartsWithAFreshBlock) {
  const GameState s = DirectStartState("gfhike2");
  EXPECT_EQ(s.CurrentRoom, "");
  EXPECT_EQ(s.ItemCount, 0);
}

TEST(FreshStart, TheMenuCommandInTheComplaintsBuildingReturnsToItsLobby) {
  test::Headless h;
  h.registry = GameRegistry();
  h.state.CurrentRoom = "lobby";
  h.keys.Line("menu");
  h.keys.Press(keys::kEnter);  // Return to Game
  const std::vector<std::string> started = h.RunGame("gfar5.dat");
  EXPECT_EQ(started, (std::vector<std::string>{"gfar5.dat", "gfhike2", "gfar5.dat"}));
  EXPECT_EQ(h.state.CurrentArea, "gfar5");
  EXPECT_EQ(h.Text(9, 38, 7), "[Lobby]");
}

}  // namespace
}  // namespace gf
