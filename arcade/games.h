#pragma once
// The arcade's games by their menu choice. A choice without a game here
// (one not built yet) just shows the menu again.
#include <span>

#include "arcade/arcade_context.h"

namespace gf::arcade {

struct ArcadeGameEntry {
  int choice;  // the menu's choice number: its row - 9
  ArcadeGame play;
};

std::span<const ArcadeGameEntry> ArcadeGames();

}  // namespace gf::arcade
