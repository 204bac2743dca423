// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The monsters that roam the maze, in the order the draw picks them.
#include <vector>

#include "areas/roaming_monsters.h"

namespace gf::area2 {

inline std::vector<Encounter> CaveMonsters() {
  using namespace monsters;
  return {
      MutantWalrus(),
      VampirePenguin(),
      PsychoChicken(),
      {{"A familiar-looking troll wanders into the room...", "`GAH!' he screams.  `Not you!  GET AWAY!!!'"},
       {.name = "troll", .playerHealth = 5, .opponentHealth = 5, .effect = BattleEffect::Normal,
        .opening = BattleOpening::OpponentStrikes, .damage = 2, .escape = 2}},
      GiantWalkingSpatula(),
  };
}

}  // namespace gf::area2
