#pragma once
// The seven programs of the game by name.
#include "state/runner.h"

namespace gf {
ProgramRegistry GameRegistry();
// The notice for a hand-over to a program that is not there.
void ShowUnknownProgram(Machine& m, const std::string& text);
}  // namespace gf
