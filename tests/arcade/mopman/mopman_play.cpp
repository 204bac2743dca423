// SPDX-License-Identifier: GPL-3.0-or-later
// Test tool: the platform game on its own, in the window (--window) or the
// terminal, as the arcade menu starts it. When the game hands back, the
// tool says so on the text screen and ends at the next key.
//
//   mopman_play [--window] [--speed N]
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <string>

#include "arcade/mopman/mopman.h"
#include "platform/audio/speaker.h"
#include "platform/machine.h"
#include "platform/terminal/terminal_front_end.h"
#include "platform/window/window_front_end.h"

int main(int argc, char** argv) {
  bool window = false;
  float speed = 2000;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--window") window = true;
    else if (a == "--speed" && i + 1 < argc) speed = std::strtof(argv[++i], nullptr);
  }
  try {
    std::unique_ptr<gf::FrontEnd> front;
    if (window) front = gf::MakeWindowFrontEnd();
    else front = gf::MakeTerminalFrontEnd();
    front = gf::WithSpeaker(std::move(front));
    gf::Machine m(*front, gf::MachineOptions::FromEnvironment());
    gf::Random rng = m.NewRandom();
    gf::arcade::ArcadeContext c{m, rng, speed, {}};
    try {
      gf::arcade::PlayMopman(c);
      m.SetScreen(gf::ScreenMode::Text);
      m.Colour(15, 0);
      m.Cls();
      m.PrintAt(12, 29, "Back at the arcade menu");
      (void)m.WaitKey();
    } catch (const gf::InputEnded&) {
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "mopman_play: %s\n", e.what());
    return 1;
  }
  return 0;
}
