// SPDX-License-Identifier: GPL-3.0-or-later
// The area's deaths outside a fight: the door's voice check and the tiles.
#include "areas/area5/area5_program.h"

namespace gf {

DeathScreen VoiceCheckDeath() {
  return {"ZAP!", 9, 15, 10,
          {"     Before you can say a word, the door sends a few thousand volts",
           "through your body.  Strangely enough, you find you rather like it."}};
}

DeathScreen TileDeath() { return {"ZAP!", 9, 15, 11, {"     Well, you found one of the charged tiles!"}}; }

}  // namespace gf
