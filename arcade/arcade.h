// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// gfar6.dat, the Goofcade: the arcade menu, the game-speed screen and the
// way back to the mall. It hands the state block back to area 3 exactly as
// it came, so the player is in "mall3" again.
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "arcade/games.h"
#include "state/program.h"

namespace gf {
class Machine;
struct GameState;

namespace arcade {

inline constexpr const char* kArcadeName = "gfar6.dat";
inline constexpr const char* kMallProgram = "gfar3.dat";

struct ArcadeSetup {
  std::filesystem::path folder = ".";              // speed.gf2
  bool createFolder = false;                       // made on the first write
  std::vector<std::filesystem::path> dataFolders;  // empty: the usual places
  std::function<bool()> beforeReplace;             // see FileStore::SetBeforeReplace
  std::optional<std::vector<ArcadeGameEntry>> games;  // the built games unless given
  // Where a line per game frame shown goes; unless given, the file that
  // GFHIKE_FRAME_TRACE names, if any.
  std::optional<std::filesystem::path> frameTrace;
};

}  // namespace arcade

std::unique_ptr<Program> MakeArcade(Machine& m, GameState& s);
std::unique_ptr<Program> MakeArcadeWith(Machine& m, GameState& s, arcade::ArcadeSetup setup);

}  // namespace gf
