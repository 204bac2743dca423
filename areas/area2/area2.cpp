// SPDX-License-Identifier: GPL-3.0-or-later
#include "areas/area2/area2.h"

#include "areas/area2/cave_program.h"
#include "areas/area2/maze.h"
#include "areas/area2/opponents.h"

namespace gf {
namespace area2 {

CaveProgram::CaveProgram(Machine& m, GameState& s)
    : GridArea(m, s, "gfar2", nullptr, s.GridX, s.GridY), monsters_(CaveMonsters()) {
  SetGrid(Maze(), CellRooms(), CaveHandlers(), Say("You will do NO such thing!"));
}

// One drawing pass in ten a monster turns up, in any cave, and the pass
// starts over after the fight.
void CaveProgram::EventsAfterChatter() {
  if (const Encounter* monster = DrawEncounter(rng(), monsters_)) Meet(*monster);
}

}  // namespace area2

std::unique_ptr<Program> MakeArea2(Machine& m, GameState& s) { return std::make_unique<area2::CaveProgram>(m, s); }

}  // namespace gf
