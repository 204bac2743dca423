// SPDX-License-Identifier: GPL-3.0-or-later
// The game as a web page: the launcher first, as on a PC. The page's script
// has mounted the player's files at /saves (IndexedDB) and the shipped
// files at /data before this starts.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <exception>

#include "app/direct_start.h"
#include "app/programs.h"
#include "engine/screen/screen_helpers.h"
#include "platform/machine.h"
#include "platform/web/live_region.h"
#include "platform/web/web_front_end.h"
#include "state/game_state.h"

int main() {
  // The instructions and the arcade's pictures are looked for in the
  // current folder first.
  if (chdir("/data") != 0) std::perror("gfhike2: /data");
  const gf::ProgramRegistry registry = gf::GameRegistry(gf::WritableFolder{"/saves", false});
  try {
    std::unique_ptr<gf::FrontEnd> front = gf::WithLiveRegion(gf::MakeWebFrontEnd());
    {
      gf::Machine machine(*front, gf::MachineOptions::FromEnvironment());
      // The page's address may name the program to begin with
      // (?start=gfar6.dat: the arcade), as the links beside the game do.
      const char* start = std::getenv("GFHIKE_START");
      const std::string first = gf::StartingProgram(start ? start : "", registry);
      gf::GameState state = gf::DirectStartState(first);
      gf::Runner runner(machine, registry, gf::ShowNotice);
      try {
        runner.Run(first, state);
      } catch (const gf::InputEnded&) {
      }
    }  // the machine shows the last screen as it goes
  } catch (const std::exception& e) {
    std::fprintf(stderr, "gfhike2: %s\n", e.what());
  }
  gf::WebGameEnded();
  return 0;
}
