#include "arcade/mopman/mopman.h"

#include "arcade/mopman/mopman_game.h"
#include "engine/screen/screen_helpers.h"

namespace gf::arcade {

void PlayMopman(ArcadeContext& c) {
  if (!c.m.Abilities().pixels) {
    ShowMessage(c.m, "Mopman needs the window or a terminal that shows pictures.");
    return;
  }
  mopman::MopmanGame game(c);
  game.Run();
}

}  // namespace gf::arcade
