// SPDX-License-Identifier: GPL-3.0-or-later
// The west hallway: the door that takes the giraffe's key and a voice
// only the parrot has, and the ambush in the dark behind it.
#include "areas/area5/area5_program.h"

namespace gf {

// Builds the west hallway and runs the fight behind its door. Key tells the whole story: 0 is no
// key, 1 carried, 2 stuck in the lock and 3 stuck with the door open. Unlocking takes it from 1 to
// 3 if the parrot is there to speak, and going north at 3 starts ArenaAmbush, which uses up the
// parrot and leaves the player in the arena.
std::vector<Room> Area5::KeyDoorRooms() {
  // Used for both "insert key" and "unlock door", each only when Key is 1. As Key has moved on by
  // the end, the 2 points are earned once.
  const Action unlock = [this] {
    AddScore(2);
    Reply({"You unlock the door.", "Your key becomes stuck in the door."});
    // The key leaves the player's items before the voice check, with 2 as the value for stuck but
    // not yet open.
    TakeItem(s.Key, 2);
    Reply("`Voice Authorization, Please,' says a voice.");
    // Parrot must be exactly 1, so a parrot that is absent or already dead (2) fails. Death does
    // not come back, so the lines below run only when the parrot answers.
    if (s.Parrot != 1) Death(VoiceCheckDeath());
    Reply({"`Dead animals!  Dead animals!  SQUAWK!' says Spiffy.", "The door swings open."});
    // A plain assignment, because TakeItem has already removed the key from the items; this step
    // only marks the door as open.
    s.Key = 3;
  };
  // Shared by "go door" and the north exit, so both ways of moving obey the same test.
  const Action goThrough = [this] {
    // Covers 0, 1 and 2: having the key, or having it stuck in the lock, is not enough.
    if (s.Key < 3)
      return Reply({"<WUMP!>", "This must be one of those strange doors...",
                    "The ones you can't go through unless they're OPEN!"});
    ArenaAmbush();
  };
  return {
      Room{
          .key = "hall2",
          .describe = [] {
            return Description{"Hallway", 11,
                               {"     You are at the west end of the building.  There is a door to",
                                "the north, and the lobby is back to the east."}};
          },
          .handlers =
              {
                  {"look key", FieldIs(s.Key, 3), Say("It looks stuck.")},
                  {"look door", FieldBelow(s.Key, 3), Say("It's locked.")},
                  {"look door", FieldIs(s.Key, 3), Say("It's open.")},
                  {"get|move door", Say("That doesn't help.")},
                  {"get|move key", [this] { return s.Key >= 2; }, Say("Nope...it's stuck!")},
                  {"open door", FieldBelow(s.Key, 3), Say("It's locked.")},
                  {"open door", FieldIs(s.Key, 3), Say("It's already open.")},
                  {"insert key", FieldIs(s.Key, 1), unlock},
                  {"unlock door", FieldIs(s.Key, 1), unlock},
                  {"insert key", FieldIs(s.Key, 0), Say("You haven't a key.")},
                  {"unlock door", FieldIs(s.Key, 0), Say("You haven't a key.")},
                  {"insert key", [this] { return s.Key >= 2; }, Say("You already unlocked the damn door.")},
                  {"unlock door", [this] { return s.Key >= 2; }, Say("You already unlocked the damn door.")},
                  {"kill", Say({"You're getting more violent.", "Is this game really that stressful?"})},
                  {"go door", goThrough},
                  {"go lobby", TakenAs("e")},
              },
          .exits = {{"n", goThrough}, {"e", "lobby"}},
          .fallback = Say("If you want to do THAT, you're playing the wrong game."),
      },
  };
}

// Runs the whole passage in one go, from the speech through the fight to the arena, with no prompt
// for a command in between except what the battle itself asks for.
void Area5::ArenaAmbush() {
  Reply({"The door slams shut behind you.", "You are in total darkness.",
         "`Well, well, well...look who made it all the way here,' says a voice.",
         "`Yes, it's me.  I'm the one who tried to kill you on that plane!'",
         "`When my giraffe failed, I led you here so you'd get rid of him.'",
         "`Saves me the severance pay.  Incompetent ungulate...'",
         "`But now my top assassin will dispose of you for good!'",
         "`Say goodbye, you text-adventure-playing loser!  HAHAHA!!!'",
         "The lights come on.  You appear to be in a large arena.", "You hear a hissing noise and smell gas.",
         "Spiffy starts to make unearthly noises..."});
  Battle({.name = "Spiffy the Parrot", .playerHealth = 12.5, .opponentHealth = 10,
          .opening = BattleOpening::OpponentStrikes, .damage = 2.5, .escape = 10, .bareName = true, .dodges = true});
  // Reached once Battle returns; no result is tested, so the points, the parrot's death and the
  // move all rest on that return.
  AddScore(13);
  Reply({"Bloody feathers settle gently on the floor around you.", "`You...you killed my parrot!' says the voice.",
         "`You'll pay for this...'"});
  // Parrot goes to 2, so it no longer counts as carried. The player is moved last, once the
  // replies and state changes are done.
  TakeItem(s.Parrot, 2);
  MoveTo("arena");
}

}  // namespace gf
