// The game's programs by name, and a start under a link's name.
#include "app/programs.h"

#include <gtest/gtest.h>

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

TEST(FreshStart, AreaOneStartedByHandShowsNoRoomButAnswersTheMenuCommand) {
  test::Headless h;
  h.registry = GameRegistry();
  h.keys.Line("look window");  // no room: no answer, the command window comes back
  h.keys.Line("menu");
  const std::vector<std::string> started = h.RunGame("gfar1.dat");
  EXPECT_EQ(started, (std::vector<std::string>{"gfar1.dat", "gfhike2"}));
  EXPECT_TRUE(h.Messages().empty());
  EXPECT_EQ(h.state.InGame, 1);
  EXPECT_EQ(h.state.CurrentArea, "gfar1");
  EXPECT_EQ(h.state.CurrentRoom, "");
}

TEST(FreshStart, TheCaveMazeStartedByHandSendsThePlayerToTheCaveMouth) {
  test::Headless h;
  h.registry = GameRegistry();
  const std::vector<std::string> started = h.RunGame("gfar2.dat");
  EXPECT_EQ(started, (std::vector<std::string>{"gfar2.dat", "gfar1.dat"}));
  EXPECT_EQ(h.state.CurrentRoom, "cavent");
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
