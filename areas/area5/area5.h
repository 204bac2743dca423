// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <memory>

#include "state/program.h"

namespace gf {
// Lets callers create the area knowing only the Program interface.
class Machine;
struct GameState;

std::unique_ptr<Program> MakeArea5(Machine& m, GameState& s);
}  // namespace gf
