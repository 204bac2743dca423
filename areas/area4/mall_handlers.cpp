// SPDX-License-Identifier: GPL-3.0-or-later
// What the mall answers anywhere, and at the elevator, the gate and its
// chain, the stone, the droppings and the directory.
#include "areas/area4/mall_program.h"

namespace gf::area4 {

// The constructor hands these rows to SetGrid as the ones for the whole floor plan. Where one row
// covers several things, W(2) puts the player's own word into the answer: "look floor" speaks of
// the floor, "look ceiling" of the ceiling.
std::vector<Handler> MallProgram::MallHandlers() {
  // One action for two rows, so "look mess" and "look ferret mess" cannot drift apart.
  const Action droppings =
      Say({"There are animal droppings all over this mall.", "There must be ferrets around here somewhere..."});
  return {
      {"look mess", droppings},
      {"look ferret mess", droppings},
      {"look ferret|ferrets", Say("There are currently no ferrets here.")},
      {"look dirt", Say("What, you don't know what dirt looks like?")},
      {"look light|lights", Say("The lights are small and boring.  Kind of like you.")},
      {"look paint", Say("It's paint.  It has dried.  You missed the exciting part.")},
      {DeadWords{"look wall|walls"}, Say("Typical mall walls: beige, bland and a little bit sticky.")},
      {"look ceiling|floor", [this] { Reply("The " + W(2) + " has a lot of lights on it."); }},
      {"spackle", Say("You don't have the proper tools to do any spackling.")},
      {"kill wall|ceiling|floor", [this] { Reply("Beating on the " + W(2) + " won't solve anything."); }},
      {"kill light|lights", Say("You smash a few lights.  They pop with a very satisfying crunch.")},
      // Stairs: a cell with both ways goes down.
      {"go|climb stairs",
       [this] {
         // Two separate tests, not an else: in a cell with stairs both ways the word becomes "u"
         // and then "d", and down wins. In a cell without stairs the verb stays as typed.
         if (Here().exits.up) SetWord(1, "u");
         if (Here().exits.down) SetWord(1, "d");
         // Needed because this row only rewrites the verb; the move itself is left to whatever
         // handles "u" and "d" afterwards.
         Continue();
       }},
  };
}

std::vector<Handler> MallProgram::ElevatorHallHandlers() { return {{"go elevator", TakenAs("n")}}; }

// The "go" row needs no second word, so in here "go stairs" also gets the line about the exit
// instead of reaching the mall's stairs row.
std::vector<Handler> MallProgram::ElevatorHandlers() {
  return {
      {"look button", Say("It's labeled `Go where you're not.'")},
      {"look door", Say("The elevator doors exist.")},
      {"go", Say("The exit is to the south.")},
      {"move door", Say("You can't move the doors manually.")},
      {"move button", [this] { RideUp(); }},
  };
}

// The counterpart of the button in the upper elevator. It arrives in a room named by key, while
// the ride down arrives at grid coordinates.
void MallProgram::RideUp() {
  Reply({"The doors snap closed!", "The elevator shoots upward!",
         "Your stomach decides to stay behind in the basement.",
         "The elevator stops suddenly.  You slam into the ceiling.", "Then you land on your butt.", "The doors open."});
  EnterArea("gfar3.dat", "elevator");
}

// Both sides of the gate on floor 2; its chain hangs on floor 1, out of reach here.
std::vector<Handler> MallProgram::GateHandlers() {
  // Serves two cells, "gate west" and "gate east". The closed answer needs GateOpen at 0 and
  // stands above the plain "It's open." row. "open gate" is taken as "move gate", so it is refused
  // in either state: only the chain works the gate.
  return {
      {"look gate", FieldIs(s.GateOpen, 0),
       Say({"It's very closed.", "There's a chain going up from the gate through the ceiling."})},
      {"look gate", Say("It's open.")},
      {"look chain", Say("It looks rusty and out of reach.")},
      {"open", TakenAs("move")},
      {"move gate", Say("You can't move it.")},
      {"move chain", Say("You can't reach it.")},
      {"kill gate", Say("The gate doesn't feel a thing.  Your knuckles do.")},
      {"kill chain", Say("You can't reach it.")},
  };
}

// The pull counts once. It needs GateOpen at 0 and sets it to 1, so a second pull falls through to
// "It won't budge." and earns nothing.
std::vector<Handler> MallProgram::ChainHandlers() {
  return {
      {"look chain", Say("It's rusty and old.")},
      {"move chain", FieldIs(s.GateOpen, 0),
       [this] {
         Reply({"You manage to pull the chain.", "You hear a loud clanking sound from somewhere."});
         AddScore(3);
         // Nothing changes in the cell with the chain. The "gate west" cell reads this field on
         // every pass and opens its east exit when it is 1.
         s.GateOpen = 1;
       }},
      {"move chain", Say("It won't budge.")},
  };
}

// Spatula at 0 means it is still in the stone, and 1 that the player has it. "look stone" needs
// the 0 row first, with the plain rock as the answer for every other value. "move spatula" is
// taken as "get", so it can pull it out as well.
std::vector<Handler> MallProgram::StoneHandlers() {
  const Condition stuck = FieldIs(s.Spatula, 0);
  return {
      {"look spatula|something", stuck, Say("It's the legendary Spatula in the Stone!")},
      {"look stone", stuck,
       Say({"There's a spatula sticking out of it!", "This must be the legendary Spatula in the Stone!"})},
      {"look stone", Say("It's just a big dumb rock now.  The magic left with the spatula.")},
      {"move spatula", TakenAs("get")},
      {"move stone", Say("You push and grunt and strain.  The stone doesn't even notice.")},
      {"get stone", Say("You're trying for the wrong thing here.")},
      {"get spatula", FieldIs(s.Spatula, 1), Say("You've GOT the spatula, dumbass!")},
      {"get spatula", stuck,
       [this] {
         Reply({"You pull with all your might on the spatula.", "A chorus of heavenly cooks sing something in latin.",
                "The spatula comes loose!  It glows brightly."});
         AddScore(5);
         // Must take Spatula off 0. That value keeps the 5 points from being earned again and also
         // makes the cell give up its glowing box for the ordinary drawing.
         GiveItem(s.Spatula);
       }},
  };
}

// "look mess" is not among these rows because MallHandlers answers it everywhere; only touching
// the pile depends on being here.
std::vector<Handler> MallProgram::DroppingsHandlers() {
  return {
      {"move mess", Say("The crap won't be moved.")},
      {"kill mess", Say("You kick the pile.  It squishes.  The pile wins.")},
      {"get mess", Say("You're not touching that.")},
  };
}

// "mall directory" is one word longer than "directory" and needs a pattern of its own, so each
// answer is made once and used in two rows. The kill row changes no state: the directory looks the
// same afterwards.
std::vector<Handler> MallProgram::DirectoryHandlers() {
  const Action look = Say("It's been torn to pieces.  You can't read a single store name.");
  const Action kill = Say("You rip off another strip.  The directory looks slightly worse.");
  const Action get = Say("What's left of it is bolted firmly to the wall.");
  return {
      {"look directory", look},
      {"look mall directory", look},
      {"kill directory", kill},
      {"kill mall directory", kill},
      {"get directory", get},
      {"get mall directory", get},
  };
}

}  // namespace gf::area4
