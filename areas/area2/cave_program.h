#pragma once
// gfar2.dat: the cave maze between the woods and the waterfall. The player
// stands in a cell of the maze (GridX, GridY); every cell is answered by
// one room block built from the maze table for this pass.
#include <string_view>
#include <vector>

#include "engine/area_program.h"
#include "engine/grid.h"
#include "areas/area2/maze.h"

namespace gf::area2 {

class CaveProgram : public AreaProgram {
 public:
  CaveProgram(Machine& m, GameState& s);

 protected:
  Flow DispatchRoom() override;
  void EventsAfterChatter() override;  // the monsters

 private:
  // The cell data, rebuilt at the start of every pass.
  GridExits CellExits;
  std::string_view CellLine;
  bool CustomCell = false;

  bool At(int x, int y) const { return s.GridX == x && s.GridY == y; }
  Condition InFanClub(Condition also = {}) const;

  std::vector<Handler> CaveHandlers();  // in the order they are tried
  Description CellScreen() const;
  Description EntranceScreen() const;
  Description FanClubScreen() const;

  Room cave_;  // the room block for the current cell
};

}  // namespace gf::area2
