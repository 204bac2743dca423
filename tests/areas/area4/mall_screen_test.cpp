// SPDX-License-Identifier: GPL-3.0-or-later
// What the player sees in the mall: every cell drawn as a restored game
// starts on it, the boxes of the shop, the elevator, the stone and the
// guard, the cells that change with the state, and boxes that fit.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <tuple>

#include "areas/area4/area4.h"
#include "areas/area4/mall_map.h"
#include "engine/area_program.h"
#include "tests/testkit/play_script.h"
#include "tests/testkit/screen_test.h"

namespace gf::test {
namespace {

// The mall run from a place until it waits for the first command, with
// no monster on the first passes.
struct Standing {
  Headless h;
  std::string ended;  // the hand-over target, or ""
  // All the work happens here, so a finished object is a screen ready to be checked. The place is
  // set before setUp runs, so setUp may change it as well as any other state, and both come before
  // the area is made and run.
  Standing(float floor, float x, float y, const std::function<void(GameState&)>& setUp = {}, std::string keys = "") {
    h.state.Sublevel = floor;
    h.state.GridX = x;
    h.state.GridY = y;
    if (setUp) setUp(h.state);
    if (!keys.empty()) h.keys.Type(keys);
    std::unique_ptr<Program> mall = MakeArea4(h.machine, h.state);
    // The draws must be scripted after the area exists, since the generator belongs to its engine,
    // and before it runs. The reference cast throws if the program is not an AreaProgram.
    dynamic_cast<AreaProgram&>(*mall).engine().rng.ScriptDraws({0, 0, 0});
    ended = h.RunProgram(*mall);
  }
  void ExpectFrame(int top, int bottom) const {
    for (auto [row, col, ch] : {std::tuple{top, 4, 213}, {top, 77, 184}, {bottom, 4, 212}, {bottom, 77, 190}}) {
      EXPECT_EQ(h.At(row, col).ch, ch) << row << "," << col;
      EXPECT_EQ(h.At(row, col).bg, 11) << row << "," << col;
    }
    // The rows just outside must have another background, or a window taller than expected would
    // pass the corner checks.
    EXPECT_NE(h.At(top - 1, 40).bg, 11);
    EXPECT_NE(h.At(bottom + 1, 40).bg, 11);
    // Text lines are at most 70 characters, so column 76 stays blank.
    for (int r = top + 1; r < bottom; ++r) EXPECT_EQ(h.At(r, 76).ch, ' ') << r;
  }
};

std::string Place(const GridCell& c) {
  // kAnyY is a marker for a whole column, not a coordinate, so it is spelled out in failure
  // traces.
  return "(" + std::to_string(c.level) + "," + std::to_string(c.x) + "," +
         (c.y == GridCell::kAnyY ? "any" : std::to_string(c.y)) + ")";
}
// These cells act on the player as soon as the game starts there, so they have no resting window
// to compare and get a test of their own.
bool IsTrap(const GridCell& c) {
  return c.room == "warp frog" || c.room == "hole" || c.room == "hole by the split" || c.room == "activists";
}

// A restored game may start on any cell; each one shows its window at once
// (the whole columns below at any y).
TEST(area4Mall, EveryCellIsDrawnWhenAGameStartsOnIt) {
  for (const GridCell& cell : area4::MallMap()) {
    const bool ownBox = cell.room == "shop" || cell.room == "elevator" || cell.room == "stone" || cell.room == "guard";
    if (IsTrap(cell) || ownBox) continue;  // below
    SCOPED_TRACE(Place(cell));
    // A whole-column cell matches at any y, so an arbitrary 17 stands in for the marker.
    const float y = cell.y == GridCell::kAnyY ? 17.0f : static_cast<float>(cell.y);
    const Standing in(static_cast<float>(cell.level), static_cast<float>(cell.x), y);
    const Headless& h = in.h;
    ASSERT_EQ(in.ended, "");
    EXPECT_EQ(h.Text(9, 32, 19), "[Mall - Sublevel " + std::to_string(cell.level) + "]");
    in.ExpectFrame(9, 15);
    // Only as many characters as the table's line has are read, so text the state adds after it
    // does not matter here. At (1,8,5), for instance, the noise from the north follows the line.
    EXPECT_EQ(h.Text(11, 6, 5 + static_cast<int>(cell.line.size())), "     " + std::string(cell.line));
    const std::string exits = h.Text(13, 6, 30);
    // Either lead will do, as the number of exits differs from cell to cell; the exact sentences
    // are compared in the state test below.
    EXPECT_TRUE(exits.starts_with("     You can go ") || exits.starts_with("     The only exit is to the ")) << exits;
    // Merely standing on an ordinary cell must not bring up a message box.
    EXPECT_TRUE(h.Messages().empty());
  }
}

struct OwnBox {
  const char* name;
  float floor, x, y;
  // top and bottom are the border rows; firstRow and lastRow hold text, with one blank row between
  // them and each border.
  int top, bottom, firstRow, lastRow;
  const char* title;
  int titleColumn;
};

TEST(area4Mall, BoxesOfTheirOwn) {
  const OwnBox boxes[] = {
      {"shop", 1, 1, 3, 8, 16, 10, 14, "[Obsoletion World]", 32},
      {"elevator", 1, 6, 3, 10, 15, 12, 13, "[Elevator]", 36},
      {"stone", 1, 9, 5, 9, 15, 11, 13, "[The Stone]", 36},
      {"guard", 2, 3, 6, 9, 14, 11, 12, "[Mall - Sublevel 2]", 32},
  };
  for (const OwnBox& box : boxes) {
    SCOPED_TRACE(box.name);
    const Standing in(box.floor, box.x, box.y);
    const Headless& h = in.h;
    ASSERT_EQ(in.ended, "");
    in.ExpectFrame(box.top, box.bottom);
    EXPECT_EQ(h.Text(box.top, box.titleColumn, static_cast<int>(std::string(box.title).size())), box.title);
    EXPECT_EQ(h.Text(box.firstRow, 6, 5), "     ");  // a paragraph starts
    EXPECT_NE(h.At(box.firstRow, 11).ch, ' ');
    // Only the first row is indented; the wrapped rows after it start flush at column 6.
    for (int r = box.firstRow + 1; r <= box.lastRow; ++r) EXPECT_NE(h.At(r, 6).ch, ' ') << r;
    // Columns 5 to 76 are the whole inside of the window, so stray text anywhere in the blank row
    // is caught.
    EXPECT_EQ(h.Text(box.lastRow + 1, 5, 72), std::string(72, ' '));
    EXPECT_EQ(h.Text(box.firstRow - 1, 5, 72), std::string(72, ' '));
    EXPECT_EQ(h.At(box.firstRow, 12).fg, 15);
  }
}

struct Variant {
  const char* name;
  float floor, x, y;
  // A pointer to a member lets one table set a different state field in each row; the field must
  // be a float.
  float GameState::*field;
  float value;
  const char* line;
  const char* exits;
};

TEST(area4Mall, CellsThatChangeWithTheState) {
  const Variant variants[] = {
      {"noise while the monster lives", 1, 8, 5, &GameState::MonsterDead, 0,
       "The hallway dead-ends.  Rude.  You can hear noise from the north.", "     The only exit is to the south."},
      {"quiet once he is dead", 1, 8, 5, &GameState::MonsterDead, 1, "The hallway dead-ends.  Rude.  ",
       "     The only exit is to the south."},
      {"the monster", 1, 8, 6, &GameState::MonsterDead, 0, "There's a big, ugly, hairy monster in here!",
       "     The only exit is to the east."},
      {"the monster's room", 1, 8, 6, &GameState::MonsterDead, 1,
       "This room once held a monster.  It still smells like one.", "     The only exit is to the east."},
      {"the gate shut", 2, 7, 6, &GameState::GateOpen, 0, "You're in a hallway.  A gate to the east blocks the way.",
       "     The only exit is to the west."},
      {"the gate open", 2, 7, 6, &GameState::GateOpen, 1, "You're in a hallway.  The gate to the east is open.",
       "     You can go east or west."},
      {"the gate's far side, shut", 2, 8, 6, &GameState::GateOpen, 0,
       "You're in a hallway.  An open gate lies to the west.", "     You can go south, east or west."},
      {"the rock", 1, 9, 5, &GameState::Spatula, 1, "You're in a bright room with a big rock in the middle.",
       "     The only exit is to the north."},
      {"the guard gone", 2, 3, 6, &GameState::SodaGuyGone, 1,
       "You're in a dirty, sticky hallway.  It smells of cream soda.", "     You can go south or east."},
  };
  for (const Variant& v : variants) {
    SCOPED_TRACE(v.name);
    // The field is set before the area is made, as in a restored game. The capture by reference is
    // fine because setUp is called only inside the constructor.
    const Standing in(v.floor, v.x, v.y, [&v](GameState& s) { s.*v.field = v.value; });
    const Headless& h = in.h;
    ASSERT_EQ(in.ended, "");
    const std::string line = std::string("     ") + v.line;
    EXPECT_EQ(h.Text(11, 6, static_cast<int>(line.size())), line);
    // The sentence is padded to the full 71 columns, so anything left over behind it fails. "You
    // can go east or west." with its indent takes 29, leaving 42 blanks.
    EXPECT_EQ(h.Text(13, 6, 71), std::string(v.exits) + std::string(71 - std::string(v.exits).size(), ' '));
  }
}

struct Trap {
  const char* name;
  float floor, x, y;
  const char* message;
  const char* ended;  // "" when the player lives on
  // The floor the state holds afterwards: a hole adds one, while x and y stay as they were.
  float landsOn;
};

TEST(area4Mall, AGameRestoredOnATrapSpringsIt) {
  const Trap traps[] = {
      {"warp frog", 1, 3, 6, "You have stepped on a warp frog!", "gfar1.dat", 1},
      {"hole on floor 1", 1, 5, 6, "As you step into the room, you fall down a hole!", "", 2},
      {"hole by the split", 2, 4, 4, "As you walk in the room, you fall down a hole!", "", 3},
      {"hole behind the gate", 2, 8, 5, "As you step into the room, you fall down a hole!", "", 3},
      {"activists, far north", 3, 5, 40, "As you walk into the room, you are attacked!", "gfhike2", 3},
  };
  for (const Trap& t : traps) {
    SCOPED_TRACE(t.name);
    const Standing in(t.floor, t.x, t.y, {}, "     ");  // keys for the boxes and the death line
    const Headless& h = in.h;
    EXPECT_EQ(in.ended, t.ended);
    // Stop here if no box was shown, since front() on an empty list is undefined.
    ASSERT_FALSE(h.Messages().empty());
    // Only the first box is compared; the trap may show others after it.
    EXPECT_EQ(h.Messages().front(), t.message);
    EXPECT_EQ(h.state.Sublevel, t.landsOn);
    EXPECT_EQ(h.state.GridX, t.x);
    EXPECT_EQ(h.state.GridY, t.y);
  }
}

// Every box the mall's scripted paths show fits on the screen: a box runs
// two columns either side of its centred text.
TEST(area4Boxes, EveryBoxOfThePlayScriptsFitsTheScreen) {
  int boxes = 0;
  for (const std::string& file : PlayFiles(PLAY_DIR)) {
    const PlayOutcome out = RunPlayScript(ReadPlayFile(std::string(PLAY_DIR) + "/" + file), "gfar4.dat");
    for (const std::string& box : out.messages) {
      ++boxes;
      const int len = static_cast<int>(box.size());
      // nearbyint rounds halves to the even number by default: 5 characters give 37.5 and start at
      // 38, while 7 give 36.5 and start at 36. The longest text that fits has 74 characters: it
      // starts at 3, so the box begins in column 1. With 75 it would start at 2 and the box at 0.
      const int col = static_cast<int>(std::nearbyint(40.0 - len / 2.0));
      EXPECT_GE(col - 2, 1) << file << ": " << box;
      EXPECT_LE(col + len + 2, 80) << file << ": " << box;
    }
  }
  // A floor on the count keeps the test from passing when the folder yields no scripts or the
  // scripts show hardly any boxes.
  EXPECT_GT(boxes, 200);
}

}  // namespace
}  // namespace gf::test
