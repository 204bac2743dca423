// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the 16 DOS text colours become curses colours on a given terminal.
// Pure functions, so the choices can be checked without a terminal.
#include <cstdint>

namespace gf::term {

enum class ColourMode {
  kMono,     // no colours: bold and reverse only
  kEight,    // 8 colours: bright foregrounds by bold, bright backgrounds dark
  kSixteen,  // the terminal's 16 colours (with the VGA palette set where possible)
  kCube,     // 256 fixed colours: the nearest xterm colour to each VGA colour
};

struct ColourCaps {
  bool hasColours = false;     // has_colors()
  int colours = 0;             // COLORS
  int pairs = 0;               // COLOR_PAIRS
  bool canChange = false;      // can_change_color()
  bool paletteAllowed = true;  // GFHIKE_PALETTE=0 keeps the player's own palette
};

struct ColourPlan {
  ColourMode mode = ColourMode::kMono;
  bool setPalette = false;  // redefine colours 0-15 to the exact VGA ones
};

ColourPlan ChooseColours(const ColourCaps& caps);

struct Rgb {
  std::uint8_t r = 0, g = 0, b = 0;
  bool operator==(const Rgb&) const = default;
};

// The VGA text-mode colour of DOS colour 0-15.
Rgb VgaRgb(int dos);

// DOS numbers blue as 1 and red as 4; ANSI the other way round.
int AnsiIndex(int dos);

// The nearest of the xterm 256-colour palette's fixed colours (16-255).
int NearestXterm256(Rgb rgb);

// The curses colours and attributes one cell is drawn with. `fg` and `bg`
// are curses colour numbers; in mono mode both are -1.
struct CellLook {
  int fg = -1;
  int bg = -1;
  bool bold = false;
  bool reverse = false;
  bool operator==(const CellLook&) const = default;
};

CellLook LookFor(int dosFg, int dosBg, ColourMode mode);

}  // namespace gf::term
