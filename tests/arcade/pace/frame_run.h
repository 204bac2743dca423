// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The arcade's games played frame after frame with no key for a while of
// the steady clock, for the frame trace: the platform game's first level
// (the mopman stands where he starts, safe), Bouncebox (round after round)
// and the shooter (life after life), each from where its frames begin.
#include <optional>
#include <string_view>

#include "arcade/arcade_context.h"

namespace gf::arcade::pace {

enum class TracedGame { Mopman, Bouncebox, Meatzapper };
std::optional<TracedGame> TracedGameNamed(std::string_view name);

// Plays `game` for `seconds` of c.m's steady clock.
void PlayFramesFor(TracedGame game, ArcadeContext& c, double seconds);

}  // namespace gf::arcade::pace
