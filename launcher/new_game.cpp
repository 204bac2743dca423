// SPDX-License-Identifier: GPL-3.0-or-later
#include "launcher/new_game.h"

#include <array>

#include "engine/screen/screen_helpers.h"
#include "platform/machine.h"
#include "state/program.h"

namespace gf {

namespace {
// Resets the game state, shows the introduction in a window and hands over to the first area by
// throwing. The same lines serve twice: printed at their rows, then gathered without them for
// TellText. The state is complete before the throw, since nothing after it runs.
struct IntroLine {
  int row;
  const char* text;
};

// Rows 12 and 15 have no entry and stay blank between paragraphs. The array size must match the
// entries: a larger one would add lines with row 0 and a null text.
constexpr std::array<IntroLine, 11> kIntroduction = {{
    {6, "     You board the plane and sit back in your chair.  Seven hours"},
    {7, "later, it takes off.  You watch down below as the troll screams"},
    {8, "curses, Mung screams something about paying for drinks, and lawyers"},
    {9, "hurl spears at the plane. You realize that you've pissed off a lot of"},
    {10, "people and you can never return to this place again.  But somehow, it"},
    {11, "just doesn't bother you."},
    {13, "     The fact that the plane is bound for Delaware, however, worries"},
    {14, "you. "},
    {16, "     Incidently, so does that strange sound the engine is making.  But"},
    {17, "you fall asleep anyway, and stay asleep for a few hours...until the"},
    {18, "sound becomes louder."},
}};

constexpr int kKeysDroppedAfterIntro = 10;
constexpr const char* kFirstArea = "gfar1.dat";
constexpr const char* kFirstRoom = "plane";
}  // namespace

GameState NewGameState(const GameState& old) {
  GameState s;  // every number 0, every string empty
  s.TestMode = old.TestMode;
  s.CurrentRoom = old.CurrentRoom;
  // These four items are the ones ItemCount counts, so a change to either needs the other.
  s.Asparagus = s.Umbrella = s.Crowbar = s.Staff = 1;
  s.ItemCount = 4;
  return s;
}

void StartNewGame(Machine& m, GameState& s) {
  s.InGame = 0;
  m.Colour(15, 1);
  m.ShowKeyLine(true);
  // The new state is built as a separate value before it replaces `s`, so the old TestMode and
  // room can still be read.
  s = NewGameState(s);

  DrawFramedWindow(m, 4, 4, 77, 20, 11, "Introduction", TitleColumn::Launcher);
  for (const IntroLine& line : kIntroduction) {
    m.Locate(line.row, 6);
    m.Print(line.text, true);
  }
  m.Colour(4);
  m.PrintAt(20, 34, "Press Any Key");
  std::vector<std::string> told;
  for (const IntroLine& line : kIntroduction) told.emplace_back(line.text);
  TellText(m, MeaningKind::Box, "Introduction", std::move(told));
  m.WaitKey();
  // Extra key presses at the prompt would otherwise be waiting for the first area.
  m.DiscardKeys(kKeysDroppedAfterIntro);

  s.CurrentRoom = kFirstRoom;
  throw HandOver{kFirstArea};
}

}  // namespace gf
