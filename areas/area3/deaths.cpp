// SPDX-License-Identifier: GPL-3.0-or-later
// The area's two ways to die.
#include "areas/area3/area3_program.h"

namespace gf {

// Shown from Taco Bell's "sell|give gerbil" row, which needs the cashier's offer to have been made
// first.
DeathScreen TacoBellDeath() {
  return {"Be Kind To Animals", 7, 16, 9,
          {"     The moment the gerbil changes hands, three men in dark suits leap",
           "out from behind the salsa bar.  `Animal Welfare Squad!  Freeze!'  It",
           "was a sting all along.  You are arrested, and you spend the next few",
           "months in a padded room, explaining yourself to the wallpaper."}};
}

// Shown when the player goes north out of the pet shop with UltraGerbil at 1 and no gerbil of
// their own left on the pedestal (Gerbil below 2).
DeathScreen RodentSecurityDeath() {
  return {"Rodent Security", 8, 16, 10,
          {"     As you head out the door, the cashier glances at the empty",
           "pedestal and screams.  He pulls a shotgun out from under the counter",
           "and blows you away.  Nobody messes with a rodent rustler."}};
}

}  // namespace gf
