// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Meatzapper II Preview", the arcade's shooter: one stage of canned meat
// against a ship with a beam, pellets and a short shield.
#include "arcade/arcade_context.h"

namespace gf::arcade {

// Runs the shooter from its instructions to its end and returns to the menu.
void PlayMeatzapper(ArcadeContext& c);

}  // namespace gf::arcade
