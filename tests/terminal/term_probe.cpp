// SPDX-License-Identifier: GPL-3.0-or-later
// A small program for the real-terminal test and the benchmarks: a framed
// window in colours and code-page-437 boxes, a line read with the machine's
// line editor and echoed, a message box on demand, and the last key pressed.
//
//   Enter a line   echoes it on row 12
//   F2             shows a one-line message box over the screen
//   F3             redraws every cell in new colours (a full update)
//   Esc            clears the screen, prints "Buh-bye." and ends
//   F7             a sanitizer's report, where the probe was built with one
//                  (status 1); without one it ends with status 77
//   F8             an uncaught exception (std::terminate)
//   F9             std::exit(3) from inside, past every destructor
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "platform/keys.h"
#include "platform/machine.h"
#include "platform/terminal/terminal_front_end.h"

namespace {

void Backdrop(gf::Machine& m, int shift) {
  m.Colour(7, 0);
  m.Cls();
  for (int r = 1; r <= 24; ++r) {
    m.Locate(r, 1);
    m.Colour((r + shift) % 16, (r + shift + 1) % 8);
    m.Print(std::string(80, static_cast<char>(176 + (r + shift) % 3)));
  }
}

void Window(gf::Machine& m) {
  m.Colour(15, 1);
  m.PrintAt(3, 10, "\xD5" + std::string(40, '\xCD') + "\xB8");
  for (int r = 4; r <= 8; ++r) m.PrintAt(r, 10, "\xB3" + std::string(40, ' ') + "\xB3");
  m.PrintAt(9, 10, "\xD4" + std::string(40, '\xCD') + "\xBE");
  m.Colour(14, 1);
  m.PrintAt(4, 12, "Goofhike II terminal probe");
  m.Colour(0, 11);
  m.PrintAt(5, 12, "Black on bright cyan");
  m.Colour(12, 8);
  m.PrintAt(6, 12, "Light red on dark grey \xAF \xF7 \xA4");
  m.Colour(2, 0);
  m.PrintAt(7, 12, "Green on black");
}

// Ends the probe the way a fault in the game would, with the terminal still
// taken over.
[[noreturn]] void EndBadly(const gf::Key& k) {
  if (k == gf::keys::F(9)) std::exit(3);
  if (k == gf::keys::F(8)) throw std::logic_error("the probe's uncaught exception");
  // A signed overflow: under UBSan a report, and the sanitizer ends the
  // program. Without one the sum is only wrong.
  volatile int big = INT_MAX;
  volatile int sum = big + 1;
  (void)sum;
  std::_Exit(77);
}

void MessageBox(gf::Machine& m, const std::string& text) {
  const int width = static_cast<int>(text.size()) + 4;
  const int col = 40 - width / 2;
  m.Colour(15, 4);
  m.PrintAt(15, col, "\xC9" + std::string(width - 2, '\xCD') + "\xBB");
  m.PrintAt(16, col, "\xBA " + text + " \xBA");
  m.PrintAt(17, col, "\xC8" + std::string(width - 2, '\xCD') + "\xBC");
}

}  // namespace

int main() {
  auto front = gf::MakeTerminalFrontEnd();
  gf::Machine m(*front, gf::MachineOptions::FromEnvironment());
  int shift = 0;
  Backdrop(m, shift);
  Window(m);
  for (;;) {
    m.Colour(7, 0);
    m.Locate(11, 1);
    m.Print(std::string(80, ' '));
    m.Locate(11, 1);
    // The key decides what happens; anything printable starts the line.
    gf::Key k = m.PeekKey();
    if (k == gf::keys::kEsc) break;
    if (k == gf::keys::F(2)) {
      m.WaitKey();
      MessageBox(m, "A message box over an unchanged screen.");
      m.WaitKey();
      Backdrop(m, shift);
      Window(m);
      continue;
    }
    if (k == gf::keys::F(7) || k == gf::keys::F(8) || k == gf::keys::F(9)) EndBadly(k);
    if (k == gf::keys::F(3)) {
      m.WaitKey();
      Backdrop(m, ++shift);
      Window(m);
      continue;
    }
    if (k.size() != 1 || static_cast<unsigned char>(k[0]) < 32) {
      m.WaitKey();
      m.Colour(10, 0);
      std::string code;
      for (unsigned char c : k) code += " " + std::to_string(c);
      m.PrintAt(13, 1, "Key:" + code + std::string(20, ' '));
      continue;
    }
    std::string line = m.ReadLine("> ");
    m.Colour(14, 0);
    m.PrintAt(12, 1, "You typed: " + line + std::string(69 - std::min<int>(69, static_cast<int>(line.size())), ' '));
  }
  m.Colour(7, 0);
  m.Cls();
  m.Print("Buh-bye.", true);
  m.Present();
  return 0;
}
