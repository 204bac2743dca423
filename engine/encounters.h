// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Monsters that roam an area and turn up on a drawing pass now and then.
#include <array>
#include <span>
#include <string_view>

#include "engine/engine.h"

namespace gf {

struct Encounter {
  std::array<std::string_view, 2> announcement;  // the second may be empty
  BattleSetup fight;
};

// The encounter for this pass, if one turns up: one pass in `oneIn` (a
// draw of 0 to oneIn - 1 that comes up 4), then one of `table`, each as likely.
const Encounter* DrawEncounter(Random& rng, std::span<const Encounter> table, int oneIn = 10);

}  // namespace gf
