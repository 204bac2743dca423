// SPDX-License-Identifier: GPL-3.0-or-later
// The noise pass and the word pass: filler words out, synonyms to the one
// word the rooms test for, and the commands every room answers the same.
#include <algorithm>
#include <array>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.h"
#include "engine/engine_commands.h"
#include "engine/parser.h"

namespace gf {

namespace {

// Turns a split command into the words the rooms test for, working in place on the engine's shared
// word list. NoisePass drops filler and settles the gerbil names; WordPass then takes each
// position from word 1 on through the rows of WordRules in table order, by way of Apply. A row's
// Then says whether to go on, to begin again at word 1, or to stop because the engine has replied.
// AlwaysRewritten runs the same filler test and synonym rows on one lone word, so a check of the
// room tables reads the same data as the live passes.
bool OneOf(std::string_view w, std::initializer_list<std::string_view> list) {
  return std::find(list.begin(), list.end(), w) != list.end();
}
// substr stops at the end of the word, so a word shorter than the prefix, the empty one included,
// simply compares unequal.
bool Begins(std::string_view w, std::string_view prefix) { return w.substr(0, prefix.size()) == prefix; }

// One position of a pass. `w` is the entry as it stood when the pass got
// here; most rules compare it even after an earlier rule rewrote the entry.
struct At {
  Engine& e;
  int i;
  std::string w;

  // Neighbours are read from the live list, so changes made by earlier rows already show here,
  // while `w` keeps the old word.
  std::string_view W(int k) const { return PassWord(e.words, k); }
  // Needed where an earlier row rewrote the entry without a restart: after "pick" became "get",
  // `w` is still "pick" and only Entry() says "get".
  const std::string& Entry() const { return e.words(i); }
  // Leaves `w` alone, so until a restart the rows below go on comparing the word as it was met.
  void Set(std::string_view text) const { e.words.Set(i, std::string(text)); }
};

// Next tries the following row on the same position, Restart begins again at word 1 with the first
// row, and Answered ends the pass with nothing left to rewrite.
enum class Then { Next, Restart, Answered };

// ---- noise pass -------------------------------------------------------

// Removed wherever they stand (and any word beginning with "barb").
constexpr std::array<std::string_view, 36> kFiller = {
    "to",       "my",        "for",         "that",   "some",    "the",    "a",      "at",       "giant",
    "bohemian", "numerical", "brown",       "purple", "parking", "cream",  "lousy",  "dead",     "damn",
    "stupid",   "damned",    "large",       "big",    "fucking", "silent", "two",    "shredded", "re-shredded",
    "taped",    "erotic",    "long-haired", "small",  "bunch",   "wooden", "bloody", "tiled",    "cool"};

// Shared by NoisePass and AlwaysRewritten, so a word added to the list is at once dropped from
// commands and reported for room tables that wait for it.
bool IsFiller(std::string_view w) {
  return Begins(w, "barb") || std::find(kFiller.begin(), kFiller.end(), w) != kFiller.end();
}

// ---- word pass --------------------------------------------------------

struct Rule {
  // A plain synonym row: any of `words` becomes `becomes`.
  std::vector<std::string_view> words;
  std::string_view becomes;
  // True gives the rows a fresh `w`: later rows that test `w` for the new word need it. False
  // keeps the old `w`, and then only Entry() and W() show the new word.
  bool restart = false;
  // Every other row: what it does, and its own test and action.
  std::string_view what = {};
  // When set, Apply calls it and looks at neither `words` nor `becomes`. A plain function pointer
  // holds no captures, so a row can only work through the At it is given.
  Then (*special)(At&) = nullptr;
};

constexpr bool kRestart = true;
constexpr bool kGoOn = false;

Rule Synonym(std::initializer_list<std::string_view> words, std::string_view becomes, bool restart) {
  return Rule{std::vector<std::string_view>(words), becomes, restart, {}, nullptr};
}
Rule Special(std::string_view what, Then (*f)(At&)) { return Rule{{}, {}, false, what, f}; }

// "Remove W(k)": every removal restarts the pass.
Then Removing(At& a, int k) {
  // The words after k move down by one, so the loop's limit and its current position no longer fit
  // the list; the restart takes both afresh.
  a.e.words.Remove(k);
  return Then::Restart;
}
// A command that returns false has not replied, so the rows below still get their turn at the same
// word.
Then ByEngine(bool answered) { return answered ? Then::Answered : Then::Next; }

// Built on the first call and kept, so the loops can hold references to the rows. The order of the
// rows is part of the rules: several test what a row above them has already made of a word.
const std::vector<Rule>& WordRules() {
  static const std::vector<Rule> rules = {
      Synonym({"beat", "fight", "smash", "bash", "break", "swing", "attack", "bite", "destroy", "slam"}, "kill",
                      kRestart),
      Synonym({"thwap", "wreck", "hurt", "shred", "kick", "punch", "smack", "pound", "rip", "hit", "trash"}, "kill",
              kRestart),
      Synonym({"gulp", "chug", "sip", "slurp"}, "drink", kGoOn),
      Synonym({"underneath", "beneath"}, "under", kRestart),
      Special("'plane seat' and 'seats' are the seat", [](At& a) {
        if (!((a.w == "plane" && a.W(a.i + 1) == "seat") || a.w == "seats")) return Then::Next;
        // Only this entry changes and nothing is removed: "open plane seat" goes on as "open seat
        // seat", with the seat at word 2.
        a.Set("seat");
        return Then::Restart;
      }),
      Special("'cushions' and 'couch cushion' are the cushion", [](At& a) {
        if (!(a.w == "cushions" || (a.w == "couch" && a.W(a.i + 1) == "cushion"))) return Then::Next;
        a.Set("cushion");
        return Then::Restart;
      }),
      Synonym({"walls"}, "wall", kRestart),
      Synonym({"tiles", "tile"}, "floor", kRestart),
      Synonym({"workers"}, "worker", kGoOn),
      Special("'spiffy parrot' is the parrot", [](At& a) {
        // Has to stand above the row that turns "spiffy" into "parrot"; after that row "spiffy
        // parrot" would read "parrot parrot". Here the first word goes and one "parrot" is left.
        return (a.w == "spiffy" && a.W(a.i + 1) == "parrot") ? Removing(a, a.i) : Then::Next;
      }),
      Synonym({"stores", "shops", "shop"}, "store", kRestart),
      Synonym({"spiffy", "bird"}, "parrot", kRestart),
      Synonym({"keypad"}, "pad", kRestart),
      Synonym({"fish"}, "salmon", kRestart),
      Synonym({"pop", "can"}, "soda", kRestart),
      Synonym({"rock"}, "stone", kRestart),
      Special("'slimfast' and 'slim fast' are the slim-fast", [](At& a) {
        if (!(a.w == "slimfast" || (a.w == "slim" && a.W(a.i + 1) == "fast"))) return Then::Next;
        a.Set("slim-fast");
        return Then::Restart;
      }),
      Synonym({"airplane", "aircraft"}, "plane", kRestart),
      Synonym({"walmart"}, "wal-mart", kRestart),
      Synonym({"flotation", "chair"}, "seat", kGoOn),
      Synonym({"drinks"}, "drink", kGoOn),
      Synonym({"glass", "cup"}, "mug", kGoOn),
      Synonym({"order", "purchase"}, "buy", kGoOn),
      Synonym({"room", "surroundings", "environment", "place"}, "area", kGoOn),
      Synonym({"tickets"}, "ticket", kGoOn),
      Synonym({"shake", "raise"}, "wave", kGoOn),
      Synonym({"brook", "creek", "river", "waterfall"}, "water", kGoOn),
      Synonym({"paths", "trails", "trail"}, "path", kGoOn),
      Synonym({"monsters"}, "monster", kGoOn),
      Synonym({"duck", "avoid"}, "dodge", kGoOn),
      Synonym({"buttons"}, "button", kGoOn),
      Special("escalators and staircases are the stairs", [](At& a) {
        if (Begins(a.w, "esca") || OneOf(a.w, {"staircase", "stair"})) a.Set("stairs");
        return Then::Next;
      }),
      Special("getting or going 'in...' is going", [](At& a) {
        if (!(OneOf(a.w, {"go", "get"}) && Begins(a.W(a.i + 1), "in"))) return Then::Next;
        a.Set("go");
        // "get into plane" becomes "go plane": the verb is set first, then the word after it is
        // taken out.
        return Removing(a, a.i + 1);
      }),
      Synonym({"posters", "pictures", "photo", "photos"}, "picture", kGoOn),
      Synonym({"bill", "cash", "twenty", "20", "20-dollar", "dough"}, "money", kRestart),
      Synonym({"stick", "slide", "put"}, "insert", kRestart),
      Special("'pave...' and 'street' make it about the road", [](At& a) {
        // The new word lands on word 1, not on the entry that matched, so it replaces the verb:
        // "look street" goes on as "road street".
        if (Begins(a.w, "pave") || a.w == "street") a.e.words.Set(1, "road");
        return Then::Next;
      }),
      Special("inserting 'in...' loses the 'in...'", [](At& a) {
        // Looks two words on, past a one-word object. "put money in machine" first becomes "insert
        // money in machine" and restarts; then word 3 goes, which leaves "insert money machine".
        return (a.w == "insert" && Begins(a.W(a.i + 2), "in")) ? Removing(a, a.i + 2) : Then::Next;
      }),
      Synonym({"woods", "forest", "trees"}, "tree", kRestart),
      Synonym({"person", "guy", "him", "fellow", "dude"}, "man", kRestart),
      Synonym({"salesman", "clerk", "salesperson"}, "cashier", kGoOn),
      Synonym({"people", "guys", "them", "dudes"}, "men", kGoOn),
      Synonym({"cross", "visit", "enter", "walk", "run", "venture", "mosey", "proceed", "jog"}, "go", kGoOn),
      Special("ascending and descending are climbing", [](At& a) {
        if (OneOf(a.w, {"ascend", "descend"})) a.e.words.Set(1, "climb");
        return Then::Next;
      }),
      Synonym({"pet", "pat", "cuddle", "fondle", "rub"}, "touch", kRestart),
      Synonym({"remove", "take", "steal", "snatch", "acquire", "grab"}, "get", kGoOn),
      Synonym({"entrance", "doors"}, "door", kGoOn),
      Synonym({"opening"}, "hole", kGoOn),
      Synonym({"myself", "self", "player"}, "me", kRestart),
      Synonym({"poop", "pile", "shit", "crap", "fragments"}, "mess", kRestart),
      Special("'pick up' is get", [](At& a) {
        if (!(a.w == "pick" && a.W(a.i + 1) == "up")) return Then::Next;
        a.Set("get");
        // "up" is removed while the pass still stands on "pick"; left in, it would become the
        // direction "u" when the pass reached it.
        return Removing(a, a.i + 1);
      }),
      Special("talking to the pet rodent", [](At& a) {
        return OneOf(a.w, {"talk", "say", "ask", "tell"}) ? ByEngine(commands::TalkToRodent(a.e, a.i)) : Then::Next;
      }),
      Special("touching the pet", [](At& a) { return a.w == "touch" ? ByEngine(commands::TouchPet(a.e)) : Then::Next; }),
      Special("attacking the pet or yourself", [](At& a) {
        // Testing `w` is enough because the rows that make "kill" restart: "punch" is met here as
        // "kill".
        return a.w == "kill" ? ByEngine(commands::AttackPetOrSelf(a.e, a.i)) : Then::Next;
      }),
      Synonym({"game"}, "cartridge", kRestart),
      Special("'atari cartridge' is the cartridge", [](At& a) {
        // "atari game" gets here in two rounds: "game" turns into "cartridge" and restarts, then
        // this row joins the pair into one "cartridge".
        if (!(a.w == "atari" && a.W(a.i + 1) == "cartridge")) return Then::Next;
        a.Set("cartridge");
        return Removing(a, a.i + 1);
      }),
      Synonym({"pick"}, "get", kGoOn),
      Special("picking your nose", [](At& a) {
        // The row above has just turned "pick" into "get" without a restart, so Entry() covers
        // both "pick nose" and "get nose", where `w` would cover only the second.
        return (a.Entry() == "get" && OneOf(a.W(a.i + 1), {"nose", "booger"})) ? ByEngine(commands::PickNose(a.e))
                                                                               : Then::Next;
      }),
      Special("describing, examining, reading... are looking", [](At& a) {
        if (!(Begins(a.w, "desc") || Begins(a.w, "exa") ||
              OneOf(a.w, {"observe", "view", "read", "see", "glance", "notice", "investigate"})))
          return Then::Next;
        a.Set("look");
        // The restart makes "look" the met word, which the row for carried items below tests
        // through `w`.
        return Then::Restart;
      }),
      Special("'look at', 'check out' and 'look out' are look", [](At& a) {
        const std::string_view next = a.W(a.i + 1);
        // The pair shrinks to one word, so the object moves up to word 2: "check out mug" becomes
        // "look mug".
        if (!((a.w == "look" && next == "at") || (a.w == "check" && next == "out") ||
              (a.Entry() == "look" && next == "out")))
          return Then::Next;
        a.Set("look");
        return Removing(a, a.i + 1);
      }),
      Special("'soda machine' is the machine", [](At& a) {
        if (!(a.w == "soda" && a.W(a.i + 1) == "machine")) return Then::Next;
        a.Set("machine");
        return Removing(a, a.i + 1);
      }),
      Synonym({"flick", "toss", "hurl", "chuck", "fling"}, "throw", kRestart),
      Synonym({"clean", "wipe", "bathe"}, "wash", kRestart),
      Special("'knock it down' is kill", [](At& a) {
        // Looks past a one-word object: "knock worker down" becomes "kill worker". The next row
        // takes the other order, "knock down worker".
        if (!(a.w == "knock" && OneOf(a.W(a.i + 2), {"down", "d", "over"}))) return Then::Next;
        a.Set("kill");
        return Removing(a, a.i + 2);
      }),
      Special("'knock down it' is kill", [](At& a) {
        if (!(a.w == "knock" && OneOf(a.W(a.i + 1), {"down", "over", "d"}))) return Then::Next;
        a.Set("kill");
        return Removing(a, a.i + 1);
      }),
      Synonym({"turn", "press", "push", "pull", "yank", "shove", "lift", "raise", "lower"}, "move", kGoOn),
      Synonym({"hands"}, "hand", kGoOn),
      Synonym({"east"}, "e", kRestart),
      Synonym({"west"}, "w", kRestart),
      Synonym({"north"}, "n", kRestart),
      Synonym({"south"}, "s", kRestart),
      Synonym({"up"}, "u", kRestart),
      Synonym({"down"}, "d", kRestart),
      Special("'inv...' is the inventory", [](At& a) { return Begins(a.w, "inv") ? ByEngine(commands::Inventory(a.e)) : Then::Next; }),
      Special("the umbrella is stuck", [](At& a) {
        return (a.w == "open" && a.W(a.i + 1) == "umbrella" && a.e.s.Umbrella == 1 && !a.e.switches.UmbrellaWorks)
                   ? ByEngine(commands::StuckUmbrella(a.e))
                   : Then::Next;
      }),
      Special("opening the seat lets out its gas", [](At& a) {
        // This row never answers: the gas comes on top, and the command goes on through the
        // remaining rows. The seat is looked for at words 2 and 3 of the command, whatever
        // position the pass is at. After a later restart the row is met again, and the test of
        // s.Seat decides anew.
        if (OneOf(a.w, {"open", "kill"}) && (a.W(2) == "seat" || a.W(3) == "seat") && a.e.s.Seat == 1)
          commands::SeatGas(a.e);
        return Then::Next;
      }),
      Special("'look at', 'look toward', 'look in...' are look", [](At& a) {
        const std::string_view next = a.W(a.i + 1);
        return (a.w == "look" && (next == "at" || next == "toward" || Begins(next, "in"))) ? Removing(a, a.i + 1)
                                                                                           : Then::Next;
      }),
      Special("'go' before a direction goes", [](At& a) {
        // "walk north" ends as "n": "walk" is set to "go", "north" becomes "n" and restarts, and
        // then the "go" before it is removed. The test of a.i keeps word 0 from being asked for.
        return (a.i > 1 && a.W(a.i - 1) == "go" && (OneOf(a.w, {"e", "w", "u", "d", "s"}) || a.Entry() == "n"))
                   ? Removing(a, a.i - 1)
                   : Then::Next;
      }),
      Special("looking at a carried item", [](At& a) { return a.w == "look" ? ByEngine(commands::LookAtItem(a.e, a.i)) : Then::Next; }),
      Special("shaking the soda", [](At& a) {
        // The rows below tell the values apart: 1 is the can not yet shaken, 2 the shaken one. Any
        // other value leaves the command to the later rows.
        const float soda = a.e.s.CreamSoda;
        // "shake" became "wave" without a restart, so `w` may still say "shake" and the entry
        // itself has to be tested.
        return (a.Entry() == "wave" && a.W(a.i + 1) == "soda" && (soda == 1 || soda == 2))
                   ? ByEngine(commands::ShakeSoda(a.e))
                   : Then::Next;
      }),
      Special("the parrot answers for himself", [](At& a) {
        // The verb is read from word 1 of the live list, so "take parrot" is already "get parrot"
        // here, although that row did not restart.
        return (a.e.s.Parrot == 1 && a.W(a.i + 1) == "parrot" &&
                OneOf(a.W(1), {"throw", "kill", "eat", "talk", "say", "ask", "tell", "get"}))
                   ? ByEngine(commands::ParrotAnswer(a.e))
                   : Then::Next;
      }),
      Special("licking your hand", [](At& a) {
        // Fixed positions let this match late: "lick my hands" loses "my" in the noise pass, fails
        // here at word 1, and matches at word 2 once "hands" has become "hand".
        return (a.W(1) == "lick" && a.W(2) == "hand") ? ByEngine(commands::LickHand(a.e)) : Then::Next;
      }),
      Special("drinking the soda", [](At& a) {
        const float soda = a.e.s.CreamSoda;
        return (a.w == "drink" && a.W(a.i + 1) == "soda" && (soda == 1 || soda == 2))
                   ? ByEngine(commands::DrinkSoda(a.e))
                   : Then::Next;
      }),
      Special("the unshaken soda will not open", [](At& a) {
        return (a.w == "open" && a.W(a.i + 1) == "soda" && a.e.s.CreamSoda == 1)
                   ? ByEngine(commands::RefuseToOpenSoda(a.e))
                   : Then::Next;
      }),
      Special("opening the shaken can is drinking it", [](At& a) {
        // Opening the shaken can is drinking it: it sprays.
        if (!(a.w == "open" && a.W(a.i + 1) == "soda" && a.e.s.CreamSoda == 2)) return Then::Next;
        a.Set("drink");
        // The drinking row stands above this one and tests `w`, so only a new round reaches it:
        // "open soda" comes back as "drink soda" and is answered there.
        return Then::Restart;
      }),
      Special("eating", [](At& a) { return a.w == "eat" ? ByEngine(commands::Eat(a.e, a.i)) : Then::Next; }),
      Special("dropping things is refused", [](At& a) {
        // With DropAllowed set, "drop" passes through to the room.
        return (a.w == "drop" && !a.e.switches.DropAllowed) ? ByEngine(commands::RefuseToDrop(a.e, a.i))
                                                                : Then::Next;
      }),
  };
  return rules;
}

// Gives both kinds of row one result, so WordPass need not know which kind it runs.
Then Apply(const Rule& rule, At& a) {
  if (rule.special) return rule.special(a);
  // Compares whole words, and the word as met rather than the entry, so a row can still match
  // after an earlier one rewrote the entry.
  if (std::find(rule.words.begin(), rule.words.end(), a.w) == rule.words.end()) return Then::Next;
  a.Set(rule.becomes);
  return rule.restart ? Then::Restart : Then::Next;
}

// The noise pass's renames, which end the pass (filler words after them stay).
bool NamesTheGerbils(std::string_view w) { return w == "rodent" || w == "gerbils"; }

}  // namespace

// The tests come in the order of the live passes: filler, gerbil names, then synonyms. An empty
// string says the word is dropped, which is not the same as having no value.
std::optional<std::string> AlwaysRewritten(std::string_view word) {
  if (IsFiller(word)) return std::string();
  if (NamesTheGerbils(word)) return std::string("gerbil");
  if (word == "ultragerbil") return std::string("ultra-gerbil");
  // The synonym rows as the pass runs them: each row compares the word as
  // it stood when the pass came to it, until a row restarts the pass.
  std::string asMet(word), entry(word);
  bool restarted = true;
  while (restarted) {
    restarted = false;
    for (const Rule& rule : WordRules()) {
      // Special rows can hang on neighbours, game state or a reply, none of which a lone word has,
      // so they are passed over; "examine", which only such a row turns, gives no value.
      if (rule.special || std::find(rule.words.begin(), rule.words.end(), asMet) == rule.words.end()) continue;
      // `asMet` stays as it was, just as At::w does in the live pass, and the last matching row
      // decides: "raise" is set to "wave", then to "move", and "move" is returned.
      entry = rule.becomes;
      if (rule.restart) {
        asMet = entry;
        restarted = true;
        break;
      }
    }
  }
  if (entry == word) return std::nullopt;
  return entry;
}

// Has to run before WordPass, whose rows test adjoining words. "kill the big gerbils" loses "the",
// then "big", each with a new start, and ends as "kill gerbil".
void Engine::NoisePass() {
restart:
  for (int i = 1, limit = words.Count(); i <= limit; ++i) {
    const std::string w = words(i);
    if (IsFiller(w)) {
      words.Remove(i);
      goto restart;
    }
    if (NamesTheGerbils(w)) {
      words.Set(i, "gerbil");
      return;  // filler words after it stay
    }
    // Only word i is rewritten and the list keeps its length, so the limit taken at the loop's
    // start still holds: "ultra gerbil" becomes "ultra-gerbil gerbil".
    if ((w == "ultra" && PassWord(words, i + 1) == "gerbil") || w == "ultragerbil") words.Set(i, "ultra-gerbil");
    // The renames above have returned by now, so this sees only a "gerbil" that stood in the list
    // as such.
    if (w == "gerbil" && s.Gerbil == 2 && !switches.ShopGerbils && s.UltraGerbil == 1) words.Set(i, "ultra-gerbil");
  }
}

// True means the engine has replied; false means the words, rewritten or not, are left for the
// room.
bool Engine::WordPass() {
  // Every restarting rule leaves a word no restarting rule turns again, and
  // every removal shortens the list, so the restarts always run out.
restart:
  for (int i = 1, limit = words.Count(); i <= limit; ++i) {
    // Copies the word for this position; all rows tried here share the copy, whatever they do to
    // the entry.
    At at{*this, i, words(i)};
    for (const Rule& rule : WordRules()) {
      switch (Apply(rule, at)) {
        case Then::Next:
          break;
        case Then::Restart:
          goto restart;
        case Then::Answered:
          // ReadCommand returns no value, so the mark has to stay with the words.
          words.MarkHandled();
          return true;
      }
    }
  }
  return false;
}

}  // namespace gf
