// SPDX-License-Identifier: GPL-3.0-or-later
// The woods on the mattress's side of the cliff: the cliff edge, the
// parking lot and the closed store, the cursed box, the cave mouth.
#include "areas/area1/area1_program.h"

namespace gf {

// These rooms lie around the mattress: the cliff to the north, the parking lot and store to the
// south, the box to the west and the cave to the east. Progress is held in item fields that double
// as room state, so the same number decides which window is drawn, which row matches and what the
// player carries. Where several rows share the same words, the guarded or more exact ones come
// first and the last one catches the rest.
std::vector<Room> Area1::WoodsRooms() {
  return {
      Room{
          .key = "oldbridge",
          .describe = [this] {
            // BridgeKit has three stages here: 0 means no kit, 1 means the player carries it, and
            // 2 means the bridge stands. The window, the "build bridge" rows and the north exit
            // all read this one field, so they change together.
            if (s.BridgeKit >= 2)
              return Description{"Edge of Cliff", 12,
                                 {"     You stand at the edge of a sheer cliff.  A narrow bridge leads",
                                  "north across the gap to another cliff.  The mattress is south."}};
            // Covers stages 0 and 1 alike. Carrying the kit doesn't change the view.
            return Description{"Edge of Cliff", 12,
                               {"     You stand at the edge of a sheer cliff.  A bridge used to cross",
                                "the gap here, but it's gone.  The mattress is back to the south."}};
          },
          .handlers =
              {
                  {"build bridge", FieldIs(s.BridgeKit, 0), Say("You don't have the materials.")},
                  {"build bridge", FieldIs(s.BridgeKit, 1), Say("You don't know how to build a bridge!")},
                  {"build bridge", FieldIs(s.BridgeKit, 2), Say("There's a perfectly good bridge right here!")},
                  {"look d|cliff", Say("It's a long fall from here...be careful...")},
                  {"look over cliff", Say("It's a long fall from here...be careful...")},
                  {"look bridge", FieldBelow(s.BridgeKit, 2), Say("There isn't a bridge to look at.")},
                  {"look bridge", FieldIs(s.BridgeKit, 2), Say("It looks sturdy enough...")},
                  {"look", [this] { return W(2) == "worker" || W(3) == "worker"; }, Say("You can't see any workers...")},
                  {"look staff", FieldIs(s.Staff, 0), Say("It's gone forever!")},
                  {"go across|bridge", TakenAs("n")},
                  {"wave staff", FieldIs(WorkerCount, 0),
                   [this] {
                     Reply({"A construction worker yells from the woods.",
                            "`You've bothered us enough in this adventure!  Leave us alone!'"});
                     // The second wave needs this 1 as well as the staff in hand. Waving twice in
                     // one visit therefore gives the warning first and the loss after it.
                     WorkerCount = 1;
                   }},
                  {"wave staff", [this] { return WorkerCount == 1 && s.Staff == 1; },
                   [this] {
                     Reply({"A construction worker comes running out of the woods...", "grabs your staff from you...",
                            "breaks it in half...", "throws both halfs over the cliff...", "and runs away."});
                     AddScore(10);
                     // At 2 neither "wave staff" row matches, so further waves fall through to the
                     // rest of the table. Leaving by the mattress and walking north again sets the
                     // count back to 0.
                     WorkerCount = 2;
                     TakeItem(s.Staff);  // gone from the inventory, so the count drops too
                   }},
                  {"jump", [this] { Death(CliffDeath()); }},
              },
          .exits = {{"n",
                     [this] {
                       // Stages 0 and 1 both mean a fall, so only a finished bridge may reach the
                       // move below, which relies on Death not returning. "go across" and "go
                       // bridge" are taken as "n" and so pass the same test.
                       if (s.BridgeKit < 2) Death(CliffDeath());
                       MoveTo("otherside");
                     }},
                    {"s", "mattress"}},
          .fallback = Say("You can't do that because I said so."),
          .everyPass =
              [this] {
                // Both are needed: an ultragerbil without a kit builds nothing, and a kit without
                // the ultragerbil stays in the player's hands. Because everyPass runs this test,
                // the player doesn't have to type anything to get the bridge.
                if (s.UltraGerbil == 1 && s.BridgeKit == 1) {
                  Reply({"As you approach the cliff, your ultragerbil screams!",
                         "He grabs your bridge-making kit in his teeth and leaps to the edge.",
                         "Within seconds, he has constructed a bridge!"});
                  AddScore(10);
                  // The kit leaves the inventory, but its field ends at 2 instead of 0, since 0
                  // would read as "You don't have the materials." It must be done before the
                  // window is drawn, and it also makes the test above fail from now on, so the ten
                  // points aren't repeated.
                  TakeItem(s.BridgeKit, 2);
                  Continue();  // the window is drawn with the bridge
                }
              },
      },
      Room{
          .key = "parking",
          .describe = [] {
            // The window names only south and north, yet east and west are real exits that kill
            // the player. In the rows, the bare "look" matches whatever is looked at, so new
            // "look" rows must go above it.
            return Description{"Parking Lot", 11,
                               {"     You are in an enormous, empty parking lot.  Far to the south is",
                                "a building you can't quite make out, with smoke rising from it.  A",
                                "trail leads back north."}};
          },
          .handlers =
              {
                  {"look store|wal-mart|building", Say("You really can't tell what it is!")},
                  {"look tree|path", Say("The path goes back to the mattress, remember??")},
                  {"look smoke", Say("The smoke is dark and thick.")},
                  {"look", Say("There's really nothing to see here.  Parking, parking, parking.")},
                  {"go building", TakenAs("s")},
                  {"go path|tree", TakenAs("n")},
                  {"park", Say("You don't have any sort of vehicle to park here.")},
              },
          .exits = {{"n", "mattress"},
                    {"s", "parking2"},
                    {"e", [this] { Death(ParkingDeath()); }},
                    {"w", [this] { Death(ParkingDeath()); }}},
          .fallback = Say({"There's nothing to do here but park your car.", "You don't have a car.", "What are you doing here?"}),
      },
      Room{
          .key = "parking2",
          .describe = [] {
            // CreamSoda decides how the machine is treated. At 0, "kill machine" starts
            // SodaMachineFight; a player who flees gets no soda, so the field stays 0 and the
            // fight can be tried again. A win gives the soda, after which the plain "kill machine"
            // row answers instead. South is an exit that only speaks, so "go store", taken as "s",
            // gets the closed notice and the player stays here.
            return Description{"Outside Wal-Mart", 10,
                               {"     You are outside a Wal-Mart that nobody in their right mind shops",
                                "at.  Half of a very familiar plane is sticking out of its roof.  A",
                                "soda machine stands beside the door to the south, which has a sign",
                                "on it.  The woods lie far to the north."}};
          },
          .handlers =
              {
                  {"look plane|luggage|smoke",
                   Say({"Looks like your luggage has been charred beyond recognition.",
                        "Apparently, you're stuck with your carry-on stuff for now..."})},
                  {"look door", Say("It looks locked.")},
                  {"look sign",
                   Say({"`WE'RE SORRY...", "Due to a plane crashing into our building...",
                        "and killing most of our staff and all our goldfish...", "this Wal-Mart is temporarily closed.",
                        "Thank for for shopping Wal-Mart, America's Superstore...'",
                        "P.S.  Our censored rock CDs are on sale.  Now with 100% more beeps!"})},
                  {"look roof|store|building|wal-mart", Say("It's seen better days.")},
                  {"look machine", FieldIs(s.CreamSoda, 0), Say("Wow!  40-cent sodas!")},
                  {"look machine", FieldIs(s.CreamSoda, 1), Say("The machine looks like a whipped puppy.")},
                  {"kill machine", FieldIs(s.CreamSoda, 0), [this] { SodaMachineFight(); }},
                  {"kill machine", Say("Haven't you hurt the poor soda machine enough for one day?")},
                  {"kill door", Say({"<WUMP!>", "Wal-Mart has good doors."})},
                  {"kill wal-mart|building|store", Say("Take that, Wal-Mart!")},
                  {"open door", Say("The door won't open.")},
                  {"buy soda", Say("You don't have any change.")},
                  {"get soda", FieldIs(s.CreamSoda, 1), Say("You've got the damn soda.")},
                  {"get soda", Say("You don't have any change.")},
                  {"get sign", Say("The sign is on the other side of the door.")},
                  {"get machine", Say("You can't have the soda machine.")},
                  {"open|move|go door", Say("The doors are locked.")},
                  {"go store|wal-mart|building", TakenAs("s")},
                  {"go lot", TakenAs("n")},
              },
          .exits = {{"n", "parking"}, {"s", Say("Wal-Mart is closed.  Go somewhere else.")}},
          .fallback = Say("You are SUCH a dumbass..."),
      },
      Room{
          .key = "roadtobox",
          .describe = [] {
            // A plain link between the mattress and the clearing. No state is kept here, and the
            // blood on the sign is the only warning about the box.
            return Description{"Path", 12,
                               {"     You are on a path through the woods.  A sign stands beside it.",
                                "The path leads east and west."}};
          },
          .handlers =
              {
                  {"look sign", Say({"The sign is covered in blood!  It says:", "`DANGER - A Being Of Pure Evil Dwells Here!'"})},
                  {"look path", Say("It just sits there.")},
                  {"look tree", Say("The trees are all EXACTLY THE SAME.  Isn't that eerie?")},
                  {"go mattress", TakenAs("e")},
              },
          .exits = {{"e", "mattress"}, {"w", "box"}},
          .fallback = Say("How can you do THAT?!?!?"),
      },
      Room{
          .key = "box",
          .describe = [this] {
            // Parrot stands for both the bird in the inventory and the state of the box. At 0 the
            // box is shut; at 1 it is open, the last line of the window says so, and the rows for
            // closing it or putting the parrot back begin to match.
            return Description{"Dark Clearing", 10,
                               {"     You are in a dark clearing.  The woods close in on every side,",
                                "and the only way out is back to the east.  In the middle of the",
                                "clearing sits a wooden box covered with barbed wire.  Scrawled",
                                "across its lid are the words:",
                                "          `DO NOT OPEN UNDER ANY CIRCUMSTANCES!'",
                                s.Parrot == 1 ? "The box is open." : ""}};
          },
          .handlers =
              {
                  {"look wire", FieldIs(s.Parrot, 0),
                   Say({"There's not enough of it there to deter you from opening the box.",
                        "That is, if that's REALLY what you want to do..."})},
                  {"look wire", FieldIs(s.Parrot, 1), Say("Forget the damn wire.")},
                  {"look box", Say("Under different circumstances, you would consider this a nice box.")},
                  {"look tree", Say("The trees all look evil.")},
                  {"kill tree", Say("The trees may look evil, but they don't deserve that sort of treatment.")},
                  {"kill box",
                   [this] {
                     Reply("You attack the box.");
                     // The noise is made by the parrot, so it is heard only while the bird is
                     // still inside. Attacking changes no state and can be repeated freely.
                     if (s.Parrot == 0) Reply("Something inside it makes a terrible noise.");
                     Reply("The box fails to retaliate.");
                   }},
                  {"get wire", Say("You shred the hell out of your hand trying to get the wire.")},
                  {"get box", Say("You can't pick up the box.")},
                  {"insert parrot box", FieldIs(s.Parrot, 1), Say("You can't get Spiffy back into the box.")},
                  {"close box", FieldIs(s.Parrot, 1), Say("It won't shut.")},
                  {"open box", FieldIs(s.Parrot, 1),
                   Say({"The sky grows darker.", "Somewhere, a wolf howls.", "You hear a chilling rustling sound...",
                        "Then you remember that you've already opened the box.", "Moron..."})},
                  {"open box",
                   [this] {
                     // This row has no guard of its own. It relies on the "open box" row above,
                     // which catches the command once Parrot is 1, so swapping the two would
                     // release the parrot again and again.
                     Reply({"The sky grows darker.", "Somewhere, a wolf howls.", "You hear a chilling rustling sound...",
                            "Something flies out of the box directly at you!",
                            "`SQUAWK!' it says.  `I'm Spiffy the Parrot!  Spiffy the Parrot!'", "`SQUAWK!  SQUAWK!'",
                            "`SQUAWK!  SQUAWK!  SQUAWK!'"});
                     AddScore(2);
                     // One call gives the player the parrot and marks the box as open, since both
                     // are read from the same field. Nothing in this room sets it back.
                     GiveItem(s.Parrot);
                   }},
              },
          .exits = {{"e", "roadtobox"}},
          .fallback = Say("Um...no."),
      },
      Room{
          .key = "cavent",
          .describe = [] {
            // East leaves this set of rooms altogether: it enters the maze's area at column 1, row
            // 6, instead of moving to a room key. "go cave" is taken as "e" and takes the same
            // way. The bare "get" row answers for whatever the player tries to take, so a row for
            // a real item would have to stand above it.
            return Description{"Mouth Of Yet Another Cave", 12,
                               {"     You stand at the mouth of yet another cave.  A sign is posted",
                                "beside it.  The mattress is back to the west."}};
          },
          .handlers =
              {
                  {"look maze|cave|mouth", Say("Wow.  A cave.  Never seen one of those before.  (Yawn...)")},
                  {"look sign", Say("`Text Adventure Cave Maze #369.  Collect 'em all!'")},
                  {"look mattress", Say("It's still sitting there...right to the west.")},
                  {"go mattress", TakenAs("w")},
                  {"go cave|mouth|maze", TakenAs("e")},
                  {"get", Say("There ain't a damn thing here you can take.")},
              },
          .exits = {{"w", "mattress"},
                    {"e",
                     [this] {
                       // The maze begins at its first column, sixth row.
                       EnterArea("gfar2.dat", GridEntry{.x = 1, .y = 6});
                     }}},
          .fallback = Say("Are you trying to avoid entering this cave?"),
      },
  };
}

}  // namespace gf
