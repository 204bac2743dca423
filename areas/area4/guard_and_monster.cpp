// SPDX-License-Identifier: GPL-3.0-or-later
// The guard on floor 2 who wants a soda, and the monster on floor 1 who
// wants asparagus. Neither means it kindly.
#include "areas/area4/mall_program.h"

namespace gf::area4 {

namespace {
DeathScreen GroinDeath() {
  return {"YEEEEEEEEEEEEEEOWCH!!!!", 9, 15, 11, {"     Bleeding to death from a groin wound!  What a way to go!"}};
}
}  // namespace

// Every row depends on SodaGuyGone being 0, so they all fall silent together once he runs off. The
// "guard" cell in CellRooms tests the same field to open its east exit; if the two disagreed, the
// way would be open on one side and refused on the other.
std::vector<Handler> MallProgram::GuardHandlers() {
  const Condition there = FieldIs(s.SodaGuyGone, 0);
  return {
      {"look man", there, Say("He looks VERY serious.  Tax-auditor serious.")},
      {"talk|say|ask|tell", there,
       Say({"The guy looks at you.", "`I have only one thing to say,' he states.",
            "`None shall pass through here unless they give me a soda.'"})},
      {"give soda man", there, [this] { GiveSoda(); }},
      {"give man soda", there, [this] { GiveSoda(); }},
      {"kill man", there, Say("He blocks your attack, but does not retaliate.")},
      // Last of all the rows: the way east is his.
      {"e", there, Say({"The guy stops you!", "`None shall pass this way unless they give me a soda!' he declares."})},
  };
}

// CreamSoda decides the outcome: 0 is no soda, 1 the can that gets the player killed, 2 the can
// that sprays, 3 a soda that is used up. Only 2 clears the way east.
void MallProgram::GiveSoda() {
  if (s.CreamSoda == 0) return Reply("You don't have a soda, dumbass!");
  if (s.CreamSoda == 3) return Reply("You drank it, remember?!?!?");
  if (s.CreamSoda == 1) {
    Reply({"`You have given me a soda,' says the guy.", "He opens the can and drinks it.",
           "`Now, in the tradition of my people, I shall kill you,' he states.",
           "He shoves a dagger through your groin before you can even react."});
    Death(GroinDeath());
  }
  if (s.CreamSoda == 2) {
    Reply({"`You have given me a soda,' says the guy.", "He opens the can...", "...and it sprays all over him.",
           "`AAAGGHHH!' he screams as it gets in his eyes.", "He runs away screaming."});
    AddScore(20);
    // Turns off the rows that call this method, so the "You drank it" answer cannot follow a soda
    // that was given away.
    s.SodaGuyGone = 1;
    TakeItem(s.CreamSoda, 3);
  }
}

// All rows end with the monster's death, so the fight, its 10 points and the Slim-Fast cannot be
// had twice. Both word orders of giving are listed because a pattern fixes the order of its words.
std::vector<Handler> MallProgram::MonsterHandlers() {
  const Condition alive = FieldIs(s.MonsterDead, 0);
  return {
      {"look monster|man", alive, Say("It's a monster.  A monstrous one.  Teeth, hair, the works.")},
      {"talk|say|ask|tell", alive,
       Say({"`Oh,' says the monster...", "`How I wish somebody would give me some asparagus...'"})},
      // He only wants to hear the word: no asparagus needed.
      {"give|show monster aspar*", alive, [this] { FeedMonster(); }},
      {"give|show aspar* monster", alive, [this] { FeedMonster(); }},
      {"kill monster", alive, Say("Shouldn't you talk to him first?")},
  };
}

// Starts a fight whatever the player carries, and pays out only if he stays to the end.
void MallProgram::FeedMonster() {
  Reply({"`Actually,' says the monster, `I was just kidding about the asparagus.'",
         "`Instead of taking your asparagus, I think I'll just kill you.'"});
  // The monster has twice the player's health, 10 against 5, and also the first blow. Designated
  // initializers must keep the order in which the struct declares its members.
  Battle({.name = "monster", .playerHealth = 5, .opponentHealth = 10, .effect = BattleEffect::Normal,
          .opening = BattleOpening::OpponentStrikes, .damage = 1, .escape = 9});
  // Fleeing leaves MonsterDead at 0, so the player can come back and try again. Any other outcome
  // is treated as a win below, so this counts on a lost fight not returning here.
  if (BattleOutcome() == BattleResult::PlayerFled) return;
  Reply({"`Here...' the monster says with his dying breath...", "`Take this can of Slim-Fast...'",
         "He dies and the body is carted away by ferrets."});
  AddScore(10);
  // Also read in CellRooms, where it changes the line of the monster's cell and stops the noise
  // heard in the neighbouring one.
  s.MonsterDead = 1;
  GiveItem(s.SlimFast);
}

}  // namespace gf::area4
