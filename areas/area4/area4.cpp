// SPDX-License-Identifier: GPL-3.0-or-later
#include "areas/area4/area4.h"

#include "areas/area4/mall_map.h"
#include "areas/area4/mall_program.h"
#include "areas/area4/opponents.h"

namespace gf {
namespace area4 {

MallProgram::MallProgram(Machine& m, GameState& s)
    : GridArea(m, s, "gfar4", &s.Sublevel, s.GridX, s.GridY), monsters_(MallMonsters()) {
  SetGrid(MallMap(), CellRooms(), MallHandlers(), Say("You will do NO such thing!"));
}

// One drawing pass in ten a monster turns up, anywhere but in the shop
// (Howie would not stand for it), and the pass starts over after the fight.
void MallProgram::EventsAfterChatter() {
  if (InShop()) return;
  if (const Encounter* monster = DrawEncounter(rng(), monsters_)) Meet(*monster);
}

}  // namespace area4

std::unique_ptr<Program> MakeArea4(Machine& m, GameState& s) { return std::make_unique<area4::MallProgram>(m, s); }

}  // namespace gf
