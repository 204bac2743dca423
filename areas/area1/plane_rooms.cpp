// SPDX-License-Identifier: GPL-3.0-or-later
// The four rooms aboard the plane.
#include "areas/area1/area1_program.h"

namespace gf {

namespace {
// These texts are shared by the seat and the back of the plane, so the same question gets the same
// answer in both rooms.
constexpr std::string_view kParachutes = "You see a bunch of billowing parachutes!  Uh-oh...";
constexpr std::string_view kNoEngine = "You can't see the engine from here.";
constexpr std::string_view kGone = "They're just...GONE!";
// The parser has already turned "people" (and "them") into "men".
constexpr std::string_view kPassengers = "look passengers|people|men";
}  // namespace

// The rooms form a line from north to south: "frontplane", "plane", "backplane", "bathroom". The
// only way off is from the front, into "falling", whose own everyPass starts the fall, so nothing
// has to be prepared here. Many rows don't act themselves: TakenAs turns a phrase into a direction
// or another command, which the room's other rows or exits then carry out.
std::vector<Room> Area1::PlaneRooms() {
  return {
      Room{
          .key = "plane",
          .describe = [] {
            // The text depends on no state, so the window reads the same after the player has
            // taken the seat.
            return Description{"Aboard Plane", 10,
                               {"     You are sitting in your window seat in the coach section of a",
                                "small, rickety plane.  The engine is making noises that engines",
                                "should never make, and every other passenger has simply vanished.",
                                "",
                                "     The front of the plane is north; the back of the plane is south."}};
          },
          .handlers =
              {
                  {"look engine", Say(kNoEngine)},
                  {"look seat", Say("The seats are uncomfortable and ugly.")},
                  {DeadWords{std::string(kPassengers)}, Say(kGone)},
                  {"look window", Say(kParachutes)},
                  {"get|detach seat", FieldIs(s.Seat, 0),
                   [this] {
                     Reply("Got it!");
                     // Changes s.Seat from 0 to 1, which closes this row and opens the "already
                     // got it" row below. The five points can therefore be earned only once.
                     GiveItem(s.Seat);
                     AddScore(5);
                   }},
                  {"get|detach seat", FieldIs(s.Seat, 1), Say("You've already got it, weenbag...")},
                  {"sit", Say("OK")},
                  {"stand", Say("OK")},
                  {"get u", Say("OK")},
              },
          .exits = {{"n", "frontplane"}, {"s", "backplane"}},
          .fallback = SayThenDescribe("You can't do that!"),
      },
      Room{
          .key = "backplane",
          .describe = [] {
            // The places named in this window can be used as goals. "go bathroom" is taken as "s"
            // and "go seat" as "n", so a change to the exits below also changes what these phrases
            // do.
            return Description{"Back Of Plane", 12,
                               {"     You are at the back of the plane.  A door leads south, and your",
                                "seat is back to the north."}};
          },
          .handlers =
              {
                  {"look window", Say(kParachutes)},
                  {"look door", Say("It's the door to the bathroom.")},
                  {"look engine", Say(kNoEngine)},
                  {DeadWords{std::string(kPassengers)}, Say(kGone)},
                  {"go bathroom|door", TakenAs("s")},
                  {"go seat", TakenAs("n")},
                  {"go back seat", TakenAs("n")},
                  {"open|knock|close door", Say("OK")},
              },
          .exits = {{"s", "bathroom"}, {"n", "plane"}},
          .fallback = Say("Rephrase that or shut up."),
      },
      Room{
          .key = "bathroom",
          .describe = [] {
            // The window doesn't mention the cartridge. The player learns of it from "look
            // toilet", whose answer changes once it has been taken.
            return Description{"Bathroom", 12,
                               {"     You are in a bathroom barely big enough to turn around in, with",
                                "a toilet and a sink.  The door out is to the north."}};
          },
          .handlers =
              {
                  {"look sink", Say("Somebody seems to have mistaken the sink for the toilet.  Ick.")},
                  {"look toilet", FieldIs(s.AtariCartridge, 0), Say("There's an Atari cartridge in the toilet!")},
                  {"look toilet", FieldIs(s.AtariCartridge, 1), Say("It looks dirty and cartridgeless.")},
                  {"look cartridge", FieldIs(s.AtariCartridge, 0), Say("It's in the toilet.")},
                  // "turn on water": the thing turned is what counts.
                  {"move on|off",
                   [this] {
                     // In "move on water" the second word is "on" and the third is "water".
                     // Copying the third over the second makes the command match "move
                     // water|sink", which must therefore stay below this row.
                     SetWord(2, W(3));
                     // This row prints nothing, so without Continue the command would end here
                     // unanswered.
                     Continue();
                   }},
                  {"move water|sink", Say("OK")},
                  {"flush toilet", Say("Something's plugged it up.")},
                  {"get sink|toilet", Say("Somebody else might need it.")},
                  {"get cartridge", FieldIs(s.AtariCartridge, 0),
                   [this] {
                     AddScore(5);
                     // Closes this row, so the score, the count and the dirty hand are all handed
                     // out a single time. It also switches "look toilet" to its other answer.
                     s.AtariCartridge = 1;
                     s.ItemCount += 2;  // the cartridge and the hand that fished it out
                     Reply({"Alright...you've got an Atari cartridge!", "And a dirty hand."});
                     // Marks the second of the two items just counted, which "wash hand" takes off
                     // again.
                     s.DirtyHand = 1;
                   }},
                  {"get dump|mess",
                   [this] {
                     // "get dump" becomes "mess dump" and falls through to the "sit|mess" row at
                     // the end of the table, which looks at the first word alone. That row has to
                     // stay below this one.
                     SetWord(1, "mess");
                     Continue();
                   }},
                  {"get leak", Say("Ahhhh...")},
                  {"go door", TakenAs("n")},
                  {"kill toilet", Say("Take that, toilet!")},
                  {"kill sink", Say("Take that, sink!")},
                  {"wash hand",
                   [this] {
                     // The test must come before DirtyHand is cleared. A player with 3 items has 5
                     // after fishing out the cartridge and 4 after washing. A second wash finds
                     // DirtyHand at 0 and leaves 4, though the reply is the same.
                     if (s.DirtyHand == 1) s.ItemCount -= 1;
                     Reply("Remembering the words of your mother, you wash your disgusting hands.");
                     s.DirtyHand = 0;
                   }},
                  {"n", Go("backplane")},
                  {"sit|mess", Say("You're not sure you want to sit on that...it looks kinda green.")},
              },
          .exits = {},  // "n" is a row of the table above
          .fallback = Say("Try something less stupid."),
      },
      Room{
          .key = "frontplane",
          .describe = [] {
            // East, "jump" and "go exit" all end in "falling". "go exit" gets there by being taken
            // as "jump", so a change to the "jump" row covers both phrases, while the east exit
            // has its own entry.
            return Description{"Front of Plane", 10,
                               {"     You are at the front of the plane, beside the open exit.  An",
                                "incredible wind howls through it.  There is a closet here that once",
                                "held the parachutes, and a sign hangs on the wall.  Oddly enough,",
                                "the plane doesn't seem to have a cockpit.  Your seat is back to the",
                                "south, and the exit is to the east."}};
          },
          .handlers =
              {
                  {"look exit|door", Say("You see the ground.  It's coming towards you.")},
                  {"look out*", Say("You see the ground.  It's coming towards you.")},
                  {"look closet", Say("It's completely empty.")},
                  {"look sign",
                   Say({"`In case of emergency, seats can be used as flotation devices...", "Or, if you're not over the ocean...",
                        "And all the parachutes are missing...", "And you're about to crash into a mountain...",
                        "They contain toxic gas you can inhale to make your death less painful.",
                        "Thank you for flying Air Deathtrap.'"})},
                  {"look para*", Say("THERE AREN'T ANY!!!")},
                  {"go seat", Go("plane")},
                  {"go exit|door|out", TakenAs("jump")},
                  {"jump", Go("falling")},
              },
          .exits = {{"s", "plane"}, {"e", "falling"}},
          .fallback = Say("Do something else instead."),
      },
  };
}

}  // namespace gf
