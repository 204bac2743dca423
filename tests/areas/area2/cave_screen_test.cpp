// SPDX-License-Identifier: GPL-3.0-or-later
// What the player sees in the maze, cell by cell, and where the two ways
// out lead.
#include <gtest/gtest.h>

#include "areas/area1/area1.h"
#include "areas/area2/area2.h"
#include "state/runner.h"
#include "tests/testkit/screen_test.h"

namespace gf::test {
namespace {

constexpr std::uint32_t kQuietSeed = 13620;  // no monster on the first passes

struct area2Cave : ::testing::Test {
  Headless h{kQuietSeed};
  void SetUp() override { h.registry = TestRegistry({{"gfar1.dat", MakeArea1}, {"gfar2.dat", MakeArea2}}); }
  // Runs the maze from a cell until it waits for the first command.
  std::string StandIn(float x, float y) {
    h.state.GridX = x;
    h.state.GridY = y;
    return h.RunProgram("gfar2.dat");
  }
  // The text at a row and column, exactly as long as `text`.
  std::string TextFor(int row, int col, const std::string& text) const {
    return h.Text(row, col, static_cast<int>(text.size()));
  }
  // Text lines are at most 70 characters, so column 76 stays blank.
  void ExpectTextInsideTheFrame(int top, int bottom) {
    for (int r = top + 1; r < bottom; ++r) EXPECT_EQ(h.At(r, 76).ch, ' ') << r;
  }
  void ExpectWindowCell(int row, int col, unsigned char ch) {
    EXPECT_EQ(h.At(row, col).ch, ch) << row << "," << col;
    EXPECT_EQ(h.At(row, col).fg, 15) << row << "," << col;
    EXPECT_EQ(h.At(row, col).bg, 7) << row << "," << col;
  }
};

TEST_F(area2Cave, OrdinaryCaveIsAGreyFramedWindowWithItsLineAndTunnels) {
  ASSERT_EQ(StandIn(6, 1), "");
  // Frame: rows 9 to 15, columns 4 to 77, the title centred on the top.
  ExpectWindowCell(9, 4, 213);
  ExpectWindowCell(9, 77, 184);
  ExpectWindowCell(15, 4, 212);
  ExpectWindowCell(15, 77, 190);
  for (int r = 10; r <= 14; ++r) {
    ExpectWindowCell(r, 4, 179);
    ExpectWindowCell(r, 77, 179);
  }
  EXPECT_EQ(h.Text(9, 38, 6), "[Cave]");
  ExpectWindowCell(9, 37, 205);
  ExpectWindowCell(9, 44, 205);

  // The line in line with the paragraph starts, white on grey.
  EXPECT_EQ(h.Text(11, 5, 6), "      ");
  const std::string line = "You're in a long passage.  You hear water and muzak to the south.";
  EXPECT_EQ(TextFor(11, 11, line), line);
  EXPECT_EQ(h.Text(11, 76, 1), " ");
  ExpectWindowCell(11, 11, 'Y');
  ExpectWindowCell(11, 10, ' ');
  EXPECT_EQ(h.Text(13, 6, 71), "     There are tunnels to the north and south." + std::string(25, ' '));
  for (int r : {10, 12, 14}) EXPECT_EQ(h.Text(r, 5, 72), std::string(72, ' ')) << r;

  // The shadow lies to the lower left; the backdrop shows around it.
  EXPECT_EQ(h.At(10, 2).bg, 8);
  EXPECT_EQ(h.At(16, 3).bg, 8);
  EXPECT_EQ(h.At(16, 75).bg, 8);
  EXPECT_EQ(h.At(16, 76).ch, 176);
  EXPECT_EQ(h.At(9, 2).ch, 176);
  EXPECT_EQ(h.Text(24, 64, 8), "Score: 0");
}

TEST_F(area2Cave, DeadEndHasItsOnlyExit) {
  ASSERT_EQ(StandIn(7, 4), "");
  EXPECT_EQ(h.Text(11, 11, 62), "Whoever dug this passageway never finished it...it stops here.");
  EXPECT_EQ(h.Text(13, 6, 35), "     The only exit is to the north.");
  EXPECT_EQ(h.At(13, 41).ch, ' ');
}

TEST_F(area2Cave, EntranceDrawsItsOwnScreen) {
  ASSERT_EQ(StandIn(1, 6), "");
  ExpectWindowCell(8, 4, 213);
  ExpectWindowCell(16, 77, 190);
  EXPECT_EQ(h.Text(8, 38, 6), "[Cave]");
  // Two paragraphs, each starting with five blanks, a blank row between.
  EXPECT_EQ(h.Text(10, 6, 5), "     ");
  EXPECT_NE(h.At(10, 11).ch, ' ');
  EXPECT_NE(h.At(11, 6).ch, ' ');
  EXPECT_EQ(h.Text(12, 5, 72), std::string(72, ' '));
  EXPECT_EQ(h.Text(13, 6, 5), "     ");
  EXPECT_NE(h.At(13, 11).ch, ' ');
  EXPECT_NE(h.Row(13).find("west"), std::string::npos);
  EXPECT_EQ(h.At(12, 40).bg, 7);
  ExpectTextInsideTheFrame(8, 16);
}

TEST_F(area2Cave, FanClubShowsPicturesAndBannerWhileTheyAreThere) {
  ASSERT_EQ(StandIn(4, 7), "");
  EXPECT_EQ(h.Text(7, 17, 49), "[Lance Sparkwood Fan Club-Temporary Headquarters]");
  ExpectWindowCell(7, 4, 213);
  ExpectWindowCell(16, 4, 212);
  EXPECT_EQ(h.Text(10, 6, 52), "`Lance Sparkwood Fan Club - Temporary Headquarters.'");
  EXPECT_EQ(h.Text(11, 6, 69), "Several taped-together pictures of Lance Sparkwood hang on the walls.");
  EXPECT_EQ(h.Text(12, 6, 65), "A `We Love You Lance' banner hangs above, just within your reach.");
  EXPECT_EQ(h.Text(13, 5, 72), std::string(72, ' '));
  EXPECT_EQ(h.Text(14, 6, 30), "     The exit is to the west. ");
  ExpectTextInsideTheFrame(7, 16);
}

TEST_F(area2Cave, FanClubAfterTheShreddingAndWithTheBannerGone) {
  h.state.PicturesShredded = 1;
  h.state.Banner = 1;
  ASSERT_EQ(StandIn(4, 7), "");
  const std::string mess = "A bunch of re-shredded pictures are scattered all over the floor.";
  EXPECT_EQ(TextFor(11, 6, mess), mess);
  EXPECT_EQ(h.Text(12, 5, 72), std::string(72, ' '));
  EXPECT_EQ(h.Text(14, 6, 29), "     The exit is to the west.");
}

// The fan club's screen is drawn again on the command pass, before its
// answer: the box stands over the room, not over the command window.
TEST_F(area2Cave, FanClubAnswersOverItsOwnScreen) {
  h.keys.Line("look banner");
  h.keys.Then([this] {
    EXPECT_EQ(h.Text(12, 32, 17), "You can reach it!");
    EXPECT_EQ(h.Text(11, 6, 7), "Several");
    EXPECT_EQ(h.At(11, 8).bg, 7);
    EXPECT_EQ(h.At(13, 72).bg, 7);
  });
  h.keys.Type(" ");
  ASSERT_EQ(StandIn(4, 7), "");
  for (auto& check : h.keys.TakePendingChecks()) check();
  EXPECT_EQ(h.Messages(), std::vector<std::string>{"You can reach it!"});
}

TEST_F(area2Cave, PositionOutsideTheMazeShowsAnEmptyCave) {
  ASSERT_EQ(StandIn(3, 0), "");
  EXPECT_EQ(h.Text(9, 38, 6), "[Cave]");
  EXPECT_EQ(h.Text(11, 5, 72), std::string(72, ' '));
  EXPECT_EQ(h.Text(13, 6, 71), "     There are tunnels to the" + std::string(42, ' '));
}

TEST_F(area2Cave, FreshBlockGoesStraightBackToTheWoods) {
  EXPECT_EQ(StandIn(0, 0), "gfar1.dat");
  EXPECT_EQ(h.state.CurrentRoom, "cavent");
  EXPECT_TRUE(h.Messages().empty());
}

TEST_F(area2Cave, WayOutReachesTheWaterfall) {
  h.state.GridX = 6;
  h.state.GridY = 0;
  const std::vector<std::string> started = h.RunGame("gfar2.dat");
  EXPECT_EQ(started, (std::vector<std::string>{"gfar2.dat", "gfar3.dat"}));
  EXPECT_EQ(h.state.CurrentRoom, "cavexit");
}

TEST_F(area2Cave, FromTheWoodsIntoTheEntranceAndBackOut) {
  h.state.CurrentRoom = "cavent";
  h.keys.Line("e");
  h.keys.Then([this] {
    EXPECT_EQ(h.state.GridX, 1);
    EXPECT_EQ(h.state.GridY, 6);
    EXPECT_EQ(h.Text(8, 38, 6), "[Cave]");
  });
  h.keys.Line("w");
  const std::vector<std::string> started = h.RunGame("gfar1.dat");
  for (auto& check : h.keys.TakePendingChecks()) check();
  EXPECT_EQ(started, (std::vector<std::string>{"gfar1.dat", "gfar2.dat", "gfar1.dat"}));
  EXPECT_EQ(h.state.CurrentRoom, "cavent");
  EXPECT_EQ(h.state.GridX, 0);
}

}  // namespace
}  // namespace gf::test
