// SPDX-License-Identifier: GPL-3.0-or-later
// Test and bench tool: a graphics screen in the terminal front end. It
// shows a known picture (red upper halves on text row 1, columns 1-10, blue
// ones on row 2, columns 11-20, "Death 'o' You" in yellow at row 12, column
// 34) and waits for keys:
//   s  one scroll of the picture by a text row
//   l  the 320 x 200 screen with "GAME OVER!" at row 12, column 15
//   b  ten seconds of stars scrolling up every frame at 30 frames a second
//   f  thirty such frames, each shown, then "frames done" on row 25
//   w  the same thirty frames shown only once all are drawn, then the same
//      (with the same GFHIKE_SEED, the picture f ends on, worked out whole)
//   t  back to the text screen, "Text again" at row 1, column 1
//   q  the end
// With --window it shows the same in a window, to compare the two.
#include <cstdio>
#include <cstring>
#include <exception>
#include <memory>

#include "platform/machine.h"
#include "platform/terminal/terminal_front_end.h"
#include "platform/window/window_front_end.h"

namespace {

// Frames as Meatzapper draws them: a box, a star on row 23, the whole
// picture scrolled up a text row, and a ship drawn again where it was;
// each shown at 30 a second, or none.
void Stars(gf::Machine& m, gf::Random& random, int frames, bool shown) {
  m.Colour(15);
  for (int frame = 0; frame < frames; ++frame) {
    m.Graphics().FilledBox(random.Between(0, 599), 300, random.Between(0, 599) + 40, 320, random.Between(1, 15));
    m.PrintAt(23, random.Between(1, 78), ".");
    m.Locate(24, 1);
    m.Print("", true);
    m.Graphics().FilledBox(300, 100, 339, 129, 10);
    if (shown) m.Sleep(1.0 / 30);
  }
}

}  // namespace

int main(int argc, char** argv) {
  try {
    std::unique_ptr<gf::FrontEnd> front;
    if (argc > 1 && std::strcmp(argv[1], "--window") == 0) front = gf::MakeWindowFrontEnd();
    else front = gf::MakeTerminalFrontEnd();
    gf::Machine m(*front, gf::MachineOptions::FromEnvironment());
    gf::Random random = m.NewRandom();
    m.SetScreen(gf::ScreenMode::Graphics640x350);
    m.Graphics().FilledBox(0, 0, 79, 6, 4);
    m.Graphics().FilledBox(80, 14, 159, 20, 1);
    m.Colour(14);
    m.PrintAt(12, 34, "Death 'o' You");
    for (;;) {
      const gf::Key k = m.WaitKey();
      if (k == "q") break;
      if (k == "s") {
        m.Locate(24, 1);
        m.Print("", true);
      } else if (k == "l") {
        m.SetScreen(gf::ScreenMode::Graphics320x200);
        m.Colour(15);
        m.PrintAt(12, 15, "GAME OVER!");
      } else if (k == "t") {
        m.SetScreen(gf::ScreenMode::Text);
        m.PrintAt(1, 1, "Text again");
      } else if (k == "b") {
        Stars(m, random, 300, true);
      } else if (k == "f" || k == "w") {
        Stars(m, random, 30, k == "f");
        m.PrintAt(25, 1, "frames done");
      }
    }
  } catch (const gf::InputEnded&) {
  } catch (const std::exception& e) {
    std::fprintf(stderr, "graphics_probe: %s\n", e.what());
    return 1;
  }
  return 0;
}
