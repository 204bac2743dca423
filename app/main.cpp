// gfhike2 and its links gfar1.dat ... gfar6.dat: one executable that starts
// with the program it is named after.
#include <cstdio>
#include <exception>
#include <string>

#include "app/programs.h"
#include "platform/machine.h"
#include "platform/terminal/terminal_front_end.h"
#include "state/game_state.h"

namespace {
std::string BaseName(const char* path) {
  std::string p = path ? path : "";
  auto slash = p.find_last_of('/');
  return slash == std::string::npos ? p : p.substr(slash + 1);
}
}  // namespace

int main(int /*argc*/, char** argv) {
  const gf::ProgramRegistry registry = gf::GameRegistry();
  std::string first = BaseName(argv[0]);
  if (!registry.Has(first)) first = gf::kLauncherName;
  try {
    auto front = gf::MakeTerminalFrontEnd();
    gf::Machine machine(*front, gf::MachineOptions::FromEnvironment());
    gf::GameState state;  // a fresh block: every number 0, every string empty
    gf::Runner runner(machine, registry, gf::ShowUnknownProgram);
    runner.Run(first, state);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "gfhike2: %s\n", e.what());
    return 1;
  }
  return 0;
}
