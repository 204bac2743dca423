// SPDX-License-Identifier: GPL-3.0-or-later
// The grid base on a small tower of three floors: a column that answers
// for every y, a trap, a cell that draws its own box, exits that follow
// the state, a cell's own handlers before the area's.
#include <gtest/gtest.h>

#include <array>
#include <stdexcept>

#include "engine/grid_area.h"
#include "tests/testkit/screen_test.h"

namespace gf {
namespace {

// Walks a player through a small grid and checks the texts shown and the place reached. Walk sets
// the starting place, queues the keys, runs a Tower on that state and keeps screen and state for
// the test to read. A cell gives level, x, y, exit letters, a line and sometimes the key of a room
// in SetGrid, whose hooks and handlers add to the cell. North raises y, east raises x and down
// raises the level, so D from 1,1,1 leads to 2,1,1. The last test only builds grids, to see which
// tables are refused.
constexpr std::array kTower = {
    GridCell{1, 1, 1, "ED", "A landing."},
    GridCell{1, 2, 1, "W", "A closet.", "closet"},
    GridCell{2, 1, 1, "NU", "A cellar."},
    GridCell{2, 1, 2, "S", "", "trapdoor"},
    GridCell{3, 1, GridCell::kAnyY, "E", "A long, long hall."},
    GridCell{3, 2, GridCell::kAnyY, "W", "The same hall, further on.", "gate"},
};

class Tower : public GridArea {
 public:
  Tower(Machine& m, GameState& state) : GridArea(m, state, "gfar9", &state.Sublevel, state.GridX, state.GridY) {
    SetGrid(kTower,
            {{.key = "closet",
              .ownBox = [] { return std::optional<Description>({"Closet", 12, {"     Brooms."}}); },
              .handlers = {{"look broom*", Say("Just brooms.")}}},
             {.key = "trapdoor",
              .everyPass =
                  [this] {
                    // Only the level changes, so x and y carry over: from 2,1,2 the player lands
                    // on 3,1,2, which the any-y hall covers.
                    Reply("The floor gives way!");
                    s.Sublevel = 3;
                  }},
             {.key = "gate", .everyPass = [this] { Here().exits.east = s.GateOpen == 1; }}},
            {{"look broom*", Say("What broom?")}}, Say("Not in this tower."));
  }

 protected:
  void DrawCell() override {
    // The opening for several exits comes first, then the one for a single exit. One exit gives
    // "Way: north."; none at all gives the bare "Ways: ".
    DrawDescription({"Floor " + std::to_string(Level()), 12,
                     {"     " + Here().line, ExitSentence(Here().exits, {"Ways: ", "Way: ", " or "})}});
  }
};

// A walk from a place: the keys, then what the tower showed and where it left the player.
struct Walk {
  test::Headless h;
  Walk(int level, int x, int y, const std::vector<std::string>& lines, float gateOpen = 0) {
    h.state.GateOpen = gateOpen;
    h.state.Sublevel = static_cast<float>(level);
    h.state.GridX = static_cast<float>(x);
    h.state.GridY = static_cast<float>(y);
    // A lone blank is a single key press that closes a message box; the other entries are typed as
    // command lines. All are queued before the run starts.
    for (const std::string& line : lines) line == " " ? h.keys.Type(" ") : h.keys.Line(line);
    Tower tower(h.machine, h.state);
    h.RunProgram(tower);
  }
  // The state holds floats; without the casts std::to_string would add decimals to each number.
  std::string Where() const {
    return std::to_string(static_cast<int>(h.state.Sublevel)) + "," + std::to_string(static_cast<int>(h.state.GridX)) +
           "," + std::to_string(static_cast<int>(h.state.GridY));
  }
};

TEST(GridArea, MovesGoThroughOpenExitsOnlyAndStairsChangeTheFloor) {
  // East to 1,2,1, west back to 1,1,1, down to 2,1,1. The cellar has no west exit, so the last "w"
  // gets the area's fallback, and the blank closes that box.
  Walk walk(1, 1, 1, {"e", "w", "d", "w", " "});
  EXPECT_EQ(walk.h.Messages(), std::vector<std::string>{"Not in this tower."});
  EXPECT_EQ(walk.Where(), "2,1,1");
  EXPECT_EQ(walk.h.Text(12, 6, 16), "     A cellar.  ");
  EXPECT_EQ(walk.h.Text(13, 6, 14), "Way: north.   ");  // the stairs are not listed
}

TEST(GridArea, ATrapActsOnThePassThatReachesIt) {
  Walk walk(2, 1, 1, {"n", " "});
  EXPECT_EQ(walk.h.Messages(), std::vector<std::string>{"The floor gives way!"});
  EXPECT_EQ(walk.Where(), "3,1,2");
  EXPECT_EQ(walk.h.Text(10, 37, 9), "[Floor 3]");
  EXPECT_EQ(walk.h.Text(12, 6, 23), "     A long, long hall.");
}

TEST(GridArea, AColumnForEveryYAnswersAnywhereAlongIt) {
  // Negative, zero and large values must all find the same cell.
  for (int y : {-5, 0, 7, 1000}) {
    Walk walk(3, 1, y, {});
    EXPECT_EQ(walk.h.Text(12, 6, 23), "     A long, long hall.") << y;
    EXPECT_EQ(walk.h.Text(13, 6, 14), "Way: east.    ") << y;
  }
}

TEST(GridArea, ACellsRoomCanOpenAnExitByTheState) {
  // The table gives this cell only W; the gate room sets the east exit from GateOpen on each pass.
  // At 0 the move east gets the fallback, at 1 it takes x from 2 to 3.
  Walk shut(3, 2, 4, {"e", " "});
  EXPECT_EQ(shut.h.Messages(), std::vector<std::string>{"Not in this tower."});
  EXPECT_EQ(shut.h.Text(13, 6, 14), "Way: west.    ");

  Walk open(3, 2, 4, {"e"}, 1);
  EXPECT_EQ(open.Where(), "3,3,4");
  EXPECT_EQ(open.h.Text(13, 6, 8), "Ways:   ");  // a place outside the table has no exits
}

TEST(GridArea, AnOwnBoxReplacesTheCellScreenAndTheCellAnswersFirst) {
  // Closet and area both have a "look broom*" row. Here the closet's row answers alone; from 1,1,1
  // the area's row does.
  Walk walk(1, 2, 1, {"look brooms", " "});
  EXPECT_EQ(walk.h.Text(10, 37, 8), "[Closet]");
  EXPECT_EQ(walk.h.Text(12, 6, 12), "     Brooms.");
  Walk elsewhere(1, 1, 1, {"look broom", " "});
  EXPECT_EQ(walk.h.Messages(), std::vector<std::string>{"Just brooms."});
  EXPECT_EQ(elsewhere.h.Messages(), std::vector<std::string>{"What broom?"});
}

TEST(GridTable, MistakesAreFoundWhenTheAreaIsBuilt) {
  struct Bad : GridArea {
    Bad(Machine& m, GameState& s, std::span<const GridCell> cells, std::vector<Handler> rows = {})
        : GridArea(m, s, "gfar9", nullptr, s.GridX, s.GridY) {
      SetGrid(cells, {}, std::move(rows), Say("No."));
    }
    void DrawCell() override {}
  };
  test::Headless h;
  // One place given twice, then a room key that the empty room list lacks. The third table is
  // sound, so a throw with it comes from the handler row.
  constexpr std::array twice = {GridCell{0, 1, 1, "N", "Here."}, GridCell{0, 1, 1, "S", "Here again."}};
  constexpr std::array noRoom = {GridCell{0, 1, 1, "N", "Here.", "nowhere"}};
  constexpr std::array one = {GridCell{0, 1, 1, "N", "Here."}};
  EXPECT_THROW(Bad(h.machine, h.state, twice), std::logic_error);
  EXPECT_THROW(Bad(h.machine, h.state, noRoom), std::logic_error);
  // A row for a word the parser always rewrites ("walls" arrives as "wall").
  EXPECT_THROW(Bad(h.machine, h.state, one, {{"look walls", [] {}}}), std::logic_error);
  EXPECT_NO_THROW(Bad(h.machine, h.state, one, {{DeadWords{"look walls"}, [] {}}}));
}

}  // namespace
}  // namespace gf
