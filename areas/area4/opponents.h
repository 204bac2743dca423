// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The monsters that roam the mall, in the order the draw picks them.
#include <vector>

#include "areas/roaming_monsters.h"

namespace gf::area4 {

// Builds the mall's seven encounters afresh at each call and returns them by value, so a caller
// may change its copy freely. Four come ready-made from the shared monster functions; the other
// three pair their opening lines with fighter settings written out here.
inline std::vector<Encounter> MallMonsters() {
  using namespace monsters;
  using enum BattleOpening;
  // The using enum line above covers the openings only, so the effect needs this short name of its
  // own.
  constexpr BattleEffect kNormal = BattleEffect::Normal;
  // Order counts: putting an entry in the middle shifts the place in the draw of those after it.
  return {
      MutantWalrus(),
      VampirePenguin(),
      PsychoChicken(),
      {{"Without warning, you are assaulted by a disgruntled postal worker!", ""},
       {.name = "disgruntled postal worker", .playerHealth = 5, .opponentHealth = 5, .effect = kNormal,
        .opening = WeaponMenu, .damage = 2, .escape = 10, .gerbilShreds = true}},
      GiantWalkingSpatula(),
      {{"Suddenly, a homicidal carrot appears!", ""},
       {.name = "homicidal carrot", .playerHealth = 5, .opponentHealth = 4, .effect = kNormal, .opening = FightOrFlee,
        .damage = 1.5, .escape = 5}},
      {{"Agh!  A lizard boy attacks you!", ""},
       {.name = "lizard boy", .playerHealth = 5, .opponentHealth = 1.5, .effect = kNormal, .opening = WeaponMenu,
        .damage = 1, .escape = 7, .onlyBiteHurts = true}},
  };
}

}  // namespace gf::area4
