// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A program started by its own name (a link such as gfar3.dat, or the web
// page's ?start=) instead of through the launcher's new game.
#include <string>

#include "state/game_state.h"

namespace gf {

// The block a program starts with: fresh for the launcher; for an area or
// the arcade, a new game standing where the game would have brought the
// player in, so the first screen is a room and the way out leads somewhere.
GameState DirectStartState(const std::string& program);

}  // namespace gf
