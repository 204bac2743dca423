// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/direct_start.h"

#include <array>
#include <strings.h>

#include "launcher/new_game.h"

namespace gf {

namespace {
// Where each program is entered on the way through the game: the room (or
// maze cell) the program before it hands over to.
struct Arrival {
  const char* program;
  const char* room = "";
  float sublevel = 0;
  float gridX = 0;
  float gridY = 0;
};

constexpr std::array kArrivals = {
    Arrival{.program = "gfar1.dat", .room = "plane"},
    Arrival{.program = "gfar2.dat", .gridX = 1, .gridY = 6},
    Arrival{.program = "gfar3.dat", .room = "cavexit"},
    Arrival{.program = "gfar4.dat", .sublevel = 1, .gridX = 6, .gridY = 3},
    Arrival{.program = "gfar5.dat", .room = "lobby"},
    // The arcade's way back leads to the mall's arcade entrance.
    Arrival{.program = "gfar6.dat", .room = "mall3"},
};
}  // namespace

GameState DirectStartState(const std::string& program) {
  for (const Arrival& a : kArrivals) {
    if (strcasecmp(a.program, program.c_str()) != 0) continue;
    GameState s = NewGameState(GameState{});
    s.CurrentRoom = a.room;
    s.Sublevel = a.sublevel;
    s.GridX = a.gridX;
    s.GridY = a.gridY;
    return s;
  }
  return GameState{};  // the launcher: every number 0, every string empty
}

}  // namespace gf
