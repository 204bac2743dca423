// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The programs of the game: each row of the table of programs
// (state/program_table.h) with the code that makes it.
#include "files/file_store.h"
#include "state/runner.h"

namespace gf {
// The programs by file name, one for each row of the table. Throws
// std::logic_error when a row and the makers disagree.
ProgramRegistry GameRegistry();
// The same, the launcher keeping the player's files in `folder`.
ProgramRegistry GameRegistry(const WritableFolder& folder);
// The program to begin with when the executable was started as `invokedAs`
// (its argv[0]): the one the link is named after, else the launcher.
std::string StartingProgram(const std::string& invokedAs, const ProgramRegistry& registry);
}  // namespace gf
