// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A grid area (the cave maze, the condemned mall): the player's place is a
// cell (level, x, y) of a table instead of a named room. On every pass the
// cell is looked up afresh: its exits and line from the table, then its
// own room, when it has one, which may spring a trap, change the exits and
// the line by the state, or draw a box of its own. Then the cell's own
// handlers, the area's handlers, the moves through the open exits and the
// area's fallback; on the drawing pass the area's cell screen, unless the
// cell drew its own box.
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/area_program.h"
#include "engine/grid.h"

namespace gf {

struct GridCell {
  static constexpr int kAnyY = std::numeric_limits<int>::min();
  int level;  // the floor; 0 in an area of one level
  int x;
  int y;                       // kAnyY: the entry answers for every y of its column
  std::string_view exits;      // "NSEWUD" letters
  std::string_view line;       // the one-line description
  std::string_view room = {};  // the key of the cell's own room, if it has one
};

// What a cell does beyond its line and exits.
struct CellRoom {
  std::string key;
  // Runs as the cell is looked up, on both passes, before any handler:
  // traps act here, and Here() may be changed by the state.
  Action everyPass = {};
  // The cell's own box, drawn as the cell is looked up; nothing: the cell
  // screen as usual.
  std::function<std::optional<Description>()> ownBox = {};
  std::vector<Handler> handlers = {};  // tried before the area's
};

// The cell the player is in, as this pass found it.
struct CellNow {
  const GridCell* cell = nullptr;  // null: the position names no cell
  GridExits exits;
  std::string line;
  bool ownBox = false;
};

class GridArea : public AreaProgram {
 public:
  // The table's entry for a position, or null.
  static const GridCell* FindCell(std::span<const GridCell> cells, float level, float x, float y);

 protected:
  // `level` is null in an area of one level.
  GridArea(Machine& machine, GameState& state, std::string stem, float* level, float& x, float& y);

  // The grid, checked: every cell's room is one of `rooms`, no position
  // twice, no row waiting for a word the parser always rewrites (unless
  // marked DeadWords). Throws std::logic_error on a mistake.
  void SetGrid(std::span<const GridCell> cells, std::vector<CellRoom> rooms, std::vector<Handler> handlers,
               Action fallback);
  // The cell screen for Here(), drawn on the drawing pass.
  virtual void DrawCell() = 0;

  CellNow& Here() { return here_; }
  const CellNow& Here() const { return here_; }
  bool At(int x, int y) const { return x_ == x && y_ == y; }
  int Level() const { return level_ ? static_cast<int>(*level_) : 0; }

  Flow DispatchRoom() override;

 private:
  void LookUpCell();

  float* level_;
  float& x_;
  float& y_;
  std::span<const GridCell> cells_;
  std::vector<CellRoom> rooms_;
  std::vector<Handler> handlers_;
  Action fallback_;
  CellNow here_;
  const CellRoom* room_ = nullptr;
  std::vector<Exit> moves_;
  Action lookUp_;
};

}  // namespace gf
