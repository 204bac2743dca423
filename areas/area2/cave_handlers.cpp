// What the caves answer, in the order it is tried. The rows without a cell
// work anywhere in the maze.
#include "areas/area2/cave_program.h"

namespace gf::area2 {

Condition CaveProgram::InFanClub(Condition also) const {
  return [this, also] { return At(4, 7) && (!also || also()); };
}

std::vector<Handler> CaveProgram::CaveHandlers() {
  const auto whole = [this] { return s.PicturesShredded == 0; };
  const auto shredded = [this] { return s.PicturesShredded == 1; };
  const auto bannerHangs = [this] { return s.Banner == 0; };
  const auto ferretWord = [this] { return At(4, 3) && W(2).starts_with("ferret"); };

  return {
      {"look light|lights", Say("The lights are small, but bright.")},
      {"look wall|walls", Say("The walls are cold as stone, because they ARE stone.")},
      {"look ceiling|floor", [this] { Reply("The " + W(2) + " has a lot of lights on it."); }},
      {"look", ferretWord, Say({"The ferrets have all left.", "What a LOUSY ferret storage room."})},
      {"look picture", InFanClub(whole), Say("Somebody must have spent HOURS taping up these pictures.")},
      {"look picture|mess", InFanClub(shredded),
       Say({"Why, what's this?", "It's a free pass to...", "No, wait...it's just Lance Sparkwood's nose."})},
      {"look banner", InFanClub(), Say("You can reach it!")},
      {"look sign", InFanClub(), Say("`Lance Sparkwood Fan Club - Temporary Headquarters'")},
      {"look lance|sparkwood|troll", InFanClub(), Say("He's not here...")},
      {"spackle", Say("You don't have the proper tools to do any spackling.")},
      {"kill wall|ceiling|floor", [this] { Reply("Beating on the " + W(2) + " won't solve anything."); }},
      {"kill light|lights", Say("You break a few lights.  They make a satisfying crunching sound.")},
      {"kill picture", InFanClub(whole),
       [this] {
         Reply({"YAY!!  You thought you'd NEVER get this opportunity again!",
                "You gleefully shred the pictures into bite-sized fragments."});
         AddScore(10);
         s.PicturesShredded = 1;
       }},
      {"kill sign", InFanClub(), Say("The sign is made of metal and secured to the wall.")},
      {"kill banner", InFanClub(),
       Say({"PUNY BANNER!  HULK SMASH!", "Hmmm...maybe you could USE that banner for something instead."})},
      {"get picture", InFanClub(), Say("You don't want to HAVE the pictures...")},
      {"get banner", InFanClub(bannerHangs),
       [this] {
         AddScore(2);
         Reply("Got it!");
         GiveItem(s.Banner);
       }},
      {"get banner", InFanClub(), Say("You HAVE the damn banner already.")},
      {"get sign", InFanClub(), Say("You can't get it off the wall.")},
  };
}

}  // namespace gf::area2
