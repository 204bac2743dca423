#include "app/programs.h"

#include "arcade/arcade.h"
#include "areas/area1/area1.h"
#include "areas/area2/area2.h"
#include "areas/area3/area3.h"
#include "areas/area4/area4.h"
#include "areas/area5/area5.h"
#include "launcher/launcher.h"

namespace gf {

ProgramRegistry GameRegistry() { return GameRegistry(WritableFolder{".", false}); }

ProgramRegistry GameRegistry(const WritableFolder& folder) {
  ProgramRegistry r;
  r.Add(kLauncherName, [folder](Machine& m, GameState& s) {
    return MakeLauncherWith(m, s, LauncherSetup{.folder = folder.path, .createFolder = folder.ours, .dataFolders = {}, .beforeReplace = {}});
  });
  r.Add("gfar1.dat", MakeArea1);
  r.Add("gfar2.dat", MakeArea2);
  r.Add("gfar3.dat", MakeArea3);
  r.Add("gfar4.dat", MakeArea4);
  r.Add("gfar5.dat", MakeArea5);
  r.Add(arcade::kArcadeName, [folder](Machine& m, GameState& s) {
    return MakeArcadeWith(
        m, s, arcade::ArcadeSetup{.folder = folder.path, .createFolder = folder.ours, .dataFolders = {}, .beforeReplace = {}, .games = {},
                                    .frameTrace = {}});
  });
  return r;
}

std::string StartingProgram(const std::string& invokedAs, const ProgramRegistry& registry) {
  const auto slash = invokedAs.find_last_of('/');
  const std::string name = slash == std::string::npos ? invokedAs : invokedAs.substr(slash + 1);
  return registry.Has(name) ? name : kLauncherName;
}

}  // namespace gf
