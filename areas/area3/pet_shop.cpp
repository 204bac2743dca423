// SPDX-License-Identifier: GPL-3.0-or-later
// The hall outside the pet shop, where two guys wait for a kitty, and the
// pet shop with its Bohemian Ultra-Gerbil on a pedestal.
#include "areas/area3/area3_program.h"

namespace gf {

namespace {
// The guys and what they wear share one answer when touched, so the names are kept together and
// appended to "get|touch ". Looking at them has separate rows.
constexpr std::string_view kGearOrGuys = "trench*|coat*|hat*|jay|bob|men";
}  // namespace

// The text depends on who sits on the pedestal. UltraGerbil at 0 means the shop's own animal is
// there; once it is taken, Gerbil at 2 means the player's gerbil has its place, and otherwise the
// pedestal is empty.
Description Area3::PetShopScreen() const {
  if (s.UltraGerbil == 0)
    return {"Pet Shop", 10,
            {"     You are in a pet shop.  Lizards and rodents of every kind squeak",
             "and hiss at you from their cages.  In the middle of the store, a",
             "gerbil sits proudly on a pedestal under a spotlight.  One worker",
             "stands behind the counter.  The exit is to the north."}};
  const std::string pedestal = s.Gerbil == 2 ? "A pedestal with a gerbil on it stands in the middle."
                                             : "An empty pedestal stands in the middle of the store.";
  return {"Pet Shop", 11,
          {"     You are in a pet shop full of squeaking rodents and hissing", "lizards.  " + pedestal,
           "One worker stands behind the counter.  The exit is to the north."}};
}

// Allows for a "d" between verb and object: with the words "drop", "gerbil" the object is word 2,
// with "drop", "d", "gerbil" it is word 3. The conditions and the reply for other objects both use
// this, so they agree on what is being dropped.
std::string Area3::DroppedObject() const { return W(2) == "d" ? W(3) : W(2); }

// The pet shop is a swap puzzle on two fields. The player comes in with Gerbil 1 and UltraGerbil
// 0, takes the ultra-gerbil (1 and 1), sets their own on the pedestal (2 and 1) and can then walk
// out alive. Leaving in between, with 1 and 1, is death, and so is having no gerbil to put in its
// place (0 and 1).
std::vector<Room> Area3::PetShopRooms() {
  const std::string talk = "talk|say|ask|tell";
  auto guysHere = FieldIs(s.TwoGuysGone, 0);
  // Makes a condition out of an object and the exact values of both gerbil fields. The rows below
  // use (1,1) for the swap, (1,0) for an occupied pedestal and (0,1) for putting the ultra-gerbil
  // back; other combinations and other objects drop through to the general row. The object is kept
  // as a string_view, so it must be a literal or something else that outlives the room.
  auto dropping = [this](std::string_view object, float gerbil, float ultra) {
    return [this, object, gerbil, ultra] {
      return DroppedObject() == object && s.Gerbil == gerbil && s.UltraGerbil == ultra;
    };
  };
  // The pet shop has no exits table, unlike mall4. Its way north is written as two handler rows,
  // since leaving must first be checked for theft and must then reset the engine's switches; a
  // plain exit would do neither. The row for theft comes first, because the one below it has no
  // condition.
  return {
      Room{
          .key = "mall4",
          .describe = [this] {
            if (s.TwoGuysGone == 1)
              return Description{"Mall", 12, {"     The mall runs east and west here.  A pet shop lies to the south."}};
            return Description{"Mall", 11,
                               {"     The mall runs east and west here.  A pet shop lies to the south.",
                                "Outside it, two long-haired guys in trenchcoats and hats are acting",
                                "like complete morons."}};
          },
          .handlers =
              {
                  {"look men", guysHere,
                   Say({"The skinny one is banging on the pet-shop window.",
                        "`Here, kitty kitty!  Come out and party, KITTY!!!' he yells.",
                        "The larger one is staring at a pencil he holds in his hand.",
                        "He is in very deep concentration.  Or possibly a coma."})},
                  {"look trench*|coat*|hat*", guysHere, Say("They're being worn by these people.")},
                  {"look trench*|coat*|hat*", Say("They left along with the two guys.")},
                  {"look jay", guysHere, Say("Jay is still banging on the window.  The kitty isn't coming, dude.")},
                  {"look bob", guysHere, Say("Bob is still staring at the pencil.  The pencil is winning.")},
                  {"look touch",
                   Say({"It's a pet shop.  They sell rodents and lizards...",
                        "...but no cats.  Don't tell the skinny guy."})},
                  {"look pencil", guysHere, Say("The pencil sits perfectly still.  What a well-behaved pencil.")},
                  {"look rode*|liza*", Say("Just go in the damn store.")},
                  {"get|touch pencil",
                   Say({"The larger guy stares at you.  Long and hard.  Very hard.",
                        "Suddenly you don't want the pencil that badly anymore."})},
                  {"get|touch " + std::string(kGearOrGuys),
                   Say({"Hey!  Don't touch that, you pervert!!!", "Keep your grubby little hands to yourself, okay?"})},
                  {talk, guysHere,
                   [this] {
                     Reply({"`Whoa!  Check it out!  The text adventure man!' says the skinny guy.",
                            "`Yo, text adventure man!  Which way to the comic book store?'",
                            "The larger one looks up from his pencil and shakes his head.",
                            "`What?  No comic store?  No pretzel place?  No dog show?'",
                            "`Aw, man...this is the wrong mall!  We're in the WRONG MALL!!!'",
                            "`This is all your fault, text adventure man!'",
                            "`Go back to your lousy cave maze, you big geek!'",
                            "The larger one snaps his pencil in half and glares at you.", "They run off."});
                     // The point can be earned once: the next line makes TwoGuysGone 1, which
                     // turns off this row and the others that need guysHere, and gives mall4 its
                     // shorter screen.
                     AddScore(1);
                     s.TwoGuysGone = 1;
                   }},
              },
          .exits = {{"s", "pet shop"}, {"e", "mall3"}, {"w", "mall5"}},
          .fallback = Say("No...you won't be doing that here."),
      },
      Room{
          .key = "pet shop",
          .describe = [this] { return PetShopScreen(); },
          .handlers =
              {
                  {"look pedestal", Say("The pedestal is made of concrete.")},
                  {"look gerbil", [this] { return s.UltraGerbil == 0 && s.Gerbil == 0; }, Say("Cool-looking gerbil.")},
                  {"look gerbil", [this] { return s.UltraGerbil == 0 && s.Gerbil == 1; },
                   Say("Jeez...it's a dead ringer for YOUR gerbil!")},
                  {"look gerbil", [this] { return s.UltraGerbil == 1 && s.Gerbil == 2; },
                   Say({"Your former gerbil is looking around its new home...", "...and pooping all over it."})},
                  {"look gerbil", [this] { return s.UltraGerbil == 1 && s.Gerbil == 1; }, Say("Which one?!?")},
                  {"look gerbil", [this] { return s.UltraGerbil == 1 && s.Gerbil == 0; },
                   Say("You're holding it!  But can you get out of the store with it?")},
                  {"look ultra-gerbil", [this] { return s.UltraGerbil == 0 && s.Gerbil == 0; },
                   Say("Cool-looking gerbil.")},
                  {"look ultra-gerbil", [this] { return s.UltraGerbil == 0 && s.Gerbil == 1; },
                   Say("Jeez...it's a dead ringer for YOUR gerbil!")},
                  {"look ultra-gerbil", FieldIs(s.UltraGerbil, 1),
                   Say("You're holding it!  But can you get out of the store with it?")},
                  {"look cashier|worker|man", Say("His back is turned...")},
                  {"look rodents", Say("The other rodents don't interest you.  Bunch of losers.")},
                  {"look liza*", Say("The lizards are cool...but did you SEE that gerbil?!?")},
                  {"look fluffy", Say("(sniff sniff...)")},
                  {talk,
                   Say({"`Ah, you've noticed our Bohemian Ultra-Gerbil,' says the cashier.",
                        "`Trained to build bridges and kill disgruntled postal workers!'",
                        "`And a steal at only three thousand dollars.'",
                        "`I'm going to turn my back over here and count things.'",
                        "`You just ask if you need anything.'"})},
                  {"get pedestal", Say("Shoplifting a concrete pedestal?  Your back says no.  Loudly.")},
                  {"get gerbil|ultra-gerbil", [this] { return s.UltraGerbil == 0 && s.Gerbil < 2; },
                   [this] {
                     Reply("You carefully pick up the Bohemian Ultra-gerbil.");
                     // Both gerbils may be held at the same time; the row asks only that the
                     // player's own isn't on the pedestal. From this moment the fatal "n" row
                     // matches, until the swap is made or the animal is put back.
                     GiveItem(s.UltraGerbil);
                     // These 2 points are taken away again when the ultra-gerbil is put back, so
                     // picking it up and returning it over and over gains nothing. The finished
                     // swap is worth 4: 2 here and 2 for the gerbil on the pedestal.
                     AddScore(2);
                   }},
                  {"get gerbil", FieldIs(s.Gerbil, 2),
                   Say("You miss your old gerbil already?  Well, he doesn't miss you!")},
                  {"get rodents|liza*", Say("You don't want those.")},
                  {"buy gerbil|ultra-gerbil",
                   Say({"`Okay, sir, that will be three thousand dollars.'", "(yipe!)"})},
                  {"buy rodents|liza*", Say("You don't want anything in here but that gerbil!")},
                  {"kill", Say("Don't start...")},
                  {"switch", Say("Let's do this one step at a time, okay?")},
                  {"drop|insert", dropping("gerbil", 1, 1),
                   [this] {
                     Reply("You carefully place the gerbil on the pedestal.");
                     // The 2 marks the gerbil as left on the pedestal rather than just not held.
                     // The screen and "look gerbil" show it there, "get gerbil" refuses to give it
                     // back, and the theft check on "n" no longer matches.
                     TakeItem(s.Gerbil, 2);
                     AddScore(2);
                   }},
                  {"drop|insert", dropping("gerbil", 1, 0),
                   Say({"There's no room for your gerbil on the pedestal...", "Not with that other gerbil in the way!"})},
                  {"drop|insert", dropping("gerbil", 0, 1),
                   [this] {
                     Reply("Okay...you put the ultragerbil back.");
                     // With the ultra-gerbil no longer held, the theft check lets the player
                     // leave. This row is for somebody without a gerbil of their own, for whom the
                     // word "gerbil" can mean just this one.
                     TakeItem(s.UltraGerbil);
                     AddScore(-2);
                   }},
                  {"drop|insert", [this] { Reply("But what if you need the " + DroppedObject() + "?"); }},
                  {"go mall", TakenAs("n")},
                  {"n", [this] { return s.UltraGerbil == 1 && s.Gerbil < 2; },
                   [this] {
                     // The theft is undone in the game state before Death is called, so the state
                     // no longer counts the ultra-gerbil as held when the death screen comes up.
                     s.UltraGerbil = 0;
                     Death(RodentSecurityDeath());
                   }},
                  {"n",
                   [this, go = Go("mall4")] {
                     // Both switches were raised by this room's everyPass and have to be lowered
                     // on the way out, as mall4 does nothing about them. They are cleared before
                     // go(), so the move starts with the engine back to its usual handling.
                     switches().ShopGerbils = false;
                     switches().DropAllowed = false;
                     // The move is prepared once, when the room list is built, and kept in the
                     // capture; calling it here does what a plain exit to mall4 would have done.
                     go();
                   }},
              },
          .fallback = Say("You just can't do that kind of thing here."),
          // The engine leaves the gerbils and dropping things to this room.
          .everyPass =
              [this] {
                // Set on each pass rather than on arrival, so the switches are right however the
                // player came to be in the shop. The "n" row above is the counterpart that clears
                // them; a further way out of this room would have to do the same.
                switches().ShopGerbils = true;
                switches().DropAllowed = true;
              },
      },
  };
}

}  // namespace gf
