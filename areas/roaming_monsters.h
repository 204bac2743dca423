// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The monsters that roam both the cave maze and the condemned mall: how
// each one turns up and the figures of its fight. Each area lists the ones
// it has, with its own.
#include "engine/encounters.h"

namespace gf::monsters {

inline Encounter MutantWalrus() {
  return {{"Uh-oh...you disturbed a sleeping mutant walrus!", ""},
          {.name = "mutant walrus", .playerHealth = 5, .opponentHealth = 3, .effect = BattleEffect::Normal,
           .opening = BattleOpening::FightOrFlee, .damage = 1, .escape = 2}};
}

inline Encounter VampirePenguin() {
  return {{"Suddenly, a Vampire Penguin attacks from the shadows!", ""},
          {.name = "vampire penguin", .playerHealth = 5, .opponentHealth = 3, .effect = BattleEffect::Normal,
           .opening = BattleOpening::OpponentStrikes, .damage = 1.25, .escape = 4}};
}

inline Encounter PsychoChicken() {
  return {{"You have wandered into the lair of a psycho chicken!", ""},
          {.name = "psycho chicken", .playerHealth = 5, .opponentHealth = 4, .effect = BattleEffect::Normal,
           .opening = BattleOpening::FightOrFlee, .damage = 1, .escape = 6}};
}

inline Encounter GiantWalkingSpatula() {
  return {{"Oh no...you've just encountered a giant walking spatula!", "AND IT'S MAD!"},
          {.name = "giant walking spatula", .playerHealth = 3, .opponentHealth = 2, .effect = BattleEffect::Normal,
           .opening = BattleOpening::OpponentStrikes, .damage = 1, .escape = 7}};
}

}  // namespace gf::monsters
