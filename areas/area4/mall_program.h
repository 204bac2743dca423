// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// gfar4.dat: the condemned mall below the elevator. The player stands in a
// cell of its three floors (Sublevel, GridX, GridY).
#include <vector>

#include "engine/grid_area.h"

namespace gf::area4 {

class MallProgram : public GridArea {
 public:
  MallProgram(Machine& m, GameState& s);

 protected:
  void DrawCell() override;
  void EventsAfterChatter() override;  // the monsters, anywhere but the shop

 private:
  // Each place's own rows come before the mall's. The one place row that
  // shares its words with a mall row, the elevator's "go", comes before
  // the stairs in any order, so the answers are those of one list in the
  // order looking, talking, giving, the places' work, attacking, taking,
  // the stairs and the guard's block.
  std::vector<CellRoom> CellRooms();          // mall_screens.cpp: boxes, traps, changing cells
  std::vector<Handler> MallHandlers();        // mall_handlers.cpp: anywhere in the mall
  std::vector<Handler> ElevatorHandlers();
  std::vector<Handler> ElevatorHallHandlers();
  std::vector<Handler> GateHandlers();
  std::vector<Handler> ChainHandlers();
  std::vector<Handler> StoneHandlers();
  std::vector<Handler> DroppingsHandlers();
  std::vector<Handler> DirectoryHandlers();
  std::vector<Handler> ShopHandlers();        // shop.cpp
  std::vector<Handler> GuardHandlers();       // guard_and_monster.cpp
  std::vector<Handler> MonsterHandlers();

  void PlayCartridge();
  void RideUp();
  void GiveSoda();
  void FeedMonster();

  bool InShop() const { return s.Sublevel == 1 && At(1, 3); }

  std::vector<Encounter> monsters_;
};

}  // namespace gf::area4
