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

namespace gf {

namespace {

bool OneOf(std::string_view w, std::initializer_list<std::string_view> list) {
  return std::find(list.begin(), list.end(), w) != list.end();
}
bool Begins(std::string_view w, std::string_view prefix) { return w.substr(0, prefix.size()) == prefix; }

// One position of a pass. `w` is the entry as it stood when the pass got
// here; most rules compare it even after an earlier rule rewrote the entry.
struct At {
  Engine& e;
  int i;
  std::string w;

  std::string_view W(int k) const { return PassWord(e.words, k); }
  const std::string& Entry() const { return e.words(i); }
  void Set(std::string_view text) const { e.words.Set(i, std::string(text)); }
};

enum class Then { Next, Restart, Answered };

// ---- noise pass -------------------------------------------------------

// Removed wherever they stand (and any word beginning with "barb").
constexpr std::array<std::string_view, 36> kFiller = {
    "to",       "my",        "for",         "that",   "some",    "the",    "a",      "at",       "giant",
    "bohemian", "numerical", "brown",       "purple", "parking", "cream",  "lousy",  "dead",     "damn",
    "stupid",   "damned",    "large",       "big",    "fucking", "silent", "two",    "shredded", "re-shredded",
    "taped",    "erotic",    "long-haired", "small",  "bunch",   "wooden", "bloody", "tiled",    "cool"};

bool IsFiller(std::string_view w) {
  return Begins(w, "barb") || std::find(kFiller.begin(), kFiller.end(), w) != kFiller.end();
}

// ---- word pass --------------------------------------------------------

struct Rule {
  // A plain synonym row: any of `words` becomes `becomes`.
  std::vector<std::string_view> words;
  std::string_view becomes;
  bool restart = false;
  // Every other row: its own test and action.
  Then (*special)(At&) = nullptr;
};

constexpr bool kRestart = true;
constexpr bool kGoOn = false;

Rule Synonym(std::initializer_list<std::string_view> words, std::string_view becomes, bool restart) {
  return Rule{std::vector<std::string_view>(words), becomes, restart, nullptr};
}
Rule Special(Then (*f)(At&)) { return Rule{{}, {}, false, f}; }

// "Remove W(k)": every removal restarts the pass.
Then Removing(At& a, int k) {
  a.e.words.Remove(k);
  return Then::Restart;
}
Then ByEngine(bool answered) { return answered ? Then::Answered : Then::Next; }

const std::vector<Rule>& WordRules() {
  static const std::vector<Rule> rules = {
      /* 1 */ Synonym({"beat", "fight", "smash", "bash", "break", "swing", "attack", "bite", "destroy", "slam"}, "kill",
                      kRestart),
      /* 2 */
      Synonym({"thwap", "wreck", "hurt", "shred", "kick", "punch", "smack", "pound", "rip", "hit", "trash"}, "kill",
              kRestart),
      /* 3 */ Synonym({"gulp", "chug", "sip", "slurp"}, "drink", kGoOn),
      /* 4 */ Synonym({"underneath", "beneath"}, "under", kRestart),
      /* 5 */ Special([](At& a) {
        if (!((a.w == "plane" && a.W(a.i + 1) == "seat") || a.w == "seats")) return Then::Next;
        a.Set("seat");
        return Then::Restart;
      }),
      /* 6 */ Special([](At& a) {
        if (!(a.w == "cushions" || (a.w == "couch" && a.W(a.i + 1) == "cushion"))) return Then::Next;
        a.Set("cushion");
        return Then::Restart;
      }),
      /* 7 */ Synonym({"walls"}, "wall", kRestart),
      /* 8 */ Synonym({"tiles", "tile"}, "floor", kRestart),
      /* 9 */ Synonym({"workers"}, "worker", kGoOn),
      /* 10 */ Special([](At& a) {
        return (a.w == "spiffy" && a.W(a.i + 1) == "parrot") ? Removing(a, a.i) : Then::Next;
      }),
      /* 11 */ Synonym({"stores", "shops", "shop"}, "store", kRestart),
      /* 12 */ Synonym({"spiffy", "bird"}, "parrot", kRestart),
      /* 13 */ Synonym({"keypad"}, "pad", kRestart),
      /* 14 */ Synonym({"fish"}, "salmon", kRestart),
      /* 15 */ Synonym({"pop", "can"}, "soda", kRestart),
      /* 16 */ Synonym({"rock"}, "stone", kRestart),
      /* 17 */ Special([](At& a) {
        if (!(a.w == "slimfast" || (a.w == "slim" && a.W(a.i + 1) == "fast"))) return Then::Next;
        a.Set("slim-fast");
        return Then::Restart;
      }),
      /* 18 */ Synonym({"airplane", "aircraft"}, "plane", kRestart),
      /* 19 */ Synonym({"walmart"}, "wal-mart", kRestart),
      /* 20 */ Synonym({"flotation", "chair"}, "seat", kGoOn),
      /* 21 */ Synonym({"drinks"}, "drink", kGoOn),
      /* 22 */ Synonym({"glass", "cup"}, "mug", kGoOn),
      /* 23 */ Synonym({"order", "purchase"}, "buy", kGoOn),
      /* 24 */ Synonym({"room", "surroundings", "environment", "place"}, "area", kGoOn),
      /* 25 */ Synonym({"tickets"}, "ticket", kGoOn),
      /* 26 */ Synonym({"shake", "raise"}, "wave", kGoOn),
      /* 27 */ Synonym({"brook", "creek", "river", "waterfall"}, "water", kGoOn),
      /* 28 */ Synonym({"paths", "trails", "trail"}, "path", kGoOn),
      /* 29 */ Synonym({"monsters"}, "monster", kGoOn),
      /* 30 */ Synonym({"duck", "avoid"}, "dodge", kGoOn),
      /* 31 */ Synonym({"buttons"}, "button", kGoOn),
      /* 32 */ Special([](At& a) {
        if (Begins(a.w, "esca") || OneOf(a.w, {"staircase", "stair"})) a.Set("stairs");
        return Then::Next;
      }),
      /* 33 */ Special([](At& a) {
        if (!(OneOf(a.w, {"go", "get"}) && Begins(a.W(a.i + 1), "in"))) return Then::Next;
        a.Set("go");
        return Removing(a, a.i + 1);
      }),
      /* 34 */ Synonym({"posters", "pictures", "photo", "photos"}, "picture", kGoOn),
      /* 35 */ Synonym({"bill", "cash", "twenty", "20", "20-dollar", "dough"}, "money", kRestart),
      /* 36 */ Synonym({"stick", "slide", "put"}, "insert", kRestart),
      /* 37 */ Special([](At& a) {
        if (Begins(a.w, "pave") || a.w == "street") a.e.words.Set(1, "road");
        return Then::Next;
      }),
      /* 38 */ Special([](At& a) {
        return (a.w == "insert" && Begins(a.W(a.i + 2), "in")) ? Removing(a, a.i + 2) : Then::Next;
      }),
      /* 39 */ Synonym({"woods", "forest", "trees"}, "tree", kRestart),
      /* 40 */ Synonym({"person", "guy", "him", "fellow", "dude"}, "man", kRestart),
      /* 41 */ Synonym({"salesman", "clerk", "salesperson"}, "cashier", kGoOn),
      /* 42 */ Synonym({"people", "guys", "them", "dudes"}, "men", kGoOn),
      /* 43 */ Synonym({"cross", "visit", "enter", "walk", "run", "venture", "mosey", "proceed", "jog"}, "go", kGoOn),
      /* 44 */ Special([](At& a) {
        if (OneOf(a.w, {"ascend", "descend"})) a.e.words.Set(1, "climb");
        return Then::Next;
      }),
      /* 45 */ Synonym({"pet", "pat", "cuddle", "fondle", "rub"}, "touch", kRestart),
      /* 46 */ Synonym({"remove", "take", "steal", "snatch", "acquire", "grab"}, "get", kGoOn),
      /* 47 */ Synonym({"entrance", "doors"}, "door", kGoOn),
      /* 48 */ Synonym({"opening"}, "hole", kGoOn),
      /* 49 */ Synonym({"myself", "self", "player"}, "me", kRestart),
      /* 50 */ Synonym({"poop", "pile", "shit", "crap", "fragments"}, "mess", kRestart),
      /* 51 */ Special([](At& a) {
        if (!(a.w == "pick" && a.W(a.i + 1) == "up")) return Then::Next;
        a.Set("get");
        return Removing(a, a.i + 1);
      }),
      /* 52 */ Special([](At& a) {
        return OneOf(a.w, {"talk", "say", "ask", "tell"}) ? ByEngine(commands::TalkToRodent(a.e, a.i)) : Then::Next;
      }),
      /* 53 */ Special([](At& a) { return a.w == "touch" ? ByEngine(commands::TouchPet(a.e)) : Then::Next; }),
      /* 54 */ Special([](At& a) {
        return a.w == "kill" ? ByEngine(commands::AttackPetOrSelf(a.e, a.i)) : Then::Next;
      }),
      /* 55 */ Synonym({"game"}, "cartridge", kRestart),
      /* 56 */ Special([](At& a) {
        if (!(a.w == "atari" && a.W(a.i + 1) == "cartridge")) return Then::Next;
        a.Set("cartridge");
        return Removing(a, a.i + 1);
      }),
      /* 57 */ Synonym({"pick"}, "get", kGoOn),
      /* 58 */ Special([](At& a) {
        return (a.Entry() == "get" && OneOf(a.W(a.i + 1), {"nose", "booger"})) ? ByEngine(commands::PickNose(a.e))
                                                                               : Then::Next;
      }),
      /* 59 */ Special([](At& a) {
        if (!(Begins(a.w, "desc") || Begins(a.w, "exa") ||
              OneOf(a.w, {"observe", "view", "read", "see", "glance", "notice", "investigate"})))
          return Then::Next;
        a.Set("look");
        return Then::Restart;
      }),
      /* 60 */ Special([](At& a) {
        const std::string_view next = a.W(a.i + 1);
        if (!((a.w == "look" && next == "at") || (a.w == "check" && next == "out") ||
              (a.Entry() == "look" && next == "out")))
          return Then::Next;
        a.Set("look");
        return Removing(a, a.i + 1);
      }),
      /* 61 */ Special([](At& a) {
        if (!(a.w == "soda" && a.W(a.i + 1) == "machine")) return Then::Next;
        a.Set("machine");
        return Removing(a, a.i + 1);
      }),
      /* 62 */ Synonym({"flick", "toss", "hurl", "chuck", "fling"}, "throw", kRestart),
      /* 63 */ Synonym({"clean", "wipe", "bathe"}, "wash", kRestart),
      /* 64 */ Special([](At& a) {
        if (!(a.w == "knock" && OneOf(a.W(a.i + 2), {"down", "d", "over"}))) return Then::Next;
        a.Set("kill");
        return Removing(a, a.i + 2);
      }),
      /* 65 */ Special([](At& a) {
        if (!(a.w == "knock" && OneOf(a.W(a.i + 1), {"down", "over", "d"}))) return Then::Next;
        a.Set("kill");
        return Removing(a, a.i + 1);
      }),
      /* 66 */ Synonym({"turn", "press", "push", "pull", "yank", "shove", "lift", "raise", "lower"}, "move", kGoOn),
      /* 67 */ Synonym({"hands"}, "hand", kGoOn),
      /* 68 */ Synonym({"east"}, "e", kRestart),
      /* 68 */ Synonym({"west"}, "w", kRestart),
      /* 68 */ Synonym({"north"}, "n", kRestart),
      /* 68 */ Synonym({"south"}, "s", kRestart),
      /* 68 */ Synonym({"up"}, "u", kRestart),
      /* 68 */ Synonym({"down"}, "d", kRestart),
      /* 69 */ Special([](At& a) { return Begins(a.w, "inv") ? ByEngine(commands::Inventory(a.e)) : Then::Next; }),
      /* 70 */ Special([](At& a) {
        return (a.w == "open" && a.W(a.i + 1) == "umbrella" && a.e.s.Umbrella == 1 && a.e.switches.UmbrellaWorks == 0)
                   ? ByEngine(commands::StuckUmbrella(a.e))
                   : Then::Next;
      }),
      /* 71 */ Special([](At& a) {
        if (OneOf(a.w, {"open", "kill"}) && (a.W(2) == "seat" || a.W(3) == "seat") && a.e.s.Seat == 1)
          commands::SeatGas(a.e);
        return Then::Next;
      }),
      /* 72 */ Special([](At& a) {
        const std::string_view next = a.W(a.i + 1);
        return (a.w == "look" && (next == "at" || next == "toward" || Begins(next, "in"))) ? Removing(a, a.i + 1)
                                                                                           : Then::Next;
      }),
      /* 73 */ Special([](At& a) {
        return (a.i > 1 && a.W(a.i - 1) == "go" && (OneOf(a.w, {"e", "w", "u", "d", "s"}) || a.Entry() == "n"))
                   ? Removing(a, a.i - 1)
                   : Then::Next;
      }),
      /* 74 */ Special([](At& a) { return a.w == "look" ? ByEngine(commands::LookAtItem(a.e, a.i)) : Then::Next; }),
      /* 75 */ Special([](At& a) {
        const float soda = a.e.s.CreamSoda;
        return (a.Entry() == "wave" && a.W(a.i + 1) == "soda" && (soda == 1 || soda == 2))
                   ? ByEngine(commands::ShakeSoda(a.e))
                   : Then::Next;
      }),
      /* 76 */ Special([](At& a) {
        return (a.e.s.Parrot == 1 && a.W(a.i + 1) == "parrot" &&
                OneOf(a.W(1), {"throw", "kill", "eat", "talk", "say", "ask", "tell", "get"}))
                   ? ByEngine(commands::ParrotAnswer(a.e))
                   : Then::Next;
      }),
      /* 77 */ Special([](At& a) {
        return (a.W(1) == "lick" && a.W(2) == "hand") ? ByEngine(commands::LickHand(a.e)) : Then::Next;
      }),
      /* 78 */ Special([](At& a) {
        const float soda = a.e.s.CreamSoda;
        return (a.w == "drink" && a.W(a.i + 1) == "soda" && (soda == 1 || soda == 2))
                   ? ByEngine(commands::DrinkSoda(a.e))
                   : Then::Next;
      }),
      /* 79 */ Special([](At& a) {
        return (a.w == "open" && a.W(a.i + 1) == "soda" && a.e.s.CreamSoda == 1)
                   ? ByEngine(commands::RefuseToOpenSoda(a.e))
                   : Then::Next;
      }),
      /* 80 */ Special([](At& a) {
        // Opening the shaken can is drinking it: it sprays.
        if (!(a.w == "open" && a.W(a.i + 1) == "soda" && a.e.s.CreamSoda == 2)) return Then::Next;
        a.Set("drink");
        return Then::Restart;
      }),
      /* 81 */ Special([](At& a) { return a.w == "eat" ? ByEngine(commands::Eat(a.e, a.i)) : Then::Next; }),
      /* 82 */ Special([](At& a) {
        return (a.w == "drop" && a.e.switches.DropAllowed == 0) ? ByEngine(commands::RefuseToDrop(a.e, a.i))
                                                                : Then::Next;
      }),
  };
  return rules;
}

Then Apply(const Rule& rule, At& a) {
  if (rule.special) return rule.special(a);
  if (std::find(rule.words.begin(), rule.words.end(), a.w) == rule.words.end()) return Then::Next;
  a.Set(rule.becomes);
  return rule.restart ? Then::Restart : Then::Next;
}

}  // namespace

void Engine::NoisePass() {
restart:
  for (int i = 1, limit = words.Count(); i <= limit; ++i) {
    const std::string w = words(i);
    if (IsFiller(w)) {
      words.Remove(i);
      goto restart;
    }
    if (w == "rodent" || w == "gerbils") {
      words.Set(i, "gerbil");
      return;  // filler words after it stay
    }
    if ((w == "ultra" && PassWord(words, i + 1) == "gerbil") || w == "ultragerbil") words.Set(i, "ultra-gerbil");
    if (w == "gerbil" && s.Gerbil == 2 && switches.ShopGerbils == 0 && s.UltraGerbil == 1) words.Set(i, "ultra-gerbil");
  }
}

bool Engine::WordPass() {
  // Every restarting rule leaves a word no restarting rule turns again, and
  // every removal shortens the list, so the restarts always run out.
restart:
  for (int i = 1, limit = words.Count(); i <= limit; ++i) {
    At at{*this, i, words(i)};
    for (const Rule& rule : WordRules()) {
      switch (Apply(rule, at)) {
        case Then::Next:
          break;
        case Then::Restart:
          goto restart;
        case Then::Answered:
          words.MarkHandled();
          return true;
      }
    }
  }
  return false;
}

}  // namespace gf
