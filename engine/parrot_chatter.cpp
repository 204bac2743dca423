// SPDX-License-Identifier: GPL-3.0-or-later
#include <array>
#include <string_view>
#include <vector>

#include "engine/engine.h"

namespace gf {

namespace {
// Each remark is one or two message boxes.
const std::array<std::vector<std::string_view>, 10> kChatter = {{
    {"`Your mama's so fat she shows up on radar!  SQUAWK!' says Spiffy."},
    {"`People who play text adventures are geeks!  SQUAWK!' says Spiffy."},
    {"Spiffy flies into your face and screeches at you.", "`SQUAWK!  SQUAWK!  SQUAWK!'"},
    {"`Your tapes are all polka and disco!  Loser!  SQUAWK!' says Spiffy."},
    {"Spiffy takes a dump on your head.", "`Poop head!' he observes."},
    {"`Polly wants a cracker?  Polly wants a BEER, you cheapskate!  SQUAWK!'"},
    {"`Booger-brain!  Booger-brain!  SQUAWK!' says Spiffy."},
    {"`I'm Spiffy the parrot!  I'm Spiffy the parrot!  You suck!' says Spiffy."},
    {"Spiffy recites the transcript of an entire episode of a talk-radio show.",
     "`SQUAWK!  SQUAWK!' he adds."},
    {"Spiffy perches on your head.", "`Are you happy with your current long distance phone company?  SQUAWK!'"},
}};
}  // namespace

// Gives the parrot one chance in twenty to speak when it is called, then picks one of its remarks
// evenly and shows it. The result tells the caller whether any box appeared.
bool Engine::ParrotChatter() {
  // Tested before the draws, so without the parrot no random numbers are used and later draws are
  // not shifted.
  if (s.Parrot != 1) return false;
  // Whole-number draws (the same INT(RND * n)), so play scripts can say them.
  if (rng.Between(0, 19) != 2) return false;
  // The bounds must match the ten entries of kChatter, which is indexed without a check.
  const int item = rng.Between(0, 9);
  // Each Say waits for a key, so a two-part remark comes as two boxes, one after the other.
  for (std::string_view line : kChatter[item]) Say(line);
  return true;
}

}  // namespace gf
