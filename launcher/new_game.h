// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Start New Game": the starting values, the introduction, and off to the
// plane in area 1.
#include "state/game_state.h"

namespace gf {

class Machine;

// Every field at its starting value except TestMode (kept from `old`) and
// CurrentRoom (kept too: it becomes "plane" only at the hand-over).
GameState NewGameState(const GameState& old);

// Does not return: hands over to "gfar1.dat".
[[noreturn]] void StartNewGame(Machine& m, GameState& s);

}  // namespace gf
