// SPDX-License-Identifier: GPL-3.0-or-later
// Test tool: the launcher's title menu as the window should show it, run on
// the headless front end and drawn by the window's own raster code, written
// as raw 0xRRGGBB words (640 x 400). With "down", after one Down key.
//
//   screen_expect OUT.rgb [down]
#include <cstdio>
#include <fstream>
#include <string>

#include "app/programs.h"
#include "platform/raster.h"
#include "tests/testkit/screen_test.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: screen_expect OUT.rgb [down]\n");
    return 2;
  }
  gf::test::Headless h;
  h.registry = gf::GameRegistry();
  if (argc > 2 && std::string(argv[2]) == "down") h.keys.Press(gf::keys::kDown);
  (void)h.RunProgram("gfhike2");
  gf::window::Frame f;
  gf::window::RenderText(h.Screen(), false, f);
  std::ofstream out(argv[1], std::ios::binary);
  out.write(reinterpret_cast<const char*>(f.rgb.data()), static_cast<std::streamsize>(f.rgb.size() * 4));
  return out ? 0 : 1;
}
