// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/terminal/colour_map.h"

#include <array>

#include "platform/vga_palette.h"

namespace gf::term {
namespace {

constexpr std::array<int, 8> kAnsiOfDos = {0, 4, 2, 6, 1, 5, 3, 7};

// The xterm palette: a 6 x 6 x 6 cube from 16, then 24 greys from 232.
Rgb Xterm256(int index) {
  if (index >= 232) {
    auto v = static_cast<std::uint8_t>(8 + 10 * (index - 232));
    return {v, v, v};
  }
  constexpr std::array<std::uint8_t, 6> kLevels = {0, 95, 135, 175, 215, 255};
  int i = index - 16;
  return {kLevels[i / 36], kLevels[(i / 6) % 6], kLevels[i % 6]};
}

int Distance(Rgb a, Rgb b) {
  int dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b;
  return dr * dr + dg * dg + db * db;
}

// Rough brightness, to tell a light colour from a dark one.
int Luma(int dos) {
  Rgb c = VgaRgb(dos);
  return 299 * c.r + 587 * c.g + 114 * c.b;
}

}  // namespace

ColourPlan ChooseColours(const ColourCaps& caps) {
  ColourPlan plan;
  if (!caps.hasColours || caps.colours < 8 || caps.pairs < 2) return plan;
  if (caps.colours >= 16) {
    if (caps.canChange && caps.paletteAllowed) {
      plan.mode = ColourMode::kSixteen;
      plan.setPalette = true;
    } else if (caps.colours >= 256 && caps.paletteAllowed) {
      plan.mode = ColourMode::kCube;
    } else {
      plan.mode = ColourMode::kSixteen;
    }
    return plan;
  }
  plan.mode = ColourMode::kEight;
  return plan;
}

Rgb VgaRgb(int dos) { return {VgaRed(dos), VgaGreen(dos), VgaBlue(dos)}; }

int AnsiIndex(int dos) { return kAnsiOfDos[static_cast<std::size_t>(dos & 7)] + (dos & 8); }

int NearestXterm256(Rgb rgb) {
  int best = 16;
  int bestDistance = Distance(rgb, Xterm256(16));
  for (int i = 17; i < 256; ++i) {
    int d = Distance(rgb, Xterm256(i));
    if (d < bestDistance) {
      best = i;
      bestDistance = d;
    }
  }
  return best;
}

CellLook LookFor(int dosFg, int dosBg, ColourMode mode) {
  dosFg &= 15;
  dosBg &= 15;
  CellLook look;
  switch (mode) {
    case ColourMode::kMono:
      // Light backgrounds (window panels, menu bars) become reverse video.
      look.reverse = dosBg != 0 && Luma(dosBg) > Luma(dosFg);
      look.bold = !look.reverse && dosFg >= 8;
      return look;
    case ColourMode::kEight:
      look.fg = AnsiIndex(dosFg & 7);
      look.bg = AnsiIndex(dosBg & 7);
      look.bold = dosFg >= 8;
      if (dosFg != dosBg && look.fg == look.bg) {
        // Text that would vanish (bright blue on blue, grey on bright white):
        // the contrasting one of white and black.
        look.fg = Luma(dosBg & 7) < Luma(7) / 2 ? 7 : 0;
        look.bold = look.fg == 7 && dosFg > 8;  // dark grey stays grey
      }
      return look;
    case ColourMode::kSixteen:
      look.fg = AnsiIndex(dosFg);
      look.bg = AnsiIndex(dosBg);
      return look;
    case ColourMode::kCube:
      look.fg = NearestXterm256(VgaRgb(dosFg));
      look.bg = NearestXterm256(VgaRgb(dosBg));
      return look;
  }
  return look;
}

}  // namespace gf::term
