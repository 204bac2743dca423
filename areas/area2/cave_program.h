// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// gfar2.dat: the cave maze between the woods and the waterfall. The player
// stands in a cell of the maze (GridX, GridY).
#include <vector>

#include "engine/grid_area.h"

namespace gf::area2 {

class CaveProgram : public GridArea {
 public:
  CaveProgram(Machine& m, GameState& s);

 protected:
  void DrawCell() override;
  void EventsAfterChatter() override;  // the monsters

 private:
  std::vector<CellRoom> CellRooms();   // cave_screens.cpp
  std::vector<Handler> CaveHandlers();     // cave_handlers.cpp: anywhere in the maze
  std::vector<Handler> FanClubHandlers();  // and in the fan club
  Description EntranceScreen() const;
  Description FanClubScreen() const;

  std::vector<Encounter> monsters_;
};

}  // namespace gf::area2
