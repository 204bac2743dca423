// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/grid.h"

#include <array>
#include <utility>

namespace gf {

// Turns a cell's exit letters into flags, and the flags into moves and a sentence for the player.
// Letters outside the six known capitals are ignored.
GridExits GridExits::FromLetters(std::string_view letters) {
  GridExits e;
  for (char c : letters) {
    switch (c) {
      case 'N': e.north = true; break;
      case 'S': e.south = true; break;
      case 'E': e.east = true; break;
      case 'W': e.west = true; break;
      case 'U': e.up = true; break;
      case 'D': e.down = true; break;
      default: break;
    }
  }
  return e;
}

std::vector<Exit> GridMoves(const GridExits& open, float& x, float& y, float* level) {
  std::vector<Exit> moves;
  auto step = [&moves](bool isOpen, const char* direction, float& coordinate, float by) {
    // The move keeps a reference to the caller's coordinate and changes it when run, so x, y and
    // the level must outlive the returned list.
    if (isOpen) moves.push_back(Exit{direction, [&coordinate, by] { coordinate += by; }});
  };
  step(open.north, "n", y, 1);
  step(open.south, "s", y, -1);
  step(open.east, "e", x, 1);
  step(open.west, "w", x, -1);
  // Without a level, up and down give no move even if their flags are set.
  if (level) {
    step(open.up, "u", *level, -1);
    step(open.down, "d", *level, 1);
  }
  return moves;
}

std::string ExitSentence(const GridExits& open, const ExitWording& wording) {
  int toCome = open.CompassCount();
  std::string sentence(toCome == 1 ? wording.only : wording.many);
  const std::array<std::pair<bool, const char*>, 4> order = {{
      {open.north, "north"}, {open.south, "south"}, {open.east, "east"}, {open.west, "west"}}};
  for (const auto& [isOpen, word] : order) {
    if (!isOpen) continue;
    --toCome;
    sentence += word;
    // toCome now counts the exits still to be written. For north, south and west it goes 2, 1, 0,
    // giving ", ", then lastJoin, then the full stop.
    sentence += toCome >= 2 ? ", " : toCome == 1 ? std::string(wording.lastJoin) : ".";
  }
  return sentence;
}

}  // namespace gf
