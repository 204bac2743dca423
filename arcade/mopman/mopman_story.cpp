// SPDX-License-Identifier: GPL-3.0-or-later
// Everything around the levels: the introduction, the title, the story,
// the start screens, Game over and the ending.
#include "arcade/mopman/mopman_game.h"

#include <array>
#include <cctype>
#include <string>
#include <utility>

namespace gf::arcade::mopman {
namespace {

// Plays the whole game from the first text screen to the closing one, and draws the screens shown
// before, between and after the levels. Run calls the parts in a fixed order, and they pass their
// results on through s_. Introduction comes first because its answer sets s_.sound, which decides
// whether later screens play a tune or just wait. StorySequence then sets the lives that
// LevelStartScreen shows. After that, Run's loop plays one try at a level per pass until level 2
// is won or Death reports no life left.
constexpr std::array<std::string_view, 8> kIntroduction = {
    "     I started this game seven years ago and got as far as the second level",
    "before I lost interest.  Since then it has been dragged from one display",
    "standard to a better one, abandoned twice, and given nicer platforms and a less",
    "ugly mopman.  In the end I scrapped the whole sequel I had planned, so all you",
    "get are its first two levels.  Lucky you.",
    "     To make up for it I dug through the old line-numbered code with a shovel",
    "and added keypad control, adjustable speed and a switch for the sound, so you",
    "can suffer in silence if you like.",
};

constexpr std::array<std::string_view, 10> kBackground = {
    "     At the end of Mopman II the mopman and his beloved machine were sucked up",
    "into an alien spacecraft.  The aliens meant to power their ship with the",
    "machine and to use the human as fish bait.  Things did not go as planned.  The",
    "machine misbehaved as usual, the fish turned out to be vegetarians, and every",
    "monitor on the ship began flashing \"BUBBLE GUM CURES WARTS!\" over and over.",
    "The furious aliens gave the mopman a choice: switch the stupid machine off, or",
    "be fed to the monster in the cargo hold.  Being a coward with a mop, he agreed.",
    "Now he has to find his way through the ship, dodge the crew's ugly pets and",
    "reach the machine before it does anything worse, like play more music.",
    "And so the adventure begins.  Try not to die.  Much.",
};

// Where each letter of the new title lands (its column plus 20), in the
// order they drop in.
constexpr std::array<std::pair<int, char>, 10> kTitleLetters = {
    {{38, 'm'}, {42, 'I'}, {35, 'M'}, {40, 'n'}, {44, 'I'}, {37, 'p'}, {41, ' '}, {36, 'o'}, {43, 'I'}, {39, 'a'}}};

// Typed while the story plays, it gives the mopman 69 lives. It is no
// letter or digit, so nobody finds it by accident.
const Key kExtraLivesKey = "~";

// The length is a double because the story's last tune has notes of 1.5 ticks.
struct Note {
  double hertz;
  double ticks;
};

}  // namespace

void MopmanGame::DrawStars() {
  GraphicsScreen& g = c_.m.Graphics();
  for (int i = 0; i < 101; ++i) {
    // Two separate statements fix the order of the random draws. As arguments of one call, C++
    // would leave that order open.
    const int x = c_.rng.Between(0, 318);
    const int y = c_.rng.Between(0, 198);
    g.SetPixel(x, y, 7);
  }
}

void MopmanGame::Introduction() {
  Machine& m = c_.m;
  m.SetScreen(ScreenMode::Text);
  m.Cls();
  m.Colour(14);
  m.PrintAt(5, 27, "The Incomplete Mopman III");
  m.Print("", true);
  m.Colour(15);
  m.Print("", true);
  for (std::string_view line : kIntroduction) m.Print(line, true);
  m.Colour(11);
  m.Print("Do you want sound? (Y/N)");
  for (;;) {
    const Key k = m.WaitKey();
    // Keys whose names are longer than one character are skipped, and so is an empty one, so k[0]
    // below is there to read.
    if (k.size() != 1) continue;
    // The cast to unsigned char is needed because tolower is undefined for a negative char.
    const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(k[0])));
    if (c == 'y' || c == 'n') {
      s_.sound = c == 'y';
      return;
    }
  }
}

void MopmanGame::TitleLogo() {
  Machine& m = c_.m;
  m.Cls();
  m.SetScreen(ScreenMode::Graphics320x200);
  DrawStars();
  // Red copies stepping down and right, a grey one on top: block letters.
  for (int o = 75; o <= 85; ++o) DrawTitleWord(m.Graphics(), o, o, 4);
  DrawTitleWord(m.Graphics(), 86, 86, 7);
  (void)m.WaitKeyFor(5);
}

void MopmanGame::StorySequence() {
  Machine& m = c_.m;
  GraphicsScreen& g = m.Graphics();
  m.ShowKeyLine(false);
  m.Cls();
  m.SetScreen(ScreenMode::Graphics320x200);
  m.PrintAt(12, 12, "In Mopman II...");
  if (s_.sound) {
    // Eight notes of 3 ticks and one of 24 make 48 ticks, as long as each of the two tunes under
    // the title further down.
    for (double hz : {200, 150, 200, 220, 230, 220, 200, 230}) m.Sound(hz, 3);
    m.Sound(220, 24);
  } else {
    (void)m.WaitKeyFor(2);
  }

  // The mopman and his machine are hauled up into the saucer, which then
  // makes off with them.
  m.Cls();
  DrawStars();
  // Counted outside the lambda so that the hum keeps alternating from the lift into the flight: 40
  // on even beats, a random pitch on odd ones.
  int beat = 0;
  const auto step = [&] {
    Step(1, [&] { m.Sound(beat++ % 2 == 0 ? 40 : c_.rng.Between(40, 109), 1); });
  };
  constexpr int kSaucerY = 20;
  DrawSpacecraft(g, 160, kSaucerY);
  // Two lines spreading from the saucer's underside at y 37 to y 172. Colour 14 draws the beam,
  // and colour 0 over the same lines wipes it.
  const auto beam = [&](int colour) {
    g.Line(152, kSaucerY + 17, 130, 172, colour);
    g.Line(168, kSaucerY + 17, 190, 172, colour);
  };
  // Each pass wipes both figures at y and draws them two pixels higher. The beam comes after the
  // wiping, which may have cut into it, and the saucer comes last so that it covers the figures
  // where they meet.
  for (int y = 150; y >= kSaucerY + 18; y -= 2) {
    DrawMopman(g, {140, y, Pose::Jumping}, 0);
    DrawMachine(g, 165, y + 5, 0);
    const int next = y - 2;
    beam(14);
    DrawMopman(g, {140, next, Pose::Jumping});
    DrawMachine(g, 165, next + 5);
    DrawSpacecraft(g, 160, kSaucerY);
    step();
  }
  // The last pass has y at 38 and leaves the mopman at 36 and the machine at 41. Those are the
  // places wiped here, so a change to the loop's end or step must be matched in these two lines.
  DrawMopman(g, {140, kSaucerY + 16, Pose::Jumping}, 0);
  DrawMachine(g, 165, kSaucerY + 21, 0);
  beam(0);
  // Each pass clears the saucer's box around x and draws it again at x + 4. In the last pass x is
  // 360, so the box starts at 326, beyond the right edge at 319.
  for (int x = 160; x <= 360; x += 4) {
    g.FilledBox(x - 34, kSaucerY, x + 30, kSaucerY + 17, 0);
    DrawSpacecraft(g, x + 4, kSaucerY);
    step();
  }

  // Blank the top rows, then the new title drops in letter by letter.
  m.PrintAt(1, 1, std::string(40, ' '));
  m.PrintAt(2, 1, std::string(40, ' '));
  // Taking 20 off gives the text column: the first 'm' has 38 and lands in 18. The ten fill
  // columns 15 to 24 and read "Mopman III" once all are down.
  for (const auto& [column, letter] : kTitleLetters) {
    m.PrintAt(12, column - 20, std::string(1, letter));
    for (int i = 0; i < 2; ++i) Step(1, [&] { m.Sound(c_.rng.Between(100, 399), 1); });
  }
  if (s_.sound) {
    // Naming Note in the first element is enough for the list's type to be deduced; the rest can
    // be bare braces.
    for (Note n : {Note{200, 12}, {250, 9}, {200, 3}, {300, 24}}) m.Sound(n.hertz, n.ticks);
  } else {
    // Without sound the title stays for a time that follows the speed setting: a SpeedDelay of
    // 8000 asks for 200000 counts, and 0 asks for none.
    Pause(25 * c_.SpeedDelay);
  }
  m.PrintAt(12, 10, "By the maker of Mopman I & II");
  if (s_.sound) {
    for (Note n : {Note{310, 12}, {300, 9}, {270, 3}, {200, 3}, {150, 1.5}, {150, 1.5}, {160, 3}, {150, 6},
                   {195, 3}, {200, 6}})
      m.Sound(n.hertz, n.ticks);
  } else {
    Pause(25 * c_.SpeedDelay);
  }

  // The reset has to come before the keys are read, or it would overwrite the 69 lives. Up to a
  // hundred keys are looked at, and another key after the right one does not undo it.
  s_.lives = 3;
  for (int i = 0; i < 100; ++i)
    if (m.InKey() == kExtraLivesKey) s_.lives = 69;
}

void MopmanGame::Background() {
  Machine& m = c_.m;
  m.SetScreen(ScreenMode::Text);
  m.Cls();
  m.Colour(15);
  m.Print("Background information for Mopman III", true);
  for (std::string_view line : kBackground) m.Print(line, true);
  m.Print("", true);
  m.Print("Use the arrow keys to move and the space bar to jump.  The red pads are", true);
  m.Print("teleporters which can be used by pressing up or down.  Press 5 to stop.", true);
  s_.musicStep = 1;
  m.Print("Press any key to begin...");
  (void)m.WaitKey();
}

void MopmanGame::LevelStartScreen() {
  Machine& m = c_.m;
  m.Cls();
  m.SetScreen(ScreenMode::Graphics320x200);
  m.PrintAt(11, 15, s_.level == 1 ? "LEVEL ONE" : "LEVEL TWO");
  m.PrintAt(13, 11, " " + std::to_string(s_.lives) + "  mopmans remain");
  if (s_.sound) {
    for (double hz : {370, 300, 370, 440, 370, 440}) m.Sound(hz, 3);
    m.Sound(600, 18);
  } else {
    (void)m.WaitKeyFor(2);
  }
  m.Cls();
}

void MopmanGame::GameOver() {
  Machine& m = c_.m;
  m.Cls();
  m.SetScreen(ScreenMode::Graphics320x200);
  GraphicsScreen& g = m.Graphics();
  // The curtain comes down on the mopman's career.
  double hertz = whistleHertz_;
  // Twelve passes lay one band from the top and one from the bottom. The last pair covers rows 88
  // to 95 and 104 to 111, leaving rows 96 to 103 open between them.
  for (int y = 0; y < 96; y += 8) {
    g.FilledBox(0, y, 319, y + 7, 4);
    g.FilledBox(0, 199 - y - 7, 319, 199 - y, 4);
    ToneStep(3, hertz, 3);
    // The pitch carries on down from the last death's whistle: from 500 the twelfth tone is 472.5.
    // A start of 60 would reach the floor of 37 after ten steps and stay there.
    hertz = std::max(hertz - 2.5, 37.0);
  }
  // Text row 12 covers pixel rows 88 to 95, the last upper band, so the letters get the curtain's
  // colour 4 as their background.
  m.Colour(15, 4);
  m.PrintAt(12, 15, "GAME OVER!");
  m.Colour(15, 0);
  (void)m.WaitKey();
  m.SetScreen(ScreenMode::Text);
}

// Sets no screen mode before printing, so the words appear in whatever mode level 2 left behind.
void MopmanGame::Ending() {
  Machine& m = c_.m;
  m.Cls();
  m.PrintAt(1, 1, "Well, that's all I got done.");
  m.Locate(3, 1);
  m.Print("Congratulations or something.");
  (void)m.WaitKey();
  m.SetScreen(ScreenMode::Text);
}

void MopmanGame::Run() {
  Introduction();
  TitleLogo();
  StorySequence();
  Background();
  s_.level = 1;
  for (;;) {
    LevelStartScreen();
    FrameOutcome outcome;
    if (s_.level == 1) {
      StartLevel1();
      do outcome = Level1Frame();
      while (outcome == FrameOutcome::Playing);
    } else {
      StartLevel2();
      do outcome = Level2Frame();
      while (outcome == FrameOutcome::Playing);
    }
    if (outcome == FrameOutcome::Won) {
      if (s_.level == 2) {
        Ending();
        return;
      }
      Level1End();
      s_.level = 2;
      s_.musicStep = 1;
      continue;
    }
    // With a life left the loop starts over with s_.level unchanged, so the same level is played
    // again after its start screen.
    if (!Death()) {
      GameOver();
      return;
    }
  }
}

}  // namespace gf::arcade::mopman
