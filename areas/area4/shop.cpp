// SPDX-License-Identifier: GPL-3.0-or-later
// Obsoletion World and its owner Howie: the console that plays the
// cartridge, the prices, and what happens to people who break things.
#include <algorithm>

#include "areas/area4/mall_program.h"

namespace gf::area4 {

namespace {
// Builds the shop's command table and plays the cartridge's message. The handlers share two fields
// of the game state: AtariCartridge, which is 1 while the player carries the cartridge, and
// MissionSeen, which turns 1 once it has been played. Inserting it with a clean hand runs
// PlayCartridge, which leaves it in the console; getting it afterwards puts it back in the
// player's hands, so the message can be seen again.
const char* const kHowie = "howie|man|cashier|worker";
}  // namespace

// Returns handlers that run long after this function has ended. That is why the lambdas hold the
// program through this and take local helpers such as intoTheAtari by copy; a reference to a local
// would dangle.
std::vector<Handler> MallProgram::ShopHandlers() {
  const Condition carried = FieldIs(s.AtariCartridge, 1);
  const Action showCartridge = Say(
      {"`Oh, great!  Just put it in the Atari and check it out.'", "`Plane Crash, eh?  never heard of that game...'"});
  // The console takes the cartridge only when the player says where it goes.
  const Condition intoTheAtari = [this] {
    // Words 1 and 2 are the verb and noun the pattern has already matched, so the search starts at
    // 3. Plain "insert cartridge" has nothing there and yields false, leaving the command to other
    // handlers.
    for (int k = 3; k <= WordCount(); ++k)
      if (W(k) == "atari") return true;
    return false;
  };
  const Action eightTrack =
      Say({"You wish he'd turn that thing off.", "You have no idea how to work something that ancient."});
  const Action notTheBook = Say("You don't want to read that.");
  const Action leaveTheRemains = Say("Let the poor soul rest.  He's been through enough parsers.");
  // Shared by all the breakable goods. Nothing follows the battle: no score or state changes here
  // when it returns.
  const Action smashTheGoods = [this] {
    Reply({"`What are you DOING?!?' screams Howie.", "He pulls out a bow and arrow..."});
    Battle({.name = "Howie", .playerHealth = 3, .opponentHealth = 5, .effect = BattleEffect::PlayerBlowsHarmless,
            .opening = BattleOpening::OpponentStrikes, .damage = 1, .escape = 10, .bareName = true});
  };
  // Several patterns appear twice, the narrower case first. While MissionSeen is 0, "get atari"
  // fits both the sales talk and the plain refusal below it, so swapping them would hide the sales
  // talk. The two "insert cartridge" entries can't both apply, as they test DirtyHand in opposite
  // ways. Where a pattern uses kHowie, its first part is made a std::string because two C strings
  // can't be joined with +.
  return {
      // Looking.
      {std::string("look ") + kHowie, Say("Howie is a large man in his thirties with a buzz cut and no patience.")},
      {"look atari|2600", Say("It's a real working Atari 2600!")},
      {DeadWords{"look cash|register"}, Say("Ca-ching!")},
      {"look philco|vcr|beta", Say("A Philco beta-format VCR.  The height of technology, once.")},
      {"look 8-track", eightTrack},
      {"look 8 track", eightTrack},
      {"look cremated|remains|text|programmer",
       Say("The ashes of a famous adventure author.  He finally ran out of verbs.")},
      {"look book", notTheBook},
      {DeadWords{"look how to"}, notTheBook},
      {"look rubik*", notTheBook},

      // Talking, showing and the console.
      {"talk|say|ask|tell", Say({"`Hi,' says Howie.", "`You didn't have any trouble finding the place, did you?'"})},
      {"show|give cartridge", carried, showCartridge},
      {"show|give howie cartridge", carried, showCartridge},
      {"insert cartridge", [this] { return s.AtariCartridge == 1 && s.DirtyHand == 1; },
       Say({"`Wait a minute!' cries Howie.", "`I don't want you touching that!  Your hand is filthy!'"})},
      {"insert cartridge", [this, intoTheAtari] { return s.AtariCartridge == 1 && s.DirtyHand != 1 && intoTheAtari(); },
       [this] { PlayCartridge(); }},

      // Breaking things.
      {std::string("kill ") + kHowie, Say("No...he's got a bow and arrow back there.")},
      {"kill atari|2600|philco|beta|vcr|8-track|8|text|programmer|remains", smashTheGoods},

      // Buying is taking, at Howie's prices.
      {"buy", TakenAs("get")},
      {"get atari|2600", FieldIs(s.MissionSeen, 0),
       Say({"`So, you like the Atari, huh?' Howie asks.", "`She's a real beaut...three thousand bucks.'",
            "`I'd let you try it out if I had any games for it here...'",
            "`...but that Wobblecat guy just bought 'em all!'"})},
      {"get atari|2600", Say("You can't afford it.")},
      {"get beta|vcr|philco",
       Say({"`That beauty's a Philco beta,' says Howie.  `Six thousand bucks.'", "`Okay, five thousand.  It's broken.'",
            "`What?  Too much?  Tough.'", "`All my prices are that unreasonable!'"})},
      {"get 8|8-track", Say("`Don't touch my 8-track player!' screams Howie.")},
      {"get cremated|remains|text|programmer", leaveTheRemains},
      {"get book", Say({"Howie's holding it.", "`Leave me alone, I've almost got the first side,' he mutters."})},
      {"get cartridge", [this] { return s.AtariCartridge == 0 && s.MissionSeen == 1; },
       [this] {
         // AtariCartridge at 0 alone doesn't show that the cartridge is in the console, so the
         // condition also wants MissionSeen at 1.
         Reply("Got it!");
         s.AtariCartridge = 1;  // back from the console: it was never off the item count
       }},
  };
}

// The cartridge's game: the plane crash, and the mission with the code to
// the airline's headquarters. The cartridge stays in the console.
void MallProgram::PlayCartridge() {
  // Must be set along with the next field: "get cartridge" needs MissionSeen 1 and AtariCartridge
  // 0, and without both the cartridge could not be taken back out here.
  s.MissionSeen = 1;
  // Assigned directly instead of through TakeItem, to match the direct assignment when it is
  // picked up again. Using an item call on one side only would upset the item count.
  s.AtariCartridge = 0;
  Reply({"You put the cartridge into the atari.", "Howie turns it on.",
         "You see what appears to be a plane crashing into a Wal-Mart.", "Then a bunch of words appear.", "`MISSION:'",
         "`STEP 1: Wait for target to fall asleep'", "`STEP 2: Evacuate all other passengers'",
         "`STEP 3: Flush this cartridge down toilet'", "`STEP 4: Abandon Plane'",
         "`STEP 5: Return to Air Deathtrap Complaints Division.'",
         "`Enter access code `581946' to enter headquarters.'", "(The screen goes black)"});
}

}  // namespace gf::area4
