// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Mopman - The Lost Levels": the arcade's platform game, the first two
// levels of a Mopman III that never got finished.
#include "arcade/arcade_context.h"

namespace gf::arcade {

// Runs the whole game, from its introduction to the ending or Game over,
// and returns to the arcade menu on the text screen.
void PlayMopman(ArcadeContext& c);

}  // namespace gf::arcade
