// SPDX-License-Identifier: GPL-3.0-or-later
// The mall's cell table holds together: ways back, stairs that meet, the
// traps and the gate as the only one-way exits, and the roads the story
// needs (and the ones it must not have).
#include <gtest/gtest.h>

#include <deque>
#include <set>
#include <tuple>

#include "areas/area4/mall_map.h"
#include "engine/grid.h"

namespace gf::area4 {
namespace {

using Place = std::tuple<int, int, int>;  // floor, x, y

const GridCell* At(int floor, int x, int y) {
  return GridArea::FindCell(MallMap(), static_cast<float>(floor), static_cast<float>(x), static_cast<float>(y));
}
bool Has(const GridCell* cell, char letter) { return cell->exits.find(letter) != std::string_view::npos; }
bool IsTrap(const GridCell* cell) {
  return cell && (cell->room == "warp frog" || cell->room == "hole" || cell->room == "hole by the split" ||
                  cell->room == "activists");
}

struct Step {
  char letter, back;
  int dFloor, dx, dy;
};
constexpr Step kSteps[] = {{'N', 'S', 0, 0, 1},  {'S', 'N', 0, 0, -1}, {'E', 'W', 0, 1, 0},
                           {'W', 'E', 0, -1, 0}, {'U', 'D', -1, 0, 0}, {'D', 'U', 1, 0, 0}};

TEST(area4Map, NinetyThreeCellsOnThreeFloorsWithThreeWholeColumnsBelow) {
  EXPECT_EQ(MallMap().size(), 93u);
  int perFloor[4] = {};
  for (const GridCell& cell : MallMap()) {
    ASSERT_GE(cell.level, 1);
    ASSERT_LE(cell.level, 3);
    ++perFloor[cell.level];
    if (cell.y == GridCell::kAnyY) {
      EXPECT_EQ(cell.level, 3);
      EXPECT_TRUE(cell.x >= 4 && cell.x <= 6) << cell.x;
    }
  }
  EXPECT_EQ(perFloor[1], 47);
  EXPECT_EQ(perFloor[2], 32);
  EXPECT_EQ(perFloor[3], 14);
  for (int y : {-7, 0, 3, 4, 99}) {
    EXPECT_EQ(At(3, 5, y)->room, "activists") << y;
    EXPECT_EQ(At(3, 4, y)->exits, "E") << y;
  }
  EXPECT_EQ(At(2, 5, 7), nullptr);
  EXPECT_EQ(At(1, 4, 7), nullptr);
}

// A cell's exits as the state leaves them: the gate opens (2,7,6) to the
// east, and the guard's going opens his hallway.
std::string ExitsOf(const GridCell* cell, bool gateOpen, bool guardGone) {
  std::string exits(cell->exits);
  if ((cell->room == "gate west" && gateOpen) || (cell->room == "guard" && guardGone)) exits += 'E';
  return exits;
}

// Where the exits of the cells at their own places lead with no way back.
std::set<std::string> OneWayExits(bool gateOpen, bool guardGone) {
  std::set<std::string> oneWay;
  for (const GridCell& cell : MallMap()) {
    if (cell.y == GridCell::kAnyY) continue;  // below: where they can be entered
    const std::string exits = ExitsOf(&cell, gateOpen, guardGone);
    for (const Step& step : kSteps) {
      if (exits.find(step.letter) == std::string::npos) continue;
      const std::string where = "(" + std::to_string(cell.level) + "," + std::to_string(cell.x) + "," +
                                std::to_string(cell.y) + ") " + step.letter;
      const GridCell* next = At(cell.level + step.dFloor, cell.x + step.dx, cell.y + step.dy);
      if (!next) {
        oneWay.insert(where + " into nothing");
        continue;
      }
      if (IsTrap(next)) continue;
      if (ExitsOf(next, gateOpen, guardGone).find(step.back) == std::string::npos) oneWay.insert(where);
    }
  }
  return oneWay;
}

// Every exit leads to a cell with the exit back, except into a trap; and
// stairs meet stairs. While the gate is shut its far side leads west one
// way only, and so does the guard's hallway while he blocks its east.
TEST(area4Map, EveryExitHasAWayBackExceptIntoTrapsAndThroughTheGate) {
  EXPECT_EQ(OneWayExits(true, true), std::set<std::string>{});
  EXPECT_EQ(OneWayExits(false, true), std::set<std::string>{"(2,8,6) W"});
  EXPECT_EQ(OneWayExits(false, false), (std::set<std::string>{"(2,8,6) W", "(2,4,6) W"}));
  // The whole columns are entered at y 4 only (the hole above, the
  // junction to the east); from there they lead on.
  EXPECT_TRUE(Has(At(3, 6, 4), 'E') && Has(At(3, 7, 4), 'W'));
  EXPECT_TRUE(Has(At(3, 4, 4), 'E') && IsTrap(At(3, 5, 4)));
}

TEST(area4Map, TrapsHaveNoExitsAndNothingElseIsATrap) {
  std::set<Place> traps;
  for (const GridCell& cell : MallMap())
    if (IsTrap(&cell)) {
      EXPECT_EQ(cell.exits, "");
      traps.insert({cell.level, cell.x, cell.y});
    }
  const std::set<Place> expected = {{1, 3, 6}, {1, 5, 6}, {2, 4, 4}, {2, 8, 5}, {3, 5, GridCell::kAnyY}};
  EXPECT_EQ(traps, expected);
}

// The ways the player can walk from a place, with the gate and the guard
// as given; holes drop a floor, the frog and the activists end the walk.
std::set<Place> Reachable(Place from, bool gateOpen, bool guardGone) {
  std::set<Place> seen{from};
  std::deque<Place> todo{from};
  while (!todo.empty()) {
    const auto [f, x, y] = todo.front();
    todo.pop_front();
    const GridCell* cell = At(f, x, y);
    if (!cell) continue;
    auto visit = [&](Place p) {
      if (seen.insert(p).second) todo.push_back(p);
    };
    if (cell->room == "hole" || cell->room == "hole by the split") {
      visit({f + 1, x, y});
      continue;
    }
    const std::string exits = ExitsOf(cell, gateOpen, guardGone);
    for (const Step& step : kSteps)
      if (exits.find(step.letter) != std::string::npos) visit({f + step.dFloor, x + step.dx, y + step.dy});
  }
  return seen;
}

constexpr Place kElevator{1, 6, 3};
constexpr Place kShop{1, 1, 3};
constexpr Place kWarpFrog{1, 3, 6};

TEST(area4Map, TheShopLiesBeyondTheGateAndTheWayOutIsPastTheGuard) {
  EXPECT_FALSE(Reachable(kElevator, false, true).contains(kShop));
  const std::set<Place> throughTheGate = Reachable(kElevator, true, false);
  EXPECT_TRUE(throughTheGate.contains(kShop));
  EXPECT_FALSE(throughTheGate.contains(kWarpFrog));
  EXPECT_TRUE(Reachable(kElevator, true, true).contains(kWarpFrog));
  // From the shop the elevator is never reached again.
  EXPECT_FALSE(Reachable(kShop, true, true).contains(kElevator));
  EXPECT_TRUE(Reachable(kShop, true, true).contains(kWarpFrog));
}

TEST(area4Map, EveryCellCanBeReached) {
  const std::set<Place> all = Reachable(kElevator, true, true);
  for (const GridCell& cell : MallMap()) {
    if (cell.y == GridCell::kAnyY) continue;
    EXPECT_TRUE(all.contains({cell.level, cell.x, cell.y})) << cell.level << "," << cell.x << "," << cell.y;
  }
  EXPECT_TRUE(all.contains({3, 4, 4}));
  EXPECT_TRUE(all.contains({3, 5, 4}));
  EXPECT_TRUE(all.contains({3, 6, 4}));
}

TEST(area4Map, LinesFitTheWindowAndNoTwoAreAlike) {
  std::set<std::string_view> lines;
  int described = 0;
  for (const GridCell& cell : MallMap()) {
    const bool drawsNoLine = IsTrap(&cell) || cell.room == "shop" || cell.room == "elevator";
    EXPECT_EQ(cell.line.empty(), drawsNoLine) << cell.level << "," << cell.x << "," << cell.y;
    if (cell.line.empty()) continue;
    ++described;
    EXPECT_LE(cell.line.size() + 5, 70u) << cell.line;  // printed from column 11
    EXPECT_TRUE(lines.insert(cell.line).second) << cell.line;
  }
  EXPECT_EQ(described, 93 - 5 - 2);
  // The dead end below the monster hears him through the wall.
  EXPECT_LE(At(1, 8, 5)->line.size() + 5 + std::string_view("  You can hear noise from the north.").size(), 70u);
}

}  // namespace
}  // namespace gf::area4
