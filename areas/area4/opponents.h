#pragma once
// The monsters that roam the mall: what each one's arrival looks like and
// the figures of its fight.
#include <vector>

#include "engine/encounters.h"

namespace gf::area4 {

inline std::vector<Encounter> MallMonsters() {
  using enum BattleOpening;
  constexpr BattleEffect kNormal = BattleEffect::Normal;
  return {
      {{"Uh-oh...you disturbed a sleeping mutant walrus!", ""},
       {.name = "mutant walrus", .playerHealth = 5, .opponentHealth = 3, .effect = kNormal, .opening = FightOrFlee,
        .damage = 1, .escape = 2}},
      {{"Suddenly, a Vampire Penguin attacks from the shadows!", ""},
       {.name = "vampire penguin", .playerHealth = 5, .opponentHealth = 3, .effect = kNormal,
        .opening = OpponentStrikes, .damage = 1.25, .escape = 4}},
      {{"You have wandered into the lair of a psycho chicken!", ""},
       {.name = "psycho chicken", .playerHealth = 5, .opponentHealth = 4, .effect = kNormal, .opening = FightOrFlee,
        .damage = 1, .escape = 6}},
      {{"Without warning, you are assaulted by a disgruntled postal worker!", ""},
       {.name = "disgruntled postal worker", .playerHealth = 5, .opponentHealth = 5, .effect = kNormal,
        .opening = WeaponMenu, .damage = 2, .escape = 10, .gerbilShreds = true}},
      {{"Oh no...you've just encountered a giant walking spatula!", "AND IT'S MAD!"},
       {.name = "giant walking spatula", .playerHealth = 3, .opponentHealth = 2, .effect = kNormal,
        .opening = OpponentStrikes, .damage = 1, .escape = 7}},
      {{"Suddenly, a homicidal carrot appears!", ""},
       {.name = "homicidal carrot", .playerHealth = 5, .opponentHealth = 4, .effect = kNormal, .opening = FightOrFlee,
        .damage = 1.5, .escape = 5}},
      {{"Agh!  A lizard boy attacks you!", ""},
       {.name = "lizard boy", .playerHealth = 5, .opponentHealth = 1.5, .effect = kNormal, .opening = WeaponMenu,
        .damage = 1, .escape = 7, .onlyBiteHurts = true}},
  };
}

}  // namespace gf::area4
