// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/programs.h"

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

#include "arcade/arcade.h"
#include "areas/area1/area1.h"
#include "areas/area2/area2.h"
#include "areas/area3/area3.h"
#include "areas/area4/area4.h"
#include "areas/area5/area5.h"
#include "launcher/launcher.h"

namespace gf {

namespace {
// The code behind each row of the table of programs, by stem. Seven rows
// are looked up one by one: a list does it without a tree.
using Makers = std::vector<std::pair<std::string_view, ProgramFactory>>;
// Pairs each program's stem with the factory that builds it; GameRegistry then files these
// factories under the names in kPrograms, and StartingProgram picks one by the name the game was
// started as. The launcher and the arcade capture `folder` by copy, since their factories are
// called long after this returns.
Makers ProgramMakers(const WritableFolder& folder) {
  return {
      {kLauncherName,
       [folder](Machine& m, GameState& s) {
         return MakeLauncherWith(m, s,
                                 LauncherSetup{.folder = folder.path, .settingsFolder = folder.SettingsFolder(),
                                               .createFolder = folder.ours, .dataFolders = {}, .beforeReplace = {}});
       }},
      {"gfar1", MakeArea1},
      {"gfar2", MakeArea2},
      {"gfar3", MakeArea3},
      {"gfar4", MakeArea4},
      {"gfar5", MakeArea5},
      {"gfar6",
       [folder](Machine& m, GameState& s) {
         return MakeArcadeWith(
             m, s, arcade::ArcadeSetup{.folder = folder.SettingsFolder(), .createFolder = folder.ours, .dataFolders = {},
                                       .beforeReplace = {}, .games = {}, .frameTrace = {}});
       }},
  };
}
}  // namespace

// The current folder, with `ours` false, which the factories pass on as createFolder.
ProgramRegistry GameRegistry() { return GameRegistry(WritableFolder{".", false}); }

ProgramRegistry GameRegistry(const WritableFolder& folder) {
  Makers makers = ProgramMakers(folder);
  ProgramRegistry r;
  for (const ProgramRow& row : kPrograms) {
    auto maker = std::find_if(makers.begin(), makers.end(), [&](const auto& m) { return m.first == row.name; });
    if (maker == makers.end()) throw std::logic_error("the program \"" + std::string(row.name) + "\" has no maker");
    // The maker is moved out first and its emptied entry erased next, so whatever remains after
    // the loop has no row, and a row listed twice finds no maker the second time.
    r.Add(std::string(row.file), std::move(maker->second));
    makers.erase(maker);
  }
  if (!makers.empty())
    throw std::logic_error("the maker for \"" + std::string(makers.begin()->first) + "\" has no row in the table of programs");
  return r;
}

std::string StartingProgram(const std::string& invokedAs, const ProgramRegistry& registry) {
  // "/usr/games/gfar3.dat" gives "gfar3.dat"; without a slash the whole text is the name.
  const auto slash = invokedAs.find_last_of('/');
  const std::string name = slash == std::string::npos ? invokedAs : invokedAs.substr(slash + 1);
  return registry.Has(name) ? name : kLauncherName;
}

}  // namespace gf
