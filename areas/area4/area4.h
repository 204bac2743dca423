/*
 * Lets callers create area 4 as a Program they own, without seeing its class.
 */
#pragma once
#include <memory>

#include "state/program.h"

namespace gf {
class Machine;
struct GameState;

std::unique_ptr<Program> MakeArea4(Machine& m, GameState& s);
}  // namespace gf
