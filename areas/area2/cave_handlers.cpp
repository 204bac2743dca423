// SPDX-License-Identifier: GPL-3.0-or-later
// What the caves answer, in the order it is tried.
#include "areas/area2/cave_program.h"

namespace gf::area2 {

// These answers are handed to SetGrid with the maze and its rooms, so they are not tied to one
// cave. Two rows build their reply from the second word: "look floor" gives "The floor has a lot
// of lights on it." A word added to such a pattern must therefore read well in the sentence.
std::vector<Handler> CaveProgram::CaveHandlers() {
  return {
      {"look light|lights", Say("The lights are small, but bright.")},
      {DeadWords{"look wall|walls"}, Say("The walls are cold as stone, because they ARE stone.")},
      {"look ceiling|floor", [this] { Reply("The " + W(2) + " has a lot of lights on it."); }},
      {"spackle", Say("You don't have the proper tools to do any spackling.")},
      {"kill wall|ceiling|floor", [this] { Reply("Beating on the " + W(2) + " won't solve anything."); }},
      {"kill light|lights", Say("You break a few lights.  They make a satisfying crunching sound.")},
  };
}

// PicturesShredded splits the picture rows in two. "look mess" has an answer only at 1, and "kill
// picture" only at 0, so the pictures can be shredded for points just once.
std::vector<Handler> CaveProgram::FanClubHandlers() {
  const Condition whole = FieldIs(s.PicturesShredded, 0);
  const Condition shredded = FieldIs(s.PicturesShredded, 1);
  return {
      {"look picture", whole, Say("Somebody must have spent HOURS taping up these pictures.")},
      {"look picture|mess", shredded,
       Say({"Why, what's this?", "It's a free pass to...", "No, wait...it's just Lance Sparkwood's nose."})},
      {"look banner", Say("You can reach it!")},
      {"look sign", Say("`Lance Sparkwood Fan Club - Temporary Headquarters'")},
      {"look lance|sparkwood|troll", Say("He's not here...")},
      {"kill picture", whole,
       [this] {
         Reply({"YAY!!  You thought you'd NEVER get this opportunity again!",
                "You gleefully shred the pictures into bite-sized fragments."});
         AddScore(10);
         // From here on "look picture" finds the pass that turns out to be a nose.
         s.PicturesShredded = 1;
       }},
      {"kill sign", Say("The sign is made of metal and secured to the wall.")},
      {"kill banner", Say({"PUNY BANNER!  HULK SMASH!", "Hmmm...maybe you could USE that banner for something instead."})},
      {"get picture", Say("You don't want to HAVE the pictures...")},
      {"get banner", FieldIs(s.Banner, 0),
       [this] {
         AddScore(2);
         Reply("Got it!");
         // Raises s.Banner from 0, so the next try falls to the unguarded "get banner" row below,
         // which must stay second.
         GiveItem(s.Banner);
       }},
      {"get banner", Say("You HAVE the damn banner already.")},
      {"get sign", Say("You can't get it off the wall.")},
  };
}

}  // namespace gf::area2
