#pragma once
// The monsters that roam the maze: what each one's arrival looks like and
// the figures of its fight.
#include <vector>

#include "engine/encounters.h"

namespace gf::area2 {

inline std::vector<Encounter> CaveMonsters() {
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
      {{"A familiar-looking troll wanders into the room...", "`GAH!' he screams.  `Not you!  GET AWAY!!!'"},
       {.name = "troll", .playerHealth = 5, .opponentHealth = 5, .effect = kNormal, .opening = OpponentStrikes,
        .damage = 2, .escape = 2}},
      {{"Oh no...you've just encountered a giant walking spatula!", "AND IT'S MAD!"},
       {.name = "giant walking spatula", .playerHealth = 3, .opponentHealth = 2, .effect = kNormal,
        .opening = OpponentStrikes, .damage = 1, .escape = 7}},
  };
}

}  // namespace gf::area2
