// SPDX-License-Identifier: GPL-3.0-or-later
// Test tool: the window test's road from the mall into Bouncebox and back,
// played on the headless front end with the same seed and keys, and each
// screen the player waits on drawn by the window's own raster code. Writes
// FOLDER/step0.rgb ... step7.rgb (width and height as two 32-bit words,
// then 0xRRGGBB words), after putting the mall game's save in FOLDER and
// playing there.
//
//   arcade_expect FOLDER
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>

#include "app/programs.h"
#include "platform/raster.h"
#include "tests/arcade/mall_save.h"
#include "tests/testkit/screen_test.h"

namespace {

void Write(const gf::window::Frame& f, const std::string& path) {
  std::ofstream out(path, std::ios::binary);
  const std::uint32_t size[2] = {static_cast<std::uint32_t>(f.width), static_cast<std::uint32_t>(f.height)};
  out.write(reinterpret_cast<const char*>(size), sizeof size);
  out.write(reinterpret_cast<const char*>(f.rgb.data()), static_cast<std::streamsize>(f.rgb.size() * 4));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: arcade_expect FOLDER\n");
    return 2;
  }
  const std::string folder = argv[1];
  if (!gf::test::WriteMallSave(folder) || chdir(folder.c_str()) != 0) return 1;
  gf::test::Headless h;
  h.registry = gf::GameRegistry();
  int step = 0;
  auto shot = [&h, &step] {
    h.keys.Then([&h, n = step++] {
      gf::window::Frame f;
      if (h.machine.ActiveScreen() == gf::ScreenMode::Text) gf::window::RenderText(h.Screen(), false, f);
      else gf::window::RenderGraphics(h.machine.Graphics(), f);
      Write(f, "step" + std::to_string(n) + ".rgb");
    });
  };
  using gf::keys::kDown;
  using gf::keys::kEnter;
  shot();  // 0: the title menu
  h.keys.Press(kDown).Press(kEnter);
  shot();  // 1: the slots
  h.keys.Press(kEnter);
  shot();  // 2: the in-game menu
  h.keys.Press(kEnter);
  shot();  // 3: mall3
  h.keys.Press("s").Press(kEnter);
  shot();  // 4: the arcade's menu
  h.keys.Press(kDown).Press(kEnter);
  shot();  // 5: Bouncebox's instructions
  h.keys.Press(" ");
  shot();  // 6: "Death 'o' You", long after the game is over
  h.keys.Press(" ", gf::HeadlessFrontEnd::Arrival::AtTime, h.keys.VirtualTime() + 100000);
  shot();  // 7: the arcade's menu again
  h.keys.Press(gf::keys::kEsc);
  (void)h.RunGame(gf::kLauncherName);
  for (auto& check : h.keys.TakePendingChecks()) check();
  return step == 8 ? 0 : 1;
}
