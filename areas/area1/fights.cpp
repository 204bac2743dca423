// SPDX-License-Identifier: GPL-3.0-or-later
// The area's fights: the soda machine, the ninja and the nun's friend.
#include "areas/area1/area1_program.h"

namespace gf {

void Area1::SodaMachineFight() {
  Reply("The soda machine's automated defense system comes on!");
  Battle({.name = "soda machine", .playerHealth = 5, .opponentHealth = 5, .effect = BattleEffect::Normal, .opening = BattleOpening::WeaponMenu, .damage = 1, .escape = 3});
  if (BattleOutcome() == BattleResult::PlayerFled) return Reply("Weenie...running from a soda machine...");
  AddScore(10);
  Reply({"Having being defeated, the machine relinquishes a can of soda.", "You grab it."});
  GiveItem(s.CreamSoda);
}

void Area1::NinjaFight() {
  Reply("Suddenly, a ninja jumps down from the trees!");
  Battle({.name = "ninja", .playerHealth = 3, .opponentHealth = 2, .effect = BattleEffect::Normal, .opening = BattleOpening::OpponentStrikes, .damage = 1, .escape = 8});
  // Win or run, the clearing is drawn at once; the next ninja waits for the next command.
  Describe();
}

void Area1::GodFight() {
  Reply("Oooh...you shouldn't have done that...she has friends...");
  Battle({.name = "God", .playerHealth = 1, .opponentHealth = 5, .effect = BattleEffect::PlayerBlowsHarmless,
          .opening = BattleOpening::FightOrFlee, .damage = 2, .escape = 10, .bareName = true});
}

}  // namespace gf
