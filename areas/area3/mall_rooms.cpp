// SPDX-License-Identifier: GPL-3.0-or-later
// The mall from the waterfall east to the food court and west to the
// arcade: Fred's, Taco Bell and the Goofcade's door.
#include "areas/area3/area3_program.h"

namespace gf {

namespace {
constexpr std::string_view kTalk = "talk|say|ask|tell";
// Appended to a verb to make one pattern, as in "look cashier|worker|fred|man", so that Fred
// answers to the same names in the rows for looking and for talking.
constexpr std::string_view kFred = "cashier|worker|fred|man";
// In Taco Bell buying, getting and talking are one conversation, so these verbs share the rows
// that lead up to the offer. "sell" and "give" are left out on purpose of the flow: they have rows
// of their own that accept it.
constexpr std::string_view kTacoWords = "buy|get|talk|say|ask|tell";
}  // namespace

// The keys tie the rooms together: an exit names the key of the room it leads to, here or in
// another of the area's room lists. From west to east the hall runs mall4, mall3, waterfall,
// mall1, mall2, with the shops to the north and south of it. Renaming a key means changing the
// exits that point to it and the Go calls that use it.
std::vector<Room> Area3::MallRooms() {
  // A std::string is needed because the patterns below are put together with +, which a
  // string_view doesn't offer for a literal such as " bait".
  const std::string talk(kTalk);
  const std::string taco(kTacoWords);
  // Rows with an object stand above the bare verb: in Fred's shop "look bait" must come before
  // "look", or the general answer would hide it. The "go" rows don't move the player themselves;
  // TakenAs turns them into a direction, so a place name and its letter share one outcome. In
  // mall1 "go yuppie*" is taken as "n", and since there is no exit to the north, the "n" row
  // answers that the shop is closed.
  return {
      Room{
          .key = "mall1",
          .describe = [] {
            return Description{"Mall", 11,
                               {"     You are in a pathetic excuse for a mall.  Only two stores are",
                                "here: \"Yuppiewear\" to the north and \"Fred's Erotic Bait Emporium\"",
                                "to the south.  The mall continues east and west."}};
          },
          .handlers =
              {
                  {"look s|bait|emporium|fred*", Say("It looks...different...")},
                  {"look n|yuppie*", Say("It's full of yuppie clothes.  And it's closed.")},
                  {"look water", Say("The waterfall hasn't moved.  It's VERY committed to being a waterfall.")},
                  {"go bait|emporium|fred*", TakenAs("s")},
                  {"go yuppie*", TakenAs("n")},
                  {"n", Say("Closed.  The staff all went to some teen pop idol's concert.  Blech!!!")},
              },
          .exits = {{"s", "fred's"}, {"w", "waterfall"}, {"e", "mall2"}},
          .fallback = Say("Don't do THAT!!!"),
      },
      Room{
          .key = "fred's",
          .describe = [] {
            return Description{"Fred's Erotic Bait Emporium", 9,
                               {"     This is the strangest store you have ever seen, and you have",
                                "seen some strange stores.  Behind the counter, Fred, a toothless old",
                                "man, leers at you and licks what is left of his gums.",
                                "",
                                "     The bait is on display all around you, each piece hidden behind",
                                "a little black notice that reads \"CENSORED\".  Thank goodness.  The",
                                "mall is back to the north."}};
          },
          .handlers =
              {
                  {"look bait", Say("<Bait not shown by order of the Committee for Decent Worms>")},
                  {"look " + std::string(kFred), Say("He looks...interested.")},
                  {"look", Say("What are you looking at???")},
                  {"get|buy", Say("You can't have anything in this store.")},
                  {talk + " bait", Say("The bait isn't much of a talker.  Thank God...")},
                  {talk + " " + std::string(kFred),
                   Say({"`Bait,' says Fred.", "Then he chuckles...and coughs...and chuckles...and coughs..."})},
                  {"touch fred", Say("Fred likes that.  Fred likes that WAY too much...")},
                  {"touch bait", Say("You'd better not touch the bait.  You don't know where it's been!!!")},
                  {"give|show", Say("Fred's seen it all before, pal.  Twice.")},
                  {"kill man|fred",
                   Say({"You pound on Fred for a while.  He doesn't seem to notice...",
                        "`...bait...' he mumbles happily."})},
                  {"kill bait", Say("Leave the poor bait alone.  It's been through enough!!!")},
                  {"go mall|hall", TakenAs("n")},
              },
          .exits = {{"n", "mall1"}},
          .fallback = Say("Ewww!  You want to do THAT?!?"),
      },
      Room{
          .key = "mall2",
          .describe = [] {
            // Taco Bell and the hot dog stand can be named as well as walked to: "go taco" counts
            // as "n" and "go hot dog" as "s", so the exits table remains the one place that says
            // where those directions lead.
            return Description{"Food Court", 11,
                               {"     You are in the food court.  Of all the restaurants here, only",
                                "Taco Bell (to the north) and Hot Dog on a Stick (to the south) are",
                                "open.  The rest of the mall is to the west."}};
          },
          .handlers =
              {
                  {"look resta*|eat*", Say("Specify which one.")},
                  {"look taco",
                   Say({"It looks like your typical Taco Bell...",
                        "...except for the empty cans of dog food piled up out back."})},
                  {"look hot dog", Say("There's a ridiculous-looking worker there.  He's crying.")},
                  {"go resta*|eat*", Say("Specify which one.")},
                  {"go mall", TakenAs("w")},
                  {"go taco", TakenAs("n")},
                  {"go hot dog", TakenAs("s")},
              },
          .exits = {{"n", "taco bell"}, {"s", "hot dog"}, {"w", "mall1"}},
          .fallback = Say("Would it kill you to rephrase that or do something else?"),
      },
      Room{
          .key = "taco bell",
          .describe = [] {
            // The screen is the same before and after the offer. What changes is TacoOfferMade,
            // which picks the rows: at 0 "sell gerbil" falls through to "Nobody wants that.", at 1
            // it is the fatal deal.
            return Description{"Taco Bell", 12,
                               {"     The cashier stares at you with hungry eyes.  A menu hangs on the",
                                "wall behind him.  The food court is to the south."}};
          },
          .handlers =
              {
                  {"look juan|cashier|man|worker", Say("He's playing with his nametag.  He seems bored.  And hungry...")},
                  {"look name*", Say("`Juan'")},
                  {"look taco*|food", Say("They're not making any food.  Wonder why?")},
                  {"look menu",
                   Say({"`Nine tacos for 99 cents!  Today only!!!'",
                        "Hmm...that's cheaper than fertilizer.  What do they put in them?"})},
                  {taco, FieldIs(TacoOfferMade, 0),
                   [this] {
                     // Lines with an "ñ" go through Cp437 first, because the screen would show its
                     // two UTF-8 bytes as two wrong characters. Plain ASCII lines need no
                     // conversion.
                     Reply(Cp437("`Sorry, señor, we are all out of meat for our tacos.'"));
                     // Without the gerbil in hand the talk ends here and TacoOfferMade stays 0, so
                     // the same row runs again next time and can still make the offer later. A
                     // gerbil left on the pet shop's pedestal is 2, not 1, and doesn't count.
                     if (s.Gerbil != 1) return;
                     Reply({Cp437("`Say...that ees a nice gerbil you have there, señor.'"),
                            "`Might we purchase eet from you for twenty dollars?'"});
                     // Turns this row off and the ones for "yes", "no" and the repeated plea on.
                     // It is set after the early return, so the cashier never pleads for a gerbil
                     // he hasn't seen.
                     TacoOfferMade = 1;
                   }},
                  // Saying yes is selling: the row below answers at once.
                  {taco + " yes", FieldIs(TacoOfferMade, 1),
                   [this] {
                     // The command is rewritten in place: "say yes" becomes "sell gerbil", word 1
                     // the verb and word 2 the object. That way the death is triggered in one row,
                     // whether the player agrees or offers the gerbil outright.
                     SetWord(1, "sell");
                     SetWord(2, "gerbil");
                     // Lets the search go on with the new words instead of ending the command
                     // here. The rows in between start with verbs of kTacoWords, and "sell" isn't
                     // one of them, so the next match is "sell|give gerbil". That row has to stay
                     // below this one.
                     Continue();
                   }},
                  {taco + " no", FieldIs(TacoOfferMade, 1), Say(Cp437("`Please, señor!' the cashier pleads."))},
                  {taco, FieldIs(TacoOfferMade, 1),
                   Say(Cp437("`Señor, can we please buy your gerbil?  We are losing business.'"))},
                  {"sell|give gerbil", FieldIs(TacoOfferMade, 1), [this] { Death(TacoBellDeath()); }},
                  {"sell|give", Say("Nobody wants that.")},
                  {"kill", Say("Violence never got anybody a taco.")},
              },
          .exits = {{"s", "mall2"}},
          .fallback = Say("Surely you can think of something better to do at a Taco Bell."),
      },
      Room{
          .key = "mall3",
          .describe = [] {
            // The way south isn't a room key but an action, because the arcade belongs to another
            // program: it hands over to gfar6.dat. The other two exits stay inside the area.
            return Description{"Mall", 11,
                               {"     This part of the mall is very unpopular.  An arcade with a huge",
                                "sign over its door lies to the south.  The hall goes on to the west,",
                                "and the waterfall is to the east."}};
          },
          .handlers =
              {
                  {"look water", Say("It's right where you left it.")},
                  {"look sign", Say("`Goofcade - The World's Cheapest Arcade'")},
                  {"look arcade|goofcade", Say("It's full of games that you can play for FREE!")},
                  {"go arcade", TakenAs("s")},
                  {"go water", TakenAs("e")},
              },
          .exits = {{"e", "waterfall"}, {"w", "mall4"}, {"s", [this] { HandOverTo("gfar6.dat"); }}},
          .fallback = Say("You can't mean that."),
      },
  };
}

}  // namespace gf
