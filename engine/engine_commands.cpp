// SPDX-License-Identifier: GPL-3.0-or-later
// The word pass's own answers: the pets, the soda, eating, dropping and
// the other jokes every room shares.
#include "engine/engine_commands.h"

#include <string>
#include <string_view>

#include "engine/engine.h"
#include "engine/screen/screen_helpers.h"

namespace gf::commands {

namespace {
// Answers the joke commands shared by the rooms: a function compares the words near the verb with
// item fields in GameState, shows its boxes through Answer and returns true. A false return has
// shown nothing and changed nothing, so the word pass can go on. Shaking or drinking the soda and
// eating a rodent also write item state, and attacking the gerbil starts a fight.
std::string_view Next(const Engine& e, int i) { return PassWord(e.words, i + 1); }
// Only exactly 1 counts as in hand; an eaten ultra-gerbil is left at 2 and so no longer passes.
bool Carried(float item) { return item == 1; }
}  // namespace

bool TalkToRodent(Engine& e, int i) {
  const std::string_view who = Next(e, i);
  if (who == "gerbil" && Carried(e.s.Gerbil)) return Answer(e, {"The gerbil has no comment."});
  if (who == "ultra-gerbil" && Carried(e.s.UltraGerbil)) return Answer(e, {"`Buenos Dias,' says the ultra-gerbil."});
  return false;
}

// Reads word 2 rather than the word after a given position, so the verb has to be word 1.
bool TouchPet(Engine& e) {
  const std::string_view pet = PassWord(e.words, 2);
  if (pet == "gerbil" && Carried(e.s.Gerbil))
    return Answer(e, {"The gerbil leaves a 'thank you' present on your hand."});
  if (pet == "ultra-gerbil" && Carried(e.s.UltraGerbil))
    return Answer(e, {"The ultra-gerbil leaves a `thank you' present on your hand."});
  if (pet == "parrot" && Carried(e.s.Parrot))
    return Answer(e, {"`Hands off, dirtbag!  Hands off!  SQUAWK!' screeches Spiffy."});
  return false;
}

bool AttackPetOrSelf(Engine& e, int i) {
  const std::string_view who = Next(e, i);
  if (who == "gerbil" && Carried(e.s.Gerbil)) {
    e.Say("Uh-oh...the gerbil looks upset...");
    // No throw of 1-10 is above an escape of 10 and the player's blows do nothing, so five hits of
    // 1 use up the 5 health. The return below is reached only if RunBattle comes back.
    e.RunBattle({.name = "gerbil", .playerHealth = 5, .opponentHealth = 2, .effect = BattleEffect::PlayerBlowsHarmless,
                 .opening = BattleOpening::OpponentStrikes, .damage = 1, .escape = 10});
    return true;
  }
  if (who == "ultra-gerbil" && Carried(e.s.UltraGerbil))
    return Answer(e, {"Don't even think about it...it could kick your ass!"});
  if (who == "me")
    return Answer(
        e, {"Aww, does the widdle player wanna go bye-bye?  How tragic.", "Why don't you just type `quit'?!?!?"});
  return false;
}

bool PickNose(Engine& e) { return Answer(e, {"Don't start that shit again!"}); }

bool StuckUmbrella(Engine& e) {
  return Answer(e, {"Hmm...seems to be stuck...hopefully it'll work when you need it."});
}

// Declared [[noreturn]], so this relies on ShowDeathScreen not coming back.
void SeatGas(Engine& e) {
  ShowDeathScreen(e.m, {"GAG!!!", 9, 15, 11, {"     Okay, you rip open the seat.  Toxic gas fills your lungs.  Bye!"}});
}

bool ShakeSoda(Engine& e) {
  // The old value is not looked at, so the caller must know the can is in hand: a finished can (3)
  // would become a shaken one (2).
  e.s.CreamSoda = 2;
  return Answer(e, {"Okay...", "(shake shake shake...)"});
}

// Does not test that the parrot is there; that is up to the caller. Verbs without a line of their
// own share the last answer.
bool ParrotAnswer(Engine& e) {
  const std::string_view verb = PassWord(e.words, 1);
  if (verb == "throw") return Answer(e, {"You can't throw what you can't hold."});
  if (verb == "kill") return Answer(e, {"Spiffy easily flies out of the way of your attack."});
  if (verb == "eat") return Answer(e, {"Have you ever actually TASTED parrot?"});
  if (verb == "get") return Answer(e, {"You can't seem to get ahold of him."});
  return Answer(e, {"`Shut the hell up!  Shut the hell up!  SQUAWK!'"});  // talk, say, ask, tell
}

// Values other than 0 and 1 show nothing and return false.
bool LickHand(Engine& e) {
  if (e.s.DirtyHand == 0) return Answer(e, {"Slurp..."});
  if (e.s.DirtyHand == 1) return Answer(e, {"You're disgusting as hell, do you know that?"});
  return false;
}

bool DrinkSoda(Engine& e) {
  // Any value but 1 gets the spray, so the caller must let through only 1 (still) or 2 (shaken).
  if (e.s.CreamSoda == 1)
    Answer(e, {"<gulp>", "It tastes like oversweetened kangaroo pee.  And now it's gone."});
  else
    Answer(e, {"SPRITZZZZZZZZZZZZZZZZZZZZZZ!!!!!!", "Well THAT certainly ruined your clothes!"});
  // 3 lies outside the 1 to 2 range the inventory lists, so the can disappears from it; the count
  // drops to match.
  e.s.CreamSoda = 3;
  e.s.ItemCount -= 1;
  return true;
}

bool RefuseToOpenSoda(Engine& e) { return Answer(e, {"Don't open it until you're gonna drink it!"}); }

bool Eat(Engine& e, int i) {
  const std::string_view food = Next(e, i);
  // Only the rodent named goes down: with both in hand the other one stays,
  // and the item count loses exactly the one eaten.
  float* eaten = nullptr;
  // The value the eaten rodent's field is left with: 0 for the gerbil, 2 for the ultra-gerbil.
  // Neither is 1, so Carried fails afterwards.
  float after = 0;
  if (food == "gerbil" && Carried(e.s.Gerbil)) {
    eaten = &e.s.Gerbil;
    after = 0;
  } else if (food == "ultra-gerbil" && Carried(e.s.UltraGerbil)) {
    eaten = &e.s.UltraGerbil;
    after = 2;
  }
  if (eaten) {
    Answer(e, {"(chomp chomp...)", "<gulp>", "My, what a tasty little rodent."});
    *eaten = after;
    e.s.ItemCount -= 1;
    return true;
  }
  // substr stops at the end of a short or empty word, so this is fine for any length and accepts
  // "asparagus" by its first five letters.
  if (food.substr(0, 5) == "aspar" && Carried(e.s.Asparagus))
    return Answer(e, {"You can't eat asparagus in this game.  Don't ask why."});
  return Answer(e, {"Hungry little bastard, aren't you?"});
}

bool RefuseToDrop(Engine& e, int i) { return Answer(e, {"But what if you need the " + std::string(Next(e, i)) + "?"}); }

}  // namespace gf::commands
