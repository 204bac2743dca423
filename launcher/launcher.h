// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program the player starts: title screen and main menu, new game,
// save and restore, F-key set-up, instructions and quit.
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "state/program.h"

namespace gf {
class Machine;
struct GameState;

// Where the launcher keeps its files. The defaults are the game's own: the
// current directory, and gfhike2.doc wherever the game was installed.
struct LauncherSetup {
  std::filesystem::path folder = ".";                // gfhike2.sgf
  std::filesystem::path settingsFolder = {};         // fkeys.gf2; empty: `folder`
  bool createFolder = false;                         // made on the first write
  std::vector<std::filesystem::path> dataFolders;    // empty: the usual places
  std::function<bool()> beforeReplace;               // see FileStore::SetBeforeReplace
};

std::unique_ptr<Program> MakeLauncher(Machine& m, GameState& s);
std::unique_ptr<Program> MakeLauncherWith(Machine& m, GameState& s, LauncherSetup setup);
}  // namespace gf
