#include "areas/area2/area2.h"

#include "areas/area2/cave_program.h"
#include "areas/area2/opponents.h"

namespace gf {
namespace area2 {

CaveProgram::CaveProgram(Machine& m, GameState& s) : AreaProgram(m, s, "gfar2") {
  cave_.handlers = CaveHandlers();
  cave_.fallback = "You will do NO such thing!";
}

AreaProgram::Flow CaveProgram::DispatchRoom() {
  CellExits = {};
  CellLine = {};
  CustomCell = false;

  // Both ways out are taken at the start of the pass after the move.
  if (s.GridX == 0) {
    s.CurrentRoom = "cavent";
    HandOverTo("gfar1.dat");
  }
  const MazeCell* cell = FindCell(s.GridX, s.GridY);
  if (cell && cell->kind == CellKind::WayOut) {
    s.CurrentRoom = "cavexit";
    HandOverTo("gfar3.dat");
  }
  // A position outside the maze (a damaged saved game) is a cave without
  // a line or a single tunnel.
  if (cell) {
    CellExits = GridExits::FromLetters(cell->exits);
    CellLine = cell->line;
    CustomCell = cell->kind != CellKind::Cave;
  }

  cave_.exits = GridMoves(CellExits, s.GridX, s.GridY);
  cave_.everyPass = {};
  cave_.describe = {};
  if (!CustomCell) {
    cave_.describe = [this] { return CellScreen(); };
  } else {
    // Their own screens stand under every answer, drawn before any handler.
    const bool entrance = cell->kind == CellKind::Entrance;
    cave_.everyPass = [this, entrance] { DrawDescription(entrance ? EntranceScreen() : FanClubScreen()); };
  }
  return RunRoomBlock(cave_);
}

// One drawing pass in ten a monster turns up, in any cave, and the pass
// starts over after the fight.
void CaveProgram::EventsAfterChatter() {
  if (rng().Between(0, 9) != 4) return;
  const Opponent& monster = kOpponents[rng().Between(0, 4)];
  for (std::string_view line : monster.announcement)
    if (!line.empty()) Reply(line);
  Battle(monster.Fight());
}

}  // namespace area2

std::unique_ptr<Program> MakeArea2(Machine& m, GameState& s) { return std::make_unique<area2::CaveProgram>(m, s); }

}  // namespace gf
