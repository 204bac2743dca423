// SPDX-License-Identifier: GPL-3.0-or-later
#include "arcade/mopman/mopman.h"

#include "arcade/mopman/mopman_game.h"

namespace gf::arcade {

// Plays one whole game on a local MopmanGame, or returns at once when CanShowPictures refuses.
void PlayMopman(ArcadeContext& c) {
  if (!CanShowPictures(c, "Mopman")) return;
  mopman::MopmanGame game(c);
  game.Run();
}

}  // namespace gf::arcade
