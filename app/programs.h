#pragma once
// The seven programs of the game by name.
#include "files/file_store.h"
#include "state/runner.h"

namespace gf {
ProgramRegistry GameRegistry();
// The same, the launcher keeping the player's files in `folder`.
ProgramRegistry GameRegistry(const WritableFolder& folder);
// The program to begin with when the executable was started as `invokedAs`
// (its argv[0]): the one the link is named after, else the launcher.
std::string StartingProgram(const std::string& invokedAs, const ProgramRegistry& registry);
}  // namespace gf
