// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The commands the word pass answers itself, the same in every room. Each
// shows its answer and returns true, or returns false (its case does not
// apply) so the pass goes on. `i` is the position of the verb.
#include <initializer_list>
#include <string_view>

#include "engine/engine.h"

namespace gf {

// Entry k as the passes read it: a position past the words in use reads
// empty, so a word the pass has already removed is never met a second time.
inline std::string_view PassWord(const Words& words, int k) {
  return (k >= 1 && k <= words.Count()) ? std::string_view(words(k)) : std::string_view();
}

inline bool Answer(Engine& e, std::initializer_list<std::string_view> lines) {
  for (std::string_view line : lines) e.Say(line);
  return true;
}

namespace commands {
bool TalkToRodent(Engine& e, int i);
bool TouchPet(Engine& e);
bool AttackPetOrSelf(Engine& e, int i);
bool PickNose(Engine& e);
bool Inventory(Engine& e);
bool StuckUmbrella(Engine& e);
[[noreturn]] void SeatGas(Engine& e);
bool LookAtItem(Engine& e, int i);
bool ShakeSoda(Engine& e);
bool ParrotAnswer(Engine& e);
bool LickHand(Engine& e);
bool DrinkSoda(Engine& e);
bool RefuseToOpenSoda(Engine& e);
bool Eat(Engine& e, int i);
bool RefuseToDrop(Engine& e, int i);
}  // namespace commands

}  // namespace gf
