// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the arcade's games get from the arcade: the machine, the arcade's
// random source, the game speed and where the shipped files are.
#include <filesystem>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/screen/screen_helpers.h"
#include "platform/machine.h"
#include "platform/random.h"

namespace gf::arcade {

struct ArcadeContext {
  Machine& m;
  Random& rng;
  // The delay of the platform game's and the shooter's animation steps, in
  // units of the original's empty counting loop: 0 fastest, 16000 slowest.
  float SpeedDelay = 8000;
  std::vector<std::filesystem::path> dataFolders;  // where mz2.spr is looked for, in order
  std::ostream* frameTrace = nullptr;  // a line per frame shown (GFHIKE_FRAME_TRACE)
};

// A pause between a game's pictures (not a frame: frames keep the pace of
// frame_pacer.h) lasts this much longer than its count, so even the fastest
// speed leaves a moment to read what the screen says.
inline constexpr double kLoopUnitsEveryStep = 1000;

// Waits `units` of the counting loop through the platform's one delay
// constant (a larger delay is always slower; nothing spins).
inline void WaitLoopUnits(ArcadeContext& c, double units) { c.m.Delay(kLoopUnitsEveryStep + units); }

// The games need the graphics screens. A front end that cannot show them
// (plain text) gets one line naming the game, and the game goes back to
// the menu.
inline bool CanShowPictures(ArcadeContext& c, std::string_view game) {
  if (c.m.Abilities().pixels) return true;
  ShowMessage(c.m, std::string(game) + " needs the window or a terminal that shows pictures.");
  return false;
}

// A game of the arcade: runs until it is over and returns to the menu.
using ArcadeGame = void (*)(ArcadeContext&);

}  // namespace gf::arcade
