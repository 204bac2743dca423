// SPDX-License-Identifier: GPL-3.0-or-later
// Across the bridge: the welcome sign, the ninja clearing, the nun's path
// and the complaints building.
#include "areas/area1/area1_program.h"

namespace gf {

// Builds the four rooms north of the bridge as data: a description, handlers for commands, exits
// and a fallback. Area1's constructor joins this list to those of the other room files and hands
// the whole to SetRooms, so an exit may name a room from another list. s.NunMoved ties the nun's
// path together: it picks her description and replies and holds the way north shut until she has
// had the slim-fast. The lambdas that read state or start a fight capture the program object, so
// it must outlive the rooms.
std::vector<Room> Area1::AcrossRooms() {
  return {
      Room{
          .key = "otherside",
          .describe = [] {
            // The text never changes, so this lambda captures nothing. "go bridge" is taken as "s"
            // and so follows the same exit to "oldbridge", a key that must match a room outside
            // this list.
            return Description{"Across The Bridge", 11,
                               {"     You are on the north side of the bridge.  A sign stands here.",
                                "Paths lead north and east, and the bridge leads back south across",
                                "the cliff."}};
          },
          .handlers =
              {
                  {"look bridge", Say("Well, it held you once...")},
                  {"look path", Say("Paths are paths.")},
                  {"look tree", Say("Forget the trees, you damn hippie...")},
                  {"look sign",
                   Say({"`WELCOME TO AREAPLACELAND'", "`Home of the Air Deathtrap complaints department building'",
                        "`And the world's largest nun.'"})},
                  {"go bridge", TakenAs("s")},
                  {"get sign", Say("It's in the ground real good.")},
                  {"kill sign", Say("You beat that sign like a rented mule until it begs for mercy.  Yee-haw!")},
              },
          .exits = {{"s", "oldbridge"}, {"e", "ninjaroom"}, {"n", "nunpath"}},
          .fallback = Say("You don't REALLY want to do that...I can tell."),
      },
      Room{
          .key = "ninjaroom",
          .describe = [] {
            // The handler list is empty on purpose: commands fall to the fallback, which starts
            // the fight, and the exit west is the one way on.
            return Description{"Clearing With Trees Chock Full Of Ninja", 12,
                               {"     You are in a clearing.  The trees around it are chock full of",
                                "ninja, eighteen million of them at least.  A path leads west."}};
          },
          .handlers = {},
          .exits = {{"w", "otherside"}},
          // Whatever the player tries here, a ninja takes it badly.
          .fallback = [this] { NinjaFight(); },
      },
      Room{
          .key = "nunpath",
          .describe = [this] {
            // Captures the program object because the nun's line is chosen each time the room is
            // described, not once when the list is built. Commands that occur twice below are
            // split by NunMoved being 0 or 1, so at most one of each pair fits.
            return Description{"Path", 11,
                               {"     You are on a trail that runs north and south.",
                                s.NunMoved == 0 ? "A huge nun stands in the middle of it, blocking the way north."
                                                : "A thin nun stands here, looking pleased with herself."}};
          },
          .handlers =
              {
                  {"look path", Say("It's just a path.")},
                  {"look nun", FieldIs(s.NunMoved, 0),
                   Say({"Talk about HUGE!", "She looks like she ate two famous fat comedians and went back for more."})},
                  {"look nun", FieldIs(s.NunMoved, 1), Say("She's just standing there.")},
                  {"move nun", FieldIs(s.NunMoved, 0), Say("You can't move this...woman.")},
                  {"move nun", FieldIs(s.NunMoved, 1), Say("You succeed in moving the nun.  But why?")},
                  {"talk|say|ask|tell", FieldIs(s.NunMoved, 0),
                   Say({"`Hello,' says the nun.", "`I'm on a mission from God to stand right here.'",
                        "`Granted, it's not as cool as some missions...'", "`But I find it fulfilling.'"})},
                  {"talk|say|ask|tell", FieldIs(s.NunMoved, 1), Say("`I still have to stand here,' says the nun.")},
                  {"show", Say("The nun doesn't want to be shown things.")},
                  {"give asparagus", Say("`Oh, asparagus.  The most dispicable of all God's creations.'")},
                  {"give", [this] { return (Is("give slim-fast") || Is("give nun slim-fast")) && s.NunMoved == 0 && s.SlimFast == 1; },
                   [this] {
                     // The condition asks for NunMoved at 0 and SlimFast at 1. As this handler
                     // ends by setting NunMoved to 1, repeating the command does not bring the
                     // five points again.
                     AddScore(5);
                     Reply({"`Oh my...' says the nun.", "`Well, I suppose I could try it...'", "She downs the slim-fast in one gulp."});
                     TakeItem(s.SlimFast, 3);
                     Reply({"Smoke rises from her as all the fat in her body evaporates.",
                            "`Goodness!' she exclaims.  `I'm certainly a great deal thinner now!'"});
                     // This one change opens the exit north, switches the description to the thin
                     // nun and moves the look, move and talk commands to their second set of
                     // replies.
                     s.NunMoved = 1;
                   }},
                  {"kill nun", [this] { GodFight(); }},
              },
          .exits = {{"s", "otherside"},
                    {"n",
                     [this] {
                       // The exit is a lambda instead of a room key because it depends on the nun.
                       // Returning the Reply call ends the lambda there, so MoveTo is not reached
                       // while she blocks the way.
                       if (s.NunMoved == 0) return Reply("You can't get by this nun!");
                       MoveTo("complaints");
                     }}},
          .fallback = Say("I don't think you can do that."),
      },
      Room{
          .key = "complaints",
          .describe = [] {
            // The way north leaves the area through EnterArea, so that exit is a lambda, while
            // south is a plain room key. "go door" and "go building" are taken as "n" and so lead
            // to the same place.
            return Description{"Air Deathtrap Complaints Division", 11,
                               {"     You are outside a large building with a sign on it.  A door",
                                "leads north into the building, and a path runs back south."}};
          },
          .handlers =
              {
                  {"look door",
                   Say({"Doors have existed for centuries.", "Their primary purpose has always been opening,",
                        "whereas their secondary purpose, closing, is almost as popular.",
                        "This door is in no way different from any other door."})},
                  {"look sign", Say({"`Air Deathtrap - Complaints Division'", "`Where the elite come to bitch.'"})},
                  {"open door", Say("Alrighty then.")},
                  {"go door|building", TakenAs("n")},
              },
          .exits = {{"n",
                     [this] { EnterArea("gfar5.dat", "lobby"); }},
                    {"s", "nunpath"}},
          .fallback = SayThenDescribe("Gah!  You have such stupid ideas!"),
      },
  };
}

}  // namespace gf
