// SPDX-License-Identifier: GPL-3.0-or-later
// The room behind the keypad door: the giraffe from the plane on a couch
// whose cushions hide the key, and the place to hide the flotation seat.
#include "areas/area5/area5_program.h"

namespace gf {

// Builds the couch room, where the giraffe blocks the cushions and the key until he is dead.
// GiraffeRecognised leads up to the fight: from 0, talking makes it 1, looking then makes it 2,
// and talking again starts the battle, after which GiraffeState goes from 0 to 1. That opens up
// the key and the cushion, and a carried cushion in turn makes room for the seat. Some commands
// are reworded and handled as another one, so their place in the list matters.
std::vector<Room> Area5::CouchRooms() {
  // These two conditions are made when the room is built but have to follow the giraffe's state as
  // it changes, so they are given the field itself and not a result worked out here.
  const Condition alive = FieldIs(s.GiraffeState, 0);
  const Condition dead = FieldIs(s.GiraffeState, 1);
  return {
      Room{
          .key = "assroom",
          .describe = [this] {
            // The text is put together each time the room is described, so the giraffe shows as
            // dead as soon as GiraffeState is no longer 0.
            return Description{"Room With A Couch In It", 11,
                               {"     You are in a large room with a couch in it.",
                                s.GiraffeState == 0 ? "A giraffe sits on the couch, looking bored.  A door leads south."
                                                    : "A dead giraffe lies on the floor.  A door leads south.",
                                "A nail sticks out of the wall."}};
          },
          .handlers =
              {
                  {"look giraffe|man", [this] { return s.GiraffeState == 0 && s.GiraffeRecognised == 0; },
                   Say("You recognize that giraffe from somewhere...")},
                  {"look giraffe|man", [this] { return s.GiraffeState == 0 && s.GiraffeRecognised > 0; },
                   [this] {
                     Reply({"You knew you recognized it!", "That giraffe was on the plane with you!"});
                     // Reached only after a first talk has made the field 1. Looking again at 2
                     // repeats the reply and changes nothing.
                     s.GiraffeRecognised = 2;
                   }},
                  {"look giraffe|man", dead, Say("The giraffe doesn't look particularly healthy.")},
                  {"look nail", Say(couch::kLookNail)},
                  {"look couch", Say(couch::kLookCouch)},
                  {"look cushion", Say(couch::kLookCushion)},
                  {"look under couch", Say("There's nothing under the couch.")},
                  {"look under cushion",
                   [this] {
                     // Turns the command into "move cushion", whose entries give the answer for a
                     // living or a dead giraffe. They stand further down the list, so Continue can
                     // still reach them; moving this entry below them would break that.
                     SetWord(1, "move");
                     SetWord(2, "cushion");
                     Continue();
                   }},
                  {"look door", Say(couch::kLookDoor)},
                  {"look key", dead, Say("It looks like a key.  Keys tend to do that.")},
                  {"sleep",
                   [this] {
                     // The same rewording, this time to "sit couch", which also has to stay below
                     // this entry.
                     SetWord(1, "sit");
                     SetWord(2, "couch");
                     Continue();
                   }},
                  {"sit giraffe", Say("You will NOT be sitting upon this giraffe.")},
                  {"sit couch", Say(couch::kSitCouch)},
                  {"talk|say|ask|tell", [this] { return s.GiraffeState == 0 && s.GiraffeRecognised < 2; },
                   [this] {
                     Reply("`Hi,' says the giraffe.  `Aren't you supposed to be dead?'");
                     // Talking again before looking just sets 1 once more, so the fight can't
                     // start until the player has looked at the giraffe in between.
                     s.GiraffeRecognised = 1;
                   }},
                  {"talk|say|ask|tell", [this] { return s.GiraffeState == 0 && s.GiraffeRecognised == 2; },
                   [this] {
                     Reply({"`Well,' says the giraffe.", "`I was hired to kill you, so...'"});
                     // The points and the giraffe's death come after the battle with no test of a
                     // result, so they take effect whenever Battle returns normally. Setting
                     // GiraffeState to 1 also shuts off this entry, so the fight and its 10 points
                     // can't be repeated.
                     Battle({.name = "giraffe", .playerHealth = 12.5, .opponentHealth = 8,
                             .opening = BattleOpening::OpponentStrikes, .damage = 2.5, .escape = 10});
                     AddScore(10);
                     s.GiraffeState = 1;
                   }},
                  {"talk|say|ask|tell", dead, Say("The dead giraffe has nothing important to say.")},
                  {"move cushion", alive, Say("The giraffe won't let you disturb the cushions.")},
                  {"move cushion", dead, Say("There's a key under the cushions!")},
                  {"move|get nail", Say(couch::kGetNail)},
                  {"get key", [this] { return s.Key == 0 && s.GiraffeState == 1; },
                   [this] {
                     Reply("You've got yerself a key!");
                     AddScore(5);
                     // Makes Key nonzero, which this entry's condition then rejects, so the 5
                     // points are not paid twice for a key in hand. The west hallway's door reads
                     // the same field.
                     GiveItem(s.Key);
                   }},
                  {"get cushion", FieldIs(s.Cushion, 1), Say("You can only carry one cushion.")},
                  {"get cushion", [this] { return s.Cushion == 0 && s.GiraffeState == 0; },
                   [this] {
                     // The "move cushion" entries stand above this one, so Continue would be too
                     // late to reach them; the whole list has to be run again. Only the verb
                     // changes, as word 2 is already the cushion.
                     SetWord(1, "move");
                     DispatchAgain();  // so the giraffe refuses
                   }},
                  {"get cushion", [this] { return s.Cushion == 0 && s.GiraffeState == 1; },
                   [this] {
                     Reply("Okay, you grab a cushion.");
                     GiveItem(s.Cushion);
                     AddScore(5);
                     // With the key already taken there is nothing left to find, so the second
                     // pass is skipped. Otherwise the verb becomes "move" and the dead giraffe's
                     // entry announces the key. The cushion is handed over first, since this
                     // second pass runs a different handler.
                     if (s.Key == 0) {
                       SetWord(1, "move");
                       DispatchAgain();  // so the key turns up at once
                     }
                   }},
                  {"get seat", FieldIs(s.Seat, 2),
                   [this] {
                     Reply("Um...okay, you grab your seat again.");
                     GiveItem(s.Seat);
                     // Cancels the 25 points given for hiding the seat, so putting it in and
                     // taking it out again nets 0.
                     AddScore(-25);
                   }},
                  {"get giraffe", Say("You can't have THIS giraffe...")},
                  {"get couch", Say("You'd need a removal firm for that.  And they'd charge you double.")},
                  {"kill cushion", Say("Don't cut up the cushions!  Somebody has to sit on those!")},
                  {"kill couch", Say("You punch the couch.  It takes it like a couch.")},
                  {"kill giraffe", alive,
                   Say({"The giraffe fails to acknowledge your attack.", "He seems to be considering something."})},
                  {"kill giraffe", dead, Say("The giraffe is far too dead to care anymore.")},
                  {"insert seat", [this] { return s.Seat == 1 && s.Cushion == 0; },
                   Say("There are already cushions on the couch, and no room for another one.")},
                  {"insert seat", [this] { return s.Seat == 1 && s.Cushion == 1; },
                   [this] {
                     Reply("Okay, you replace the `borrowed' cushion with the airplane seat.");
                     // Seat becomes 2, meaning left on this couch, which is the value "get seat"
                     // looks for. The cushion stays with the player.
                     TakeItem(s.Seat, 2);
                     AddScore(25);
                   }},
                  {"insert cushion", FieldIs(s.Cushion, 1),
                   [this] {
                     Reply("Okay...you return the cushion to its place.");
                     TakeItem(s.Cushion);
                   }},
                  {"go door", TakenAs("s")},
              },
          .exits = {{"s", "hall1"}},
          .fallback = Say("Surely you can think of something better to do."),
      },
  };
}

}  // namespace gf
