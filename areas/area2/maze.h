#pragma once
// The cave maze: one table of cells, each with its open exits and the line
// that describes it. Every exit leads to the neighbouring cell, which has
// the matching exit back.
#include <span>
#include <string_view>

namespace gf::area2 {

enum class CellKind {
  Cave,      // an ordinary cell: its line and the exit sentence
  Entrance,  // (1,6): a screen of its own; west leaves for the woods
  FanClub,   // (4,7): a screen of its own
  WayOut,    // (6,0): the passage out to the waterfall
};

struct MazeCell {
  int x;
  int y;
  std::string_view exits;  // "NSEW" letters
  CellKind kind;
  std::string_view line;   // empty for the cells with screens of their own
};

std::span<const MazeCell> Maze();

// The cell at a position; null for a position that is not in the maze.
const MazeCell* FindCell(float x, float y);

}  // namespace gf::area2
