#pragma once
// The sentence under a cave's line that names its tunnels.
#include <string>

#include "engine/grid.h"

namespace gf::area2 {

// "     The only exit is to the north." for one exit, else "     There are
// tunnels to the " and the exits in the order north, south, east, west,
// joined by ", " and a last " and ". A cell with no exits at all (a
// position outside the maze) leaves the sentence unfinished.
std::string ExitSentence(const GridExits& open);

}  // namespace gf::area2
