// gfhike2 and its links gfar1.dat ... gfar6.dat: one executable that starts
// with the program it is named after.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "app/display_choice.h"
#include "app/programs.h"
#include "engine/screen/screen_helpers.h"
#include "platform/audio/speaker.h"
#include "platform/machine.h"
#include "platform/terminal/terminal_front_end.h"
#include "platform/window/window_front_end.h"
#include "state/game_state.h"

namespace {

// The chosen display, the speaker added; a window that cannot open says so
// in one line and gives way to the terminal when there is one.
std::unique_ptr<gf::FrontEnd> OpenDisplay(int argc, char** argv) {
  const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
  const char* x11 = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  const bool haveWindowSystem = (x11 && *x11) || (wayland && *wayland);
  const gf::DisplayChoice choice = gf::ChooseDisplay(args, std::getenv("GFHIKE_DISPLAY"),
                                                     isatty(STDIN_FILENO) && isatty(STDOUT_FILENO), haveWindowSystem);
  if (!choice.error.empty()) throw std::runtime_error(choice.error);
  std::unique_ptr<gf::FrontEnd> front;
  if (choice.display == gf::Display::Window) {
    try {
      front = gf::MakeWindowFrontEnd();
    } catch (const gf::WindowUnavailable& e) {
      if (!choice.fallBackToTerminal) throw;
      std::fprintf(stderr, "gfhike2: %s; playing in the terminal\n", e.what());
    }
  }
  if (!front) front = gf::MakeTerminalFrontEnd();
  return gf::WithSpeaker(std::move(front));
}

}  // namespace

int main(int argc, char** argv) {
  const gf::ProgramRegistry registry = gf::GameRegistry();
  const std::string first = gf::StartingProgram(argv[0] ? argv[0] : "", registry);
  try {
    auto front = OpenDisplay(argc, argv);
    gf::Machine machine(*front, gf::MachineOptions::FromEnvironment());
    gf::GameState state;  // a fresh block: every number 0, every string empty
    gf::Runner runner(machine, registry, gf::ShowNotice);
    try {
      runner.Run(first, state);
    } catch (const gf::InputEnded&) {
      // The window was closed or the terminal went away: the display is
      // given back on the way out, as after a normal end.
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "gfhike2: %s\n", e.what());
    return 1;
  }
  return 0;
}
