// The maze table holds together, and the tunnels read right.
#include <gtest/gtest.h>

#include "areas/area2/exit_sentence.h"
#include "areas/area2/maze.h"
#include "engine/grid.h"

namespace gf::area2 {
namespace {

// Every exit leads to a neighbouring cell that has the exit back, except
// the two ways out of the maze.
TEST(area2Maze, EveryExitHasAWayBack) {
  struct Step {
    char letter, back;
    int dx, dy;
  };
  const Step steps[] = {{'N', 'S', 0, 1}, {'S', 'N', 0, -1}, {'E', 'W', 1, 0}, {'W', 'E', -1, 0}};
  for (const MazeCell& cell : Maze()) {
    for (const Step& step : steps) {
      if (cell.exits.find(step.letter) == std::string_view::npos) continue;
      const int x = cell.x + step.dx, y = cell.y + step.dy;
      SCOPED_TRACE(testing::Message() << "(" << cell.x << "," << cell.y << ") " << step.letter);
      if (x == 0) {
        EXPECT_EQ(cell.kind, CellKind::Entrance);
        continue;
      }
      const MazeCell* next = FindCell(x, y);
      ASSERT_NE(next, nullptr);
      if (next->kind == CellKind::WayOut) continue;
      EXPECT_NE(next->exits.find(step.back), std::string_view::npos);
    }
  }
}

TEST(area2Maze, OnlyTheEntranceLeadsWestOutAndOnlyOneCellIntoTheWayOut) {
  int intoWayOut = 0;
  for (const MazeCell& cell : Maze()) {
    if (cell.x == 1 && cell.exits.find('W') != std::string_view::npos) {
      EXPECT_EQ(cell.kind, CellKind::Entrance);
    }
    if (cell.x == 6 && cell.y == 1 && cell.exits.find('S') != std::string_view::npos) ++intoWayOut;
  }
  EXPECT_EQ(intoWayOut, 1);
  EXPECT_EQ(FindCell(6, 0)->kind, CellKind::WayOut);
}

TEST(area2Maze, OrdinaryCavesHaveLinesThatFitTheWindow) {
  int caves = 0;
  for (const MazeCell& cell : Maze()) {
    if (cell.kind != CellKind::Cave) continue;
    ++caves;
    EXPECT_FALSE(cell.line.empty());
    EXPECT_LE(cell.line.size() + 5, 70u) << cell.line;  // printed from column 11
  }
  EXPECT_EQ(caves, 41);
}

TEST(area2Maze, FindsCellsByPosition) {
  ASSERT_NE(FindCell(1, 6), nullptr);
  EXPECT_EQ(FindCell(1, 6)->kind, CellKind::Entrance);
  EXPECT_EQ(FindCell(4, 7)->kind, CellKind::FanClub);
  EXPECT_EQ(FindCell(4, 3)->line, "You're in the ferret storage room.");
  EXPECT_EQ(FindCell(7, 7), nullptr);
  EXPECT_EQ(FindCell(1, 9), nullptr);
  EXPECT_EQ(FindCell(-1, 6), nullptr);
  EXPECT_EQ(FindCell(4.5f, 7), nullptr);
}

TEST(area2ExitSentence, OneExit) {
  EXPECT_EQ(ExitSentence(GridExits::FromLetters("N")), "     The only exit is to the north.");
  EXPECT_EQ(ExitSentence(GridExits::FromLetters("W")), "     The only exit is to the west.");
}

TEST(area2ExitSentence, TwoThreeAndFourExitsInCompassOrder) {
  EXPECT_EQ(ExitSentence(GridExits::FromLetters("SN")), "     There are tunnels to the north and south.");
  EXPECT_EQ(ExitSentence(GridExits::FromLetters("WSE")), "     There are tunnels to the south, east and west.");
  EXPECT_EQ(ExitSentence(GridExits::FromLetters("NSEW")), "     There are tunnels to the north, south, east and west.");
}

TEST(area2ExitSentence, NoExitsLeavesItUnfinished) {
  EXPECT_EQ(ExitSentence(GridExits{}), "     There are tunnels to the ");
}

TEST(area2GridMoves, MoveOnlyThroughOpenExits) {
  float x = 4, y = 2, level = 1;
  const std::vector<Exit> moves = GridMoves(GridExits::FromLetters("NSE"), x, y);
  ASSERT_EQ(moves.size(), 3u);
  EXPECT_EQ(moves[0].direction, "n");
  EXPECT_EQ(moves[1].direction, "s");
  EXPECT_EQ(moves[2].direction, "e");
  moves[0].effect();
  EXPECT_EQ(y, 3);
  moves[2].effect();
  EXPECT_EQ(x, 5);
  moves[1].effect();
  EXPECT_EQ(y, 2);

  const std::vector<Exit> stairs = GridMoves(GridExits::FromLetters("UD"), x, y, &level);
  ASSERT_EQ(stairs.size(), 2u);
  stairs[1].effect();  // down a floor
  EXPECT_EQ(level, 2);
  EXPECT_TRUE(GridMoves(GridExits::FromLetters("UD"), x, y).empty());
}

}  // namespace
}  // namespace gf::area2
