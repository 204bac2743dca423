// SPDX-License-Identifier: GPL-3.0-or-later
// The turn-based fight: fight-or-flee, the player's strike, the opponent's
// strike, until someone drops or the player gets away.
#include <string>
#include <string_view>
#include <vector>

#include "engine/battle_menus.h"
#include "engine/engine.h"
#include "engine/screen/screen_helpers.h"

namespace gf {

namespace {

// "the soda machine" / "your mom" inside a sentence, and at its start.
std::string Inner(const BattleSetup& f) { return f.bareName ? f.name : "the " + f.name; }
std::string Opening(const BattleSetup& f) { return f.bareName ? f.name : "The " + f.name; }

// One fight as a small state machine: each step plays its part and returns the step that follows.
// Health is copied from the setup, so the setup stays unchanged and each fight starts anew.
class Fight {
 public:
  Fight(Engine& e, const BattleSetup& f) : e_(e), f_(f), player_(f.playerHealth), opponent_(f.opponentHealth) {}

  void Run() {
    // Victory is assumed from the start; only a successful escape overwrites it, and a defeat
    // never returns to the caller.
    e_.BattleOutcome = BattleResult::OpponentBeaten;
    Step next = f_.opening == BattleOpening::OpponentStrikes ? Step::OpponentsTurn
                : f_.opening == BattleOpening::WeaponMenu    ? Step::WeaponMenu
                                                             : Step::FightOrFlee;
    while (next != Step::Over) {
      switch (next) {
        case Step::FightOrFlee:
          next = FightOrFlee();
          break;
        case Step::WeaponMenu:
          next = PlayersStrike();
          break;
        case Step::OpponentsTurn:
          next = OpponentsTurn();
          break;
        case Step::Over:
          break;
      }
    }
  }

 private:
  enum class Step { FightOrFlee, WeaponMenu, OpponentsTurn, Over };

  Step FightOrFlee() {
    if (ChooseFightOrFlee(e_) == BattleChoice::Attack) return Step::WeaponMenu;
    // Trying to flee gives up the guard, so after a failed escape no roll can block the opponent's
    // strike.
    guard_ = 0;
    // With escape 2, a roll of 3 or more gets away; with 10, no roll does.
    if (e_.rng.Between(1, 10) > f_.escape) {
      e_.Say("You run from " + Inner(f_) + ".");
      e_.BattleOutcome = BattleResult::PlayerFled;
      return Step::Over;
    }
    e_.Say(Opening(f_) + " blocks your attempt to escape.");
    return Step::OpponentsTurn;
  }

  Step PlayersStrike() {
    const Weapon& weapon = ChooseWeapon(e_);
    const int aim = weapon.leaps ? e_.rng.Between(1, 3) : ChooseAim(e_);
    // Set anew at every strike. A weapon without a guard leaves 0, which the opponent's roll of 1
    // to 3 cannot match.
    guard_ = weapon.guards ? ChooseGuard(e_) : 0;
    const int block = e_.rng.Between(1, 3);
    e_.Say(weapon.leaps ? "Your gerbil leaps toward " + Inner(f_) + "." : "You attack " + Inner(f_) + ".");

    // This comes after the menus, so even a strike without effect leaves the chosen guard in place
    // for the opponent's turn.
    if (f_.effect == BattleEffect::PlayerBlowsHarmless || (f_.onlyBiteHurts && !weapon.isBite)) {
      e_.Say("Your attack has no effect!");
      return Step::OpponentsTurn;
    }
    if (block == aim) {
      e_.Say(Blocked(weapon));
    } else {
      if (weapon.thwaps) e_.Say("<THWAP!>");
      e_.Say(Opening(f_) + " is hit!");
      // Health may end at or below zero: an opponent with 3 health falls to one Salmon hit or to
      // six punches of 0.5.
      opponent_ -= weapon.damage;
      if (weapon.leaps && f_.gerbilShreds) {
        e_.Say("Your gerbil violently shreds the " + f_.name + " to bits.");
        opponent_ = 0;
      }
    }
    if (opponent_ > 0) return Step::OpponentsTurn;
    e_.Say("He's like dead and stuff.");
    return Step::Over;
  }

  std::string Blocked(const Weapon& weapon) const {
    const bool parrot = f_.dodges;
    if (weapon.leaps)
      return parrot ? f_.name + " avoids your gerbil's attack!" : "The " + f_.name + " blocks your gerbil's attack!";
    return parrot ? f_.name + " avoids your attack." : Opening(f_) + " blocks your attack.";
  }

  // Unless the player falls, this leads back to fight-or-flee, where either choice replaces the
  // guard; a guard therefore serves for one strike.
  Step OpponentsTurn() {
    e_.Say(Opening(f_) + " attacks you.");
    if (f_.effect == BattleEffect::OpponentBlowsHarmless) {
      e_.Say("You barely even feel the attack.");
      return Step::FightOrFlee;
    }
    if (e_.rng.Between(1, 3) == guard_) {
      e_.Say("You block the attack!");
      return Step::FightOrFlee;
    }
    e_.Say("You are hit!");
    player_ -= f_.damage;
    if (player_ > 0) return Step::FightOrFlee;
    // The death screen does not return, which is why no step follows it here.
    ShowDeathScreen(e_.m, {"You Suck At This", 9, 15, 11,
                           {"     You have been defeated.  Better brush up on your fighting skills."}});
  }

  Engine& e_;
  // Held by reference, so the setup must live until Run() ends. A temporary passed to RunBattle
  // does, since the fight finishes within that call.
  const BattleSetup& f_;
  float player_;
  float opponent_;
  int guard_ = 0;  // 0 none, 1 head, 2 chest, 3 lower body; lasts until the opponent strikes
};

}  // namespace

void Engine::RunBattle(const BattleSetup& fight) { Fight(*this, fight).Run(); }

}  // namespace gf
