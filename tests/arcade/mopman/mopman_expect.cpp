// SPDX-License-Identifier: GPL-3.0-or-later
// Test tool: what the window should show at a moment of the game, run on
// the headless front end and drawn by the window's own raster code, as raw
// 0xRRGGBB words:
//   background  the story's text screen, waiting for a key (640 x 400)
//   standing    level 1 with the mopman at his start (320 x 200)
//   gone        level 1 after he has walked off to the right (320 x 200)
//
//   mopman_expect OUT.rgb MOMENT
#include <cstdio>
#include <fstream>
#include <string>

#include "arcade/mopman/mopman_game.h"
#include "platform/headless/headless_front_end.h"
#include "platform/machine.h"
#include "platform/raster.h"

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: mopman_expect OUT.rgb background|standing|gone\n");
    return 2;
  }
  const std::string moment = argv[2];
  gf::HeadlessFrontEnd front;
  gf::Machine m(front, gf::MachineOptions{false, 1});
  gf::Random rng(1);
  gf::arcade::ArcadeContext c{m, rng, 2000, {}};
  gf::arcade::mopman::MopmanGame game(c);
  gf::window::Frame f;
  if (moment == "background") {
    front.Type("n  ");
    try {
      game.Run();
    } catch (const gf::ScriptEnded&) {
    }
    gf::window::RenderText(m.Screen(), false, f);
  } else if (moment == "standing" || moment == "gone") {
    m.SetScreen(gf::ScreenMode::Graphics320x200);
    game.StartLevel1();
    if (moment == "gone") {
      front.Press("6", gf::HeadlessFrontEnd::Arrival::WithPrevious);
      while (game.State().x < 65) game.Level1Frame();
    } else {
      game.Level1Frame();
    }
    gf::window::RenderGraphics(m.Graphics(), f);
  } else {
    std::fprintf(stderr, "mopman_expect: no moment %s\n", moment.c_str());
    return 2;
  }
  std::ofstream out(argv[1], std::ios::binary);
  out.write(reinterpret_cast<const char*>(f.rgb.data()), static_cast<std::streamsize>(f.rgb.size() * 4));
  return out ? 0 : 1;
}
