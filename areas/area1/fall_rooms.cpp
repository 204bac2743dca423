// SPDX-License-Identifier: GPL-3.0-or-later
// The fall from the plane and the mattress it ends on.
#include "areas/area1/area1_program.h"

namespace gf {

// Past ten turns of falling the ground arrives, mattress or not. True when
// it did (and the player is on the mattress).
bool Area1::LandIfDue() {
  // The limit is exclusive: with FallTurns at 10 this still returns false, and 11 is the first
  // value that ends the fall. A false result means nothing was printed and nobody was moved, so
  // the caller can go on with the pass.
  if (s.FallTurns <= 10) return false;
  // The lines below are written for the player who has a mattress, so they rely on Death not
  // coming back here.
  if (s.MattressMade == 0) Death(SplatDeath());
  Reply("You land safely on the mattress.");
  MoveTo("mattress");
  return true;
}

// The two rooms share their state. In "falling", everyPass counts FallTurns up, the rows give the
// player chances to act, and LandIfDue ends the fall by death or by a move to "mattress".
// MattressMade and GerbilAlongside are set in the first room and read again in the second. Rows
// are tried from the top and a matching row ends the search unless it calls Continue, so guarded
// rows must stay above the general ones for the same words.
std::vector<Room> Area1::FallRooms() {
  return {
      Room{
          .key = "falling",
          .describe = [this] {
            // The jump itself: the first pass is the only one with FallTurns 1.
            if (s.FallTurns == 1)
              return Description{"Uh-oh...", 12,
                                 {"     You leap out of the plane and plummet toward the earth like a",
                                  "sack of wet cement.  You had better do something, and fast!"}};
            // Drawing this window also changes state: with no gerbil in the air the umbrella
            // switch goes back on. That undoes the false set by "open umbrella" once the gerbil
            // has been caught.
            if (GerbilAlongside == 0) {
              switches().UmbrellaWorks = true;
              return Description{"Freefall", 12, {"     You are plummeting toward the earth at a truly alarming speed."}};
            }
            return Description{"Freefall", 12,
                               {"     You are plummeting toward the earth at a truly alarming speed.",
                                "A gerbil is falling alongside you, looking none too pleased."}};
          },
          .handlers =
              {
                  {"wave staff", FieldIs(s.MattressMade, 0),
                   [this] {
                     Reply({"You wave the staff!", "There is a blinding flash of light!",
                            "Construction workers come and build a giant mattress under you."});
                     AddScore(10);
                     // Moves later waves on to the "Nobody cares!" row, so the points come once,
                     // and it is what LandIfDue checks. A wave on the very pass that reaches 11
                     // still saves the player, because this row is tried before the landing row.
                     s.MattressMade = 1;
                   }},
                  {"wave staff", FieldIs(s.MattressMade, 1), Say({"You wave the staff again!", "Nobody cares!"})},
                  // The handlers above still get their chance on the pass that lands.
                  {"",
                   [this] {
                     // Continue lets the rows below answer the command while the fall goes on.
                     // After a landing it is skipped, as those rows belong to a room the player
                     // has left.
                     if (!LandIfDue()) Continue();
                   }},
                  {"look gerbil", FieldIs(GerbilAlongside, 1),
                   Say("It doesn't look particularly pleased with the situation.")},
                  {"look mattress", FieldIs(s.MattressMade, 1), Say("It's coming this way!")},
                  {"look", Say("All you can see is the ground coming up at you...very fast!")},
                  {"do something", [this] { return W(3) == "specific"; }, Say("(Sigh...)  Damn, you are dense...")},
                  {"do something", Say("Something SPECIFIC, you dumbass!")},
                  {"open umbrella", [this] { return GerbilAlongside == 0 && s.Gerbil == 0; },
                   [this] {
                     Reply({"Your umbrella opens!", "Your gerbil falls out of it.",
                            "It seems he chewed several holes in the cloth.  It's ruined!"});
                     AddScore(5);
                     // Opens the rows for looking at and catching the gerbil, and closes this one.
                     // If the player doesn't catch it, the 1 lasts through the landing and the
                     // mattress window shows a dead gerbil.
                     GerbilAlongside = 1;
                     s.Umbrella = 2;
                     switches().UmbrellaWorks = false;
                   }},
                  {"get|catch gerbil", FieldIs(GerbilAlongside, 1),
                   [this] {
                     Reply("Somehow, you manage to twist around and catch the gerbil in midair!");
                     AddScore(2);
                     // With the gerbil owned, the "open umbrella" row can't match again even
                     // though GerbilAlongside returns to 0.
                     GiveItem(s.Gerbil);
                     GerbilAlongside = 0;
                   }},
                  {"kill gerbil", FieldIs(s.Gerbil, 0), Say("You swing violently at the gerbil.  You miss.")},
              },
          .exits = {},  // the fall ends by landing or death
          .fallback = Say("You'll have to be more creative than that to get out of this one!"),
          .everyPass =
              [this] {
                // Zero marks the pass on which the player arrives. It returns early, so the
                // landing check isn't reached on the jump itself.
                if (s.FallTurns == 0) {
                  // The jump: the countdown stops for good and the umbrella is the room's business.
                  s.FallTurns = 1;
                  s.CrashCountdown = -4;
                  switches().UmbrellaWorks = true;
                  return;
                }
                // Drawing passes and command passes both count. The jump leaves 1, so the tenth
                // pass after it reaches 11 and is the first on which LandIfDue acts.
                s.FallTurns += 1;
                // A command pass checks the landing after its first handlers.
                if (DrawingPass()) LandIfDue();
              },
      },
      Room{
          .key = "mattress",
          .describe = [this] { return MattressWindow(); },
          .handlers =
              {
                  {"look sky", Say("It's not lit up any more.")},
                  {"look mountain", Say("It's a pretty damn high mountain.")},
                  {"look mattress", Say("It's no brand-name mattress, but it kept you from becoming a pancake.")},
                  {"look tree", Say("The trees are all EXACTLY THE SAME.  Isn't that eerie?")},
                  {"look path", Say("You can't tell where they lead.")},
                  {"lie|rest|sleep", Say("You lazy bastard...")},
                  {"move|get|scrape mattress", Say("The mattress can't be moved.")},
                  {"move|get|scrape gerbil", FieldIs(GerbilAlongside, 1),
                   Say("It's imbedded in the ground...you can't scrape it off.")},
                  {"kill mattress", Say("There is little doubt that you would win in a fight with this mattress.")},
              },
          .exits = {{"n", [this] {
                       // The staff is lost on the second wave at the cliff, counted by
                       // WorkerCount. Without this reset, a player who waved once, left and came
                       // back this way would lose it on the first wave of the new visit.
                       WorkerCount = 0;  // the cliff workers forget you
                       MoveTo("oldbridge");
                     }},
                    {"s", "parking"},
                    {"w", "roadtobox"},
                    {"e", "cavent"}},
          .fallback = Say("Why not try something less stupid?"),
          .everyPass =
              [this] {
                switches().UmbrellaWorks = false;
                // The plane hits the mountains once the player has landed: heard on
                // the first window drawn here.
                if (DrawingPass() && s.MattressMade == 1) {
                  // The window is drawn here, ahead of the reply, so that the explosion is read
                  // below the description of where the player landed.
                  DrawDescription(MattressWindow());
                  Reply("     You hear a huge explosion in the distance.  The sky lights up.");
                  // The flag now serves as "explosion not heard yet". Clearing it keeps later
                  // drawing passes from repeating the blast.
                  s.MattressMade = 0;
                }
              },
      },
  };
}

// Both the room's describe and its everyPass use this, so the first window and the later ones
// can't differ in wording.
Description Area1::MattressWindow() const {
  return Description{"Mattress", 12,
                     {"     You are on a giant mattress on top of a mountain, among trees.",
                      GerbilAlongside == 1 ? "Paths lead off in all directions.  A dead gerbil lies next to you."
                                           : "Paths lead off in all directions."}};
}

}  // namespace gf
