// SPDX-License-Identifier: GPL-3.0-or-later
// The area's four ways to die.
#include "areas/area1/area1_program.h"

namespace gf {

// Each function here only builds and returns a screen: a title, three numbers and the lines of the
// story. Nothing is shown until a caller hands the result to Death, as EventsBeforeChatter does
// with this one once CrashCountdown passes 13.
DeathScreen CrashDeath() {
  return {"If Man Were Meant To Fly...", 8, 16, 10,
          {"     The plane slams into something large, hard and mountain-shaped.",
           "You are thrown out of your seat, and your skull hits the ceiling",
           "with a sickening crunch.  The rest of you follows shortly after."}};
}

// The second number goes with the length of the text: 17 on the two screens with four lines, 16 on
// the two with three.
DeathScreen SplatDeath() {
  return {"SPLAT!", 8, 17, 10,
          {"     The ground turns out to be very, very hard.  You turn out to be",
           "very, very flat.  To survive a fall like this you would need one of",
           "the possessions you had in Goofhike I, and you seem to have left",
           "them all at home."}};
}

DeathScreen CliffDeath() {
  return {"You Can't Fly, Dumbass!", 8, 17, 10,
          {"     You step confidently out onto thin air.  Thin air, sadly, does",
           "not hold you up.  You bounce off the side of the cliff on the way",
           "down, and again, and again...  By the time you reach the bottom",
           "there isn't much of you left to reach it."}};
}

DeathScreen ParkingDeath() {
  return {"Where The Hell Did You Park?", 8, 16, 10,
          {"     You wander off the path into the endless parking lot.  Rows of",
           "empty spaces stretch out forever in every direction.  You are never",
           "seen again."}};
}

}  // namespace gf
