// SPDX-License-Identifier: GPL-3.0-or-later
// What area 3 puts on the screen: every room's window by state, the two
// death screens, the Taco Bell cashier's "señor", and the hand-overs to
// the cave maze, the arcade and the condemned mall through the runner.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "areas/area2/area2.h"
#include "areas/area3/area3.h"
#include "launcher/launcher.h"
#include "state/runner.h"
#include "tests/testkit/play_script.h"
#include "tests/launcher/launcher_test_support.h"
#include "tests/testkit/screen_test.h"

namespace gf::test {
namespace {

using Lines = std::vector<std::string>;

// A window from column 4 to 77: corners, title, sides, and no text running
// into the right-hand side; nothing of it above or below.
void ExpectWindow(const Headless& v, int top, int bottom, int bg, const std::string& title) {
  EXPECT_EQ(v.At(top, 4).ch, 213);
  EXPECT_EQ(v.At(top, 77).ch, 184);
  EXPECT_EQ(v.At(bottom, 4).ch, 212);
  EXPECT_EQ(v.At(bottom, 77).ch, 190);
  EXPECT_EQ(v.At(top, 4).bg, bg);
  EXPECT_EQ(v.At(bottom - 1, 40).bg, bg);
  EXPECT_NE(v.RowAscii(top).find("[" + title + "]"), std::string::npos) << v.RowAscii(top);
  for (int r = top + 1; r < bottom; ++r) {
    EXPECT_EQ(v.At(r, 77).ch, 179) << "row " << r;
    EXPECT_EQ(v.At(r, 76).ch, ' ') << "row " << r;
  }
  EXPECT_NE(v.At(top - 1, 40).bg, bg);
  EXPECT_NE(v.At(bottom + 1, 40).bg, bg);
}

struct area3Screen : ::testing::Test {
  Headless h{1};

  void SetUp() override { h.registry = TestRegistry({{"gfar2.dat", MakeArea2}, {"gfar3.dat", MakeArea3}}); }
};

struct RoomWindow {
  std::string label;
  std::function<void(GameState&)> setUp;
  std::string title;
  int top, bottom;
  int firstRow, lastRow;  // the description's text rows
};

// A restored game can start in any room: each draws its window at its rows.
TEST_F(area3Screen, EveryRoomDrawsItsWindowInEveryState) {
  auto in = [](std::string room, std::function<void(GameState&)> more = {}) {
    return [room, more](GameState& s) {
      s.CurrentRoom = room;
      if (more) more(s);
    };
  };
  const std::vector<RoomWindow> rooms = {
      {"behind the waterfall", in("cavexit"), "Behind the Waterfall", 10, 15, 12, 13},
      {"waterfall, first time", in("waterfall"), "Waterfall", 9, 16, 11, 14},
      {"waterfall, later", in("waterfall", [](GameState& s) { s.WaterfallVisited = 1; }), "Waterfall", 10, 15, 12, 13},
      {"mall1", in("mall1"), "Mall", 9, 15, 11, 13},
      {"Fred's", in("fred's"), "Fred's Erotic Bait Emporium", 7, 17, 9, 15},
      {"food court", in("mall2"), "Food Court", 9, 15, 11, 13},
      {"Taco Bell", in("taco bell"), "Taco Bell", 10, 15, 12, 13},
      {"hot dog, crying", in("hot dog"), "Hot Dog on a Stick", 9, 14, 11, 12},
      {"hot dog, bill slammed down", in("hot dog", [](GameState& s) { s.HotDogCashier = 1; }), "Hot Dog on a Stick", 9,
       15, 11, 13},
      {"hot dog, bill left", in("hot dog", [](GameState& s) { s.HotDogCashier = 2; }), "Hot Dog on a Stick", 9, 15, 11,
       13},
      {"hot dog, nobody", in("hot dog", [](GameState& s) { s.HotDogCashier = 3; }), "Hot Dog on a Stick", 9, 15, 11,
       13},
      {"mall3", in("mall3"), "Mall", 9, 15, 11, 13},
      {"mall4 with the two guys", in("mall4"), "Mall", 9, 15, 11, 13},
      {"mall4 without them", in("mall4", [](GameState& s) { s.TwoGuysGone = 1; }), "Mall", 10, 14, 12, 12},
      {"pet shop, gerbil on the pedestal", in("pet shop"), "Pet Shop", 8, 15, 10, 13},
      {"pet shop, empty pedestal", in("pet shop", [](GameState& s) { s.UltraGerbil = 1; }), "Pet Shop", 9, 15, 11, 13},
      {"pet shop, the old gerbil on it", in("pet shop", [](GameState& s) { s.UltraGerbil = 1, s.Gerbil = 2; }),
       "Pet Shop", 9, 15, 11, 13},
      {"mall5", in("mall5"), "Mall", 9, 15, 11, 13},
      {"bridge store", in("bridge store"), "Bridges`R'Us", 10, 15, 12, 13},
      {"elevator", in("elevator"), "Elevator", 10, 15, 12, 13},
  };
  for (const RoomWindow& room : rooms) {
    SCOPED_TRACE(room.label);
    Headless one{1};
    one.registry = h.registry;
    room.setUp(one.state);
    ASSERT_EQ(one.RunProgram("gfar3.dat"), "");
    const Headless& v = one;
    ExpectWindow(v, room.top, room.bottom, 11, room.title);
    // Text on the first and last rows, a paragraph's five blanks first.
    EXPECT_EQ(v.Text(room.firstRow, 6, 5), "     ");
    EXPECT_NE(v.Text(room.firstRow, 11, 1), " ");
    EXPECT_NE(v.Text(room.lastRow, 6, 60), std::string(60, ' '));
    EXPECT_EQ(v.Text(room.firstRow - 1, 5, 72), std::string(72, ' '));
    EXPECT_EQ(v.Text(room.lastRow + 1, 5, 72), std::string(72, ' '));
  }
}


TEST_F(area3Screen, TheLetterInSenorIsCodePageLetter164) {
  h.state.CurrentRoom = "taco bell";
  h.keys.Line("buy taco");
  h.keys.Then([this] { EXPECT_NE(h.Row(12).find("se\xA4or"), std::string::npos) << h.Row(12); });
  h.keys.Press(" ");
  ASSERT_EQ(h.RunProgram("gfar3.dat"), "");
  for (auto& check : h.keys.TakePendingChecks()) check();
  ASSERT_EQ(h.Messages().size(), 1u);
}

TEST_F(area3Screen, TheDeathsAreBlackWindowsAtTheirRows) {
  h.state.CurrentRoom = "taco bell";
  h.state.Gerbil = 1;
  h.keys.Line("buy taco").Press(" ").Press(" ").Press(" ").Line("say yes");
  ASSERT_EQ(h.RunProgram("gfar3.dat"), "");
  ExpectWindow(h, 7, 16, 0, "Be Kind To Animals");
  EXPECT_EQ(h.Text(12, 6, 15), "months in a pad");
  EXPECT_EQ(h.Text(14, 26, 27), "YOU'RE LIKE DEAD AND STUFF.");

  Headless shop{1};
  shop.registry = h.registry;
  shop.state.CurrentRoom = "pet shop";
  shop.state.UltraGerbil = 1;
  shop.keys.Line("n");
  ASSERT_EQ(shop.RunProgram("gfar3.dat"), "");
  ExpectWindow(shop, 8, 16, 0, "Rodent Security");
  EXPECT_EQ(shop.Text(10, 6, 10), "     As yo");
  EXPECT_EQ(shop.Text(13, 5, 72), std::string(72, ' '));
  EXPECT_EQ(shop.Text(14, 26, 27), "YOU'RE LIKE DEAD AND STUFF.");
}

TEST_F(area3Screen, AFreshBlockDrawsNoRoom) {
  ASSERT_EQ(h.RunProgram("gfar3.dat"), "");
  for (int r = 2; r <= 23; ++r) EXPECT_NE(h.At(r, 40).bg, 11) << r;
}

// Through the real runner: into the cave maze at (6,1) and straight back
// out of it behind the waterfall.
TEST_F(area3Screen, TheCaveMazeAndBack) {
  Headless cave{13620};  // area 2 sends no monster on these passes
  cave.registry = h.registry;
  cave.state.CurrentRoom = "cavexit";
  cave.keys.Line("n");
  cave.keys.Then([&cave] {
    EXPECT_EQ(cave.state.GridX, 6);
    EXPECT_EQ(cave.state.GridY, 1);
    EXPECT_NE(cave.RowAscii(9).find("[Cave]"), std::string::npos);
  });
  cave.keys.Line("s");
  cave.keys.Then([&cave] { EXPECT_NE(cave.RowAscii(10).find("[Behind the Waterfall]"), std::string::npos); });
  cave.keys.Press(" ");
  const std::vector<std::string> started = cave.RunGame("gfar3.dat");
  for (auto& check : cave.keys.TakePendingChecks()) check();
  EXPECT_EQ(started, (std::vector<std::string>{"gfar3.dat", "gfar2.dat", "gfar3.dat"}));
  EXPECT_EQ(cave.state.CurrentRoom, "cavexit");
}

// The taco offer and the kit order live only while the area runs: a trip
// into the maze and back forgets them.
TEST_F(area3Screen, LeavingTheAreaForgetsTheOfferAndTheOrder) {
  Headless trip{13620};  // area 2 sends no monster on these passes
  trip.registry = h.registry;
  trip.state.CurrentRoom = "bridge store";
  trip.state.TwentyDollarBill = 1;
  trip.state.Gerbil = 1;
  trip.state.ItemCount = 6;
  auto type = [&trip](std::initializer_list<const char*> lines, int boxes = 0) {
    for (const char* line : lines) trip.keys.Line(line);
    for (int i = 0; i < boxes; ++i) trip.keys.Press(" ");
  };
  type({"buy kit"}, 1);
  type({"e", "e", "e", "e", "e", "e", "n", "buy taco"}, 3);
  type({"s", "w", "w", "n", "n", "s", "s", "e", "e", "n", "say yes"}, 3);
  type({"s", "w", "w", "w", "w", "w", "w", "pay"}, 1);
  const std::vector<std::string> started = trip.RunGame("gfar3.dat");
  EXPECT_EQ(started, (std::vector<std::string>{"gfar3.dat", "gfar2.dat", "gfar3.dat"}));
  const std::string outOfMeat = "`Sorry, se\xA4or, we are all out of meat for our tacos.'";
  const std::string offer = "`Say...that ees a nice gerbil you have there, se\xA4or.'";
  const std::string price = "`Might we purchase eet from you for twenty dollars?'";
  EXPECT_EQ(trip.Messages(), (Lines{"`Ah, very good, sir.  That will be twenty dollars.'", outOfMeat, offer, price,
                                    outOfMeat, offer, price,
                                    "`Why, thank you for the donation, sir.  Every little bit helps.'"}));
  EXPECT_EQ(trip.state.BridgeKit, 0);
  EXPECT_EQ(trip.state.TwentyDollarBill, 2);
  EXPECT_EQ(trip.state.CurrentRoom, "bridge store");
}

// The arcade is not built yet: the runner says so and opens the launcher's
// in-game menu; Return to Game is back in mall3 with nothing lost.
TEST(area3Arcade, AMissingArcadeMeetsTheNoticeAndTheInGameMenu) {
  TempFolder folder;
  LauncherSetup setup;
  setup.folder = folder.Path();
  setup.dataFolders = {folder.Path()};
  Headless h{1};
  h.registry.Add(kLauncherName, [&setup](Machine& m, GameState& s) { return MakeLauncherWith(m, s, setup); });
  h.registry.Add("gfar3.dat", MakeArea3);
  h.state.CurrentRoom = "mall3";
  h.state.Score = 40;
  h.keys.Line("s");
  h.keys.Press(" ");  // the notice
  h.keys.Then([&h] {
    EXPECT_EQ(h.Text(10, 31, 14), "Return to Game");
    EXPECT_EQ(h.state.InGame, 1);
    EXPECT_EQ(h.state.CurrentArea, "gfar3");
  });
  h.keys.Press(keys::kEnter);
  h.keys.Then([&h] { EXPECT_NE(h.RowAscii(9).find("[Mall]"), std::string::npos); });
  h.keys.Press(" ");
  const std::vector<std::string> started = h.RunGame("gfar3.dat");
  for (auto& check : h.keys.TakePendingChecks()) check();
  EXPECT_EQ(started, (std::vector<std::string>{"gfar3.dat", "gfhike2", "gfar3.dat"}));
  EXPECT_EQ(h.Messages().front(), UnknownProgramNotice("gfar6.dat"));
  EXPECT_EQ(h.state.CurrentRoom, "mall3");
  EXPECT_EQ(h.state.Score, 40);
  EXPECT_EQ(h.state.InGame, 0);
}

// Down in the elevator to area 4's first floor at (6,3); coming back up,
// the player stands in the elevator, but the doors outside are shut again.
TEST_F(area3Screen, TheElevatorDownAndBackUp) {
  h.state.CurrentRoom = "elevator";
  h.keys.Line("push button").Press(" ").Press(" ").Press(" ").Press(" ");
  const std::vector<std::string> started = h.RunGame("gfar3.dat");
  EXPECT_EQ(started, (std::vector<std::string>{"gfar3.dat", "gfar4.dat"}));
  EXPECT_EQ(h.state.Sublevel, 1);
  EXPECT_EQ(h.state.GridX, 6);
  EXPECT_EQ(h.state.GridY, 3);
  EXPECT_EQ(h.state.CurrentRoom, "elevator");

  Headless up{1};
  up.registry = h.registry;
  up.state = h.state;
  up.keys.Line("s").Line("n");
  up.keys.Press(" ").Press(" ");
  ASSERT_EQ(up.RunProgram("gfar3.dat"), "");
  EXPECT_EQ(up.Messages(), (Lines{"<WUMP!>", "This isn't Star Trek, dumbass...the doors won't just OPEN for you..."}));
  EXPECT_EQ(up.state.CurrentRoom, "mall5");
}

// A message box is the line and two columns either side, inside 80
// columns: every box the area's play scripts show keeps to 70 characters.
TEST(area3Boxes, EveryBoxTheScriptsShowFitsTheScreen) {
  int boxes = 0;
  for (const std::string& file : PlayFiles(AREA3_PLAYS)) {
    const PlayOutcome out = RunPlayScript(ReadPlayFile(std::string(AREA3_PLAYS) + "/" + file), "gfar3.dat");
    for (const std::string& box : out.messages) {
      EXPECT_LE(box.size(), 70u) << file << ": " << box;
      ++boxes;
    }
  }
  EXPECT_GT(boxes, 150);
}

}  // namespace
}  // namespace gf::test
