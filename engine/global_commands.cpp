// SPDX-License-Identifier: GPL-3.0-or-later
// The first-word commands: tried on the first word as typed, before the
// noise pass. Only the first matching row acts.
#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

#include "engine/engine.h"
#include "engine/engine_commands.h"
#include "engine/screen/screen_helpers.h"
#include "state/program.h"

namespace gf {

namespace {

using FirstWord = Engine::FirstWord;

// Tries the first typed word against a table of rows from top to bottom and lets the first fitting
// row act. A row either names a function or carries a line that is simply shown. The result steers
// ReadCommand: Answered comes with the words marked handled, ReadAgain follows a refused quit, and
// GoOn passes the words on, sometimes rewritten. Quitting and going to the menu leave by throwing
// HandOver instead of returning.
FirstWord Answered(Engine& e, std::string_view line) {
  e.Say(line);
  e.words.MarkHandled();
  return FirstWord::Answered;
}

FirstWord TestModeSwitch(Engine& e) {
  if (PassWord(e.words, 2) == "on") {
    e.s.TestMode = 1;
    e.Say(" Test mode ON.");
  } else if (PassWord(e.words, 2) == "off") {
    e.s.TestMode = 0;
    e.Say("Test mode OFF.");
  }
  // Reached for any second word: one that is neither "on" nor "off" changes no setting and shows
  // no box, yet the command still counts as answered.
  e.words.MarkHandled();
  return FirstWord::Answered;
}

// Replaces only the first word, so "offer gerbil" goes on as "give gerbil" and later passes need
// to know just one verb.
FirstWord Offer(Engine& e) {
  e.words.Set(1, "give");
  return FirstWord::GoOn;
}

FirstWord QuitDialog(Engine& e) {
  DrawFramedWindow(e.m, 20, 10, 60, 14, 1, "Quit Game");
  constexpr const char* kSure = "Are you sure you want to quit? (Y/N)";
  e.m.PrintAt(12, 22, kSure);
  // The throw ends the command at once. Unlike BackToMenu, it leaves CurrentArea and InGame as
  // they were.
  if (AskYesNo(e.m, kSure, "Quit Game")) throw HandOver{kLauncherName};
  return FirstWord::ReadAgain;
}

FirstWord Swear(Engine& e) {
  // The count is kept in GameState, so the warnings add up over separate commands: 1 and 2 warn, 3
  // fights, and from 4 on the words go through unhandled.
  e.s.SwearCount += 1;
  if (e.s.SwearCount == 1) return Answered(e, "I wouldn't say that again if I were you.");
  if (e.s.SwearCount == 2) return Answered(e, "This is your last warning...DON'T say that again...");
  if (e.s.SwearCount == 3) {
    e.Say("Well, I warned you...");
    // Two hits of 2 use up the player's 4 health, and an escape of 10 cannot be beaten by a throw
    // of 1-10. The words are marked handled only if the fight returns.
    e.RunBattle({.name = "your mom", .playerHealth = 4, .opponentHealth = 5, .effect = BattleEffect::PlayerBlowsHarmless,
                 .opening = BattleOpening::FightOrFlee, .damage = 2, .escape = 10, .bareName = true});
    e.words.MarkHandled();
    return FirstWord::Answered;
  }
  return FirstWord::GoOn;  // past the warnings the room answers it
}

FirstWord BackToMenu(Engine& e) {
  // Both fields must be set before the throw, since nothing after it runs.
  e.s.CurrentArea = e.stem;
  e.s.InGame = 1;
  throw HandOver{kLauncherName};
}

// Turns the line into "kill me", which AttackPetOrSelf has an answer for. Setting the count to 2
// fits both a bare "die" and a longer line, whose extra words are dropped.
FirstWord Die(Engine& e) {
  e.words.Set(1, "kill");
  e.words.Set(2, "me");
  e.words.SetCount(2);
  return FirstWord::GoOn;
}

FirstWord Teleport(Engine& e) {
  // Needs exactly the command and one room word; with any other count the line goes on unchanged.
  if (e.words.Count() != 2) return FirstWord::GoOn;
  e.s.CurrentRoom = e.words(2);
  e.s.CrashCountdown = -4;
  e.words.MarkHandled();
  return FirstWord::Answered;
}

// Greet repeats the size as its upper bound, and one of the lines quotes it too, so a greeting
// added or removed means changing all three.
constexpr std::array<std::string_view, 11> kGreetings = {
    "Yo.",
    "Hey there!",
    "Buenos Dias.",
    "Greetings and procrastinations.",
    "Are you this sociable with all your video games?",
    "Greetings and limitations.",
    "What a friendly little person you are!",
    "I have 11 responses to that!  There were only 10 in the first one!",
    "I'm not speaking to you.  You installed Windows on me!",
    "Whassup?",
    "Are you just being friendly or are you coming on to me?",
};

// The draw of 1 to 11 less 1 gives index 0 to 10, the whole array.
FirstWord Greet(Engine& e) { return Answered(e, kGreetings[e.rng.Between(1, 11) - 1]); }

struct FirstWordRow {
  std::vector<std::string_view> first;
  std::string_view second;  // the second word it needs, or empty for any
  std::string_view answer;  // the answer, when the row only answers
  // When null, answer is shown instead; when set, answer is ignored.
  FirstWord (*act)(Engine&) = nullptr;
};

const std::vector<FirstWordRow>& FirstWordRows() {
  // Built once, on the first call. Order matters if a word is ever put in two rows, because the
  // earlier one wins.
  static const std::vector<FirstWordRow> rows = {
      {{"zomp"}, {}, {}, TestModeSwitch},
      {{"hand", "offer"}, {}, {}, Offer},
      {{"quit", "bye", "q"}, {}, {}, QuitDialog},
      {{"use"}, {}, "Use it HOW?"},
      {{"yell", "scream", "panic"}, {}, "BleeAAAAAAAAAAAAAAAAAH!!!!!"},
      {{"fuck"}, {}, {}, Swear},
      {{"why"}, {}, "Don't ask."},
      {{"menu"}, {}, {}, BackToMenu},
      {{"pee", "piss", "urinate", "tinkle"}, {}, "A feeling of relief seeps through you."},
      {{"die"}, {}, {}, Die},
      {{"i"}, {}, "Self-centered bastard..."},
      {{"you"}, {}, "Me, you say?"},
      {{"yes"}, {}, "Are you positive?"},
      {{"no"}, {}, "Don't be so damn negative."},
      {{"the"}, {}, "Sentences beginning with the word 'the' SUCK!!!"},
      {{"shazam"}, {}, {}, Teleport},
      {{"wobblecat", "bert"}, {}, "You mean -=Wobblecat=-"},
      {{"-=wobblecat=-"}, {}, "Well, at least you spelled it right...kinda."},
      {{"nitwitware"}, {}, "=Nitwitware=...The World's Cheapest Freeware."},
      {{"leave", "exit"}, {}, "Be specific.  Type a direction or 'go' wherever."},
      {{"help"}, {}, "You can't do anything on your own, can you?"},
      {{"yo", "hi", "hello", "greetings", "hey", "sup"}, {}, {}, Greet},
      {{"what's"}, "up", {}, Greet},
  };
  return rows;
}

}  // namespace

Engine::FirstWord Engine::FirstWordCommands() {
  for (const FirstWordRow& row : FirstWordRows()) {
    if (std::find(row.first.begin(), row.first.end(), words(1)) == row.first.end()) continue;
    // A wrong second word only skips this row: "what's new" finds no other row and ends as GoOn.
    if (!row.second.empty() && PassWord(words, 2) != row.second) continue;
    return row.act ? row.act(*this) : Answered(*this, row.answer);
  }
  return FirstWord::GoOn;
}

}  // namespace gf
