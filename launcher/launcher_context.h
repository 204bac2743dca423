// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the launcher's screens share while it runs: the machine, the state
// block, its files and the F-key macros it has loaded.
#include <filesystem>
#include <vector>

#include "files/file_store.h"
#include "launcher/fkey_macros.h"

namespace gf {

class Machine;
struct GameState;

struct LauncherContext {
  Machine& m;
  GameState& s;
  FileStore files;     // the saves
  FileStore settings;  // the F-keys
  std::vector<std::filesystem::path> dataFolders;  // where gfhike2.doc is looked for, in order
  Macros macros = DefaultMacros();
};

}  // namespace gf
