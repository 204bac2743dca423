// SPDX-License-Identifier: GPL-3.0-or-later
// The last room: the couch room again, with the villain on the couch, and
// the fight he wins unless the flotation seat waits among his cushions.
#include "areas/area5/area5_program.h"

namespace gf {

std::vector<Room> Area5::VillainRooms() {
  return {
      Room{
          .key = "lancefight",
          .describe = [] {
            return Description{"Room With A Couch In It", 11,
                               {"     You are in the large room with the couch in it.",
                                "Lance Sparkwood sits on the couch, grinning at you.",
                                "A nail sticks out of the wall, and there is a door to the south."}};
          },
          .handlers =
              {
                  {"look couch", Say(couch::kLookCouch)},
                  {"look cushion", Say(couch::kLookCushion)},
                  {"look door", Say(couch::kLookDoor)},
                  {"look nail", Say(couch::kLookNail)},
                  {"look lance|sparkwood", Say("He just sits there smiling like an idiot.  A rich, famous idiot.")},
                  {"move|get nail", Say(couch::kGetNail)},
                  {"talk|say|ask|tell",
                   Say({"`Hello,' says Lance.", "`I see you survived my electrified tiles.'",
                        "`I guess we're supposed to fight now.'"})},
                  {"kill lance|sparkwood|man", [this] { FinalFight(); }},
                  {"sleep",
                   [this] {
                     // The words become "sit couch" and Continue() passes them to the rows below,
                     // so this row has to stay above "sit couch".
                     SetWord(1, "sit");
                     SetWord(2, "couch");
                     Continue();
                   }},
                  {"sit couch", Say(couch::kSitCouch)},
                  {"go door", TakenAs("s")},
              },
          .exits = {{"s", Say("Lance Sparkwood won't let you leave!")}},
          .fallback = Say("Surely you can think of something better to do."),
      },
  };
}

// No outcome is checked between battles: a defeat does not return here, and these setups rule out
// flight, so reaching the next line means the opponent was beaten.
void Area5::FinalFight() {
  // Fleeing needs a roll from 1 to 10 above the escape value, so 10 makes it impossible. At damage
  // 2, a player with 10 health falls on the fifth hit.
  auto lance = [](float playerHealth, float opponentHealth, BattleOpening opening) {
    return BattleSetup{.name = "Lance Sparkwood", .playerHealth = playerHealth, .opponentHealth = opponentHealth,
                       .opening = opening, .damage = 2, .escape = 10, .bareName = true};
  };
  Battle(lance(10, 8, BattleOpening::WeaponMenu));
  AddScore(15);
  Reply({"His body EXPLODES!", "Suddenly, the door opens...", "...and Lance Sparkwood walks in!", "`So,' he says...",
         "`I see you've beaten my robotic duplicate.", "`Well now you must face ME!'"});
  // Each battle starts from the health given here; wounds from the one before do not carry over.
  Battle(lance(12, 9, BattleOpening::OpponentStrikes));
  AddScore(15);
  Reply({"He falls to the floor.", "Suddenly, the door opens...", "...and Lance Sparkwood walks in!", "`So,' he says...",
         "`I see you've beaten my identical twin.'", "`Well now you must face ME!'"});
  Battle(lance(12, 10, BattleOpening::OpponentStrikes));
  AddScore(20);
  Reply({"His body melts into a puddle on the floor.", "Suddenly, the door opens...", "...and Lance Sparkwood walks in!",
         "`So,' he says...", "`I see you've beaten my clone.'", "`Well now you must face ME!'", "He pauses for a moment.",
         "`And I think I'll relieve you of your weapons this time.'", "He presses a button on the wall.",
         "All your weapons go flying across the room!"});
  // Taken from the player, not from the count: ItemCount stays as it was.
  s.Crowbar = 0;
  // The weapon menu lists an item only while its field is 1, so zeroing these leaves Punch and
  // Bite, plus the Cushion if it is carried, since that field is not touched.
  s.UltraGerbil = 0;
  s.Staff = 0;
  s.Spatula = 0;
  s.Salmon = 0;
  Reply("`HAHA!!  Who's the boss NOW, you little text-adventure-playing geek?'");
  DrawTitleBackdrop(m, s);
  Reply("He grabs a cushion from the couch and runs toward you!");
  if (s.Seat < 2) {
    Reply("(Pausing for a moment when his cushion gets caught on a nail in the wall)");
    // Two hits use up the player's 4 health, while 1000 opponent health would take 1334 landed
    // bites at 0.75 each.
    return Battle(lance(4, 1000, BattleOpening::OpponentStrikes));
  }
  Reply({"Suddenly, the cushion gets caught on a nail in the wall!",
         "Except it's not really a cushion...it's your flotation seat!",
         "It rips open and Lance inhales a good portion of the toxic gas.", "He falls to the floor.",
         "Suddenly, the door opens...", "...and a taxi driver comes in!", "`Did somebody call for a cab?' he asks."});
  // With the 15, 15 and 20 from the earlier bouts, the whole chain is worth 76 points.
  AddScore(26);
  Ending();
}

}  // namespace gf
