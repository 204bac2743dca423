// SPDX-License-Identifier: GPL-3.0-or-later
// Hot Dog on a Stick: the crying cashier, his week's pay, and the banner
// that makes his day.
#include "areas/area3/area3_program.h"

namespace gf {

// HotDogCashier drives the whole stand: 0 he cries, 1 he cries with his pay on the counter, 2 he
// has gone and left the bill, 3 he has gone and taken it. The screen, the conditions of the rows
// and the banner scene all read this one field, so a new value would have to be fitted into each
// of them.
Description Area3::HotDogScreen() const {
  if (s.HotDogCashier < 2) {
    std::vector<std::string> lines = {"     You are at Hot Dog on a Stick.  The cashier is crying his eyes",
                                      "out.  The food court's center is north."};
    // The bill's sentence is split over two lines: its start is added to the second line and
    // "lying here." becomes a third, which keeps the text within the screen's width.
    if (s.HotDogCashier == 1) {
      lines[1] += "  There is a 20-dollar bill";
      lines.push_back("lying here.");
    }
    return {"Hot Dog on a Stick", 11, lines};
  }
  // Two conditions are needed: 2 says the cashier left the bill behind, and TwentyDollarBill at 0
  // says the player hasn't picked it up. In state 3 the stand is simply empty.
  const bool billHere = s.TwentyDollarBill == 0 && s.HotDogCashier == 2;
  return {"Hot Dog on a Stick", 11,
          {std::string("     You are at Hot Dog on a Stick.") +
               (billHere ? "  There is a 20-dollar bill here." : "  There's nobody here."),
           "", "     The center of the food court is to the north."}};
}

std::vector<Room> Area3::HotDogRooms() {
  const std::string talk = "talk|say|ask|tell";
  // Covers states 0 and 1, the two in which he is still at the counter. Rows with this condition
  // stop matching once he has run off, and the more general rows further down answer instead.
  auto cashierHere = FieldBelow(s.HotDogCashier, 2);
  // The reward depends on what came before. If the player has talked to him, state 1 becomes 2 and
  // the bill can be taken for 2 more points, 15 in all with these 13; if the banner comes first,
  // state 0 becomes 3 and the bill is gone, since no row here leads out of 3.
  auto bannerScene = [this] {
    AddScore(13);
    Reply({"Lance looks up at the banner.", "`Somebody...somebody out there really cares about me?!?'",
           "He snatches the banner from your hands.", "`This is the greatest day of my whole entire life!!!'",
           "He jumps over the counter and runs off."});
    // He takes the bill with him unless it is already on the counter.
    s.HotDogCashier = s.HotDogCashier == 0 ? 3 : 2;
    TakeItem(s.Banner, 2);
  };
  // Being a lambda, this reads the fields when a command is tried, not when the room is built.
  // Both the banner (1 means held) and the cashier must be there; after the scene he is gone, so
  // the 13 points can't be earned again.
  auto bannerGiven = [this] { return s.Banner == 1 && s.HotDogCashier < 2; };
  // The order of the rows matters. The two banner rows stand above the plain "give|show" rows,
  // which would otherwise swallow the banner; the pattern with "*" takes the wording that names
  // somebody in between, as in "give lance banner".
  return {
      Room{
          .key = "hot dog",
          .describe = [this] { return HotDogScreen(); },
          .handlers =
              {
                  {"look worker|cashier|lance|man", cashierHere,
                   Say({"He's wearing the stand's uniform: candy-striped shorts and shirt...",
                        "...complete with a silly hat and a nametag.  Poor, poor guy."})},
                  {"look name*", cashierHere, Say("`Lance'")},
                  {"look hot|food", Say("It's nothing you want to eat.")},
                  {"look money", [this] { return s.HotDogCashier > 0; }, Say("20 bucks.  Just sittin' there.")},
                  {"get money", FieldIs(s.HotDogCashier, 0), Say("Huh?!?  Where?!?")},
                  {"get money", FieldIs(s.HotDogCashier, 1),
                   Say("The cashier won't let you take his whole week's pay!")},
                  // Once spent in the bridge store, the bill is found here again.
                  {"get money", [this] { return s.HotDogCashier == 2 && s.TwentyDollarBill != 1; },
                   [this] {
                     Reply({"You feel a moment of guilt about this...", "But it passes."});
                     // Picking up the bill makes the field 1, which this row's condition excludes,
                     // so it can't be taken twice while the player still holds it.
                     GiveItem(s.TwentyDollarBill);
                     AddScore(2);
                   }},
                  {"get|buy", FieldBelow(s.HotDogCashier, 2), Say("The cashier just cries.")},
                  {"give|show banner", bannerGiven, bannerScene},
                  {"give|show * banner", bannerGiven, bannerScene},
                  {"give|show", cashierHere, Say("The cashier doesn't care about that.")},
                  {"give|show", Say("What are you giving to who now?")},
                  {talk, FieldIs(s.HotDogCashier, 0),
                   [this] {
                     Reply({"`Minimum wage!  MINIMUM WAGE!!!' the cashier sobs.",
                            "`All day long I stand here in this stupid hat...'",
                            "`...dunking wieners in batter for people who never tip!'",
                            "`Forty hours a week I give this place, and what do I get?'",
                            "`THIS!!!  This is what I get!  My whole week's pay!'",
                            "(He slams a twenty dollar bill on the counter)",
                            "`Twenty lousy dollars!  That won't even buy a new stick!'",
                            "`Nobody cares about me...nobody in the whole world...'",
                            "He blows his nose on his nametag.", "He cries and cries and cries..."});
                     // From here on the screen shows the bill, "get money" is refused instead of
                     // puzzled over, and further talk goes to the next row. It also decides that
                     // the bill stays behind when the banner is given.
                     s.HotDogCashier = 1;
                   }},
                  {talk, FieldIs(s.HotDogCashier, 1),
                   Say("`I can't do anything for you,' says the cashier.  `I'm too depressed.'")},
                  {talk, Say("Who are you talking to?")},
                  {"kill cashier|man|lance|worker", cashierHere, Say("He's really not in the mood to fight.")},
              },
          .exits = {{"n", "mall2"}},
          .fallback = Say("What?!?"),
      },
  };
}

}  // namespace gf
