// SPDX-License-Identifier: GPL-3.0-or-later
#include "areas/area2/maze.h"

#include <array>

namespace gf::area2 {

namespace {
// The two numbers before the exit letters are x and y; x grows to the east and y to the north, so
// "S" at (5,9) leads to (5,8), whose "N" leads back. A passage is therefore written down twice,
// and opening or closing one means editing both cells. One way through from the entrance at (1,6)
// is s, e, s, e, e, s, e, n, e and four times s, which ends at (6,0). The last string is the key
// that CaveProgram::CellRooms uses, so the two spellings must agree. Cells with an empty line get
// their screen, or the move to another area, from there; "ferret storage" keeps its line because
// its room adds just a handler. Column 0 is one row for any y, though (1,6) alone opens onto it.
constexpr std::array kCells = {
    GridCell{0, 5, 9, "S", "You're in a brown room that smells funny."},
    GridCell{0, 6, 9, "S", "You're in a poorly-lit damp room."},

    GridCell{0, 1, 8, "SE", "You are in a damp room."},
    GridCell{0, 2, 8, "EW", "You are in a large passageway."},
    GridCell{0, 3, 8, "SEW", "You're at a huge three-way intersection in a brightly lit room."},
    GridCell{0, 4, 8, "EW", "You're in a long straight passage."},
    GridCell{0, 5, 8, "NSEW", "You're at the intersection of four passages."},
    GridCell{0, 6, 8, "NW", "You're in a curving passageway."},

    GridCell{0, 1, 7, "NS", "You are going down a tight passage."},
    GridCell{0, 2, 7, "S", "You are at a dead end."},
    GridCell{0, 3, 7, "NE", "You're in a tiny room.  You can barely stand in here."},
    GridCell{0, 4, 7, "W", "", "fan club"},
    GridCell{0, 5, 7, "NS", "You're at the north end of a long passageway."},

    GridCell{0, 1, 6, "NSEW", "", "entrance"},
    GridCell{0, 2, 6, "NEW", "You are in a bright purple room."},
    GridCell{0, 3, 6, "EW", "You're in a twisting passageway."},
    GridCell{0, 4, 6, "SW", "You're in a room in the cave.  The lights are blinking here."},
    GridCell{0, 5, 6, "NS", "You're at the south end of a long passageway."},
    GridCell{0, 6, 6, "E", "The passageway ends suddenly here."},
    GridCell{0, 7, 6, "SW", "The passageway takes a turn here."},

    GridCell{0, 1, 5, "NE", "You are in an ugly-looking room."},
    GridCell{0, 2, 5, "SEW", "You have reached a 3-way intersection."},
    GridCell{0, 3, 5, "W", "You're in an empty closet."},
    GridCell{0, 4, 5, "NE", "You're at a corner in a passageway."},
    GridCell{0, 5, 5, "NEW", "You're in a really cold room!"},
    GridCell{0, 6, 5, "EW", "You're in a really dirty passageway."},
    GridCell{0, 7, 5, "NSW", "You're in a three-way intersection of passages."},

    GridCell{0, 2, 4, "NE", "You have reached a corner in the cave."},
    GridCell{0, 3, 4, "SEW", "You're in a really annoying cave."},
    GridCell{0, 4, 4, "SW", "You're in the dampest room you've ever been in."},
    GridCell{0, 5, 4, "SE", "You're at a sharp corner."},
    GridCell{0, 6, 4, "SW", "You're in yet another room in the cave maze."},
    GridCell{0, 7, 4, "N", "Whoever dug this passageway never finished it...it stops here."},

    GridCell{0, 3, 3, "N", "You've reached a dead end.  The light is fairly dim here."},
    GridCell{0, 4, 3, "NSE", "You're in the ferret storage room.", "ferret storage"},
    GridCell{0, 5, 3, "NSW", "You're in a room that could REALLY use some spackling."},
    GridCell{0, 6, 3, "NS", "You're in a long north-south passageway."},

    GridCell{0, 4, 2, "NSE", "You're in a downward-sloping room."},
    GridCell{0, 5, 2, "NSW", "You're in a damp downward-sloping room."},
    GridCell{0, 6, 2, "NS", "You're going down a pretty long passageway."},

    GridCell{0, 4, 1, "N", "You're at a dead end."},
    GridCell{0, 5, 1, "N", "You're in the most boring room you've ever seen."},
    GridCell{0, 6, 1, "NS", "You're in a long passage.  You hear water and muzak to the south."},

    GridCell{0, 6, 0, "", "", "way out"},
    GridCell{0, 0, GridCell::kAnyY, "", "", "woods"},
};
}  // namespace

// The span points into a constant table with static lifetime, so callers may keep it, and have
// nothing to free.
std::span<const GridCell> Maze() { return kCells; }

}  // namespace gf::area2
