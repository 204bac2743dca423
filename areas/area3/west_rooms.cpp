// SPDX-License-Identifier: GPL-3.0-or-later
// The west end of the mall: the campaign office that is never open, the
// bridge store with its kit, and the voice-locked elevator down.
#include "areas/area3/area3_program.h"

namespace gf {

namespace {
// Word lists to be joined to a verb: "look " + campaign gives one pattern that takes any of the
// four names. The verb list kTalk stands alone as a pattern.
constexpr std::string_view kCampaign = "wobblecat|headquarters|hq|campaign";
constexpr std::string_view kSalesman = "cashier|man|worker|ed|rockenbarkner";
constexpr std::string_view kTalk = "talk|ask|say|tell";
}  // namespace

// ElevatorDoors has three values here: 0 before the button is pushed, 1 while the speaker waits
// for a voice, 2 when open. Both 0 and 1 read as closed.
void Area3::DoorReply() { Reply(ElevatorDoors == 2 ? "The doors are open." : "The doors are closed."); }

// Rows are tried from the top, so a row with a condition must stand above the plain row for the
// same words; the other way round, the plain one would answer first. ElevatorDoors and KitOrdered
// are not fields of s, unlike the parrot and the twenty dollar bill.
std::vector<Room> Area3::WestRooms() {
  // Turned into std::string so that the rows below can join them to a verb with +.
  const std::string campaign(kCampaign);
  const std::string salesman(kSalesman);
  const std::string talk(kTalk);
  // Shared by "move button" and "move d button". With the doors at 2 a push only rings. Otherwise
  // the speaker asks for a voice, and the parrot, if it is there, takes the doors from 1 to 2
  // within the same push. Without it, each push repeats the question.
  auto pushButton = [this] {
    Reply("<bing!>");
    if (ElevatorDoors == 2) return;
    Reply({"The speaker crackles.", "`Voice authorization, please.'"});
    // Set before the parrot is looked for, because the value 1 is what makes the talk row below
    // answer with the zap instead of "Who are you talking to?".
    ElevatorDoors = 1;
    // Only the parrot's voice is on the speaker's list.
    if (s.Parrot != 1) return;
    Reply({"`Elevators suck!  Elevators suck!  SQUAWK!' says Spiffy.", "`Thank you,' says the speaker.",
           "The elevator doors open."});
    // From here on the "n" row that needs a value below 2 no longer applies, and the plain "n" row
    // under it leads into the elevator.
    ElevatorDoors = 2;
  };
  // Looks at the third word only. "buy bridge" passes and hears the prices of real bridges; "buy
  // bridge kit" does not, and goes on to the order rows further down.
  auto notKit = [this] { return W(3) != "kit"; };
  // Searches the whole line after the verb, up to and including the last word, since in talk the
  // kit can come late: in "ask man about kit" it is word 4.
  auto kitNamed = [this] {
    for (int k = 2; k <= WordCount(); ++k)
      if (W(k) == "kit") return true;
    return false;
  };
  // Makes a condition from two values: paying(1, 0) means the bill is in hand and nothing is
  // ordered, paying(1, 1) that the kit is ordered as well. The exact comparison of floats works
  // because these fields hold small whole numbers.
  auto paying = [this](float bill, float ordered) {
    return [this, bill, ordered] { return s.TwentyDollarBill == bill && KitOrdered == ordered; };
  };
  // True for a bill never found as well as for one already spent, which is 2. The noBill rows
  // stand above the paying rows, and no line can satisfy both.
  auto noBill = [this] { return s.TwentyDollarBill != 1; };
  // Paying before ordering gives the bill away for nothing, and no row in this store returns it.
  // TakeItem is right here because nothing comes in exchange, unlike in buyKit.
  const Action donate = [this] {
    Reply("`Why, thank you for the donation, sir.  Every little bit helps.'");
    TakeItem(s.TwentyDollarBill, 2);
  };
  // Reached only through paying(1, 1). Bill and kit are set directly, without TakeItem and
  // GiveItem, so the item count stays as it is.
  const Action buyKit = [this] {
    Reply("`Thank you, sir.  Enjoy your bridge-making kit.'");
    AddScore(3);
    Reply("`And you have yourself a nice day.'");
    // Closes the order, so asking for the kit again starts a new one. Paying for that one meets
    // noBill, because the bill is 2 by then, and the score is not given twice.
    KitOrdered = 0;
    s.TwentyDollarBill = 2;  // the bill goes and the kit comes: as many items as before
    s.BridgeKit = 1;
  };
  const Action broke = Say({"The salesman chuckles.", "`Sir, you need MONEY to buy things.'"});
  // Ordering does not ask whether the player has the money; that is checked only when he pays. The
  // flag is what separates a purchase from a donation.
  const Action order = [this] {
    Reply("`Ah, very good, sir.  That will be twenty dollars.'");
    KitOrdered = 1;
  };
  // Answers once KitOrdered is no longer 0. Its rows stand directly under the two that need 0,
  // which take the first request.
  const Action ordered = Say("`Yes, sir.  I told you.  That will be twenty dollars.'");
  const Action threatened =
      Say({"`Sorry, sir, but these prices are not negotiable.'",
           "`And there's no need for threats and terrorism, sir.  This is a mall.'"});
  return {
      Room{
          .key = "mall5",
          .describe = [] {
            return Description{"Mall", 11,
                               {"     This is the western end of the mall.  \"Bridges`R'Us\" is to the",
                                "west, the \"Wobblecat for President\" campaign headquarters is to the",
                                "south, and an elevator is to the north.  The mall goes on east."}};
          },
          .handlers =
              {
                  {"look bridg*", Say("`Bridges`R'Us' is a bridge supply store.")},
                  {"look " + campaign,
                   Say({"The campaign headquarters is closed for the day.  A sign says why:",
                        "`Gone to the big pop concert.  Back after we jump that singer.'",
                        "Looks like Wobblecat and his followers have a score to settle..."})},
                  {"look door", [this] { DoorReply(); }},
                  {"look elevator",
                   [this] {
                     // Two replies, because only the second depends on the state: the doors are
                     // reported by the same method that answers "look door".
                     Reply("It has a down button and a speaker.");
                     DoorReply();
                   }},
                  {"look button", Say("The most exciting button you've ever seen.  That says a lot about your life.")},
                  {"look d button", Say("The most exciting button you've ever seen.  That says a lot about your life.")},
                  {"look speaker", Say("A little speaker in the wall by the elevator.  It's breathing.  Probably.")},
                  {"get elevator", TakenAs("go")},
                  {"get speaker", Say("The speaker isn't going anywhere.")},
                  {"move button", pushButton},
                  {"move d button", pushButton},
                  {talk, FieldIs(ElevatorDoors, 1),
                   Say({"`Unauthorized voice pattern.  Prepare to be destroyed.'",
                        "Wires shoot out of the wall and coil themselves around you!", "<ZAP>",
                        "The charge is about as strong as a small flashlight battery.",
                        "`Intruder destroyed,' the speaker announces proudly."})},
                  {talk, Say("Who are you talking to?")},
                  {"go " + campaign, TakenAs("s")},
                  {"go elevator", TakenAs("n")},
                  {"go brid*", TakenAs("w")},
                  {"n", FieldBelow(ElevatorDoors, 2),
                   Say({"<WUMP!>", "This isn't Star Trek, dumbass...the doors won't just OPEN for you..."})},
                  {"n", Go("elevator")},
                  {"s",
                   Say({"The \"Wobblecat For President\" campaign headquarters is closed.",
                        "Wobblecat and his followers are all at the pop idol's concert...",
                        "...waiting by the stage door to jump him after the show."})},
              },
          .exits = {{"e", "mall4"}, {"w", "bridge store"}},
          .fallback = Say("The hell you say!"),
      },
      Room{
          .key = "bridge store",
          .describe = [] {
            return Description{"Bridges`R'Us", 12,
                               {"     This store is full of bridges, big and small.  One man is working",
                                "here, behind the counter.  The exit is to the east."}};
          },
          .handlers =
              {
                  {"look brid*", [this] { return W(3) != "kit" && W(3) != "cashier"; },
                   Say({"Suspension bridges, drawbridges, covered bridges...very cool bridges!",
                        "But the only cheap thing in here is a bridge-making kit."})},
                  {"look kit", Say({"It's a kit containing everything you need to build a bridge!", "And it's only $20!"})},
                  {"look brid* kit",
                   Say({"It's a kit containing everything you need to build a bridge!", "And it's only $20!"})},
                  {"look " + salesman, Say("He looks like your average bridge salesman.")},
                  {"look bridge cashier", Say("He looks like your average bridge salesman.")},
                  {talk, kitNamed,
                   Say({"`Ah, so you like the bridge kit, do you?'", "`A real bargain at only 20 dollars!'"})},
                  {talk,
                   Say({"`Hi there!  I'm Ed Rockenbarkner, and welcome to Bridges`R'Us!'",
                        "`Say, can I interest you in a bridge?  Heh...heh heh...HAHAHAHA!'",
                        "He laughs uncontrollably for a good two minutes.",
                        "`So...buying something, or just here for the entertainment?'"})},
                  {"get|buy brid*", notKit,
                   Say({"`Our bridges start at a mere thirty thousand dollars, sir.'",
                        "`The deluxe suspension model goes for eighteen million.'",
                        "`Lunch money for a guy like you, eh?  Heh heh...'"})},
                  {"get|buy kit", FieldIs(KitOrdered, 0), order},
                  {"get|buy brid* kit", FieldIs(KitOrdered, 0), order},
                  {"get|buy kit", ordered},
                  {"get|buy brid* kit", ordered},
                  {"pay", noBill, broke},
                  {"give money", noBill, broke},
                  {"give * money", noBill, broke},
                  {"pay", paying(1, 0), donate},
                  {"give money", paying(1, 0), donate},
                  {"give * money", paying(1, 0), donate},
                  {"pay", paying(1, 1), buyKit},
                  {"give money", paying(1, 1), buyKit},
                  {"give * money", paying(1, 1), buyKit},
                  {"kill " + salesman, threatened},
                  {"kill bridge cashier", threatened},
                  {"kill brid*", Say("Attacking the merchandise?  You break it, you bought it, pal.")},
                  {"go mall", TakenAs("e")},
              },
          .exits = {{"e", "mall5"}},
          .fallback = Say("Don't do that in the bridge store."),
      },
      Room{
          .key = "elevator",
          .describe = [] {
            // The text can say that the doors are open without a test, since the way in from mall5
            // needs ElevatorDoors at 2.
            return Description{"Elevator", 12,
                               {"     You are in the elevator.  There is a single button on the wall.",
                                "The doors are open, and the exit is to the south."}};
          },
          .handlers =
              {
                  {"look button", Say("It's labeled `Go where you're not.'")},
                  {"look door", Say("The elevator doors exist.")},
                  {"go *", Say("The exit is to the south.")},
                  {"move door", Say("You can't move the doors manually.")},
                  {"move button",
                   [this] {
                     Reply({"The doors snap closed!", "The elevator shoots downward!",
                            "You feel your stomach rise almost up your throat.",
                            "The elevator stops suddenly.  The doors open."});
                     // The ride ends in a cell of the mall below, on its top floor at x 6, y 3.
                     // The way back, MallProgram::RideUp, asks for this room by its key
                     // "elevator", so the key has to change in both places or in neither.
                     EnterArea("gfar4.dat", GridEntry{.x = 6, .y = 3, .sublevel = 1});
                   }},
              },
          .exits = {{"s", "mall5"}},
          .fallback = Say("In an elevator?"),
      },
  };
}

}  // namespace gf
