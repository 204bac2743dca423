#include "areas/area2/maze.h"

#include <array>

namespace gf::area2 {

namespace {
using enum CellKind;

constexpr std::array kCells = {
    MazeCell{5, 9, "S", Cave, "You're in a brown room that smells funny."},
    MazeCell{6, 9, "S", Cave, "You're in a poorly-lit damp room."},

    MazeCell{1, 8, "SE", Cave, "You are in a damp room."},
    MazeCell{2, 8, "EW", Cave, "You are in a large passageway."},
    MazeCell{3, 8, "SEW", Cave, "You're at a huge three-way intersection in a brightly lit room."},
    MazeCell{4, 8, "EW", Cave, "You're in a long straight passage."},
    MazeCell{5, 8, "NSEW", Cave, "You're at the intersection of four passages."},
    MazeCell{6, 8, "NW", Cave, "You're in a curving passageway."},

    MazeCell{1, 7, "NS", Cave, "You are going down a tight passage."},
    MazeCell{2, 7, "S", Cave, "You are at a dead end."},
    MazeCell{3, 7, "NE", Cave, "You're in a tiny room.  You can barely stand in here."},
    MazeCell{4, 7, "W", FanClub, ""},
    MazeCell{5, 7, "NS", Cave, "You're at the north end of a long passageway."},

    MazeCell{1, 6, "NSEW", Entrance, ""},
    MazeCell{2, 6, "NEW", Cave, "You are in a bright purple room."},
    MazeCell{3, 6, "EW", Cave, "You're in a twisting passageway."},
    MazeCell{4, 6, "SW", Cave, "You're in a room in the cave.  The lights are blinking here."},
    MazeCell{5, 6, "NS", Cave, "You're at the south end of a long passageway."},
    MazeCell{6, 6, "E", Cave, "The passageway ends suddenly here."},
    MazeCell{7, 6, "SW", Cave, "The passageway takes a turn here."},

    MazeCell{1, 5, "NE", Cave, "You are in an ugly-looking room."},
    MazeCell{2, 5, "SEW", Cave, "You have reached a 3-way intersection."},
    MazeCell{3, 5, "W", Cave, "You're in an empty closet."},
    MazeCell{4, 5, "NE", Cave, "You're at a corner in a passageway."},
    MazeCell{5, 5, "NEW", Cave, "You're in a really cold room!"},
    MazeCell{6, 5, "EW", Cave, "You're in a really dirty passageway."},
    MazeCell{7, 5, "NSW", Cave, "You're in a three-way intersection of passages."},

    MazeCell{2, 4, "NE", Cave, "You have reached a corner in the cave."},
    MazeCell{3, 4, "SEW", Cave, "You're in a really annoying cave."},
    MazeCell{4, 4, "SW", Cave, "You're in the dampest room you've ever been in."},
    MazeCell{5, 4, "SE", Cave, "You're at a sharp corner."},
    MazeCell{6, 4, "SW", Cave, "You're in yet another room in the cave maze."},
    MazeCell{7, 4, "N", Cave, "Whoever dug this passageway never finished it...it stops here."},

    MazeCell{3, 3, "N", Cave, "You've reached a dead end.  The light is fairly dim here."},
    MazeCell{4, 3, "NSE", Cave, "You're in the ferret storage room."},
    MazeCell{5, 3, "NSW", Cave, "You're in a room that could REALLY use some spackling."},
    MazeCell{6, 3, "NS", Cave, "You're in a long north-south passageway."},

    MazeCell{4, 2, "NSE", Cave, "You're in a downward-sloping room."},
    MazeCell{5, 2, "NSW", Cave, "You're in a damp downward-sloping room."},
    MazeCell{6, 2, "NS", Cave, "You're going down a pretty long passageway."},

    MazeCell{4, 1, "N", Cave, "You're at a dead end."},
    MazeCell{5, 1, "N", Cave, "You're in the most boring room you've ever seen."},
    MazeCell{6, 1, "NS", Cave, "You're in a long passage.  You hear water and muzak to the south."},

    MazeCell{6, 0, "", WayOut, ""},
};
}  // namespace

std::span<const MazeCell> Maze() { return kCells; }

const MazeCell* FindCell(float x, float y) {
  for (const MazeCell& cell : kCells)
    if (static_cast<float>(cell.x) == x && static_cast<float>(cell.y) == y) return &cell;
  return nullptr;
}

}  // namespace gf::area2
