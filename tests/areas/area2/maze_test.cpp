// SPDX-License-Identifier: GPL-3.0-or-later
// The maze table holds together, and the tunnels read right.
#include <gtest/gtest.h>

#include "areas/area2/maze.h"
#include "engine/grid.h"

namespace gf::area2 {
namespace {

// The maze has no floors, so the level is fixed at 0 and a place is just x and y. The result is
// null where no cell matches, so callers must check it before reading a cell that may be missing.
const GridCell* At(float x, float y) { return GridArea::FindCell(Maze(), 0, x, y); }
// A null cell counts as not leaving, so a missing neighbour is neither taken for the woods nor
// dereferenced.
bool LeavesTheMaze(const GridCell* cell) { return cell && (cell->room == "way out" || cell->room == "woods"); }

// Every exit leads to a neighbouring cell that has the exit back, except
// the two ways out of the maze.
TEST(area2Maze, EveryExitHasAWayBack) {
  struct Step {
    char letter, back;
    int dx, dy;
  };
  // North raises y and east raises x: N from (4,2) leads to (4,3), which must then list S.
  const Step steps[] = {{'N', 'S', 0, 1}, {'S', 'N', 0, -1}, {'E', 'W', 1, 0}, {'W', 'E', -1, 0}};
  for (const GridCell& cell : Maze()) {
    for (const Step& step : steps) {
      if (cell.exits.find(step.letter) == std::string_view::npos) continue;
      SCOPED_TRACE(testing::Message() << "(" << cell.x << "," << cell.y << ") " << step.letter);
      const GridCell* next = At(static_cast<float>(cell.x + step.dx), static_cast<float>(cell.y + step.dy));
      // This has to stop the test, not just record a failure, because the neighbour is
      // dereferenced below.
      ASSERT_NE(next, nullptr);
      if (LeavesTheMaze(next)) continue;
      EXPECT_NE(next->exits.find(step.back), std::string_view::npos);
    }
  }
}

TEST(area2Maze, OnlyTheEntranceLeadsWestOutAndOnlyOneCellIntoTheWayOut) {
  int intoWoods = 0, intoWayOut = 0;
  for (const GridCell& cell : Maze()) {
    if (cell.exits.find('W') != std::string_view::npos && LeavesTheMaze(At(cell.x - 1.0f, cell.y))) {
      EXPECT_EQ(cell.room, "entrance");
      ++intoWoods;
    }
    if (cell.exits.find('S') != std::string_view::npos && LeavesTheMaze(At(cell.x, cell.y - 1.0f))) ++intoWayOut;
  }
  EXPECT_EQ(intoWoods, 1);
  EXPECT_EQ(intoWayOut, 1);
  EXPECT_EQ(At(6, 0)->room, "way out");
}

TEST(area2Maze, OrdinaryCavesHaveLinesThatFitTheWindow) {
  int caves = 0;
  for (const GridCell& cell : Maze()) {
    if (cell.line.empty()) continue;
    ++caves;
    // The 5 is the paragraph indent, so a line may have at most 65 characters, which ends it in
    // column 75.
    EXPECT_LE(cell.line.size() + 5, 70u) << cell.line;  // printed from column 11
  }
  // The count is pinned, so adding or removing a cave with a line means changing it here too.
  EXPECT_EQ(caves, 41);
}

TEST(area2Maze, FindsCellsByPosition) {
  ASSERT_NE(At(1, 6), nullptr);
  EXPECT_EQ(At(1, 6)->room, "entrance");
  EXPECT_EQ(At(4, 7)->room, "fan club");
  EXPECT_EQ(At(4, 3)->line, "You're in the ferret storage room.");
  EXPECT_EQ(At(0, 6)->room, "woods");
  EXPECT_EQ(At(0, -40)->room, "woods");  // west of the maze is the woods, wherever
  EXPECT_EQ(At(7, 7), nullptr);
  EXPECT_EQ(At(1, 9), nullptr);
  EXPECT_EQ(At(-1, 6), nullptr);
  // Positions are matched exactly, not rounded: (4,7) is a cell, but halfway to the next one is
  // nothing.
  EXPECT_EQ(At(4.5f, 7), nullptr);
}

// In order: the lead for several exits, the lead for a single one, and the joiner before the last
// direction. The leads carry their own indent.
constexpr ExitWording kTunnels = {"     There are tunnels to the ", "     The only exit is to the ", " and "};

TEST(area2ExitSentence, OneExit) {
  EXPECT_EQ(ExitSentence(GridExits::FromLetters("N"), kTunnels), "     The only exit is to the north.");
  EXPECT_EQ(ExitSentence(GridExits::FromLetters("W"), kTunnels), "     The only exit is to the west.");
}

TEST(area2ExitSentence, TwoThreeAndFourExitsInCompassOrder) {
  // The letters are given out of order on purpose: the sentence follows north, south, east, west,
  // whatever order the letters came in.
  EXPECT_EQ(ExitSentence(GridExits::FromLetters("SN"), kTunnels), "     There are tunnels to the north and south.");
  EXPECT_EQ(ExitSentence(GridExits::FromLetters("WSE"), kTunnels), "     There are tunnels to the south, east and west.");
  EXPECT_EQ(ExitSentence(GridExits::FromLetters("NSEW"), kTunnels),
            "     There are tunnels to the north, south, east and west.");
}

TEST(area2ExitSentence, NoExitsLeavesItUnfinished) {
  // With no exits the lead for several is used, and neither a direction nor a full stop follows.
  EXPECT_EQ(ExitSentence(GridExits{}, kTunnels), "     There are tunnels to the ");
}

// std::get throws if the exit holds something other than an action, so a move of the wrong kind
// fails the test.
void Take(const Exit& move) { std::get<Action>(move.to)(); }

TEST(area2GridMoves, MoveOnlyThroughOpenExits) {
  float x = 4, y = 2, level = 1;
  // The moves change these very variables when they are taken, so x and y must outlive the list.
  const std::vector<Exit> moves = GridMoves(GridExits::FromLetters("NSE"), x, y);
  ASSERT_EQ(moves.size(), 3u);
  EXPECT_EQ(moves[0].direction, "n");
  EXPECT_EQ(moves[1].direction, "s");
  EXPECT_EQ(moves[2].direction, "e");
  Take(moves[0]);
  EXPECT_EQ(y, 3);
  Take(moves[2]);
  EXPECT_EQ(x, 5);
  Take(moves[1]);
  EXPECT_EQ(y, 2);

  // Stairs need the level pointer; without it, as checked last, U and D give no moves. Up comes
  // before down, and going down adds one to the level.
  const std::vector<Exit> stairs = GridMoves(GridExits::FromLetters("UD"), x, y, &level);
  ASSERT_EQ(stairs.size(), 2u);
  Take(stairs[1]);  // down a floor
  EXPECT_EQ(level, 2);
  EXPECT_TRUE(GridMoves(GridExits::FromLetters("UD"), x, y).empty());
}

}  // namespace
}  // namespace gf::area2
