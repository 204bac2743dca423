// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The arcade's games in the order of its menu: a game is one row here, and
// the menu lists the games' titles above its own two items.
#include <span>

#include "arcade/arcade_context.h"

namespace gf::arcade {

struct ArcadeGameEntry {
  const char* title;  // as the menu lists it
  ArcadeGame play;
};

std::span<const ArcadeGameEntry> ArcadeGames();

}  // namespace gf::arcade
