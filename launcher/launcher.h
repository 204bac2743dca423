#pragma once
#include <memory>

#include "state/program.h"

namespace gf {
class Machine;
struct GameState;

// The program the player starts: title screen and main menu.
std::unique_ptr<Program> MakeLauncher(Machine& m, GameState& s);
}  // namespace gf
