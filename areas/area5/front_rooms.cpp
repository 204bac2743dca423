// SPDX-License-Identifier: GPL-3.0-or-later
// The way in: the lobby with its salmon, and the east hallway with the
// keypad door.
#include "areas/area5/area5_program.h"

namespace gf {

// Builds the lobby and the east hallway, which share the exits between them. The lobby holds the
// salmon and leads out of the area to the south. In the hallway, the ways of using the keypad all
// end in KeypadDialog, and KeypadDoor decides whether going north meets a closed door or the couch
// room.
std::vector<Room> Area5::FrontRooms() {
  // Whatever names the keypad, the door gets opened: the keypad's dialog.
  const Action openDoor = [this] {
    // Typing 581946 by itself, "go 581946" or "move button" all become "open door". Continue then
    // carries on to the "open door" entry, which must therefore stay below the entries using this
    // action. Typing the code here does not open the door by itself; it only brings up the dialog.
    SetWord(1, "open");
    SetWord(2, "door");
    Continue();
  };
  return {
      Room{
          .key = "lobby",
          .describe = [] {
            return Description{"Lobby", 11,
                               {"     You are in a huge carpeted lobby with a desk in the middle.",
                                "Hallways lead east and west, and the way out is to the south."}};
          },
          .handlers =
              {
                  {"look desk", FieldIs(s.Salmon, 0), Say("There is a large salmon on the desk.")},
                  {"look desk", FieldIs(s.Salmon, 1), Say("It looks like your typical salmonless desk.")},
                  {"look carpet", Say("Carpet?  Carpet?  Carpet?  Carpet?  Carpet?")},
                  {"get salmon", FieldIs(s.Salmon, 0),
                   [this] {
                     Reply("Got it!");
                     // Salmon leaves 0 here, which hides the fish from the desk's description and
                     // stops it being taken and scored a second time.
                     GiveItem(s.Salmon);
                     AddScore(5);
                   }},
                  {"get desk", Say("You can't have the desk!")},
                  {"go door", TakenAs("s")},
              },
          .exits = {{"s",
                     [this] { EnterArea("gfar1.dat", "complaints"); }},
                    {"e", "hall1"},
                    {"w", "hall2"}},
          .fallback = Say("You will NOT be doing that."),
      },
      Room{
          .key = "hall1",
          .describe = [] {
            // The text says nothing of whether the door is open, so it needs no state; "look door"
            // reports that from KeypadDoor.
            return Description{"Hallway", 11,
                               {"     You are in a hallway of the Air Deathtrap complaints building.",
                                "There is a door to the north with a numerical keypad beside it.",
                                "The lobby is back to the west."}};
          },
          .handlers =
              {
                  {"look door", FieldIs(s.KeypadDoor, 0), Say("It looks like it won't open without the right access code.")},
                  {"look door", FieldIs(s.KeypadDoor, 1), Say("It's open!")},
                  {"look pad", Say("It has buttons on it.  The buttons have numbers on them.")},
                  {std::string(kAccessCode), openDoor},
                  {"go|move " + std::string(kAccessCode), openDoor},
                  {"move button|pad|numbe*", openDoor},
                  {"open door", [this] { KeypadDialog(); }},
                  {"go code", [this] { KeypadDialog(); }},
                  {"kill door|pad",
                   [this] {
                     Reply("Um...uh-oh...");
                     // The battle leaves KeypadDoor and the score alone, so attacking the door is
                     // no way through it. Further down, the "n" handler catches the move only
                     // while KeypadDoor is 0; at other values the command falls to the room's
                     // north exit. "go door" is taken as "n" and so meets the same check.
                     Battle({.name = "security system", .playerHealth = 4, .opponentHealth = 5,
                             .effect = BattleEffect::PlayerBlowsHarmless, .opening = BattleOpening::OpponentStrikes,
                             .damage = 2, .escape = 10});
                   }},
                  {"go door", TakenAs("n")},
                  {"n", FieldIs(s.KeypadDoor, 0), Say({"<WUMP!>", "Closed doors are hard to get through."})},
                  {"go lobby", TakenAs("w")},
              },
          .exits = {{"n", "assroom"}, {"w", "lobby"}},
          .fallback = Say("Maybe you could do that somewhere...but here?  No."),
      },
  };
}

}  // namespace gf
