// SPDX-License-Identifier: GPL-3.0-or-later
// What the mall looks like: the ordinary cell with its line and ways out,
// the cells that draw boxes of their own, the ones that change with the
// state, and the traps, which spring as the cell is looked up.
#include "areas/area4/mall_program.h"
#include "state/number_form.h"

namespace gf::area4 {

namespace {
constexpr ExitWording kWaysOut = {"     You can go ", "     The only exit is to the ", " or "};

std::string FloorTitle(float floor) { return "Mall - Sublevel" + NumberText(floor); }

Description ShopBox() {
  return {"Obsoletion World", 10, {
      "     Welcome to Obsoletion World, where technology goes to die.  A",
      "beta VCR sits beside an 8-track player wheezing out a seventies pop",
      "duo, and a real Atari 2600 is hooked up to a tiny TV.  An urn holds",
      "the ashes of a text-adventure author.  Howie, the owner, sits at a",
      "crank cash register reading `How To Beat The Cube.'  Exit: south.",
  }};
}

Description ElevatorBox() {
  return {"Elevator", 12, {
      "     You're in the elevator.  There's one lonely button on the wall,",
      "and the doors hang open.  The way out is to the south.",
  }};
}

Description StoneBox() {
  return {"The Stone", 11, {
      "     The room glows with an eerie light.  In the middle stands a",
      "finely carved stone, and something is sticking out of the top of it.",
      "The only way out is back to the north.",
  }};
}

Description GuardBox(float floor) {
  return {FloorTitle(floor), 11, {
      "     You're in a dirty hallway.  A very serious-looking guy stands",
      "here, blocking the way east.  The hallway goes back to the south.",
  }};
}

DeathScreen ActivistsDeath() {
  return {"Only The Embryos Are Safe", 8, 16, 10, {
      "     You walked right into a meeting of activists.  They took one",
      "look at you and beat you to death with their protest signs.",
      "Go figure...",
  }};
}
}  // namespace

// An ordinary cell: its line in line with the paragraph starts, then the
// ways out it has (the stairs are never listed).
void MallProgram::DrawCell() {
  DrawDescription({FloorTitle(s.Sublevel), 11, {"     " + Here().line, "", ExitSentence(Here().exits, kWaysOut)}});
}

std::vector<CellRoom> MallProgram::CellRooms() {
  // A hole drops the player one floor, onto the cell with the same x and y.
  auto hole = [this](std::string key, std::string_view message) {
    return CellRoom{.key = std::move(key), .everyPass = [this, message] {
                      Reply(message);
                      s.Sublevel = static_cast<float>(Level() + 1);
                    }};
  };
  return {
      // Traps.
      {.key = "warp frog",
       .everyPass =
           [this] {
             Reply({"You have stepped on a warp frog!", "You find yourself falling through the air..."});
             EnterArea("gfar1.dat", "mattress");
           }},
      hole("hole", "As you step into the room, you fall down a hole!"),
      hole("hole by the split", "As you walk in the room, you fall down a hole!"),
      {.key = "activists",
       .everyPass =
           [this] {
             Reply("As you walk into the room, you are attacked!");
             Death(ActivistsDeath());
           }},

      // Boxes of their own; they stand under every answer given there.
      {.key = "shop", .ownBox = [] { return ShopBox(); }, .handlers = ShopHandlers()},
      {.key = "elevator", .ownBox = [] { return ElevatorBox(); }, .handlers = ElevatorHandlers()},
      {.key = "stone",
       .ownBox = [this] { return s.Spatula == 0 ? std::optional(StoneBox()) : std::nullopt; },
       .handlers = StoneHandlers()},
      {.key = "guard",
       .everyPass = [this] { Here().exits.east = s.SodaGuyGone == 1; },
       .ownBox = [this] { return s.SodaGuyGone == 0 ? std::optional(GuardBox(s.Sublevel)) : std::nullopt; },
       .handlers = GuardHandlers()},

      // Cells that change with the state.
      {.key = "monster",
       .everyPass =
           [this] {
             if (s.MonsterDead == 1) Here().line = "This room once held a monster.  It still smells like one.";
           },
       .handlers = MonsterHandlers()},
      {.key = "noise",
       .everyPass =
           [this] {
             if (s.MonsterDead == 0) Here().line += "  You can hear noise from the north.";
           }},
      {.key = "gate west",
       .everyPass =
           [this] {
             Here().exits.east = s.GateOpen == 1;
             if (s.GateOpen == 1) Here().line = "You're in a hallway.  The gate to the east is open.";
           },
       .handlers = GateHandlers()},
      {.key = "gate east", .handlers = GateHandlers()},

      // Places with something to answer about.
      {.key = "elevator hall", .handlers = ElevatorHallHandlers()},
      {.key = "droppings", .handlers = DroppingsHandlers()},
      {.key = "directory", .handlers = DirectoryHandlers()},
      {.key = "chain", .handlers = ChainHandlers()},
  };
}

}  // namespace gf::area4
