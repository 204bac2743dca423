// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/encounters.h"

namespace gf {

// Draws at most one encounter from a table; an empty table returns null before any random number
// is used.
const Encounter* DrawEncounter(Random& rng, std::span<const Encounter> table, int oneIn) {
  // oneIn must be at least 5, or the draw can never reach 4.
  if (table.empty() || rng.Between(0, oneIn - 1) != 4) return nullptr;
  return &table[static_cast<std::size_t>(rng.Between(0, static_cast<int>(table.size()) - 1))];
}

}  // namespace gf
