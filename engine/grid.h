// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Grid areas (the cave maze, the condemned mall) place the player by
// coordinates instead of room keys. A cell's open exits are flags; moving
// through one changes a coordinate of the position kept in GameState.
#include <string>
#include <string_view>
#include <vector>

#include "engine/room.h"

namespace gf {

struct GridExits {
  bool north = false;
  bool south = false;
  bool east = false;
  bool west = false;
  bool up = false;
  bool down = false;

  // From exit letters as the cell tables write them: "NSEW", "SW", "WSD".
  static GridExits FromLetters(std::string_view letters);
  // The four compass exits only; up and down are never listed.
  int CompassCount() const { return north + south + east + west; }
};

// The room block's exits for a cell: "n" adds 1 to y, "s" takes 1 off,
// "e" adds 1 to x, "w" takes 1 off; with a `level`, "u" takes 1 off it
// (floor 1 is the top) and "d" adds 1. Each move then redraws.
std::vector<Exit> GridMoves(const GridExits& open, float& x, float& y, float* level = nullptr);

// How an area words the line that lists a cell's ways out.
struct ExitWording {
  std::string_view many;      // "     There are tunnels to the "
  std::string_view only;      // "     The only exit is to the "
  std::string_view lastJoin;  // " and " before the last of several
};

// `only` for one exit, else `many`; then the compass exits in the order
// north, south, east, west, joined by ", " and `lastJoin`, and a full stop.
// A cell with no exits at all leaves the sentence unfinished.
std::string ExitSentence(const GridExits& open, const ExitWording& wording);

}  // namespace gf
