// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The battle's menus: fight or flee, the weapon, where to strike and what
// to guard. Only Enter ends them; Esc is ignored.
#include <string_view>

#include "engine/engine.h"

namespace gf {

struct Weapon {
  std::string_view name;
  float GameState::*carried;  // nullptr: always on the menu
  float damage;
  bool guards = true;           // false: two hands or teeth busy, no guard menu
  bool leaps = false;           // the Ultra-Gerbil: no aiming, its own messages
  bool thwaps = false;          // the Salmon announces a hit
  bool isBite = false;  // the one attack that gets through a lizard boy's scales
};

enum class BattleChoice { Attack, Flee };

// Backdrop and the small menu; the choice.
BattleChoice ChooseFightOrFlee(Engine& e);
// The weapon menu, one line per weapon carried (Punch and Bite always).
const Weapon& ChooseWeapon(Engine& e);
// 1 high, 2 middle, 3 low.
int ChooseAim(Engine& e);
// 1 head, 2 chest, 3 family jewels.
int ChooseGuard(Engine& e);

}  // namespace gf
