// SPDX-License-Identifier: GPL-3.0-or-later
// What area 1 puts on the screen, cell by cell: room windows, a death
// screen, the clearing drawn straight over a fight, and the way into the
// complaints building through the runner.
#include <gtest/gtest.h>

#include <algorithm>

#include "areas/area1/area1.h"
#include "areas/area2/area2.h"
#include "tests/testkit/screen_test.h"

namespace gf::test {
namespace {

struct area1Screen : ::testing::Test {
  Headless h{1};

  void SetUp() override {
    h.state.CrashCountdown = -4;
    h.registry = TestRegistry({{"gfar1.dat", MakeArea1}, {"gfar2.dat", MakeArea2}});
  }

  void ExpectCell(int row, int col, unsigned char ch, int fg, int bg) {
    EXPECT_EQ(h.At(row, col).ch, ch) << row << "," << col;
    EXPECT_EQ(h.At(row, col).fg, fg) << row << "," << col;
    EXPECT_EQ(h.At(row, col).bg, bg) << row << "," << col;
  }
  // The frame of a window from column 4 to 77.
  void ExpectFrame(int top, int bottom, int bg) {
    ExpectCell(top, 4, 213, 15, bg);
    ExpectCell(top, 77, 184, 15, bg);
    ExpectCell(bottom, 4, 212, 15, bg);
    ExpectCell(bottom, 77, 190, 15, bg);
    for (int r = top + 1; r < bottom; ++r) {
      ExpectCell(r, 4, 179, 15, bg);
      ExpectCell(r, 77, 179, 15, bg);
    }
  }
};

TEST_F(area1Screen, ThePlaneIsACyanWindowOnRowsEightToSixteenWithTwoParagraphs) {
  h.state.CrashCountdown = 0;
  h.state.CurrentRoom = "plane";
  ASSERT_EQ(h.RunProgram("gfar1.dat"), "");

  ExpectFrame(8, 16, 11);
  EXPECT_EQ(h.Text(8, 34, 14), "[Aboard Plane]");
  ExpectCell(8, 33, 205, 15, 11);
  ExpectCell(8, 48, 205, 15, 11);
  // Text rows 10-12, a blank row, then row 14; white on cyan from column 6.
  EXPECT_EQ(h.Text(10, 6, 10), "     You a");
  ExpectCell(10, 11, 'Y', 15, 11);
  EXPECT_EQ(h.Text(11, 5, 1), " ");
  ExpectCell(11, 6, 's', 15, 11);
  EXPECT_EQ(h.Text(13, 5, 72), std::string(72, ' '));
  EXPECT_EQ(h.Text(14, 6, 10), "     The f");
  for (int r : {9, 15}) EXPECT_EQ(h.Text(r, 5, 72), std::string(72, ' ')) << r;
  // Shadow to the lower left, the score bar below.
  EXPECT_EQ(h.At(9, 2).bg, 8);
  EXPECT_EQ(h.At(17, 3).bg, 8);
  EXPECT_EQ(h.At(17, 75).bg, 8);
  EXPECT_EQ(h.At(17, 76).bg, 7);
  EXPECT_EQ(h.Text(24, 64, 8), "Score: 0");
  EXPECT_EQ(h.state.CrashCountdown, 1);
}

TEST_F(area1Screen, TheJumpIsRowsTenToFifteenAndTheFreefallAloneRowsTenToFourteen) {
  h.state.CurrentRoom = "falling";
  ASSERT_EQ(h.RunProgram("gfar1.dat"), "");
  ExpectFrame(10, 15, 11);
  EXPECT_EQ(h.Text(10, 36, 10), "[Uh-oh...]");
  EXPECT_EQ(h.state.FallTurns, 1);

  Headless later{1};
  later.registry = h.registry;
  later.state.CurrentRoom = "falling";
  later.state.FallTurns = 1;
  later.state.CrashCountdown = -4;
  ASSERT_EQ(later.RunProgram("gfar1.dat"), "");
  EXPECT_EQ(later.Text(10, 36, 10), "[Freefall]");
  EXPECT_EQ(later.At(14, 4).ch, 212);
  EXPECT_EQ(later.At(14, 77).ch, 190);
  EXPECT_EQ(later.Text(13, 5, 72), std::string(72, ' '));
  EXPECT_EQ(later.state.FallTurns, 2);
}

TEST_F(area1Screen, FreefallWithTheGerbilGrowsToRowFifteen) {
  h.state.CurrentRoom = "falling";
  h.state.FallTurns = 2;
  h.state.Umbrella = 1;
  h.keys.Line("open umbrella").Press(" ").Press(" ").Press(" ");
  ASSERT_EQ(h.RunProgram("gfar1.dat"), "");

  ExpectFrame(10, 15, 11);
  EXPECT_EQ(h.Text(10, 36, 10), "[Freefall]");
  EXPECT_EQ(h.Text(13, 6, 17), "A gerbil is falli");
  EXPECT_EQ(h.At(16, 5).bg, 8);  // the shadow's bottom row
  EXPECT_EQ(h.state.Umbrella, 2);
}

TEST_F(area1Screen, TheBoxWindowKeepsItsLastRowBlankUntilTheBoxIsOpen) {
  h.state.CurrentRoom = "box";
  ASSERT_EQ(h.RunProgram("gfar1.dat"), "");
  ExpectFrame(8, 17, 11);
  EXPECT_EQ(h.Text(14, 16, 38), "`DO NOT OPEN UNDER ANY CIRCUMSTANCES!'");
  EXPECT_EQ(h.Text(15, 5, 72), std::string(72, ' '));

  Headless opened{1};
  opened.registry = h.registry;
  opened.state.CurrentRoom = "box";
  opened.state.Parrot = 1;
  opened.state.CrashCountdown = -4;
  ASSERT_EQ(opened.RunProgram("gfar1.dat"), "");
  EXPECT_EQ(opened.Text(15, 5, 72), " The box is open." + std::string(55, ' '));
}

TEST_F(area1Screen, TheMattressMentionsNoGerbilWhenNoneFellAlongside) {
  h.state.CurrentRoom = "mattress";
  ASSERT_EQ(h.RunProgram("gfar1.dat"), "");
  ExpectFrame(10, 15, 11);
  EXPECT_EQ(h.Text(13, 5, 72), " Paths lead off in all directions." + std::string(38, ' '));
  EXPECT_TRUE(h.Messages().empty());  // no explosion without a landing
}

TEST_F(area1Screen, TheCliffDeathIsABlackWindowWithoutShadowAndTheDeathLine) {
  h.state.CurrentRoom = "oldbridge";
  h.keys.Line("jump");
  ASSERT_EQ(h.RunProgram("gfar1.dat"), "");  // the script ends at the death line's key

  ExpectFrame(8, 17, 0);
  EXPECT_EQ(h.Text(8, 29, 25), "[You Can't Fly, Dumbass!]");
  EXPECT_EQ(h.Text(10, 6, 10), "     You s");
  ExpectCell(10, 11, 'Y', 15, 0);
  EXPECT_EQ(h.Text(13, 6, 5), "there");
  EXPECT_EQ(h.Text(14, 5, 72), std::string(72, ' '));
  EXPECT_EQ(h.Text(15, 26, 27), "YOU'RE LIKE DEAD AND STUFF.");
  EXPECT_EQ(h.Text(15, 25, 1), " ");
  EXPECT_EQ(h.Text(16, 5, 72), std::string(72, ' '));
  // No shadow: the backdrop's shade shows right beside and below.
  ExpectCell(9, 2, 176, 0, 7);
  ExpectCell(18, 10, 176, 0, 7);
}

TEST_F(area1Screen, TheClearingIsDrawnStraightOverTheFightWithoutANewBackdrop) {
  h.state.CurrentRoom = "ninjaroom";
  h.state.Salmon = 1;
  h.state.ItemCount = 1;
  // Seed 1: the ninja's opening strike lands, the salmon does not miss.
  h.keys.Line("sit").Press(" ").Press(" ").Press(" ");
  h.keys.Press(keys::kEnter).Press(keys::kDown).Press(keys::kDown).Press(keys::kEnter).Press(keys::kEnter);
  h.keys.Press(" ").Press(" ").Press(" ").Press(" ");
  ASSERT_EQ(h.RunProgram("gfar1.dat"), "");

  const std::vector<std::string> shown = h.Messages();
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown.back(), "He's like dead and stuff.");
  ExpectFrame(10, 15, 11);
  EXPECT_EQ(h.Text(10, 21, 41), "[Clearing With Trees Chock Full Of Ninja]");
  // The aiming menu's top border is still there above the room's window.
  EXPECT_EQ(h.Text(8, 34, 13), "[Battle Menu]");
  EXPECT_EQ(h.At(8, 28).bg, 4);
}

TEST_F(area1Screen, TheComplaintsBuildingHandsOverToAreaFiveAtTheLobby) {
  h.state.CurrentRoom = "complaints";
  h.keys.Line("n");
  const std::vector<std::string> started = h.RunGame("gfar1.dat");

  ASSERT_GE(started.size(), 2u);
  EXPECT_EQ(started[0], "gfar1.dat");
  EXPECT_EQ(h.state.CurrentRoom, "lobby");
  EXPECT_EQ(started[1], "gfar5.dat");
}

}  // namespace
}  // namespace gf::test
