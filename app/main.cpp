// gfhike2 and its links gfar1.dat ... gfar6.dat: one executable that starts
// with the program it is named after.
#include <cstdio>
#include <exception>
#include <string>

#include "app/programs.h"
#include "engine/screen/screen_helpers.h"
#include "platform/machine.h"
#include "platform/terminal/terminal_front_end.h"
#include "state/game_state.h"

int main(int /*argc*/, char** argv) {
  const gf::ProgramRegistry registry = gf::GameRegistry();
  const std::string first = gf::StartingProgram(argv[0] ? argv[0] : "", registry);
  try {
    auto front = gf::MakeTerminalFrontEnd();
    gf::Machine machine(*front, gf::MachineOptions::FromEnvironment());
    gf::GameState state;  // a fresh block: every number 0, every string empty
    gf::Runner runner(machine, registry, gf::ShowNotice);
    runner.Run(first, state);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "gfhike2: %s\n", e.what());
    return 1;
  }
  return 0;
}
